/*
 * Starts event tracking and switches the game between paused and running. SetGamePauseActive keeps
 * the flag, the engine's time scale and the audio-layer events in step, using static state that
 * both entry points register for reset.
 */
#include "game/services/CorvanesSystem.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "game/framework/GameEventMgr.h"
#include "game/services/CorvanesTrackerMgr.h"

namespace game {
namespace {
void RegisterReset() {
    static const bool registered = [] {
        engine::ProcessState::Register("game.CorvanesSystem", [] {
            CorvanesSystem::isGamePause = false;
            CorvanesSystem::timeScale = 1;
        });
        return true;
    }();
    (void)registered;
}
}  // namespace

void CorvanesSystem::InitAllSystem() {
    RegisterReset();
    // Init comes first, so the tracker plug-in is started before charge recording is switched on.
    CorvanesTrackerMgr::Instance()->Init();
    CorvanesTrackerMgr::Instance()->GetPlugin()->SetChargeRecordEnabled(true);
}

void CorvanesSystem::SetGamePauseActive(bool pause) {
    RegisterReset();
    if (pause) {
        // Read before the flag is set, to tell a repeated pause from a first one. At a scale of
        // 1.5 the first pause keeps 1.5; a second would otherwise read the stopped scale, 0, and
        // the resume would leave the game frozen.
        bool already = isGamePause;
        isGamePause = true;
        GameEventMgr::Instance()->Send(TGlobalEvents::PAUSE_GAME, TEventLayer::LayerEnum::AUDIO_EVT);
        if (already)
            engine::Log::Warning(
                "CorvanesSystem: the game is paused already, the time scale to restore stays " +
                std::to_string(timeScale));
        else
            timeScale = engine::Time::timeScale();
        engine::Time::SetTimeScale(0);
    } else {
        isGamePause = false;
        // Mirrors the pause: there the event goes out before time stops, here time runs again
        // before the event goes out.
        engine::Time::SetTimeScale(timeScale);
        GameEventMgr::Instance()->Send(TGlobalEvents::LIVE_GAME, TEventLayer::LayerEnum::AUDIO_EVT);
    }
}

}  // namespace game
