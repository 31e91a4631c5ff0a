/*
 * Times clips on the frame clock and mirrors them to a backend when one is set; without one,
 * timing and history still work. A source's public fields can be written directly, so SyncBackend
 * compares them with the values last sent and forwards the differences before Update moves the
 * clock. Play and PlayOneShot also append to a shared history. The listener's volume and pause
 * live in the same State and reach the backend as master settings.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct State {
    std::unique_ptr<AudioBackend> backend;
    std::vector<AudioPlayRecord> history;
    float listenerVolume = 1;
    bool listenerPause = false;
    int nextOneShot = -1;
};

State& S() {
    static State s;
    static bool registered = [] {
        // Resets the listener and silences the backend, but keeps the backend itself, the history
        // and the one-shot counter.
        ProcessState::Register("engine.Audio", [] {
            State& st = S();
            st.listenerVolume = 1;
            st.listenerPause = false;
            if (st.backend) {
                // Sources of a killed run never said stop.
                st.backend->StopAll();
                st.backend->SetMasterVolume(1);
                st.backend->SetMasterPause(false);
            }
        });
        return true;
    }();
    (void)registered;
    return s;
}

// NaN needs its own test, because clamp would pass it through.
float UnitVolume(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }
}  // namespace

// ---- Audio ----

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    S().backend = std::move(backend);
    // A backend set now has missed earlier listener changes, so it gets the current volume and
    // pause at once.
    if (S().backend) {
        S().backend->SetMasterVolume(S().listenerVolume);
        S().backend->SetMasterPause(S().listenerPause);
    }
}
AudioBackend* Audio::Backend() { return S().backend.get(); }
const std::vector<AudioPlayRecord>& Audio::History() { return S().history; }
void Audio::ClearHistory() { S().history.clear(); }
void Audio::Record(AudioPlayRecord record) { S().history.push_back(std::move(record)); }
int Audio::NewOneShotVoice() { return S().nextOneShot--; }

// ---- AudioListener ----

float AudioListener::volume() { return S().listenerVolume; }
void AudioListener::SetVolume(float v) {
    S().listenerVolume = UnitVolume(v);
    if (auto* b = Audio::Backend()) b->SetMasterVolume(S().listenerVolume);
}
bool AudioListener::pause() { return S().listenerPause; }
void AudioListener::SetPause(bool paused) {
    S().listenerPause = paused;
    if (auto* b = Audio::Backend()) b->SetMasterPause(paused);
}

// ---- AudioSource ----

float AudioSource::EffectiveVolume() const { return mute ? 0.f : UnitVolume(volume); }

void AudioSource::Play() {
    if (!clip) return;  // nothing to hear
    // The negated test also catches NaN. A start at or past the end goes back to 0: with length 2,
    // a time of 2.5 starts at 0.
    if (!(time >= 0) || time >= clip->length) time = 0;
    playing_ = true;
    paused_ = false;
    // Remembers what the backend is about to get, so that the next SyncBackend does not send it
    // again.
    lastTime_ = time;
    sentVolume_ = EffectiveVolume();
    sentPitch_ = pitch;
    // The record holds the volume before muting, with mute beside it, while the backend gets 0 for
    // a muted source.
    Audio::Record({clip->name, UnitVolume(volume), pitch, loop, false, mute, time, sourceId(),
                   gameObject() ? gameObject()->name() : std::string()});
    if (auto* b = Audio::Backend()) {
        // The main clip keeps one voice id, so the old sound is ended before the new one takes it.
        b->Stop(sourceId());
        b->Play(sourceId(), *clip, sentVolume_, pitch, loop, time);
    }
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!oneShot) return;
    // With 0 as the first argument, max turns a NaN scale into 0 as well as a negative one.
    float scale = std::max(0.f, volumeScale);
    // One-shots may overlap, so each carries its own voice id and its own remaining time, starting
    // at the full clip length.
    OneShot s{oneShot, oneShot->length, scale, Audio::NewOneShotVoice()};
    oneShots_.push_back(s);
    sentPitch_ = pitch;
    Audio::Record({oneShot->name, UnitVolume(volume) * scale, pitch, false, true, mute, 0, sourceId(),
                   gameObject() ? gameObject()->name() : std::string()});
    if (auto* b = Audio::Backend()) b->Play(s.voice, *oneShot, EffectiveVolume() * scale, pitch, false, 0);
    paused_ = false;
}

void AudioSource::Stop() {
    auto* b = Audio::Backend();
    if (b && playing_) b->Stop(sourceId());
    for (auto& s : oneShots_)
        if (b) b->Stop(s.voice);
    oneShots_.clear();
    playing_ = false;
    paused_ = false;
    time = 0;
    lastTime_ = 0;
}

void AudioSource::Pause() {
    // With nothing sounding, the source does not become paused.
    if (paused_ || (!playing_ && oneShots_.empty())) return;
    paused_ = true;
    if (auto* b = Audio::Backend()) {
        if (playing_) b->Pause(sourceId(), true);
        for (auto& s : oneShots_) b->Pause(s.voice, true);
    }
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (auto* b = Audio::Backend()) {
        if (playing_) b->Pause(sourceId(), false);
        for (auto& s : oneShots_) b->Pause(s.voice, false);
    }
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }
// If OnDisable has already run, this second Stop finds no voices and sends nothing to the backend.
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::SyncBackend() {
    auto* b = Audio::Backend();
    float v = EffectiveVolume();
    if (v != sentVolume_) {
        sentVolume_ = v;
        if (b) {
            if (playing_) b->SetVolume(sourceId(), v);
            for (auto& s : oneShots_) b->SetVolume(s.voice, v * s.scale);
        }
    }
    if (pitch != sentPitch_) {
        sentPitch_ = pitch;
        if (b) {
            if (playing_) b->SetPitch(sourceId(), pitch);
            for (auto& s : oneShots_) b->SetPitch(s.voice, pitch);
        }
    }
    // Update stores its own progress in lastTime_, so a difference here means that other code
    // moved time, which is a seek. The clip is not null because Update checks it first.
    if (playing_ && time != lastTime_) {
        if (!(time >= 0) || time >= clip->length) time = 0;
        if (b) b->Seek(sourceId(), time);
        lastTime_ = time;
    }
}

void AudioSource::Update() {
    if (!playing_ && oneShots_.empty()) return;
    if (playing_ && !clip) {  // the clip was taken away while playing
        Stop();
        return;
    }
    // Comes before the pause test so that volume, pitch and seek changes reach a paused sound too.
    SyncBackend();
    if (paused_ || (AudioListener::pause() && !ignoreListenerPause)) return;
    // The engine plays negative pitch backwards; here only its size counts.
    float step = Time::unscaledDeltaTime() * std::fabs(pitch);
    auto* b = Audio::Backend();
    if (playing_) {
        time += step;
        if (time >= clip->length) {
            // The overshoot is kept: length 2 and time 2.3 continue at 0.3. A looping clip of
            // length 0 ends instead, as fmod by 0 would give NaN.
            if (loop && clip->length > 0) {
                time = std::fmod(time, clip->length);
            } else {
                playing_ = false;
                time = 0;
                if (b) b->Stop(sourceId());
            }
        }
        // Without this, the next SyncBackend would take normal progress for a seek.
        lastTime_ = time;
    }
    // remaining counts clip seconds, not real ones: at pitch 2 a 1 s one-shot is over after 0.5 s,
    // and at pitch 0 it does not run down.
    for (auto& s : oneShots_) s.remaining -= step;
    for (auto& s : oneShots_)
        if (s.remaining <= 0 && b) b->Stop(s.voice);
    // Erased only after the voices were stopped, since the entry holds the voice id.
    std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= 0; });
}

}  // namespace engine
