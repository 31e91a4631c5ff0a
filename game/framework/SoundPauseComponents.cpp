/*
 * Stops a set of audio sources on PAUSE_GAME and restores them on LIVE_GAME. Awake subscribes both
 * handlers on the audio layer and OnDestroy removes them. PauseSound and RevertSound share held_,
 * which carries the original pitches from one to the other.
 */
#include "game/framework/SoundPauseComponents.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/framework/GameEventMgr.h"

namespace game {

void SoundPauseComponents::RegisterEvents() {
    auto* bus = GameEventMgr::Instance();
    bus->Subscribe(TGlobalEvents::PAUSE_GAME, OnEvent(this, &SoundPauseComponents::SEND_GAME_PAUSE),
                   TEventLayer::LayerEnum::AUDIO_EVT);
    bus->Subscribe(TGlobalEvents::LIVE_GAME, OnEvent(this, &SoundPauseComponents::SEND_GAME_LIVE),
                   TEventLayer::LayerEnum::AUDIO_EVT);
}

void SoundPauseComponents::UnRegisterEvents() {
    auto* bus = GameEventMgr::Instance();
    // A newly built OnEvent finds the subscribed one because equality compares object and method.
    bus->Unsubscribe(TGlobalEvents::PAUSE_GAME, OnEvent(this, &SoundPauseComponents::SEND_GAME_PAUSE),
                     TEventLayer::LayerEnum::AUDIO_EVT);
    bus->Unsubscribe(TGlobalEvents::LIVE_GAME, OnEvent(this, &SoundPauseComponents::SEND_GAME_LIVE),
                     TEventLayer::LayerEnum::AUDIO_EVT);
}

void SoundPauseComponents::PauseSound() {
    for (auto& source : CAudiosources) {
        if (!source) continue;
        bool already =
            std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.source == source; });
        // Recording again would save the 0 set below: a source at 1.2 paused twice still returns
        // to 1.2.
        if (!already) held_.push_back({source, source->pitch});
        source->pitch = 0;
    }
}

// Walks held_ rather than CAudiosources, so a source taken off that list during the pause still
// gets its pitch back.
void SoundPauseComponents::RevertSound() {
    for (auto& h : held_)
        if (h.source) h.source->pitch = h.pitch;
    held_.clear();
}

void SoundPauseComponents::SEND_GAME_PAUSE(int, const EventParams&) {
    engine::Log::Warning("SoundPauseEvents::SEND_GAME_PAUSE");
    PauseSound();
}

void SoundPauseComponents::SEND_GAME_LIVE(int, const EventParams&) {
    engine::Log::Warning("SoundPauseEvents::SEND_GAME_LIVE");
    RevertSound();
}

void SoundPauseComponents::Awake() { RegisterEvents(); }

// The bus keeps a raw pointer to this object, so the listeners must go before it does.
void SoundPauseComponents::OnDestroy() { UnRegisterEvents(); }

}  // namespace game
