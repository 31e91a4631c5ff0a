// The rewarded-video offers: the income booster, the balloon's gold and the mascot's cookie
// question, opened on the real game booted headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/data/BuffData.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/UserData.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserStageData.h"
#include "game/meta/Popup_AdBooster.h"
#include "game/meta/Popup_AdPombleCookie.h"
#include "game/meta/Popup_Adballoon.h"
#include "game/services/standins/AdPluginStandIn.h"
#include "game/services/standins/TrackerPluginStandIn.h"
#include "game/ui/GamePopup.h"
#include "game/ui/Popup_SemiNotice.h"
#include "game/world/AdManager.h"
#include "game/world/Ads_Balloon.h"
#include "game/world/QuestManager.h"
#include "world/WorldTestSupport.h"

using namespace world_test;
using engine::BigInteger;

namespace {

int Count(const std::string& event) {
    int n = 0;
    for (const auto& e : game::TrackerPluginStandIn::ReadEvents())
        if (e.value("event", "") == event) ++n;
    return n;
}

class AdOffersTest : public ::testing::Test {
protected:
    // The Define values go in before the game is built, so that loading sees them. A second call
    // in one test needs game.reset() first, since make_unique would otherwise build the new game
    // while the old one is still alive.
    void Boot(const char* add = "1800", const char* max = "3600") {
        WriteFixtureLine(assets);
        assets.SetDefine("ad_boost_add_time", add);
        assets.SetDefine("ad_boost_max_time", max);
        assets.SetDefine("ad_fly_start_stage", "1");
        assets.SetDefine("ad_fly_cooltime", "20");
        assets.SetDefine("ad_fly_movetime", "45");
        assets.SetDefine("ad_fly_value", "300");
        game = std::make_unique<Game>();
        game->WaitLoading();
    }
    static game::GamePopup* Popups() { return game::GamePopup::Instance(); }
    static int64_t Now() { return game::GameUtil::GetNowTimeSec(); }
    // A toast that does not exist and one that is hidden both give an empty string, so tests can
    // wait for non-empty text.
    static std::string Toast() {
        auto* toast = Popups()->popup_SemiNotice.get();
        return toast && toast->gameObject()->activeSelf() ? toast->lbText->text : "";
    }
    static std::string Local(const char* key) { return game::LocalizationManager::Instance().GetLocal(key); }
    // The frame between showing and finding lets the pop-up settle. The result can be null, so
    // callers assert on it before use.
    game::Popup_AdBooster* OpenBooster() {
        Popups()->ShowPopup_AdBooster();
        game->Frames(1);
        return Popups()->FindPopup<game::Popup_AdBooster>();
    }

    // Declared before the game, so it is destroyed after it: members go in reverse order.
    Assets assets;
    std::unique_ptr<Game> game;
};

// The two Define values are text, as SetDefine takes them; the two remaining times are whole
// seconds.
struct BoostCase {
    const char* add;
    const char* max;
    int leftBefore;  // 0: not running
    int leftAfter;
};

TEST_F(AdOffersTest, AnExtensionAddsUpToTheCapOnlyWhileTheBoosterRuns) {
    // With 1000 s left, 1000 + 1800 = 2800 stays under the cap of 3600. With 3000 s left, 4800 is
    // cut to 3600. The last case starts from an idle booster, where the cap is not applied: 5000
    // stays 5000.
    for (const BoostCase& c : {BoostCase{"1800", "3600", 0, 1800}, BoostCase{"1800", "3600", 1000, 2800},
                               BoostCase{"1800", "3600", 3000, 3600}, BoostCase{"5000", "3600", 0, 5000}}) {
        SCOPED_TRACE(std::to_string(c.leftBefore) + " left, add " + c.add);
        game.reset();
        Boot(c.add, c.max);
        auto& buff = game->record().GetBuffData(0);
        // The timer holds the absolute second at which the booster ends, not a duration, so the
        // time left is added to the current time.
        buff.timer = c.leftBefore ? Now() + c.leftBefore : 0;
        auto* p = OpenBooster();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->OnAdvertise->activeSelf(), c.leftBefore > 0);
        // Called directly, which tests the time arithmetic without a video in between.
        p->SetBuffTime();
        EXPECT_EQ(buff.timer - Now(), c.leftAfter);
        p->RedrawValue();
        EXPECT_TRUE(p->OnAdvertise->activeSelf());
        EXPECT_FALSE(p->OffAdvertise->activeSelf());
        EXPECT_EQ(p->lbRemainingTime->text, game::GameUtil::ConvertTimeToSymbol(c.leftAfter, true, true));
    }
}

TEST_F(AdOffersTest, TheBoosterIsSavedAndAFailedVideoChangesNothing) {
    Boot();
    auto* p = OpenBooster();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->lbDesc->text, Local("str_popup_adsboost_off_desc"));
    // The answer has to be scripted before the click that asks for the video.
    game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Fail);
    p->OnClick_AdBooster(false);
    // FramesUntil gives a negative number when the toast has not appeared within 240 frames, which
    // fails here.
    EXPECT_GE(game->FramesUntil([] { return !Toast().empty(); }, 240), 0);
    EXPECT_EQ(Toast(), Local("str_semipopup_ads_fail"));
    // An idle booster may hold 0 or any past time, so the check is for "not in the future" instead
    // of one value.
    EXPECT_LE(game->record().GetBuffData(0).timer, Now());
    EXPECT_FALSE(p->IsClosed());

    game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Fill);
    p->OnClick_AdBooster(false);
    game->Advance(3);
    const int64_t end = game->record().GetBuffData(0).timer;
    // The video is answered somewhere within the three seconds advanced, so part of the 1800 may
    // already have run off; 4 s covers that.
    EXPECT_NEAR(static_cast<double>(end - Now()), 1800, 4);
    EXPECT_FALSE(p->IsClosed());
    EXPECT_EQ(Count("Video_AdBooster"), 1);
    // Loading the buffs again after the claim shows that the new end time was stored and not just
    // held in memory.
    game->record().Load_BuffData();
    EXPECT_EQ(game->record().GetBuffData(0).timer, end);
}

TEST_F(AdOffersTest, TheTutorialsCallExtendsWithoutAVideoOrTrackerButCountsTheQuest) {
    Boot();
    auto* p = OpenBooster();
    ASSERT_NE(p, nullptr);
    const int64_t now = Now();
    p->OnClick_AdBooster(true);
    // No frame has run since the click, so this call has to extend the booster at once.
    EXPECT_EQ(game->record().GetBuffData(0).timer, now + 1800);
    EXPECT_EQ(game::QuestManager::Current()->Received(game::E_QUEST_TYPE::ADBOOSTER_GET, -1), BigInteger(1));
    // Gives a video or a late tracker event enough frames to turn up before the count of zero is
    // taken.
    game->Frames(200);
    EXPECT_EQ(Count("Video_AdBooster"), 0);
}

TEST_F(AdOffersTest, InAnEventStageTheEventRecordsBoosterIsExtended) {
    Boot();
    game::UserData& root = game::UserData::Instance();
    const int64_t mainBefore = root.GetMainStageData().GetBuffData(0).timer;
    game->scene()->SetGameChange(1);
    game->Advance(3);
    // Entering the event stage can open a pop-up of its own, so everything is closed before the
    // booster is shown.
    Popups()->HideAllPopup(nullptr);
    auto* p = OpenBooster();
    ASSERT_NE(p, nullptr);
    const int64_t now = Now();
    p->OnClick_AdBooster(true);
    EXPECT_EQ(root.GetEventStageData().GetBuffData(0).timer, now + 1800);
    // The main record must keep its old timer, which proves that the extension followed the active
    // stage.
    EXPECT_EQ(root.GetMainStageData().GetBuffData(0).timer, mainBefore);
}

TEST_F(AdOffersTest, TheBalloonOfferPaysTheGoldFixedAtOpeningAndRestartsTheBalloon) {
    Boot();
    game::Ads_Balloon* balloon = game->scene()->adManager->ads_Balloon.get();
    ASSERT_NE(balloon, nullptr);
    balloon->StartSequence();
    // 30 s is past the 20 s cooldown and well short of the 45 s movement time set in Boot, so the
    // balloon is out when it is clicked.
    game->Advance(30);
    balloon->OnClick_AdBalloon();
    game->Frames(1);
    auto* p = Popups()->FindPopup<game::Popup_Adballoon>();
    ASSERT_NE(p, nullptr);
    // The 300 must match ad_fly_value in Boot; change both together.
    const BigInteger offered = game::UserData::Instance().GetOfflineGold(300, false);
    EXPECT_EQ(p->rewardGold, offered);
    EXPECT_EQ(p->txtAdGold->text, "+" + game::GameUtil::ConvertNumberToShort(offered));
    EXPECT_EQ(p->lbDesc->text, Local("str_popup_adfly_desc"));
    EXPECT_FALSE(p->ads_Balloon_Popup->obj_CoinDrop_Normal->activeSelf());

    // A failed video keeps the offer open and the balloon where it stopped.
    const float x = balloon->transform()->localPosition().x;
    game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Fail);
    p->OnClick_AdButton();
    EXPECT_GE(game->FramesUntil([] { return !Toast().empty(); }, 240), 0);
    EXPECT_EQ(Toast(), Local("str_semipopup_ads_fail"));
    // Time runs on here so that a balloon which had started moving again would show a different x.
    game->Advance(3);
    EXPECT_FALSE(p->IsClosed());
    EXPECT_EQ(balloon->transform()->localPosition().x, x);

    const BigInteger gold = game->record().GetGold();
    game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Fill);
    p->OnClick_AdButton();
    game->Advance(3);
    // An exact sum, so it also fails if the gold is paid twice or changes in any other way during
    // these seconds.
    EXPECT_EQ(game->record().GetGold(), gold + offered);
    EXPECT_EQ(Popups()->FindPopup<game::Popup_Adballoon>(), nullptr);
    EXPECT_EQ(game::QuestManager::Current()->Received(game::E_QUEST_TYPE::ADFLY_GET, -1), BigInteger(1));
    EXPECT_EQ(Count("Video_BalloonGod"), 1);
    // Its cycle began again: hidden and waiting at the start.
    EXPECT_FALSE(balloon->objBody->activeSelf());
    EXPECT_EQ(balloon->transform()->localPosition().x, -450);
    EXPECT_LT(balloon->coolTimer, 0.5f);
}

TEST_F(AdOffersTest, TheCookieQuestionShowsTheCountAndRunsOnlyTheChosenCallback) {
    Boot();
    // Both callbacks hold references to these locals, so each pop-up has to be answered before the
    // test body ends.
    int yes = 0, no = 0;
    Popups()->ShowPopup_AdPombleCookie(
        25, [&yes] { ++yes; }, [&no] { ++no; });
    game->Frames(1);
    auto* p = Popups()->FindPopup<game::Popup_AdPombleCookie>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->lbCount->text, "+ 25");
    EXPECT_EQ(p->lbDesc->text, Local("str_popup_welshcookies_desc"));
    p->OnClick_No();
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_TRUE(p->IsClosed());

    // Without a "no" callback the button only closes.
    Popups()->ShowPopup_AdPombleCookie(
        25, [&yes] { ++yes; }, nullptr);
    game->Frames(2);
    // The pointer still refers to the first pop-up, which is closed, so the new one has to be
    // looked up.
    p = Popups()->FindPopup<game::Popup_AdPombleCookie>();
    ASSERT_NE(p, nullptr);
    p->OnClick_No();
    EXPECT_TRUE(p->IsClosed());
    EXPECT_EQ(yes, 0);
}

}  // namespace
