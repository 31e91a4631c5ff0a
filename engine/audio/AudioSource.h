#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips, timed on unscaled frame time (the game's time scale does not slow sound;
// pitch does, and pitch 0 holds it).
class AudioSource : public Behaviour {
public:
    AudioClipRef clip;
    float volume = 1;  // 0..1
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;  // plays the clip each time the source becomes active
    bool ignoreListenerPause = false;
    // Position in the clip, seconds. Set before Play to start there; set while playing to seek.
    float time = 0;

    void Play();
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    // The clip or a one-shot is sounding (not while paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    int sourceId() const { return GetInstanceID(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    std::string TypeName() const override { return "AudioSource"; }

private:
    struct OneShot {
        AudioClipRef clip;
        float remaining;
        float scale;
        int voice;
    };
    float EffectiveVolume() const;
    void SyncBackend();
    bool playing_ = false, paused_ = false;
    std::vector<OneShot> oneShots_;
    float sentVolume_ = -1, sentPitch_ = -1, lastTime_ = 0;
};

// The ear of the scene; its volume and pause are global.
class AudioListener : public Behaviour {
public:
    static float volume();
    static void SetVolume(float v);  // 0..1
    static bool pause();
    static void SetPause(bool paused);
    std::string TypeName() const override { return "AudioListener"; }
};

}  // namespace engine
