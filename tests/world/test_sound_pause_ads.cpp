// Sounds hold still while a full-screen ad pauses the game, in the real game.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/data/SoundManager.h"
#include "game/services/CorvanesSystem.h"
#include "world/WorldTestSupport.h"

namespace {

// Pausing works through pitch: SetGamePauseActive(true) puts the music player and each effect
// player at pitch 0, and false puts them all back to 1.
TEST(SoundPauseInGame, AFullScreenAdHoldsTheMusicAndEverySoundPlayerAndGivesThemBack) {
    world_test::Game g;
    g.WaitLoading();
    game::SoundManager* sound = game::SoundManager::Instance();
    // An effect is started before the pause, so the check covers the effect players after one was
    // put to use.
    sound->PlaySFXSound("ui_button_click", 0.3f);
    ASSERT_NE(sound->BgmPlayer(), nullptr);
    game::CorvanesSystem::SetGamePauseActive(true);
    EXPECT_FLOAT_EQ(sound->BgmPlayer()->pitch, 0.f);
    for (auto* sfx : sound->SfxPlayers()) EXPECT_FLOAT_EQ(sfx->pitch, 0.f);
    game::CorvanesSystem::SetGamePauseActive(false);
    EXPECT_FLOAT_EQ(sound->BgmPlayer()->pitch, 1.f);
    for (auto* sfx : sound->SfxPlayers()) EXPECT_FLOAT_EQ(sfx->pitch, 1.f);
}

}  // namespace
