#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Music and a pool of effect sources on the scene object "SoundManager". Created on first use in
// a scene and destroyed with it; the mute flags live in the settings store ("Sound_BGM",
// "Sound_SFX": 1 muted, 0 or missing not muted).
class SoundManager : public engine::Behaviour {
public:
    static constexpr const char* soundKey_BGM = "Sound_BGM";
    static constexpr const char* soundKey_SFX = "Sound_SFX";
    static constexpr float kBgmVolume = 0.3f;
    // Interface sounds play at this volume unless the caller's screen says otherwise.
    static constexpr float kSfxVolume = 0.3f;
    static constexpr int kMaxSfxPlayers = 10;

    static SoundManager* Instance();

    bool IsMute_BGM() const { return isBGMMute; }
    bool IsMute_SFX() const { return isSFXMute; }
    void SetMuteBGM(bool mute);
    void SetMuteSFX(bool mute);

    void PlayBGM(const std::string& bgmName);
    void StopBGM();
    void PlaySFXSound(const std::string& sfx, float volume = kSfxVolume, bool loop = false, float time = 0);

    // For tests and dumps.
    engine::AudioSource* BgmPlayer() const { return bgmPlayer.get(); }
    std::vector<engine::AudioSource*> SfxPlayers() const;

    // The reuse rule of a full pool: the non-looping source nearest its end (the earlier on a
    // tie); null when every source loops, so a looping sound is never cut.
    static engine::AudioSource* SetPriority(const std::vector<engine::AudioSource*>& players);
    // A source's played share: position / clip length (0 without a clip).
    static float PlayedFraction(const engine::AudioSource& source);

    std::string TypeName() const override { return "SoundManager"; }

private:
    static SoundManager* InitSoundManager();
    engine::AudioSource* GetSfxPlayer();
    engine::AudioSource* AddSource();

    bool isBGMMute = false;
    bool isSFXMute = false;
    engine::Ref<engine::AudioSource> bgmPlayer;
    std::vector<engine::Ref<engine::AudioSource>> sfxPlayers;
};

}  // namespace game
