/*
 * Keeps the application's state in file-level variables and passes host notices on to live
 * behaviours. Pause and focus are stored before the broadcast, so a handler that asks for them
 * already sees the new value. Quit only raises a flag for the host to read and clear; NotifyQuit
 * is a separate step that leaves the flag alone.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
bool g_paused = false, g_focused = true, g_quit = false;
std::string g_version = "1.0.0";
std::string g_platform = [] {
    const char* p = std::getenv("MF_PLATFORM");
    return std::string(p && *p ? p : "android");
}();

void Broadcast(const std::function<void(Behaviour*)>& fn) {
    // Collected first and called afterwards, because a handler may change the tree during the
    // walk. Each Ref is tested again, since an earlier handler may have destroyed a later target.
    std::vector<Ref<Behaviour>> all;
    for (auto* r : SceneManager::AllRoots())
        r->ForEachBehaviour([&](Behaviour* b) {
            if (b->isActiveAndEnabled()) all.emplace_back(b);
        });
    for (auto& b : all)
        if (b && !b->IsDestroying()) fn(b.get());
}
}  // namespace

void Application::NotifyPause(bool paused) {
    g_paused = paused;
    Broadcast([&](Behaviour* b) { b->OnApplicationPause(paused); });
}
void Application::NotifyFocus(bool focused) {
    g_focused = focused;
    Broadcast([&](Behaviour* b) { b->OnApplicationFocus(focused); });
}
void Application::NotifyQuit() {
    Broadcast([](Behaviour* b) { b->OnApplicationQuit(); });
}
bool Application::isPaused() { return g_paused; }
bool Application::isFocused() { return g_focused; }
void Application::Quit() { g_quit = true; }
bool Application::QuitRequested() { return g_quit; }
void Application::ClearQuitRequest() { g_quit = false; }
std::string Application::version() { return g_version; }
void Application::SetVersion(std::string v) { g_version = std::move(v); }
bool Application::isEditor() { return g_platform == "editor"; }
std::string Application::platform() { return g_platform; }
void Application::SetPlatform(std::string p) { g_platform = std::move(p); }

void Application::Reset() {
    g_paused = false;
    g_focused = true;
    g_quit = false;
}

}  // namespace engine
