/*
 * Checks the sound manager: its creation on first use, the stored mute flags, the pool of effect
 * sources and the separate music source. Played sounds are read back from the audio history, which
 * gets an entry for each start, so its size shows whether something played, stayed silent or was
 * restarted. The engine, settings, clips and history are shared, so the fixture clears them around
 * each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "game/data/GameResources.h"
#include "game/data/SoundManager.h"

namespace {

using engine::Audio;
using engine::AudioSource;
using engine::SettingsStore;
using game::SoundManager;

class SoundManagerTest : public ::testing::Test {
protected:
    // The clips are cleared before the two-second test clip is registered, or it would be lost.
    // The manager is not created here, so a test can still store mute flags for it to read.
    void SetUp() override {
        engine::Engine::Shutdown(false);
        SettingsStore::DeleteAll();
        engine::AudioClips::Clear();
        engine::AudioClips::Register("sfx_long", 2.f);
        game::GameResources::LoadAudioData();
        Audio::ClearHistory();
    }
    void TearDown() override {
        engine::Engine::Shutdown(false);
        SettingsStore::DeleteAll();
        engine::AudioClips::Clear();
        Audio::ClearHistory();
    }
};

TEST_F(SoundManagerTest, CreatedOnFirstUseWithTheStoredMuteFlags) {
    // Stored before the first use, because the flags are read when the manager is created.
    SettingsStore::SetInt("Sound_BGM", 1);
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->gameObject()->name(), "SoundManager");
    EXPECT_TRUE(sound->IsMute_BGM());
    EXPECT_FALSE(sound->IsMute_SFX());  // a missing key reads as not muted
    EXPECT_EQ(SoundManager::Instance(), sound);
    EXPECT_TRUE(sound->SfxPlayers().empty());

    // Gone with its scene: the next use builds a new one that reads the flags again.
    sound->PlaySFXSound("ui_button_click");
    // Written straight to the settings, past the living manager, so only a newly built one can
    // pick it up.
    SettingsStore::SetInt("Sound_SFX", 1);
    engine::GameObject::Destroy(sound->gameObject());
    // Destroying is deferred; this carries it out so that the next use finds no manager.
    engine::Engine::ProcessDestroys();
    SoundManager* again = SoundManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsMute_SFX());
    EXPECT_TRUE(again->SfxPlayers().empty());
}

TEST_F(SoundManagerTest, MutedEffectsNeitherPlayNorAddASource) {
    SoundManager* sound = SoundManager::Instance();
    sound->SetMuteSFX(true);
    // The default of -1 separates a key that was never written from a stored 0.
    EXPECT_EQ(SettingsStore::GetInt("Sound_SFX", -1), 1);
    sound->PlaySFXSound("ui_button_click");
    EXPECT_TRUE(sound->SfxPlayers().empty());
    EXPECT_TRUE(Audio::History().empty());
}

TEST_F(SoundManagerTest, MutingEffectsStopsThemAndUnmutingRestartsNothing) {
    SoundManager* sound = SoundManager::Instance();
    sound->PlaySFXSound("sfx_long");
    sound->PlaySFXSound("sfx_long");
    // The first sound is still playing when the second starts, so each needs its own source.
    ASSERT_EQ(sound->SfxPlayers().size(), 2u);
    sound->SetMuteSFX(true);
    for (auto* source : sound->SfxPlayers()) EXPECT_FALSE(source->isPlaying());
    sound->SetMuteSFX(false);
    EXPECT_EQ(SettingsStore::GetInt("Sound_SFX", -1), 0);
    for (auto* source : sound->SfxPlayers()) EXPECT_FALSE(source->isPlaying());
    // Still only the two original starts: unmuting did not play anything again.
    EXPECT_EQ(Audio::History().size(), 2u);
}

TEST_F(SoundManagerTest, EffectsPlayAtTheInterfaceVolumeFromAFreeSource) {
    SoundManager* sound = SoundManager::Instance();
    sound->PlaySFXSound("ui_button_click");
    ASSERT_EQ(Audio::History().size(), 1u);
    EXPECT_EQ(Audio::History()[0].key, "ui_button_click");
    // The volume used when the caller gives none.
    EXPECT_FLOAT_EQ(Audio::History()[0].volume, 0.3f);
    EXPECT_FALSE(Audio::History()[0].loop);

    sound->PlaySFXSound("sfx_long", 0.7f);
    EXPECT_FLOAT_EQ(Audio::History()[1].volume, 0.7f);
    EXPECT_EQ(sound->SfxPlayers().size(), 2u);  // the first is still playing

    // A stopped source is taken again before a new one is added.
    sound->SfxPlayers()[0]->Stop();
    sound->PlaySFXSound("sfx_long");
    EXPECT_EQ(sound->SfxPlayers().size(), 2u);
    // The history names the source that played, which shows that the stopped first one was taken.
    EXPECT_EQ(Audio::History().back().sourceId, sound->SfxPlayers()[0]->sourceId());

    // A clip that is not cached leaves the source silent.
    sound->PlaySFXSound("no_such_sound");
    // Three sounds have started so far; the unknown name must not add a fourth.
    EXPECT_EQ(Audio::History().size(), 3u);
}

// The pool stops growing at ten sources. With all of them busy, a new effect takes over the one
// that has played the largest share of its clip, where the cut is least missed.
TEST_F(SoundManagerTest, EleventhEffectReusesTheMostPlayedSource) {
    SoundManager* sound = SoundManager::Instance();
    for (int i = 0; i < 10; ++i) sound->PlaySFXSound("sfx_long");
    std::vector<AudioSource*> pool = sound->SfxPlayers();
    ASSERT_EQ(pool.size(), 10u);
    for (size_t i = 0; i < pool.size(); ++i) {
        EXPECT_TRUE(pool[i]->isPlaying());
        // Positions rise with the index, so without the change below the last source would be
        // chosen.
        pool[i]->time = 0.1f * static_cast<float>(i);
    }
    // 1.9 of 2 seconds is a share of 0.95, against 0.45 for the last source.
    pool[3]->time = 1.9f;  // nearest its end

    sound->PlaySFXSound("ui_popup_open");
    EXPECT_EQ(sound->SfxPlayers().size(), 10u);
    EXPECT_EQ(Audio::History().back().key, "ui_popup_open");
    EXPECT_EQ(Audio::History().back().sourceId, pool[3]->sourceId());
    // The chosen source now carries the new clip in place of the long one.
    EXPECT_EQ(pool[3]->clip->name, "ui_popup_open");
}

// Sources laid out by played share; looping ones are never cut.
struct PriorityCase {
    // Printed when the row fails.
    const char* what;
    std::vector<std::optional<float>> shares;  // nullopt: a source without a clip
    std::vector<bool> loops;
    int expected;  // index, -1: none
};

// Among sources that do not loop, the highest played share wins, and on a tie the earlier one. In
// the fourth row the 0.9 source loops and is passed over, so 0.5 at index 1 is picked. A source
// without a clip counts as 0, so 0.1 beats it. If all of them loop, the result is null.
TEST_F(SoundManagerTest, ReuseRuleSkipsLoopingSources) {
    const PriorityCase cases[] = {
        {"most played wins", {0.1f, 0.5f, 0.2f}, {false, false, false}, 1},
        {"the last source takes part", {0.1f, 0.2f, 0.95f}, {false, false, false}, 2},
        {"the earlier on a tie", {0.5f, 0.5f, 0.1f}, {false, false, false}, 0},
        {"a looping source nearer its end is not cut",
         {0.1f, 0.5f, 0.9f, 0.2f},
         {false, false, true, false},
         1},
        {"all but the last loop", {0.8f, 0.9f, 0.3f}, {true, true, false}, 2},
        {"the first loops", {0.99f, 0.2f, 0.4f}, {true, false, false}, 2},
        {"no clip counts as unplayed", {std::nullopt, 0.0f, 0.1f}, {false, false, false}, 2},
        {"every source loops", {0.1f, 0.2f}, {true, true}, -1},
    };
    for (const auto& c : cases) {
        auto* go = engine::GameObject::Create("Pool");
        std::vector<AudioSource*> sources;
        for (size_t i = 0; i < c.shares.size(); ++i) {
            auto* source = go->AddComponent<AudioSource>();
            // The sources are never started here, so the pick rests on clip, position and loop
            // flag alone.
            source->playOnAwake = false;
            if (c.shares[i]) {
                source->clip = engine::AudioClips::Get("sfx_long");  // 2 seconds
                // Turns the share into seconds of the two-second clip: 0.5 becomes 1.0.
                source->time = *c.shares[i] * 2.f;
            }
            source->loop = c.loops[i];
            sources.push_back(source);
        }
        AudioSource* pick = SoundManager::SetPriority(sources);
        AudioSource* want = c.expected < 0 ? nullptr : sources[static_cast<size_t>(c.expected)];
        EXPECT_EQ(pick, want) << c.what;
        // Removes this row's sources before the next row builds its own.
        engine::GameObject::Destroy(go);
        engine::Engine::ProcessDestroys();
    }
}

// Muting music only sets its volume to 0 while the source keeps running. Unmuting raises the
// volume to 0.3 and the track goes on from where it is, unlike effects, which are stopped.
TEST_F(SoundManagerTest, MusicRunsSilentlyWhileMutedAndIsHeardOnUnmuteWithoutRestart) {
    SoundManager* sound = SoundManager::Instance();
    sound->SetMuteBGM(true);
    EXPECT_EQ(SettingsStore::GetInt("Sound_BGM", -1), 1);
    sound->PlayBGM("bgm_01");
    AudioSource* bgm = sound->BgmPlayer();
    ASSERT_NE(bgm, nullptr);
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_TRUE(bgm->loop);
    EXPECT_FLOAT_EQ(bgm->volume, 0.f);
    // Even a silent start is recorded, which gives the count that must not change on unmute.
    ASSERT_EQ(Audio::History().size(), 1u);
    EXPECT_EQ(Audio::History()[0].key, "bgm_01");

    sound->SetMuteBGM(false);
    EXPECT_EQ(SettingsStore::GetInt("Sound_BGM", -1), 0);
    EXPECT_FLOAT_EQ(bgm->volume, 0.3f);
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_EQ(Audio::History().size(), 1u);  // not started again

    sound->StopBGM();
    EXPECT_FALSE(bgm->isPlaying());
    // Starting again after a stop must use the normal volume, not the 0 left from the muted start.
    sound->PlayBGM("bgm_01");
    EXPECT_FLOAT_EQ(bgm->volume, 0.3f);
    EXPECT_FLOAT_EQ(Audio::History().back().volume, 0.3f);
    EXPECT_TRUE(sound->SfxPlayers().empty());  // music has its own source
}

}  // namespace
