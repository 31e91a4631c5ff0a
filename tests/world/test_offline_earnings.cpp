// Offline earnings: the line's estimate with its deductions, the check on coming back, the
// pop-up's collect and double-with-video, and the time warp bought with gems.
#include <gtest/gtest.h>

#include <memory>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/ShopInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserData.h"
#include "game/data/UserShopData.h"
#include "game/data/UserStageData.h"
#include "game/services/standins/AdPluginStandIn.h"
#include "game/ui/GamePopup.h"
#include "game/ui/IUiTutorial.h"
#include "game/ui/Popup_SemiNotice.h"
#include "game/data/RewardData.h"
#include "game/world/OfflineEarnings.h"
#include "game/world/Popup_Offline.h"
#include "world/WorldTestSupport.h"

using namespace world_test;
using engine::BigInteger;
using game::OfflineEarnings;
using game::Popup_Offline;

namespace {

// The fixture line with the walk's own numbers: start cool time 2 s (level 2), floor 1 at 3 s
// with two workers (level 1, 60 an item), floor 2 at 1.5 s with one (level 2, 120 an item),
// floor 3 closed. Start gold 5; the end floor collects 2 a cycle of 1 s, or of 1.5 s with the
// 50% counter deduction.
class OfflineEarningsTest : public ::testing::Test {
protected:
    OfflineEarningsTest() {
        WriteFixtureLine(assets);
        assets.PatchRow("LayerLevelValue", "level", "1", [](engine::Json& row) { row["speed"] = "3.00"; });
        assets.PatchRow("LayerLevelValue", "level", "2", [](engine::Json& row) { row["speed"] = "1.50"; });
        assets.PatchRow("LayerEndLevelValue", "level", "1", [](engine::Json& row) { row["profit"] = "1"; });
        assets.SetDefine("offline_dishwashing_deduct", "30");
        assets.SetDefine("offline_layer_deduct", "30");
        assets.SetDefine("offline_counter_deduct", "50");
        assets.SetDefine("offline_min_time", "300");
        assets.SetDefine("offline_max_time", "28800");
        assets.SetDefine("offline_start_stage", "1");
        assets.SetDefine("timewrap_min", "100");
    }

    static void ShapeLine(Game& g) {
        g.OpenFloors(2);
        auto& rec = g.record();
        rec.SetLayerLevel(0, 2);
        rec.SetLayerSlotOpenCount(1, 2);
        rec.SetLayerSlotOpenCount(2, 1);
        rec.SetLayerLevel(2, 2);
        g.Rebuild();
    }

    // Away for seconds: the pause stores the leave time, the resume runs the check.
    static void Away(Game& g, double seconds) {
        g.host().Pause();
        g.host().WaitWall(seconds);
        g.host().Resume();
        g.Frames(1);
    }

    static Popup_Offline* Offline() {
        game::GamePopup* popup = game::GamePopup::Instance();
        return popup ? popup->FindPopup<Popup_Offline>() : nullptr;
    }

    static bool Click(const engine::Ref<engine::Button>& b) {
        if (!b || !b->gameObject()->activeInHierarchy()) return false;
        b->onClick.Invoke();
        return true;
    }

    static std::string Toast() {
        auto* toast = game::GamePopup::Instance()->popup_SemiNotice.get();
        return toast && toast->gameObject()->activeSelf() ? toast->lbText->text : "";
    }

    static std::string Local(const char* key) { return game::LocalizationManager::Instance().GetLocal(key); }

    static int64_t At(const char* iso) {
        int64_t ticks = 0;
        EXPECT_TRUE(engine::Clock::ParseIso8601(iso, ticks)) << iso;
        return ticks;
    }
    // The player sets the device clock while the game is in the background.
    static void SetClockAway(Game& g, const char* iso) {
        g.host().Pause();
        engine::Clock::SetFixed(At(iso));
        g.host().Resume();
        g.Frames(1);
    }

    Assets assets;
};

TEST_F(OfflineEarningsTest, TheWalkCountsItemsThroughEachFloorWithItsDeductions) {
    Game g;
    ShapeLine(g);
    ASSERT_EQ(g.start()->GetStartGold(), BigInteger(5));
    ASSERT_EQ(g.floor(1)->GetLayerGold(true), BigInteger(60));
    ASSERT_EQ(g.floor(2)->GetLayerGold(true), BigInteger(120));
    // 100 s: 50 start cycles; floor 1 passes trunc(100 / (2 + 6 + 2)) = 10 items, floor 2
    // trunc(100 / (4 + 6 + 1.5)) = 8.
    EXPECT_EQ(OfflineEarnings::checkOfflineGold(100, false, true), BigInteger(50 * 5 + 10 * 60 + 8 * 120));
    // Not automated: 30% of the 50 cycles are made (15), and each floor keeps 30% of its gold.
    EXPECT_EQ(OfflineEarnings::checkOfflineGold(100, true, true), BigInteger(15 * 5 + 180 + 288));
    // An automated start floor and floor 1 lose nothing; floor 2 still does.
    g.record().SetLayerAutoManager(0, true);
    g.record().SetLayerAutoManager(1, true);
    EXPECT_EQ(OfflineEarnings::checkOfflineGold(100, true, true), BigInteger(50 * 5 + 10 * 60 + 288));
    // The estimate never falls below the time-warp minimum; nor does an absence shorter than one
    // start cycle.
    EXPECT_EQ(OfflineEarnings::checkOfflineGold(1, false, true), BigInteger(100));
    EXPECT_EQ(OfflineEarnings::GetOfflineGold(8, false), BigInteger(100));
}

TEST_F(OfflineEarningsTest, TheBoosterTimeLeftAtLeavingIsCountedTwice) {
    Game g;
    ShapeLine(g);
    game::UserData::Instance().setGameTimeTick();
    const int64_t leave = engine::Clock::UtcNowSeconds();
    auto& buff = g.record().GetBuffData(0);
    buff.SetBuffDataSecond(leave + 600);
    engine::Clock::Advance(400);
    // 400 s of absence with 600 s of booster left: the gold of 800 s, booster off for the floors.
    EXPECT_EQ(OfflineEarnings::GetOfflineGold(400, false),
              OfflineEarnings::checkOfflineGold(800, false, true));
    // A booster that ran out before leaving adds nothing.
    buff.SetBuffDataSecond(leave - 1);
    EXPECT_EQ(OfflineEarnings::GetOfflineGold(400, false),
              OfflineEarnings::checkOfflineGold(400, false, true));
}

TEST_F(OfflineEarningsTest, ThePopUpComesFromTheMinimumAbsenceAndPaysAtMostTheMaximum) {
    struct Case {
        double away;
        int shown;  // 0: no pop-up
    } cases[] = {{299, 0}, {300, 300}, {40000, 28800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        Game g;
        ShapeLine(g);
        g.WaitLoading();
        const int64_t left = engine::Clock::UtcNowTicks();
        Away(g, c.away);
        Popup_Offline* p = Offline();
        if (c.shown == 0) {
            EXPECT_EQ(p, nullptr);
            continue;
        }
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->offline_Time, c.shown);
        EXPECT_TRUE(p->isOffline);
        EXPECT_TRUE(p->IsDontBackButton());
        EXPECT_FALSE(p->btnClose->gameObject()->activeSelf());
        EXPECT_EQ(p->lbTitle->text, Local("str_popup_offline_title"));
        EXPECT_EQ(p->lbTime->text, game::GameUtil::ConvertTimeToSymbol(c.shown, true, false));
        // The check stores the leave time anew.
        EXPECT_GE(game::UserData::Instance().getGameTimeTick(),
                  left + static_cast<int64_t>(c.away) * 10'000'000);
    }
}

TEST_F(OfflineEarningsTest, NoPopUpBelowTheStartStageOrWhileATutorialPlays) {
    struct Playing : game::IUiTutorial {
        bool IsPalyingTutorial(int) override { return true; }
    };
    {
        assets.SetDefine("offline_start_stage", "2");
        Game g;
        g.WaitLoading();
        Away(g, 3600);
        EXPECT_EQ(Offline(), nullptr);
        g.record().SetStage(2);
        Away(g, 3600);
        EXPECT_NE(Offline(), nullptr);
    }
    assets.SetDefine("offline_start_stage", "1");
    Game g;
    g.WaitLoading();
    game::IUiTutorial::Set(std::make_shared<Playing>());
    Away(g, 3600);
    EXPECT_EQ(Offline(), nullptr);
    game::IUiTutorial::Set(nullptr);
}

TEST_F(OfflineEarningsTest, CollectingPaysTheCappedPartAndPoolsTheRest) {
    Game g;
    ShapeLine(g);
    g.WaitLoading();
    const BigInteger goldBefore = g.record().GetGold();
    const BigInteger poolBefore = g.record().GetEndGold();
    Away(g, 300);
    Popup_Offline* p = Offline();
    ASSERT_NE(p, nullptr);
    const BigInteger estimate = OfflineEarnings::GetOfflineGold(300, true);
    // 300 s at 1.5 s a penalised end cycle: 200 cycles of 2 gold.
    const BigInteger cap(400);
    ASSERT_GT(estimate, cap);
    EXPECT_EQ(p->offline_Gold, cap);
    EXPECT_EQ(p->endLayer_Gold, estimate - cap);
    EXPECT_EQ(p->lbValue->text, game::GameUtil::ConvertNumberToShort(cap));
    // Not a VIP: collect and the video button with the video mark.
    EXPECT_TRUE(p->btnGet->gameObject()->activeSelf());
    EXPECT_TRUE(p->objAds_Icon->activeSelf());
    EXPECT_FALSE(p->objVIP_Icon->activeSelf());
    EXPECT_FALSE(p->btnBuy->gameObject()->activeSelf());
    // The dim does not close an offline pop-up.
    p->OnClick_Dim();
    EXPECT_FALSE(p->IsClosed());

    ASSERT_TRUE(Click(p->btnGet));
    ASSERT_TRUE(p->IsClosed());
    // A second tap in the same frame pays nothing more.
    p->OnClick_GetOffline();
    EXPECT_EQ(g.record().GetGold(), goldBefore + cap);
    EXPECT_EQ(g.record().GetEndGold(), poolBefore + estimate - cap);
    g.Frames(1);
    EXPECT_EQ(Offline(), nullptr);
}

TEST_F(OfflineEarningsTest, TheVideoDoublesThePaidPartOnlyAndAFailedOneKeepsThePopUp) {
    Game g;
    ShapeLine(g);
    g.WaitLoading();
    game::UserData::Instance().SetVIP(true, false);
    Away(g, 300);
    Popup_Offline* p = Offline();
    ASSERT_NE(p, nullptr);
    // A VIP has only the double button, with the VIP mark.
    EXPECT_FALSE(p->btnGet->gameObject()->activeSelf());
    EXPECT_TRUE(p->objVIP_Icon->activeSelf());
    EXPECT_FALSE(p->objAds_Icon->activeSelf());
    const BigInteger paid = p->offline_Gold, pool = p->endLayer_Gold;
    const BigInteger goldBefore = g.record().GetGold(), poolBefore = g.record().GetEndGold();
    const int soundsBefore = Played("sfx_reward_watchads");

    game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Fail);
    ASSERT_TRUE(Click(p->btnGetAds));
    EXPECT_GE(g.FramesUntil([] { return !Toast().empty(); }, 240), 0);
    EXPECT_EQ(Toast(), Local("str_semipopup_ads_fail"));
    EXPECT_FALSE(p->IsClosed());
    EXPECT_EQ(g.record().GetGold(), goldBefore);

    game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Fill);
    ASSERT_TRUE(Click(p->btnGetAds));
    g.Advance(3);
    EXPECT_EQ(Offline(), nullptr);
    EXPECT_EQ(g.record().GetGold(), goldBefore + paid * BigInteger(2));
    EXPECT_EQ(g.record().GetEndGold(), poolBefore + pool);
    EXPECT_EQ(Played("sfx_reward_watchads"), soundsBefore + 1);
}

TEST_F(OfflineEarningsTest, ATimeWarpSpendsGemsOrClosesWhenTheyAreShort) {
    Game g;
    ShapeLine(g);
    g.WaitLoading();
    const game::ShopInfo* warp =
        game::TableManager::Instance()._dataShop.GetInfo(game::E_SHOP_TYPE::TIMEWARP, 70001);
    ASSERT_NE(warp, nullptr);
    const int price = warp->GetPriceValue();
    auto& root = game::UserData::Instance();
    const int seconds = warp->GetRewardData().rValue.ToInt32Saturated();
    const BigInteger estimate = OfflineEarnings::GetOfflineGold(seconds, false);

    // One gem short: the notice, closed, nothing spent or paid.
    root.setGoods(game::E_GOODS::GEM, BigInteger(price - 1), false);
    const BigInteger goldBefore = g.record().GetGold();
    game::GamePopup::Instance()->ShowPopup_ShopTimeWarp(warp);
    Popup_Offline* p = Offline();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isOffline);
    EXPECT_FALSE(p->isPenalty);
    EXPECT_EQ(p->offline_Time, seconds);
    EXPECT_EQ(p->offline_Gold, estimate);
    EXPECT_EQ(p->lbTitle->text, Local("str_popup_timewarp_title"));
    EXPECT_EQ(p->lbPrice->text, std::to_string(price));
    EXPECT_TRUE(p->btnClose->gameObject()->activeSelf());
    EXPECT_FALSE(p->btnGet->gameObject()->activeSelf());
    EXPECT_FALSE(p->btnGetAds->gameObject()->activeSelf());
    ASSERT_TRUE(Click(p->btnBuy));
    EXPECT_TRUE(p->IsClosed());
    EXPECT_EQ(Toast(), Local("str_popup_lack_title"));
    EXPECT_EQ(root.getGoods(game::E_GOODS::GEM), BigInteger(price - 1));
    EXPECT_EQ(g.record().GetGold(), goldBefore);
    g.Frames(1);

    // Enough: the gems go, the gold comes, without deductions and with no pool part.
    root.setGoods(game::E_GOODS::GEM, BigInteger(price), false);
    const BigInteger poolBefore = g.record().GetEndGold();
    game::GamePopup::Instance()->ShowPopup_ShopTimeWarp(warp);
    p = Offline();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Click(p->btnBuy));
    EXPECT_TRUE(p->IsClosed());
    EXPECT_EQ(root.getGoods(game::E_GOODS::GEM), BigInteger(0));
    EXPECT_EQ(g.record().GetGold(), goldBefore + estimate);
    EXPECT_EQ(g.record().GetEndGold(), poolBefore);
    g.Frames(1);

    // The dim closes a time warp unbought.
    game::GamePopup::Instance()->ShowPopup_ShopTimeWarp(warp);
    p = Offline();
    ASSERT_NE(p, nullptr);
    p->OnClick_Dim();
    EXPECT_TRUE(p->IsClosed());
}

}  // namespace

namespace {

TEST_F(OfflineEarningsTest, ThePremiumPassOfAnEventMultipliesThePaidPartOnly) {
    assets.SetDefine("offline_start_stage", "5");  // an event stage reads 1 whatever the main value
    assets.SetDefine("event_doggypassbundle_offline_add", "2");
    Game g;
    g.WaitLoading();
    g.scene()->SetGameChange(1);
    g.Frames(1);
    ASSERT_EQ(g.scene()->gameType, 1);
    auto& event = game::UserData::Instance().GetEventStageData();
    event.isPassPremium = true;
    game::UserData::Instance().setGameTimeTick();
    Away(g, 3600);
    Popup_Offline* p = Offline();
    ASSERT_NE(p, nullptr);
    const BigInteger estimate = OfflineEarnings::GetOfflineGold(3600, true);
    EXPECT_EQ(p->offline_Gold, (estimate - p->endLayer_Gold) * BigInteger(2));
    // On an event stage the picture is the seasonal one with the gold icon beside it.
    EXPECT_TRUE(p->spIcon_2->gameObject()->activeSelf());
    EXPECT_EQ(p->spIcon->sprite().name, p->arrSpIcon_Event[static_cast<int>(game::E_TIMEWARP_IMG::OFFLINE)]);
    const BigInteger paid = p->offline_Gold, pool = p->endLayer_Gold;
    const BigInteger gold = g.record().GetGold(), endGold = g.record().GetEndGold();
    ASSERT_TRUE(Click(p->btnGet));
    EXPECT_EQ(g.record().GetGold(), gold + paid);
    EXPECT_EQ(g.record().GetEndGold(), endGold + pool);
}

}  // namespace

TEST_F(OfflineEarningsTest, AQueuedPopUpPaysTheSameAbsenceAsOneShownAtOnce) {
    // 3,600 s away with 3,000 s of booster left at leaving: the booster's time is counted twice
    // whether the pop-up opens at once or waits behind another one.
    BigInteger estimate[2];
    for (bool queued : {false, true}) {
        SCOPED_TRACE(queued ? "queued" : "at once");
        Game g;
        ShapeLine(g);
        g.WaitLoading();
        const int64_t leave = engine::Clock::UtcNowSeconds();
        g.record().GetBuffData(0).SetBuffDataSecond(leave + 3000);
        game::GamePopup* popups = game::GamePopup::Instance();
        if (queued) {
            popups->AddPopupQueueReady([] {
                if (auto* p = game::GamePopup::Instance()) p->StartPopupQueue();
            });
            popups->ShowPopup_RewardDim(
                game::RewardData(game::E_REWARD::GOODS, static_cast<int>(game::E_GOODS::GEM_FREE), 1));
            popups->StartPopupQueue();
        }
        Away(g, 3600);
        if (queued) {
            ASSERT_TRUE(Offline() == nullptr || !Offline()->gameObject()->activeSelf());
            g.Advance(3);  // the scheduler stores the leave time anew meanwhile
            auto* reward = popups->FindPopup("Popup_RewardDim");
            ASSERT_NE(reward, nullptr);
            ASSERT_TRUE(Click(reward->gameObject()->Find("Btn_OK")->GetComponent<engine::Button>()));
            g.Frames(2);
        }
        Popup_Offline* p = Offline();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->gameObject()->activeSelf());
        EXPECT_EQ(p->offline_Time, 3600);
        estimate[queued] = p->offline_Gold + p->endLayer_Gold;
        EXPECT_EQ(estimate[queued], OfflineEarnings::GetOfflineGold(3600, true, leave));
    }
    EXPECT_EQ(estimate[0], estimate[1]);
    EXPECT_GT(estimate[1], OfflineEarnings::checkOfflineGold(3600, true, true));
}

TEST_F(OfflineEarningsTest, AClockMovedBackAndForwardPaysOneAbsence) {
    Game g(GameOptions::At("2026-03-04T10:00:00Z"));
    ShapeLine(g);
    g.WaitLoading();
    auto& root = game::UserData::Instance();
    // The real absence: 10:00 to 18:00 pays once.
    SetClockAway(g, "2026-03-04T18:00:00Z");
    Popup_Offline* p = Offline();
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->offline_Time, 28800, 5);
    ASSERT_TRUE(Click(p->btnGet));
    g.Frames(2);
    const BigInteger paid = g.record().GetGold();
    const int64_t leave = root.getGameTimeTick();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        // Back to 10:00: nothing is paid and the later leave time stays, also while playing.
        SetClockAway(g, "2026-03-04T10:00:00Z");
        EXPECT_EQ(Offline(), nullptr);
        g.Advance(5);
        EXPECT_GE(root.getGameTimeTick(), leave);
        // Forward to 18:00 again: no second absence.
        SetClockAway(g, "2026-03-04T18:00:00Z");
        EXPECT_EQ(Offline(), nullptr);
        g.Advance(2);
        EXPECT_EQ(g.record().GetGold(), paid);
    }
    // Time that really passes after the later leave time counts again.
    SetClockAway(g, "2026-03-04T19:00:00Z");
    ASSERT_NE(Offline(), nullptr);
    EXPECT_NEAR(Offline()->offline_Time, 3600, 3);
}

TEST_F(OfflineEarningsTest, StampsFromAFarFutureClockAreTakenAsNowAtTheNextStart) {
    Game g(GameOptions::At("2026-03-04T10:00:00Z"));
    g.WaitLoading();
    // One session at 9999-12-31: the day check stamps the daily packs and the leave time there,
    // a pack is claimed, the mascot and the booster run on that clock.
    engine::Clock::SetFixed(At("9999-12-31T10:00:00Z"));
    g.Advance(2);
    auto* shop = &g.record().ShopData();
    ASSERT_GT(shop->dailyABC_Time, At("9999-12-01T00:00:00Z"));
    shop->SetDailyABC_Buy(13, true);
    g.record().SetPombleEndTime(600);
    g.record().GetBuffData(0).SetBuffDataSecond(game::GameUtil::GetNowTimeSec() + 3600);
    g.record().Save_BuffData();
    g.Advance(1);

    // The clock is right again and the game starts anew.
    engine::Clock::SetFixed(At("2026-03-05T12:00:00Z"));
    g.host().Restart();
    g.WaitLoading();
    g.Advance(1);
    auto& root = game::UserData::Instance();
    const int64_t now = engine::Clock::UtcNowTicks();
    EXPECT_LE(root.getGameTimeTick(), now);
    EXPECT_GT(root.getGameTimeTick(), now - 5 * game::GameUtil::kTicksPerSecond);
    EXPECT_EQ(Offline(), nullptr) << "no absence is paid for the jump";
    shop = &g.record().ShopData();
    EXPECT_LE(shop->dailyABC_Time, engine::Clock::LocalNowTicks());
    EXPECT_LE(g.record().GetPombleEndTime(), game::GameUtil::GetNowTimeSec());
    EXPECT_LE(g.record().GetBuffData(0).GetBuffDataSecond(), game::GameUtil::GetNowTimeSec())
        << "no booster for free";
    // The pack claimed "today" is claimable again from the next local midnight.
    EXPECT_TRUE(shop->IsDailyABC_Buy(13));
    engine::Clock::SetFixed(At("2026-03-06T12:00:00Z"));
    g.Advance(2);
    EXPECT_FALSE(g.record().ShopData().IsDailyABC_Buy(13));
}

