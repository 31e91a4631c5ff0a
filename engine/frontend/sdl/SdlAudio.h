#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

struct Mix_Chunk;

namespace engine::frontend {

// Sound through SDL2_mixer: a clip sounds when its file is there, else the play is silent
// (no error: most clips ship without sound). Pitch is not supported by the mixer; it is ignored.
class SdlAudio : public AudioBackend {
public:
    // Opens the audio device (SDL's audio subsystem is started here); null with a warning
    // logged when there is none.
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;

    void Play(int voice, const AudioClip& clip, float volume, float pitch, bool loop,
              float startSeconds) override;
    void Stop(int voice) override;
    void Pause(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void Seek(int voice, float seconds) override;
    void SetMasterVolume(float volume) override;
    void SetMasterPause(bool paused) override;
    void StopAll() override;

    // Whether the voice is sounding (or held by a pause) on a mixer channel.
    bool IsSounding(int voice) const;
    bool IsPaused(int voice) const;
    int loadedFiles() const { return static_cast<int>(chunks_.size()); }

private:
    SdlAudio() = default;
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;          // what plays on the channel
        Mix_Chunk* offset = nullptr;         // for a start past 0: a view of the loaded chunk, owned
        std::vector<unsigned char> rotated;  // a loop's samples from the start point round
        std::string file;
        bool loop = false;
        bool paused = false;
        float volume = 1;
    };
    Mix_Chunk* Load(const std::string& file);
    bool Live(const Voice& v) const;
    void Release(Voice& v);
    void Start(int voice, Voice& v, float startSeconds);
    int Volume(float v) const;

    std::map<std::string, Mix_Chunk*> chunks_;  // null: could not be read (not tried again)
    std::map<int, Voice> voices_;
    std::map<int, int> channelVoice_;
    float master_ = 1;
    bool masterPaused_ = false;
    int frequency_ = 44100, channels_ = 2, sampleBytes_ = 2;
};

}  // namespace engine::frontend
