/*
 * Plays one looping music track and a bounded pool of effects through audio sources that sit on a
 * single game object. Instance builds that object when no live one exists and reads the saved mute
 * flags. Music and effects treat muting differently: muted music keeps running at volume 0, while
 * muted effects are stopped and new ones are not started. An effect request goes through
 * GetSfxPlayer, which reuses an idle source, grows the pool, or takes over a playing source chosen
 * by SetPriority.
 */
#include "game/data/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/SettingsStore.h"
#include "game/data/GameResources.h"
#include "game/framework/SoundPauseComponents.h"

namespace game {
namespace {
engine::Ref<SoundManager>& InstanceRef() {
    static engine::Ref<SoundManager> instance;
    return instance;
}
}  // namespace

SoundManager* SoundManager::Instance() {
    // The reference is null before the first use and after the object is destroyed, and either way
    // a new manager is built.
    if (auto* live = InstanceRef().get()) return live;
    return InitSoundManager();
}

SoundManager* SoundManager::InitSoundManager() {
    engine::ProcessState::Register("game.SoundManager", [] { InstanceRef().reset(); });
    auto* go = engine::GameObject::Create("SoundManager");
    // Every player of the manager holds still while a full-screen ad pauses the game.
    go->AddComponent<SoundPauseComponents>();
    // The pause component has to be on the object before this point, because AddSource looks it up
    // to enlist each source, the music source included.
    auto* manager = go->AddComponent<SoundManager>();
    manager->bgmPlayer = manager->AddSource();
    manager->isBGMMute = engine::SettingsStore::GetInt(soundKey_BGM, 0) != 0;
    manager->isSFXMute = engine::SettingsStore::GetInt(soundKey_SFX, 0) != 0;
    InstanceRef() = manager;
    return manager;
}

engine::AudioSource* SoundManager::AddSource() {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    if (auto* pause = gameObject()->GetComponent<SoundPauseComponents>()) pause->CAudiosources.emplace_back(source);
    return source;
}

// Leaves out references whose source is gone, so the pool limit counts live sources only.
std::vector<engine::AudioSource*> SoundManager::SfxPlayers() const {
    std::vector<engine::AudioSource*> out;
    for (const auto& ref : sfxPlayers)
        if (auto* source = ref.get()) out.push_back(source);
    return out;
}

void SoundManager::SetMuteBGM(bool mute) {
    engine::SettingsStore::SetInt(soundKey_BGM, mute ? 1 : 0);
    if (auto* bgm = bgmPlayer.get()) bgm->volume = mute ? 0.f : kBgmVolume;  // playing music goes on
    isBGMMute = mute;
}

void SoundManager::SetMuteSFX(bool mute) {
    engine::SettingsStore::SetInt(soundKey_SFX, mute ? 1 : 0);
    isSFXMute = mute;
    // Unmuting does not restart what was stopped here.
    if (mute)
        for (auto* source : SfxPlayers()) source->Stop();
}

void SoundManager::PlayBGM(const std::string& bgmName) {
    auto* bgm = bgmPlayer.get();
    if (!bgm) return;
    bgm->clip = GameResources::GetAudio(bgmName);
    bgm->volume = isBGMMute ? 0.f : kBgmVolume;  // muted music runs silently
    bgm->loop = true;
    bgm->time = 0;
    bgm->Play();
}

void SoundManager::StopBGM() {
    if (auto* bgm = bgmPlayer.get()) bgm->Stop();
}

void SoundManager::PlaySFXSound(const std::string& sfx, float volume, bool loop, float time) {
    if (isSFXMute) return;
    engine::AudioSource* source = GetSfxPlayer();
    // Null means that the pool is full and every source in it loops, so the new effect is dropped.
    if (!source) return;
    source->clip = GameResources::GetAudio(sfx);
    source->volume = volume;
    source->loop = loop;
    source->time = time;
    source->Play();
}

engine::AudioSource* SoundManager::GetSfxPlayer() {
    std::vector<engine::AudioSource*> players = SfxPlayers();
    for (auto* source : players)
        if (!source->isPlaying()) return source;
    if (static_cast<int>(players.size()) < kMaxSfxPlayers) {
        auto* source = AddSource();
        sfxPlayers.emplace_back(source);
        return source;
    }
    return SetPriority(players);
}

float SoundManager::PlayedFraction(const engine::AudioSource& source) {
    // The negated comparison turns away a zero, negative or NaN length before the division.
    if (!source.clip || !(source.clip->length > 0)) return 0.f;
    return source.time / source.clip->length;
}

engine::AudioSource* SoundManager::SetPriority(const std::vector<engine::AudioSource*>& players) {
    engine::AudioSource* pick = nullptr;
    float best = 0;
    for (auto* source : players) {
        if (!source || source->loop) continue;
        float fraction = PlayedFraction(*source);
        // Strictly greater keeps the earlier source on a tie: fractions 0.4, 0.9, 0.9 pick the
        // second one.
        if (!pick || fraction > best) {
            pick = source;
            best = fraction;
        }
    }
    return pick;
}

}  // namespace game
