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

void CollectBehaviours(GameObject* g, std::vector<Behaviour*>& out) {
    if (!g->activeSelf() || g->IsDestroying()) return;
    for (auto& c : g->Components())
        if (auto* b = c->asBehaviour(); b && b->enabled() && b->enableCalled() && !b->IsDestroying())
            out.push_back(b);
    for (int i = 0; i < g->childCount(); ++i) CollectBehaviours(g->GetChild(i), out);
}

std::vector<Behaviour*> g_frameList;

void CollectAll() {
    g_frameList.clear();
    for (auto* r : SceneManager::AllRoots()) CollectBehaviours(r, g_frameList);
}

bool Runnable(Behaviour* b) { return !b->IsDestroying() && b->isActiveAndEnabled(); }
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

    CollectAll();
    auto list = g_frameList;  // Update may start a nested frame walk (never, but stay safe)
    for (auto* b : list)
        if (Runnable(b) && !b->started_) {
            b->started_ = true;
            b->Start();
        }
    for (auto* b : list)
        if (Runnable(b) && b->started_) b->Update();

    Routines::Tick();
    RunPhase(FramePhase::Tweens);

    CollectAll();
    list = g_frameList;
    for (auto* b : list)
        if (Runnable(b) && b->started_) b->LateUpdate();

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
