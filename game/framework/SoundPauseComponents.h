#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/IGameEventReceiver.h"
#include "game/framework/OnEvent.h"

namespace game {

// Holds its sound sources still (pitch 0) while the framework pauses the game around a
// full-screen advertisement, and gives each its own pitch back afterwards.
class SoundPauseComponents : public engine::Behaviour, public IGameEventReceiver {
public:
    std::vector<engine::Ref<engine::AudioSource>> CAudiosources;

    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void PauseSound();
    void RevertSound();

    void SEND_GAME_PAUSE(int key, const EventParams& paramList);
    void SEND_GAME_LIVE(int key, const EventParams& paramList);

    void Awake() override;
    void OnDestroy() override;

private:
    struct Held {
        engine::Ref<engine::AudioSource> source;
        float pitch;
    };
    // The pitch each source had when it was first held; a second pause keeps it.
    std::vector<Held> held_;
};

}  // namespace game
