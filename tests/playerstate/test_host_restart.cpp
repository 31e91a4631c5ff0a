/*
 * Runs the game's boot in a test host, changes player data, kills the host and checks that the
 * next start reads every change back. The boot callback runs for each start, so it loads tables
 * and records anew and replaces the recorder. Values are compared through freshly fetched
 * instances, because the earlier root belongs to the previous run. A second round uses an ordinary
 * restart.
 */
#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/SettingsStore.h"
#include "engine/testing/Host.h"
#include "game/data/GameManager.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/RecordingGameHooks.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserStageData.h"

using engine::BigInteger;
using engine::testing::Host;
using engine::testing::HostOptions;
using game::E_GOODS;

namespace {

// Boots as the game scene starts: the shipped tables, then every player record.
HostOptions GameBoot(std::shared_ptr<game::RecordingGameHooks>* hooks) {
    HostOptions options;
    options.clockTicks = engine::Clock::TicksFromCivil(2026, 3, 10, 12);
    options.localOffsetSeconds = 9 * 3600;
    // Captures the address of the caller's pointer, so that variable must outlive the host.
    options.boot = [hooks] {
        // Boot runs more than once, and a scene that is still registered is not registered again.
        if (!engine::SceneManager::HasScene(0))
            engine::SceneManager::RegisterScene(0, "Game", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneNow(0);
        *hooks = game::RecordingGameHooks::Install();
        game::TableManager::Instance().StartLoadTableData();
        game::GameManager::LoadDataAll();
    };
    return options;
}

TEST(HostRestart, AChangeRightBeforeAKillIsReadBackAfterTheRestart) {
    std::shared_ptr<game::RecordingGameHooks> hooks;
    Host host(GameBoot(&hooks));
    host.Boot();
    ASSERT_EQ(hooks->Count("LoadTutorialData"), 1);  // after the records
    ASSERT_GT(game::TableManager::Instance()._dataDefine.infos.size(), 0u);

    auto& root = game::UserData::Instance();
    EXPECT_EQ(root.getGoods(E_GOODS::GEM), BigInteger(0));
    // Forty digits, far beyond 64 bits, so a store that went through a machine integer or a double
    // would lose some.
    const BigInteger gold = *BigInteger::Parse("1234567890123456789012345678901234567890");
    root.addGoods(E_GOODS::GEM, 30, true);
    root.GetMainStageData().SetGold(gold);
    root.GetMainStageData().CardData().AddCount(1101, 3, true);
    root.GetMainStageData().SetLayerLevel(2, 14);
    root.setGameTimeTick();
    // Copied to a local because root must not be read after the kill.
    const int64_t leaveTick = root.gameTimeTick;
    auto& event = root.GetEventStageData();
    event.SetEventIdx(1);
    event.SetBuyPass(2);  // the very last change before the kill
    // A listener is never saved; finding none later shows that the root is a new object and not
    // the old one kept alive.
    root.goodsListener.Add([] {});  // lives in memory only

    host.Kill();

    // Kill returns with the host already started again, so no second Boot call is needed.
    ASSERT_TRUE(host.running());
    auto& reloaded = game::UserData::Instance();
    EXPECT_TRUE(reloaded.goodsListener.Empty());  // a new root, filled from the store
    EXPECT_EQ(reloaded.getGem(false), 30);
    EXPECT_EQ(reloaded.GetMainStageData().GetGold(), gold);
    EXPECT_EQ(reloaded.GetMainStageData().CardData().GetLevel(1101), 1);
    // Of the 3 copies one became level 1, which leaves 2.
    EXPECT_EQ(reloaded.GetMainStageData().CardData().GetCount(1101), 2);
    EXPECT_EQ(reloaded.GetMainStageData().GetLayerLevel(2, false), 14);
    EXPECT_EQ(reloaded.getGameTimeTick(), leaveTick);
    EXPECT_EQ(reloaded.GetEventStageData().GetEventIdx(), 1);
    EXPECT_TRUE(reloaded.GetEventStageData().IsBuyPassPremium());

    // And once more through an ordinary quit and start.
    reloaded.addGoods(E_GOODS::GEM, -12, true, "test");
    host.Restart();
    // 30 gems minus 12 gives 18, read from yet another root; the gold must survive this second
    // round trip unchanged.
    EXPECT_EQ(game::UserData::Instance().getGem(false), 18);
    EXPECT_EQ(game::UserData::Instance().GetMainStageData().GetGold(), gold);
}

}  // namespace
