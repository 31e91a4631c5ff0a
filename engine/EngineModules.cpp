#include "engine/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/net/Http.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/EventSystem.h"

namespace engine {

// Hooks of the engine's modules into the frame loop, and their resets between runs.
void InstallModules() {
    Engine::AddPhaseHook(FramePhase::Messages, [] {
        AndroidBridge::DeliverMessages();
        Http::Poll();
    });
    Engine::AddPhaseHook(FramePhase::Input, [] { EventSystem::ProcessFrame(); });
    Engine::AddPhaseHook(FramePhase::Tweens, [] { Tweens::Update(); });
    ProcessState::Register("engine.Http", [] { Http::ResetAll(); });
}

}  // namespace engine
