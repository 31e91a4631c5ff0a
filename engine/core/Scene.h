#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    std::vector<GameObject*> Roots() const;
    const std::vector<std::unique_ptr<GameObject>>& RootsOwned() const { return roots_; }

private:
    friend class GameObject;
    friend class SceneManager;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Scenes by build index. A load happens at the end of the frame: the old scene's objects are
// destroyed (objects marked to survive stay), then the builder makes the new scene.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void RegisterScene(int buildIndex, const std::string& name, Builder builder);
    static bool HasScene(int buildIndex);
    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    // Loads at once (used by hosts at boot).
    static void LoadSceneNow(int buildIndex);
    static Scene* ActiveScene();
    static Scene* DontDestroyScene();
    static bool LoadPending();
    static void ProcessPendingLoad();
    // Destroys every scene; with callbacks, behaviours get OnDisable/OnDestroy first.
    static void UnloadAll(bool callbacks);
    static void ClearRegistry();
    // Every root of the active and the surviving scenes, surviving ones last.
    static std::vector<GameObject*> AllRoots();
    // Called after a scene is loaded, with its build index.
    // Internals of the object tree.
    static void AttachRoot(Scene* scene, std::unique_ptr<GameObject> obj);
    static std::unique_ptr<GameObject> DetachRoot(Scene* scene, GameObject* obj);
    static int AddLoadedListener(std::function<void(Scene&)> fn);
    static void RemoveLoadedListener(int id);
};

}  // namespace engine
