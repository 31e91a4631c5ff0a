/*
 * Implements the object tree and the lifecycle of the behaviours on it. Parents own their children
 * and components through unique_ptr and scenes hold the roots, so a move hands the pointer from
 * DetachSelf to AttachChild or AttachRoot. Activation, deactivation and destruction walk a subtree
 * from the top down, and the awoken_ and enableCalled_ flags stop overlapping walks from repeating
 * a callback. LifecycleBatch postpones activation until the outermost batch ends, and Destroy only
 * queues work that ProcessDestroyQueue carries out later.
 */
#include "engine/core/GameObject.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

// ---- Component and Behaviour ----

Transform* Component::transform() const { return go_ ? go_->transform() : nullptr; }
RectTransform* Component::rectTransform() const { return go_ ? go_->rectTransform() : nullptr; }
const std::string& Component::name() const {
    // The method returns a reference, so a component without an object needs a string that
    // outlives the call.
    static const std::string empty;
    return go_ ? go_->name() : empty;
}

// Uses the dynamic type, so a derived class gets its own name without an override. The text after
// the last "::" is kept: "engine::Behaviour" gives "Behaviour". If demangling fails, the mangled
// name is used instead.
std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* dem = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string s = status == 0 && dem ? dem : mangled;
    // The demangler allocates its result with malloc, so it is released with free, after s has
    // taken its copy. Freeing null after a failure does nothing.
    std::free(dem);
    auto pos = s.rfind("::");
    return pos == std::string::npos ? s : s.substr(pos + 2);
}

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    TreeVersion::BumpSwitch(calledByFrames());
    if (go_) go_->StampChain();
    // With no object, an inactive one, or a behaviour not yet awake, only the flag changes;
    // DispatchActivate reads it when the object is next activated. An open batch also holds the
    // callbacks back.
    if (!go_ || !go_->activeInHierarchy() || !awoken_ || LifecycleBatch::Active()) return;
    if (on && !enableCalled_) {
        // Set before the callback, so a SetEnabled(false) made inside OnEnable finds the flag up
        // and sends the matching OnDisable.
        enableCalled_ = true;
        go_->StampChain();
        OnEnable();
    } else if (!on && enableCalled_) {
        enableCalled_ = false;
        go_->StampChain();
        OnDisable();
    }
}

// Needs enableCalled_ as well as the switch, so a behaviour still waiting in a batch does not
// count as enabled yet.
bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && enableCalled_ && go_ && go_->activeInHierarchy();
}

// Only the object has to be active; the behaviour's own enabled switch is not looked at. The
// result is 0 when the routine was refused.
RoutineId Behaviour::StartRoutine(Routine routine) {
    if (!go_ || !go_->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
        return 0;
    }
    return Routines::Start(this, std::move(routine));
}
void Behaviour::StopRoutine(RoutineId id) { Routines::Stop(id); }
void Behaviour::StopAllRoutines() { Routines::StopAll(this); }

// There is one handler per method name, and a second registration replaces the first.
void Behaviour::OnMessage(const std::string& method, std::function<void(const std::string&)> handler) {
    messages_[method] = std::move(handler);
}
bool Behaviour::ReceiveMessage(const std::string& method, const std::string& arg) {
    auto it = messages_.find(method);
    if (it == messages_.end()) return false;
    auto fn = it->second;  // the handler may replace itself
    fn(arg);
    return true;
}

// ---- Lifecycle batches ----

namespace {
int g_batchDepth = 0;
// A function-local static is built on first use, so code that runs during static initialisation
// can already add to it.
std::vector<Ref<GameObject>>& BatchNotes() {
    static std::vector<Ref<GameObject>> notes;
    return notes;
}
std::vector<Ref<Object>>& DestroyList() {
    static std::vector<Ref<Object>> list;
    return list;
}
}  // namespace

LifecycleBatch::LifecycleBatch() { ++g_batchDepth; }
// The depth is already zero when the notes are replayed, so DispatchActivate makes the calls
// instead of noting the objects again. The list is emptied first, which lets a handler open a new
// batch with notes of its own. An object noted twice is harmless: awoken_ and enableCalled_ stop
// the second round of callbacks.
LifecycleBatch::~LifecycleBatch() {
    if (--g_batchDepth > 0) return;
    auto notes = std::move(BatchNotes());
    BatchNotes().clear();
    for (auto& r : notes)
        if (r && !r->IsDestroying()) r->DispatchActivate();
}
bool LifecycleBatch::Active() { return g_batchDepth > 0; }
void LifecycleBatch::Note(GameObject* obj) { BatchNotes().emplace_back(obj); }

// ---- GameObject ----

GameObject::GameObject(std::string name, bool rect) : name_(std::move(name)) {
    std::unique_ptr<Transform> t;
    if (rect) t = std::make_unique<RectTransform>();
    else t = std::make_unique<Transform>();
    t->go_ = this;
    transform_ = t.get();
    rect_ = dynamic_cast<RectTransform*>(transform_);
    // The transform is the first component and stays at index 0; AddComponentRaw relies on this
    // when it swaps in another transform.
    components_.push_back(std::move(t));
}

// Only frees memory. OnDisable and OnDestroy are sent beforehand by DispatchDestroy, while the
// tree is still whole.
GameObject::~GameObject() {
    // Children first, then components, so a component never outlives its object's children.
    children_.clear();
    components_.clear();
}

static void AttachToScene(GameObject* parent, std::unique_ptr<GameObject> obj, Scene* scene);

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    std::unique_ptr<GameObject> obj(new GameObject(name, false));
    GameObject* raw = obj.get();
    AttachToScene(parent, std::move(obj), SceneManager::ActiveScene());
    // Noting the object at creation puts a parent ahead of children created after it, so the
    // replay starts at the parent and reaches them from there. Outside a batch there is nothing to
    // call, as a new object holds only its transform.
    if (LifecycleBatch::Active()) LifecycleBatch::Note(raw);
    return raw;
}

GameObject* GameObject::CreateUI(const std::string& name, GameObject* parent) {
    std::unique_ptr<GameObject> obj(new GameObject(name, true));
    GameObject* raw = obj.get();
    AttachToScene(parent, std::move(obj), SceneManager::ActiveScene());
    if (LifecycleBatch::Active()) LifecycleBatch::Note(raw);
    return raw;
}

static void AttachToScene(GameObject* parent, std::unique_ptr<GameObject> obj, Scene* scene) {
    if (parent) {
        parent->AttachChild(std::move(obj));
        return;
    }
    obj->ownerScene_ = scene;
    SceneManager::AttachRoot(scene, std::move(obj));
}

RectTransform* GameObject::rectTransform() const { return rect_; }

void GameObject::StampChain() const {
    if (transform_) transform_->Touch(true);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->active_) return false;
    return true;
}

Scene* GameObject::scene() const {
    // Only roots carry ownerScene_; AttachChild clears it on a child, so the answer has to come
    // from the top of the chain.
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->ownerScene_;
}

void GameObject::SetActive(bool on) {
    if (active_ == on) return;
    TreeVersion::BumpSwitch(false);  // the behaviours switched with it bump the calls
    StampChain();
    // Compares the effective state before and after the switch. Under an inactive parent both are
    // false, so only the flag changes and no callback runs.
    bool was = activeInHierarchy();
    active_ = on;
    bool now = activeInHierarchy();
    if (was && !now) {
        // Deactivation reaches the objects that were active: walk as if still on.
        active_ = true;
        DispatchDeactivate();
        active_ = false;
    } else if (!was && now) {
        DispatchActivate();
    }
}

GameObject* GameObject::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[i].get();
}

// Returns a copy, so a caller may add, remove or reorder children while looping over it. The
// pointers do not own the objects.
std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

// An object counts as a child of itself here, which is how SetParent also refuses to make an
// object its own parent.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

// Unlinks the object and hands its ownership to the caller, who must attach it again or let it be
// freed. The result is null when it has neither a parent nor a scene.
std::unique_ptr<GameObject> GameObject::DetachSelf() {
    TreeVersion::Bump();
    // The parent is stamped while the link still exists; once parent_ is cleared, the old
    // ancestors can't be reached from here.
    if (parent_) parent_->StampChain();
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& v = parent_->children_;
        auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == this; });
        if (it != v.end()) {
            self = std::move(*it);
            v.erase(it);
        }
        parent_ = nullptr;
    } else if (ownerScene_) {
        self = SceneManager::DetachRoot(ownerScene_, this);
        ownerScene_ = nullptr;
    }
    return self;
}

void GameObject::AttachChild(std::unique_ptr<GameObject> child, int index) {
    TreeVersion::Bump();
    StampChain();
    child->parent_ = this;
    child->ownerScene_ = nullptr;
    // A negative index, or one past the end, appends the child.
    if (index < 0 || index > childCount()) children_.push_back(std::move(child));
    else children_.insert(children_.begin() + index, std::move(child));
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: '" + name_ + "' cannot become a child of its own descendant");
        return;
    }
    // The active state, world values, rect size and scene are all read before detaching, because
    // each can depend on the parent chain that is about to be cut.
    bool was = activeInHierarchy();
    Vec3 worldPos = transform_->position();
    float worldRot = transform_->rotation();
    Vec3 worldScale = transform_->lossyScale();
    // A stretched rect takes its size from its parent: keep the size it has now, not its offsets.
    const Vec2 rectSize = rect_ ? rect_->size() : Vec2{};
    Scene* sc = scene();
    auto self = DetachSelf();
    if (!self) return;
    if (newParent) newParent->AttachChild(std::move(self));
    else {
        // A child that becomes a root stays in the scene it was in; the active scene is used only
        // when it had none.
        ownerScene_ = sc ? sc : SceneManager::ActiveScene();
        SceneManager::AttachRoot(ownerScene_, std::move(self));
    }
    if (worldPositionStays) {
        if (newParent) {
            Transform* pt = newParent->transform();
            Vec3 ps = pt->lossyScale();
            // Local scale is world scale divided by the parent's: a world scale of 2 under a
            // parent scale of 4 gives 0.5. A parent axis of 0 has no inverse, so that axis gets 0
            // rather than infinity.
            auto safe = [](float a, float b) { return b == 0 ? 0.f : a / b; };
            transform_->SetLocalScale({safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z)});
            transform_->SetLocalRotation(worldRot - pt->rotation());
        } else {
            transform_->SetLocalScale(worldScale);
            transform_->SetLocalRotation(worldRot);
        }
        if (rect_) rect_->SetSize(rectSize);
        // Position is restored last, so the saved world position holds whatever the scale,
        // rotation and size changes did before it.
        transform_->SetPosition(worldPos);
    }
    bool now = activeInHierarchy();
    if (was && !now) {
        // Compute the walk against the old state: the subtree was active.
        bool keep = active_;
        GameObject* p = parent_;
        // DispatchDeactivate itself tests only active_, but handlers may ask activeInHierarchy.
        // With the link to the inactive parent lifted, they see the subtree as still active, and
        // as a root.
        parent_ = nullptr;  // walk the subtree as a free tree, active
        active_ = true;
        DispatchDeactivate();
        active_ = keep;
        parent_ = p;
    } else if (!was && now) {
        DispatchActivate();
    }
}

int GameObject::GetSiblingIndex() const {
    if (parent_) {
        auto& v = parent_->children_;
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].get() == this) return static_cast<int>(i);
    } else if (ownerScene_) {
        auto& v = ownerScene_->roots_;
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

// The index refers to the list after the object has been taken out. With three siblings, two
// remain, so any index of 2 or more puts it last; negative ones put it first.
void GameObject::SetSiblingIndex(int index) {
    std::vector<std::unique_ptr<GameObject>>* v = nullptr;
    if (parent_) v = &parent_->children_;
    else if (ownerScene_) v = &ownerScene_->roots_;
    if (!v) return;
    TreeVersion::Bump();
    StampChain();
    int cur = GetSiblingIndex();
    auto self = std::move((*v)[cur]);
    v->erase(v->begin() + cur);
    index = std::clamp(index, 0, static_cast<int>(v->size()));
    v->insert(v->begin() + index, std::move(self));
}

// The large value is clamped to the end of the list.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Empty segments are skipped, so "/A//B" equals "A/B", and an empty path returns this object. Each
// step takes the first child with a matching name and never goes back: if two children are called
// A and only the second has a B, "A/B" finds nothing.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (seg.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == seg) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

// Each child is tested before its own descendants, and a whole branch is searched before the next
// sibling. This object itself is not a candidate, and inactive objects are included.
GameObject* GameObject::FindDeep(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (auto* g = c->FindDeep(name)) return g;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string p = name_;
    for (const GameObject* g = parent_; g; g = g->parent_) p = g->name_ + "/" + p;
    return p;
}

static GameObject* FindActiveByName(GameObject* g, std::string_view name) {
    // An inactive object hides its whole subtree, so the search stops here instead of going down.
    if (!g->activeSelf()) return nullptr;
    if (g->name() == name) return g;
    for (auto* c : g->Children())
        if (auto* r = FindActiveByName(c, name)) return r;
    return nullptr;
}

// A slash anywhere selects the path form, whose first segment must be a root. So "/A" finds only a
// root called A, while plain "A" finds an active object of that name at any depth.
GameObject* GameObject::FindGlobal(std::string_view pathOrName) {
    auto roots = SceneManager::AllRoots();
    if (pathOrName.find('/') != std::string_view::npos) {
        std::string_view p = pathOrName;
        if (!p.empty() && p[0] == '/') p = p.substr(1);
        auto slash = p.find('/');
        std::string_view first = p.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : p.substr(slash + 1);
        for (auto* r : roots) {
            if (r->name() != first || !r->activeSelf()) continue;
            GameObject* g = rest.empty() ? r : r->Find(rest);
            // Find also returns inactive objects, so the hit is checked here; if it fails, another
            // root of the same name may still match.
            if (g && g->activeInHierarchy()) return g;
        }
        return nullptr;
    }
    for (auto* r : roots)
        if (auto* g = FindActiveByName(r, pathOrName)) return g;
    return nullptr;
}

// With first set, the walk ends once one match is in out; otherwise it gathers every match in tree
// order.
static void CollectTag(GameObject* g, std::string_view tag, std::vector<GameObject*>& out, bool first) {
    if (!g->activeSelf() || (first && !out.empty())) return;
    if (g->tag() == tag) out.push_back(g);
    for (auto* c : g->Children()) CollectTag(c, tag, out, first);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto* r : SceneManager::AllRoots()) {
        CollectTag(r, tag, out, true);
        if (!out.empty()) return out[0];
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto* r : SceneManager::AllRoots()) CollectTag(r, tag, out, false);
    return out;
}

Component* GameObject::AddComponentRaw(std::unique_ptr<Component> c) {
    TreeVersion::Bump();
    StampChain();
    c->go_ = this;
    c->asBehaviour_ = dynamic_cast<Behaviour*>(c.get());
    Component* raw = c.get();
    // The values are copied before the slot is overwritten, because the assignment to
    // components_[0] frees the old transform. Pointers to that transform held elsewhere are
    // invalid from then on.
    if (auto* t = dynamic_cast<Transform*>(raw)) {
        // A RectTransform replaces the plain transform, keeping its values.
        t->SetLocalScale(transform_->localScale());
        t->SetLocalRotation(transform_->localRotation());
        t->SetLocalPosition(transform_->localPosition());
        components_[0] = std::move(c);
        transform_ = t;
        rect_ = dynamic_cast<RectTransform*>(t);
        StampChain();
        return raw;
    }
    components_.push_back(std::move(c));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        if (LifecycleBatch::Active()) LifecycleBatch::Note(this);
        else if (activeInHierarchy()) {
            // Set before Awake, so a SetEnabled call made inside it is acted on at once. That is
            // why enableCalled_ is tested again below: OnEnable may already have run.
            b->awoken_ = true;
            b->Awake();
            if (b->enabled_ && !b->enableCalled_ && activeInHierarchy() && !b->IsDestroying()) {
                b->enableCalled_ = true;
                StampChain();
                b->OnEnable();
            }
        }
    }
    return raw;
}

// Checks this object's own switch, not its ancestors', so a caller who wants only live behaviours
// should start at a root or test each one. The size is read on every turn, so components that fn
// appends are visited too.
void GameObject::ForEachBehaviour(const std::function<void(Behaviour*)>& fn, bool includeInactive) {
    if (!includeInactive && !active_) return;
    for (size_t i = 0; i < components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(components_[i].get())) fn(b);
    auto kids = Children();
    for (auto* c : kids) c->ForEachBehaviour(fn, includeInactive);
}

// Works one behaviour at a time: with A and B on an object the order is A.Awake, A.OnEnable,
// B.Awake, B.OnEnable, and then the children. Awake runs once in a behaviour's life, OnEnable on
// each activation while its switch is on.
void GameObject::DispatchActivate() {
    if (LifecycleBatch::Active()) {
        LifecycleBatch::Note(this);
        return;
    }
    if (!activeInHierarchy() || destroying_) return;
    Ref<GameObject> self(this);
    for (size_t i = 0; i < components_.size(); ++i) {
        auto* b = components_[i]->asBehaviour();
        if (!b || b->IsDestroying()) continue;
        TreeVersion::BumpSwitch(b->calledByFrames());
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
        }
        // Awake or OnEnable may have switched this object or an ancestor off, and the rest of the
        // subtree must then stay asleep.
        if (!self || !activeInHierarchy()) return;
        if (b->enabled_ && !b->enableCalled_) {
            b->enableCalled_ = true;
            StampChain();
            b->OnEnable();
        }
        if (!self || !activeInHierarchy()) return;
    }
    // Held as Refs in a separate list, because callbacks may add, move or destroy siblings while
    // the loop runs.
    std::vector<Ref<GameObject>> kids;
    for (auto& c : children_) kids.emplace_back(c.get());
    for (auto& k : kids)
        if (k && k->active_) k->DispatchActivate();
}

void GameObject::DispatchDeactivate() {
    if (!active_) return;
    for (size_t i = 0; i < components_.size(); ++i) {
        auto* b = components_[i]->asBehaviour();
        if (!b) continue;
        TreeVersion::BumpSwitch(b->calledByFrames());
        // Also done for behaviours that are switched off: SetEnabled(false) leaves routines
        // running, so some may still be alive here.
        Routines::StopAll(b);
        if (b->enableCalled_) {
            b->enableCalled_ = false;
            StampChain();
            b->OnDisable();
        }
    }
    std::vector<Ref<GameObject>> kids;
    for (auto& c : children_) kids.emplace_back(c.get());
    for (auto& k : kids)
        if (k) k->DispatchDeactivate();
}

// Runs before the object is detached, so handlers can still reach its parent and siblings. A
// behaviour that never woke gets no OnDestroy.
void GameObject::DispatchDestroy() {
    destroying_ = true;
    TreeVersion::Bump();
    for (size_t i = 0; i < components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components_[i].get());
        if (!b) continue;
        Routines::StopAll(b);
        if (b->enableCalled_) {
            b->enableCalled_ = false;
            StampChain();
            b->OnDisable();
        }
        if (b->awoken_) {
            b->awoken_ = false;  // OnDestroy once
            b->OnDestroy();
        }
        b->destroying_ = true;
    }
    std::vector<Ref<GameObject>> kids;
    for (auto& c : children_) kids.emplace_back(c.get());
    for (auto& k : kids)
        if (k) k->DispatchDestroy();
}

void GameObject::Destroy(Object* obj) {
    // A second request for the same object is dropped here, as is one for a descendant of an
    // object already queued, because the marking below covers the whole subtree of objects.
    if (!obj || obj->IsDestroying()) return;
    if (auto* t = dynamic_cast<Transform*>(obj)) {
        Log::Error("Can't destroy the Transform of '" + t->name() + "'; destroy its object instead");
        return;
    }
    obj->destroying_ = true;
    TreeVersion::Bump();
    if (auto* c = dynamic_cast<Component*>(obj); c && c->gameObject()) c->gameObject()->StampChain();
    if (auto* g = dynamic_cast<GameObject*>(obj)) {
        g->StampChain();
        std::function<void(GameObject*)> mark = [&](GameObject* x) {
            x->destroying_ = true;
            for (auto& ch : x->children_) mark(ch.get());
        };
        mark(g);
    }
    DestroyList().emplace_back(obj);
}

// Given a child, it warns but still moves the whole tree: for C in "A/B/C", root A goes to the
// lasting scene with everything below it.
void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    GameObject* root = obj;
    while (root->parent_) root = root->parent_;
    if (root != obj) Log::Warning("DontDestroyOnLoad only works for root objects: '" + obj->name_ + "'");
    Scene* target = SceneManager::DontDestroyScene();
    if (root->ownerScene_ == target) return;
    auto self = root->DetachSelf();
    if (!self) return;
    root->ownerScene_ = target;
    SceneManager::AttachRoot(target, std::move(self));
}

// Runs the deferred destroys of this frame, and those they cause.
class DestroyQueue {
public:
    static void Process() {
        // Each round takes the current list, and destroys requested by its callbacks form the next
        // one. After 64 rounds the rest stays queued for a later call, so callbacks that keep
        // queueing destroys can't hang the frame.
        for (int guard = 0; guard < 64 && !DestroyList().empty(); ++guard) {
            auto list = std::move(DestroyList());
            DestroyList().clear();
            for (auto& r : list) {
                Object* o = r.get();
                // The object may be gone already, for instance a child queued on its own whose
                // parent was freed earlier in this list.
                if (!o) continue;
                if (auto* g = dynamic_cast<GameObject*>(o)) {
                    g->DispatchDestroy();
                    auto owned = g->DetachSelf();
                    // Frees the object with all its children and components; Refs to any of them
                    // later in the list are then skipped.
                    owned.reset();
                } else if (auto* c = dynamic_cast<Component*>(o)) {
                    GameObject* g = c->gameObject();
                    TreeVersion::Bump();
                    if (g) g->StampChain();
                    if (auto* b = dynamic_cast<Behaviour*>(c)) {
                        Routines::StopAll(b);
                        if (b->enableCalled_) {
                            b->enableCalled_ = false;
                            if (g) g->StampChain();
                            b->OnDisable();
                        }
                        if (b->awoken_) {
                            b->awoken_ = false;
                            b->OnDestroy();
                        }
                    }
                    if (g) {
                        auto& v = g->components_;
                        // Looked up only after the callbacks, since they may have added components
                        // and moved the vector's storage. Erasing the entry frees the component.
                        auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == c; });
                        if (it != v.end()) v.erase(it);
                    }
                }
            }
        }
    }
};

void ProcessDestroyQueue() { DestroyQueue::Process(); }
// Drops the pending requests without running callbacks or freeing the objects.
void ClearDestroyQueue() { DestroyList().clear(); }

}  // namespace engine
