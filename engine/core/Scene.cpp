/*
 * Keeps the scene registry, the active scene, a second scene for surviving objects and one pending
 * load request. LoadScene only records an index; ProcessPendingLoad passes it to LoadSceneNow,
 * which tears down the old scene, builds the new one and then calls the listeners. Scenes own
 * their root objects, and AttachRoot and DetachRoot transfer that ownership and bump the tree
 * version.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void ProcessDestroyQueue();

namespace {
struct Entry {
    std::string name;
    SceneManager::Builder builder;
};
std::map<int, Entry>& Registry() {
    static std::map<int, Entry> r;
    return r;
}
std::unique_ptr<Scene> g_active;
std::unique_ptr<Scene> g_survivors;
int g_pending = -1;
std::map<int, std::function<void(Scene&)>> g_listeners;
int g_nextListener = 1;

// Dispatches the destroy callbacks over a copy of the root list; releasing the Scene is left to
// the caller.
void DestroySceneObjects(Scene* s, bool callbacks) {
    if (!s) return;
    if (callbacks) {
        for (auto* r : s->Roots()) r->DispatchDestroy();
    }
}
}  // namespace

Scene::~Scene() { roots_.clear(); }

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

void SceneManager::RegisterScene(int buildIndex, const std::string& name, Builder builder) {
    Registry()[buildIndex] = {name, std::move(builder)};
}
bool SceneManager::HasScene(int buildIndex) { return Registry().count(buildIndex) > 0; }

void SceneManager::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return;
    }
    // A later request in the same frame replaces this one: asking for 2 and then 3 loads only 3.
    g_pending = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
    // The map is ordered by index, so among equal names the lowest index wins.
    for (auto& [i, e] : Registry())
        if (e.name == name) return LoadScene(i);
    Log::Error("Scene '" + name + "' couldn't be loaded");
}

bool SceneManager::LoadPending() { return g_pending >= 0; }

void SceneManager::LoadSceneNow(int buildIndex) {
    auto it = Registry().find(buildIndex);
    if (it == Registry().end()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return;
    }
    // Cleared before callbacks, builder and listeners run, so a load they request stays pending
    // for the next ProcessPendingLoad.
    g_pending = -1;
    if (g_active) {
        DestroySceneObjects(g_active.get(), true);
        ProcessDestroyQueue();
        g_active.reset();
    }
    // Active before the builder runs, so AttachRoot with a null scene already adds to the new one.
    g_active = std::make_unique<Scene>(it->second.name, buildIndex);
    {
        LifecycleBatch batch;
        if (it->second.builder) it->second.builder(*g_active);
    }
    // Copied so that listeners can add or remove listeners while being called.
    auto listeners = g_listeners;
    for (auto& [id, fn] : listeners) fn(*g_active);
}

void SceneManager::ProcessPendingLoad() {
    if (g_pending < 0) return;
    LoadSceneNow(g_pending);
}

Scene* SceneManager::ActiveScene() {
    // Never returns null; after UnloadAll the next call makes an empty placeholder.
    if (!g_active) g_active = std::make_unique<Scene>("Untitled", -1);
    return g_active.get();
}

Scene* SceneManager::DontDestroyScene() {
    if (!g_survivors) g_survivors = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return g_survivors.get();
}

void SceneManager::UnloadAll(bool callbacks) {
    g_pending = -1;
    DestroySceneObjects(g_active.get(), callbacks);
    DestroySceneObjects(g_survivors.get(), callbacks);
    if (callbacks) ProcessDestroyQueue();
    g_active.reset();
    g_survivors.reset();
}

void SceneManager::ClearRegistry() { Registry().clear(); }

std::vector<GameObject*> SceneManager::AllRoots() {
    std::vector<GameObject*> out;
    // Reads the statics directly, so asking for the roots creates no scene.
    if (g_active)
        for (auto& r : g_active->roots_) out.push_back(r.get());
    if (g_survivors)
        for (auto& r : g_survivors->roots_) out.push_back(r.get());
    return out;
}

void SceneManager::AttachRoot(Scene* scene, std::unique_ptr<GameObject> obj) {
    if (!scene) scene = ActiveScene();
    obj->ownerScene_ = scene;
    TreeVersion::Bump();
    scene->roots_.push_back(std::move(obj));
}

std::unique_ptr<GameObject> SceneManager::DetachRoot(Scene* scene, GameObject* obj) {
    auto& v = scene->roots_;
    auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == obj; });
    if (it == v.end()) return nullptr;
    TreeVersion::Bump();
    // Moved out before the erase, which would otherwise destroy the object.
    auto self = std::move(*it);
    v.erase(it);
    return self;
}

int SceneManager::AddLoadedListener(std::function<void(Scene&)> fn) {
    int id = g_nextListener++;
    g_listeners[id] = std::move(fn);
    return id;
}
void SceneManager::RemoveLoadedListener(int id) { g_listeners.erase(id); }

}  // namespace engine
