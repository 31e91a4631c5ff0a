#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    // A new object under parent, or a root of the active scene. CreateUI gives it a RectTransform.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    static GameObject* CreateUI(const std::string& name, GameObject* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string n) {
        name_ = std::move(n);
        TreeVersion::BumpName();
    }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);

    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const;

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    Scene* scene() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int i) const;
    std::vector<GameObject*> Children() const;
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const GameObject* ancestor) const;
    // "A/B/C" below this object by child names, inactive ones included; null when missing.
    GameObject* Find(std::string_view path) const;
    // Depth-first search of the descendants by name.
    GameObject* FindDeep(std::string_view name) const;
    std::string Path() const;  // "Root/A/B"

    // Scene-wide look-ups over active objects: a path "/A/B", "A/B" or a plain name.
    static GameObject* FindGlobal(std::string_view pathOrName);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Deferred to the end of the frame.
    static void Destroy(Object* obj);
    static void DontDestroyOnLoad(GameObject* obj);

    std::string TypeName() const override { return "GameObject"; }

    // Engine internals.
    void ForEachBehaviour(const std::function<void(Behaviour*)>& fn, bool includeInactive = false);
    void DispatchActivate();    // Awake/OnEnable where due
    void DispatchDeactivate();  // OnDisable where enabled
    void DispatchDestroy();     // OnDisable and OnDestroy for the subtree
    Component* AddComponentRaw(std::unique_ptr<Component> c);
    std::unique_ptr<GameObject> DetachSelf();
    void AttachChild(std::unique_ptr<GameObject> child, int index = -1);
    Scene* ownerScene_ = nullptr;  // for roots
    // Where the frame lists' walk found this subtree's behaviours, and the shape stamp then.
    struct FrameSlice {
        uint64_t walk = 0, stamp = 0;
        size_t begin = 0, end = 0;
    };
    FrameSlice frameSlice_;

private:
    GameObject(std::string name, bool rect);
    friend class Scene;
    friend class SceneManager;
    friend class DestroyQueue;
    friend class Behaviour;
    // Something at or below this object changed: its subtree stamp and its ancestors' move.
    void StampChain() const;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    RectTransform* rect_ = nullptr;  // transform_ when it is a rect
};

// While a batch lives, new objects and components get no lifecycle calls; when the outermost
// batch ends, they get Awake and OnEnable in tree order. Templates and scene builders use it so
// that Awake sees the whole tree.
class LifecycleBatch {
public:
    LifecycleBatch();
    ~LifecycleBatch();
    LifecycleBatch(const LifecycleBatch&) = delete;
    LifecycleBatch& operator=(const LifecycleBatch&) = delete;
    static bool Active();
    static void Note(GameObject* obj);
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_same_v<T, RectTransform>) {
        if (auto* r = rectTransform()) return r;
    }
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T*>(AddComponentRaw(std::move(c)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_) {
        if (!includeInactive && !ch->active_) continue;
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    std::function<void(const GameObject*)> walk = [&](const GameObject* g) {
        for (auto* t : g->GetComponents<T>()) out.push_back(t);
        for (auto& ch : g->children_)
            if (includeInactive || ch->active_) walk(ch.get());
    };
    walk(this);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return go_ ? go_->GetComponent<T>() : nullptr;
}

}  // namespace engine
