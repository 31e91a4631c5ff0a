/*
 * Plays numbered voices on SDL_mixer channels. Play and Seek both go through Start, which loads
 * the file's chunk (read once and shared between voices), makes a view of it for a start past zero
 * and takes a free channel. The mixer hands a channel on once its sound has ended, so Live checks
 * voices_ and channelVoice_ against each other before a voice's stored channel is used. Chunks
 * stay loaded until the destructor, and views must go before the chunks they point into.
 */
#include "engine/frontend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine::frontend {

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio: the mixer cannot start (") + Mix_GetError() + "); playing silently");
        // The destructor runs only for a backend that opened, so the subsystem started above is
        // closed here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(32);
    std::unique_ptr<SdlAudio> a(new SdlAudio());
    Uint16 format = 0;
    // The device may have opened with another format than the one asked for; Start turns seconds
    // into bytes with these values.
    if (Mix_QuerySpec(&a->frequency_, &format, &a->channels_))
        a->sampleBytes_ = SDL_AUDIO_BITSIZE(format) / 8;
    return a;
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    // Views go first: Mix_QuickLoad_RAW does not copy, so they point into a loaded chunk or into
    // the voice's own samples.
    for (auto& [id, v] : voices_)
        if (v.offset) Mix_FreeChunk(v.offset);
    for (auto& [file, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Load(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) Log::Warning("audio: cannot read " + file + ": " + Mix_GetError());
    chunks_[file] = c;
    return c;
}

int SdlAudio::Volume(float v) const {
    // A voice at 0.5 under a master of 0.5 gives 0.25 * 128 = 32; anything above full is held at
    // 128.
    return std::clamp(static_cast<int>(std::lround(v * master_ * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

// v must be the element inside voices_, since its address is compared. A channel number alone
// proves nothing: after a voice ends the mixer may give its channel to another, so owner and chunk
// must match too. A paused channel still counts as playing.
bool SdlAudio::Live(const Voice& v) const {
    if (v.channel < 0) return false;
    auto owner = channelVoice_.find(v.channel);
    if (owner == channelVoice_.end()) return false;
    auto self = voices_.find(owner->second);
    if (self == voices_.end() || &self->second != &v) return false;
    return Mix_GetChunk(v.channel) == v.chunk && Mix_Playing(v.channel);
}

// Leaves file, loop, volume and paused as they are, so Seek can start the same voice again.
void SdlAudio::Release(Voice& v) {
    if (Live(v)) Mix_HaltChannel(v.channel);
    // Freeing a chunk also stops any channel still on it.
    if (v.offset) Mix_FreeChunk(v.offset);
    v.offset = nullptr;
    v.rotated.clear();
    v.chunk = nullptr;
    v.channel = -1;
}

void SdlAudio::Start(int voice, Voice& v, float startSeconds) {
    Mix_Chunk* whole = Load(v.file);
    if (!whole) return;
    Mix_Chunk* play = whole;
    // One sample for each channel. With 44100 Hz, stereo and 16 bits, 1.5 seconds is 66150 frames
    // of 4 bytes, so byte 264600. Cutting inside a frame would mix up the channels.
    Uint32 frameBytes = static_cast<Uint32>(channels_ * sampleBytes_);
    Uint32 usable = whole->alen - whole->alen % frameBytes;
    if (startSeconds > 0 && usable > 0) {
        // The mixer cannot seek in a chunk: play a view of it from that sample frame on, or
        // for a loop the clip turned round at that frame.
        Uint32 at = static_cast<Uint32>(static_cast<double>(startSeconds) * frequency_) * frameBytes;
        // Past the end a single play has nothing left and takes no channel. A 2 second loop asked
        // for second 5 starts at second 1.
        if (at >= usable) {
            if (!v.loop) return;
            at %= usable;
        }
        if (v.loop) {
            // Bytes ABCDEF cut at C become CDEFAB. The voice holds them because the mixer reads
            // this memory while it plays.
            v.rotated.assign(whole->abuf + at, whole->abuf + usable);
            v.rotated.insert(v.rotated.end(), whole->abuf, whole->abuf + at);
            v.offset = Mix_QuickLoad_RAW(v.rotated.data(), usable);
        } else {
            v.offset = Mix_QuickLoad_RAW(whole->abuf + at, usable - at);
        }
        if (v.offset) play = v.offset;
    }
    int ch = Mix_PlayChannel(-1, play, v.loop && !v.offset ? -1 : 0);
    if (ch < 0) {
        Log::Warning(std::string("audio: no free channel: ") + Mix_GetError());
        return;
    }
    // The channel's last voice has ended; it forgets the number so that the two do not both claim
    // it.
    if (auto old = channelVoice_.find(ch); old != channelVoice_.end() && old->second != voice)
        if (auto ov = voices_.find(old->second); ov != voices_.end()) ov->second.channel = -1;
    channelVoice_[ch] = voice;
    v.channel = ch;
    v.chunk = play;
    Mix_Volume(ch, Volume(v.volume));
    if (v.paused || masterPaused_) Mix_Pause(ch);
}

void SdlAudio::Play(int voice, const AudioClip& clip, float volume, float pitch, bool loop,
                    float startSeconds) {
    // The voice's earlier sound ends even when the new clip turns out to have no file.
    auto found = voices_.find(voice);
    if (found != voices_.end()) {
        Release(found->second);
        voices_.erase(found);
    }
    if (clip.file.empty() || !Files::Exists(clip.file)) return;  // a clip without sound
    Voice& v = voices_[voice];
    v.file = clip.file;
    v.loop = loop;
    v.volume = volume;
    Start(voice, v, startSeconds);
    if (v.channel < 0) voices_.erase(voice);
}

void SdlAudio::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Release(it->second);
    voices_.erase(it);
}

void SdlAudio::Pause(int voice, bool paused) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    v.paused = paused;
    if (!Live(v)) return;
    if (paused)
        Mix_Pause(v.channel);
    else if (!masterPaused_)
        Mix_Resume(v.channel);
}

void SdlAudio::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    if (Live(it->second)) Mix_Volume(it->second.channel, Volume(volume));
}

void SdlAudio::Seek(int voice, float seconds) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    Release(v);
    Start(voice, v, std::max(0.f, seconds));
}

void SdlAudio::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.f, 1.f);
    for (auto& [id, v] : voices_)
        if (Live(v)) Mix_Volume(v.channel, Volume(v.volume));
}

void SdlAudio::SetMasterPause(bool paused) {
    masterPaused_ = paused;
    for (auto& [id, v] : voices_) {
        if (!Live(v)) continue;
        if (paused)
            Mix_Pause(v.channel);
        else if (!v.paused)
            Mix_Resume(v.channel);
    }
}

void SdlAudio::StopAll() {
    // Views are held by raw pointer, so clearing the map alone would leak them.
    for (auto& [id, v] : voices_) Release(v);
    voices_.clear();
    channelVoice_.clear();
}

bool SdlAudio::IsSounding(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && Live(it->second);
}

}  // namespace engine::frontend

namespace engine::frontend {

bool SdlAudio::IsPaused(int voice) const {
    auto it = voices_.find(voice);
    // Live comes first: the mixer takes channel -1 to mean all channels.
    return it != voices_.end() && Live(it->second) && Mix_Paused(it->second.channel);
}

}  // namespace engine::frontend
