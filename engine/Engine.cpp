#include "engine/Engine.h"

#include <map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

void ProcessDestroyQueue();
void ClearDestroyQueue();
void InstallModules();  // EngineModules.cpp

namespace {
struct Hook {
    FramePhase phase;
    std::function<void()> fn;
};
std::map<int, Hook>& Hooks() {
    static std::map<int, Hook> h;
    return h;
}
int g_nextHook = 1;
bool g_installed = false;

void RunPhase(FramePhase p) {
    std::vector<std::function<void()>> fns;
    for (auto& [id, h] : Hooks())
        if (h.phase == p) fns.push_back(h.fn);
    for (auto& fn : fns) fn();
}

// The last walk's live behaviours in tree order. A subtree whose shape stamp has not moved
// since is copied from it instead of walked again: a pooled effect switched on re-walks only
// the objects above it and their children.
struct Walk {
    uint64_t id = 0;
    std::vector<Behaviour*> all;
};
Walk g_walk;

void CollectBehaviours(GameObject* g, std::vector<Behaviour*>& out, uint64_t walk) {
    if (!g->activeSelf() || g->IsDestroying()) return;
    GameObject::FrameSlice& slice = g->frameSlice_;
    const uint64_t stamp = g->transform()->shapeStamp();
    const size_t begin = out.size();
    if (g_walk.id != 0 && slice.walk == g_walk.id && slice.stamp == stamp) {
        const auto from = g_walk.all.begin();
        out.insert(out.end(), from + static_cast<std::ptrdiff_t>(slice.begin),
                   from + static_cast<std::ptrdiff_t>(slice.end));
    } else {
        for (auto& c : g->Components())
            if (auto* b = c->asBehaviour(); b && b->enabled() && b->enableCalled() && !b->IsDestroying())
                out.push_back(b);
        for (int i = 0; i < g->childCount(); ++i) CollectBehaviours(g->GetChild(i), out, walk);
    }
    slice = {walk, stamp, begin, out.size()};
}

// The live behaviours in tree order, and those of them a frame calls, kept while the tree
// stays as it was.
struct FrameLists {
    uint64_t version = 0;
    std::vector<Behaviour*> unstarted, update, late;
};
FrameLists g_lists;

void Refresh() {
    if (g_lists.version == TreeVersion::Calls()) return;
    const uint64_t walk = g_walk.id + 1;
    std::vector<Behaviour*> all;
    all.reserve(g_walk.all.size());
    for (auto* r : SceneManager::AllRoots()) CollectBehaviours(r, all, walk);
    g_lists.unstarted.clear();
    g_lists.update.clear();
    g_lists.late.clear();
    for (auto* b : all) {
        if (!b->started()) g_lists.unstarted.push_back(b);
        if (b->hasUpdate()) g_lists.update.push_back(b);
        if (b->hasLateUpdate()) g_lists.late.push_back(b);
    }
    g_walk.all = std::move(all);
    g_walk.id = walk;
    g_lists.version = TreeVersion::Calls();
}

bool Runnable(Behaviour* b) { return !b->IsDestroying() && b->isActiveAndEnabled(); }

// Calls fn on the behaviours of a list that can run; with the tree as it was when the list was
// made, all of them can. The list is copied, into a buffer kept between frames: a call may
// start a nested frame, which gets its own.
int g_visitDepth = 0;
template <class Fn>
void Visit(const std::vector<Behaviour*>& list, Fn fn) {
    static std::vector<Behaviour*> outer;
    std::vector<Behaviour*> nested;
    std::vector<Behaviour*>& copy = g_visitDepth == 0 ? outer : nested;
    copy.assign(list.begin(), list.end());
    struct Depth {
        Depth() { ++g_visitDepth; }
        ~Depth() { --g_visitDepth; }
    } depth;
    const uint64_t version = g_lists.version;
    for (auto* b : copy)
        if (TreeVersion::Calls() == version || Runnable(b)) fn(b);
}

// Drops the behaviours found to have nothing to call, unless the tree moved meanwhile (the
// list is then rebuilt, filtered, before its next use).
void Prune(std::vector<Behaviour*>& list, bool Behaviour::*has) {
    if (g_lists.version != TreeVersion::Calls()) return;
    std::erase_if(list, [has](Behaviour* b) { return !(b->*has); });
}
}  // namespace


void Engine::Init() {
    if (!g_installed) {
        g_installed = true;
        InstallModules();
    }
}

int Engine::AddPhaseHook(FramePhase phase, std::function<void()> fn) {
    int id = g_nextHook++;
    Hooks()[id] = {phase, std::move(fn)};
    return id;
}
void Engine::RemovePhaseHook(int id) { Hooks().erase(id); }

void Engine::ProcessDestroys() { ProcessDestroyQueue(); }

void Engine::Frame(float unscaledDelta) {
    Init();
    Time::BeginFrame(unscaledDelta);
    RunPhase(FramePhase::Messages);
    Input::BeginFrame();
    RunPhase(FramePhase::Input);

    Refresh();
    // Start and Update see the same behaviours, those live as the frame began.
    if (!g_lists.unstarted.empty()) {
        Visit(g_lists.unstarted, [](Behaviour* b) {
            if (b->started_) return;
            b->started_ = true;
            b->Start();
        });
        if (g_lists.version == TreeVersion::Calls()) g_lists.unstarted.clear();
    }
    Visit(g_lists.update, [](Behaviour* b) {
        if (b->started_) b->Update();
    });
    Prune(g_lists.update, &Behaviour::hasUpdate_);

    Routines::Tick();
    RunPhase(FramePhase::Tweens);

    Refresh();
    Visit(g_lists.late, [](Behaviour* b) {
        if (b->started_) b->LateUpdate();
    });
    Prune(g_lists.late, &Behaviour::hasLateUpdate_);

    ProcessDestroyQueue();
    if (SceneManager::LoadPending()) {
        SceneManager::ProcessPendingLoad();
        ProcessDestroyQueue();
    }
    RunPhase(FramePhase::Render);
}

void Engine::Shutdown(bool quitNotice) {
    if (quitNotice) {
        Application::NotifyQuit();
        SceneManager::UnloadAll(true);
    } else {
        ClearDestroyQueue();
        Routines::Reset();  // free frames before their owners go
        SceneManager::UnloadAll(false);
    }
    ClearDestroyQueue();
    Routines::Reset();
    ProcessState::ResetAll();
    Input::Reset();
    Screen::Reset();
    Application::Reset();
    Time::Reset();
}

}  // namespace engine
