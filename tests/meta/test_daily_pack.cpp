// The daily packs: the HUD button, the four video rows claimed once a day and the buy-all
// offer that cannot be bought, on the real game booted headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/LocalizationManager.h"
#include "game/data/PackageInfo.h"
#include "game/data/UserData.h"
#include "game/data/UserShopData.h"
#include "game/data/UserStageData.h"
#include "game/meta/Popup_DailyABC.h"
#include "game/services/standins/AdPluginStandIn.h"
#include "game/services/standins/TrackerPluginStandIn.h"
#include "game/ui/GamePopup.h"
#include "game/ui/Popup_SemiNotice.h"
#include "world/WorldTestSupport.h"

using namespace world_test;

namespace {

int Tracked(const std::string& event) {
    int n = 0;
    // Reads back the tracker's whole log and counts the matches. An entry without an "event" field
    // reads as an empty string instead of failing.
    for (const auto& e : game::TrackerPluginStandIn::ReadEvents())
        if (e.value("event", "") == event) ++n;
    return n;
}

// Fixture that boots a real game when a test calls Boot, so each test picks its starting stage.
// Its helpers open the pop-up, claim rows and read back toasts and shop state.
class DailyPackTest : public ::testing::Test {
protected:
    void Boot(int stage = 3) {
        // The start stage is defined before the game is created, so the button's threshold is 3
        // whatever the assets say. The default stage of Boot just reaches it.
        assets.SetDefine("dailypack_start_stage", "3");
        g = std::make_unique<Game>();
        g->WaitLoading();
        GoToStage(stage);
    }
    void GoToStage(int stage) {
        g->record().SetStage(stage);
        // The record alone does not change what is on screen; the rebuild applies it, and one
        // frame lets the new world run.
        g->Rebuild();
        g->Frames(1);
    }
    static game::GamePopup& Popups() { return *game::GamePopup::Instance(); }
    static game::UserData& Root() { return game::UserData::Instance(); }
    static game::UserShopData& Shop() { return Root().StageData().ShopData(); }
    static std::string Local(const char* key) { return game::LocalizationManager::Instance().GetLocal(key); }
    static std::string Toast() {
        auto* toast = Popups().popup_SemiNotice.get();
        return toast && toast->gameObject()->activeSelf() ? toast->lbText->text : "";
    }
    game::Popup_DailyABC* Open() {
        Popups().ShowPopup_DailyABC();
        g->Frames(3);
        // A pop-up that exists but is hidden, or sits under a hidden parent, counts as not open
        // and gives null.
        auto* p = Popups().FindPopup<game::Popup_DailyABC>();
        return p && p->gameObject()->activeInHierarchy() ? p : nullptr;
    }
    // Claims row i through its video.
    void Claim(game::Popup_DailyABC* p, int row) {
        // The answer has to be scripted before the click, because the click starts the video that
        // will use it. Three seconds are then enough for the video to end.
        game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Fill);
        p->listShopItems[static_cast<size_t>(row)]->OnClick_Buy();
        g->Advance(3);
    }

    // Members are destroyed in reverse order, so the game goes first and the assets it was booted
    // with outlive it.
    Assets assets;
    std::unique_ptr<Game> g;
};

TEST_F(DailyPackTest, TheHudButtonShowsFromTheStartStageAndCountsDownToMidnight) {
    Boot(2);
    ASSERT_NE(game::Button_DailyPack::Current(), nullptr);
    // At stage 2, one below the start stage, the button exists but is inactive.
    EXPECT_FALSE(game::Button_DailyPack::Current()->gameObject()->activeSelf());
    GoToStage(3);
    // The button is fetched again, since the rebuild may have replaced the one seen at stage 2.
    auto* b = game::Button_DailyPack::Current();
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->spIcon->spriteName(), "icon_dailypack_main");
    // The wait is longer than a second, so a label that is refreshed once a second has had time to
    // change.
    g->Advance(1.5);
    EXPECT_EQ(b->lbTime->text, game::DailyPackTimeLeft());
}

TEST_F(DailyPackTest, EveryRowIsAVideoRowWithItsRewards) {
    Boot();
    auto* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->listShopItems.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* row = p->listShopItems[static_cast<size_t>(i)].get();
        ASSERT_NE(row->packInfo, nullptr);
        // Rows and packs run in parallel: rows 0 to 3 are packs 13 to 16.
        EXPECT_EQ(row->packInfo->idx, 13 + i);
        EXPECT_TRUE(row->isADFree);  // also the rows set up with adFree false
        EXPECT_EQ(row->lbPrice->text, Local("str_popup_dailypack_ads_btn"));
        EXPECT_EQ(row->spADIcon->spriteName(), "icon_quest_ads");
        EXPECT_TRUE(row->btBuy->interactable());
        EXPECT_EQ(row->lbRewardValue[0]->text, "x" + row->packInfo->GetRewardData()[0].rValue.ToString());
    }
    // A fixed value beside the comparison above, which takes its expectation from the same pack
    // data the row draws.
    EXPECT_EQ(p->listShopItems[0]->lbRewardValue[0]->text, "x10");
    EXPECT_TRUE(p->btBuyAll->interactable());
}

TEST_F(DailyPackTest, AVipPlayerSeesTheVipMarkButStillWatchesTheVideo) {
    Boot();
    // Set before the pop-up opens, so that the rows are drawn with the VIP mark.
    Root().isVIP = true;
    auto* p = Open();
    ASSERT_NE(p, nullptr);
    auto* row = p->listShopItems[0].get();
    EXPECT_EQ(row->spADIcon->spriteName(), "icon_activate_vip");
    game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Fill);
    row->OnClick_Buy();
    EXPECT_FALSE(Shop().IsDailyABC_Buy(13));  // not before the video ends
    g->Advance(3);
    EXPECT_TRUE(Shop().IsDailyABC_Buy(13));
}

TEST_F(DailyPackTest, AClaimPaysOncePerDayAndOnlyOtherPacksGreyTheBuyAll) {
    Boot();
    auto* p = Open();
    ASSERT_NE(p, nullptr);
    const engine::BigInteger cookies = Root().getGoods(game::E_GOODS::CARD_UPGRADE);
    Claim(p, 0);
    EXPECT_TRUE(Shop().IsDailyABC_Buy(13));
    EXPECT_EQ(Tracked("Video_DailyABC"), 1);
    // The pack is marked as claimed as soon as the video is answered; the balance is read after a
    // further wait.
    g->Advance(2);
    EXPECT_EQ(Root().getGoods(game::E_GOODS::CARD_UPGRADE), cookies + engine::BigInteger(20));
    auto* row = p->listShopItems[0].get();
    EXPECT_FALSE(row->btBuy->interactable());
    EXPECT_EQ(row->lbPrice->text, game::DailyPackTimeLeft());
    EXPECT_FALSE(row->spADIcon->gameObject()->activeSelf());
    EXPECT_TRUE(p->btBuyAll->interactable());  // pack 13 alone keeps the buy-all

    // A claimed row does nothing more today.
    row->OnClick_Buy();
    // Checked directly after the click, before any time passes, so a video that had started would
    // still be playing.
    EXPECT_FALSE(game::AdPluginStandIn::Playing());
    g->Advance(3);
    EXPECT_EQ(Tracked("Video_DailyABC"), 1);

    // Row 1 is pack 14, the first claim other than pack 13, and it is enough to grey the buy-all.
    Claim(p, 1);
    g->Advance(1.5);
    EXPECT_FALSE(p->btBuyAll->interactable());
    EXPECT_FALSE(p->lbBuyAllTitle->gameObject()->activeSelf());
    EXPECT_EQ(p->lbBuyAllPrice->text, game::DailyPackTimeLeft());
    EXPECT_EQ(p->lbBuyAllPrice->fontSize, 40);
    const engine::BigInteger after = Root().getGoods(game::E_GOODS::CARD_UPGRADE);
    // The handler is called directly although the button is greyed, so the refusal is tested in
    // the code behind it: no cookies arrive and pack 15 stays unclaimed.
    p->OnClick_Buy();
    g->Advance(2);
    EXPECT_EQ(Root().getGoods(game::E_GOODS::CARD_UPGRADE), after);
    EXPECT_FALSE(Shop().IsDailyABC_Buy(15));
}

TEST_F(DailyPackTest, AFailedVideoGrantsAndMarksNothing) {
    Boot();
    auto* p = Open();
    ASSERT_NE(p, nullptr);
    game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Fail);
    p->listShopItems[2]->OnClick_Buy();
    // Waits up to 240 frames for any toast, so the test does not depend on how long the failure
    // takes to arrive.
    EXPECT_GE(g->FramesUntil([] { return !Toast().empty(); }, 240), 0);
    EXPECT_EQ(Toast(), Local("str_semipopup_ads_fail"));
    EXPECT_FALSE(Shop().IsDailyABC_Buy(15));
    // The row stays usable, so the player can try the video again. No tracking event is sent
    // either, as nothing was earned.
    EXPECT_TRUE(p->listShopItems[2]->btBuy->interactable());
    EXPECT_EQ(Tracked("Video_DailyABC"), 0);
}

// The back key and taps wait for the video: the pack is paid and marked once, on the answer.
TEST_F(DailyPackTest, ABackKeyDuringTheVideoNeitherClosesThePackNorLosesItsReward) {
    Boot();
    auto* p = Open();
    ASSERT_NE(p, nullptr);
    const engine::BigInteger cookies = Root().getGoods(game::E_GOODS::CARD_UPGRADE);
    game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Fill);
    auto* row = p->listShopItems[0].get();
    // The point is worked out once, while the row is uncovered, and used for both taps. The second
    // tap lands on the same spot with the wait overlay above it.
    auto at = g->host().ScreenPointOf(row->btBuy->gameObject());
    ASSERT_TRUE(at);
    g->host().TapScreen(*at);
    // The video has to be running at this point, or the back key and the second tap below would
    // test nothing.
    ASSERT_TRUE(game::AdPluginStandIn::Playing());
    EXPECT_TRUE(Popups().popup_Wait->activeSelf());
    g->host().Back();
    g->host().TapScreen(*at);  // a second tap on the row meets the overlay
    EXPECT_EQ(Popups().FindPopup<game::Popup_DailyABC>(), p) << "the back key waits for the video";
    g->Advance(3);
    EXPECT_FALSE(Popups().popup_Wait->activeSelf());
    EXPECT_TRUE(Shop().IsDailyABC_Buy(13));
    EXPECT_EQ(Tracked("Video_DailyABC"), 1);
    g->Advance(2);
    // Exactly 20 more, so neither the extra tap nor the back key led to a second payout.
    EXPECT_EQ(Root().getGoods(game::E_GOODS::CARD_UPGRADE), cookies + engine::BigInteger(20));
    // The answer frees the back key again: it closes the top pop-up (the reward's presentation).
    const size_t open = Popups().OpenPopups().size();
    // One more back press must reduce the number of open pop-ups, which shows that the block was
    // lifted together with the overlay.
    g->host().Back();
    g->Frames(2);
    EXPECT_LT(Popups().OpenPopups().size(), open);
}

// A pop-up that goes while its video plays (a stage change closes everything) still gets paid.
TEST_F(DailyPackTest, AVideoThatCompletesAfterItsPopUpWentStillPaysOnce) {
    Boot();
    auto* p = Open();
    ASSERT_NE(p, nullptr);
    const engine::BigInteger cookies = Root().getGoods(game::E_GOODS::CARD_UPGRADE);
    // The plug-in is set to answer twice, so the payout has to guard against a repeated callback
    // as well as a missing pop-up.
    game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Twice);
    p->listShopItems[0]->OnClick_Buy();
    Popups().HideAllPopup(nullptr);
    g->Frames(2);
    // From here on p must not be used, since its pop-up has gone; the checks below read the shop
    // and goods records instead.
    ASSERT_EQ(Popups().FindPopup<game::Popup_DailyABC>(), nullptr);
    g->Advance(5);
    EXPECT_TRUE(Shop().IsDailyABC_Buy(13));
    // A second payout for the repeated answer would show as 40 more instead of 20.
    EXPECT_EQ(Root().getGoods(game::E_GOODS::CARD_UPGRADE), cookies + engine::BigInteger(20));
}

}  // namespace
