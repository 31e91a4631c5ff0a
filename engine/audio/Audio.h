#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sound really goes: the window front-end plugs one in. A voice is a source's main
// clip (id: the source's instance id) or one one-shot (a fresh negative id each). Volumes
// passed are final (mute, source volume and one-shot scale applied; not the listener's).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(int voice, const AudioClip& clip, float volume, float pitch, bool loop,
                      float startSeconds) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPitch(int voice, float pitch) {}
    virtual void Seek(int voice, float seconds) {}
    virtual void SetMasterVolume(float volume) {}
    virtual void SetMasterPause(bool paused) {}
    virtual void StopAll() {}
};

// One play, as tests read it back.
struct AudioPlayRecord {
    std::string key;
    float volume = 1;  // the source's volume (times the one-shot scale)
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    bool mute = false;
    float startSeconds = 0;
    int sourceId = 0;
    std::string objectName;
};

class Audio {
public:
    // Default: none, sound is only timed. The backend stays across a reboot of the game.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend* Backend();

    // Every play since the last ClearHistory (kept across a reboot).
    static const std::vector<AudioPlayRecord>& History();
    static void ClearHistory();

    // Internals of the sources.
    static void Record(AudioPlayRecord record);
    static int NewOneShotVoice();
};

}  // namespace engine
