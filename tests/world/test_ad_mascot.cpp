// The advertising mascot and its cookie, the card cookie, the balloon's cycle and the two
// in-game offer slots, on the real game booted headless.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/GameUtil.h"
#include "game/data/IngamePackageData.h"
#include "game/data/LocalizationManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserShopData.h"
#include "game/data/UserStageData.h"
#include "game/meta/Popup_AdPombleCookie.h"
#include "game/meta/Popup_Adballoon.h"
#include "game/services/standins/AdPluginStandIn.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/InGameUI.h"
#include "game/ui/Popup_SemiNotice.h"
#include "game/ui/UiFactory.h"
#include "game/world/AdManager.h"
#include "game/world/AdPombleCookie.h"
#include "game/world/Ads_Balloon.h"
#include "game/world/PackageManager.h"
#include "game/world/QuestManager.h"
#include "world/WorldTestSupport.h"

using namespace world_test;
using engine::BigInteger;
using game::AdPombleCookie;

namespace {

// Each test runs against its own patched copy of the tables. The constructor does the patching,
// and a test body then builds its Game as a local, so the game is gone before the assets directory
// is removed. The static helpers look the live game's objects up on each call, which keeps them
// right after a stage rebuild but means they need a booted Game.
class AdMascotTest : public ::testing::Test {
protected:
    // These values reach the game because no Game exists yet. A test that wants another value has
    // to set it before it constructs its own Game.
    AdMascotTest() {
        WriteFixtureLine(assets);
        assets.SetDefine("ad_pomble_start_stage", "1");
        assets.SetDefine("ad_pomble_cnt", "3");
        assets.SetDefine("ad_pomble_cookie_value", "30");
        assets.SetDefine("ad_pomble_cooltime", "600");
        assets.SetDefine("ad_fly_start_stage", "1");
        assets.SetDefine("ad_fly_cooltime", "20");
        // The fraction matters to the balloon's cycle test: its last check falls about 45.1 s
        // after the balloon appeared, where a full 45.9 s crossing would still be under way.
        assets.SetDefine("ad_fly_movetime", "45.9");
        // One above the fixture's stage 1, so the booster stays locked in these tests.
        assets.SetDefine("ad_boost_start_stage", "2");
    }

    static game::AdManager* Ads() { return game::GameScene::Instance()->adManager.get(); }
    static AdPombleCookie* Mascot() { return Ads()->adPombleCookieNPC.get(); }
    static std::string Anim(AdPombleCookie* c) { return c->animator->GetCurrentStateName(); }
    static game::GamePopup* Popups() { return game::GamePopup::Instance(); }
    static BigInteger Cookies() { return game::UserData::Instance().getGoods(game::E_GOODS::CARD_UPGRADE); }
    // An empty string stands for both a missing and an inactive toast, so text left over from an
    // earlier message is not reported once the toast has gone.
    static std::string Toast() {
        auto* toast = Popups()->popup_SemiNotice.get();
        return toast && toast->gameObject()->activeSelf() ? toast->lbText->text : "";
    }
    static std::string Local(const char* key) { return game::LocalizationManager::Instance().GetLocal(key); }
    static int64_t Now() { return game::GameUtil::GetNowTimeSec(); }

    Assets assets;
};

TEST_F(AdMascotTest, BelowTheStartStageNeitherTheMascotNorACardCookieIsMade) {
    // Replaces the 1 set by the fixture, which puts stage 1 just below the limit.
    assets.SetDefine("ad_pomble_start_stage", "2");
    Game g;
    EXPECT_EQ(Mascot(), nullptr);
    const game::CardInfo* card = game::TableManager::Instance()._dataCard.GetInfo(1);
    Ads()->CreateAdCookie(2, Popups()->gameObject(), card);
    EXPECT_EQ(Ads()->adPombleCookieCard.get(), nullptr);
    // The booster button waits for its own stage.
    auto* boost = game::GameUI::Instance()->gameObject()->Find("Parent_Bottom/BottomUI/Menu/Btn_Booster");
    EXPECT_FALSE(boost->GetComponent<engine::Button>()->interactable());
}

TEST_F(AdMascotTest, TheMascotStandsOnTheInGameLayerAndIsRebuiltWithTheStage) {
    Game g;
    AdPombleCookie* m = Mascot();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name(), game::AdManager::kNPCName);
    EXPECT_EQ(m->gameObject()->parent(), g.scene()->ingameUI->uiParent.get());
    EXPECT_EQ(m->transform()->localPosition(), (engine::Vec3{-400, -40, 0}));
    EXPECT_EQ(Anim(m), "ShowWelshcookies");
    EXPECT_EQ(m->lbRemainTime->text, "00:00:00");
    // The Ref turns false once its mascot is destroyed, so it can still be tested after the
    // rebuild, when m itself may no longer be used.
    engine::Ref<AdPombleCookie> first(m);
    g.Rebuild();
    g.Frames(1);
    EXPECT_FALSE(first);
    ASSERT_NE(Mascot(), nullptr);
}

TEST_F(AdMascotTest, TheDaysCountUsedCountsToMidnightAndTheDayChangeMakesItReady) {
    // One minute before midnight: about 1 s of frames and then 61 s more end roughly two seconds
    // into the next day.
    Game g(GameOptions::At("2026-03-04T23:59:00Z"));
    auto& rec = g.record();
    // Written straight into the record to match ad_pomble_cnt, so the limit is reached without
    // playing three videos.
    rec.pombleCount = 3;
    // The leave time of an earlier session: the day-change check compares against it.
    game::UserData::Instance().setGameTimeTick();
    g.Frames(61);
    AdPombleCookie* m = Mascot();
    EXPECT_EQ(Anim(m), "NoAdsWelsh");
    EXPECT_EQ(m->lbRemainTime->text,
              game::GameUtil::ConvertRemainTime(game::GameUtil::GetNextDayTimeSec() - Now()));
    g.Advance(61);  // the one-second scheduler runs the day-change check
    EXPECT_EQ(rec.GetPombleCount(), 0);
    // The count is already back to 0 here; the mascot gets another second to pick that up and
    // change its look.
    g.Advance(1.1);
    EXPECT_EQ(m->aniState, 1);
    EXPECT_EQ(m->lbRemainTime->text, "00:00:00");
}

TEST_F(AdMascotTest, ATapOpensTheOfferOnlyOnceTheCoolTimeIsOverAndAVideoPaysTheCookies) {
    Game g;
    g.WaitLoading();
    auto& rec = g.record();
    // Five seconds ahead: after the 1.1 s below, the cool time is still running and the mascot has
    // had time to switch to its waiting look.
    rec.pombleEndTime = Now() + 5;
    g.Advance(1.1);
    AdPombleCookie* m = Mascot();
    EXPECT_EQ(Anim(m), "NoAdsWelsh");
    while (Now() < rec.pombleEndTime - 1) g.Frames(1);
    // Asserting the tap itself gives the next check its meaning: the offer stays shut because of
    // the cool time, not because the tap failed.
    ASSERT_TRUE(g.TapField(m->gameObject()));  // one second before the end
    EXPECT_EQ(Popups()->FindPopup<game::Popup_AdPombleCookie>(), nullptr);

    while (Now() < rec.pombleEndTime) g.Frames(1);
    g.Frames(61);
    EXPECT_EQ(m->aniState, 1);
    ASSERT_TRUE(g.TapField(m->gameObject()));
    g.Frames(1);
    auto* offer = Popups()->FindPopup<game::Popup_AdPombleCookie>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->lbCount->text, "+ 30");

    // A failed video: the toast, nothing paid.
    const BigInteger before = Cookies();
    // The answer has to be scripted before OnClick_Yes, since that call is what asks for the
    // video.
    game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Fail);
    offer->OnClick_Yes();
    // FramesUntil gives -1 when the limit runs out, so any result from 0 up means the toast came
    // within 240 frames, 4 s at 60 frames a second.
    EXPECT_GE(g.FramesUntil([] { return !Toast().empty(); }, 240), 0);
    EXPECT_EQ(Toast(), Local("str_semipopup_ads_fail"));
    EXPECT_EQ(Cookies(), before);
    // A failed video uses up none of the day's count and starts no cool time, which is why the
    // next tap can open the offer again.
    EXPECT_EQ(rec.GetPombleCount(), 0);

    g.Advance(3);
    ASSERT_TRUE(g.TapField(m->gameObject()));
    g.Frames(1);
    offer = Popups()->FindPopup<game::Popup_AdPombleCookie>();
    ASSERT_NE(offer, nullptr);
    game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Fill);
    // The sound history keeps growing, so the check below compares with this count instead of
    // expecting exactly 1.
    const int played = Played("sfx_reward_watchads");
    offer->OnClick_Yes();
    g.Advance(3);
    EXPECT_EQ(Cookies(), before + BigInteger(30));
    EXPECT_EQ(rec.GetPombleCount(), 1);
    // The cool time starts when the video pays, somewhere within the 3 s just advanced, so
    // slightly less than 600 may be left; the tolerance of 4 covers that.
    EXPECT_NEAR(static_cast<double>(rec.GetPombleEndTime() - Now()), 600, 4);
    EXPECT_EQ(Anim(m), "NoAdsWelsh");
    EXPECT_EQ(Played("sfx_reward_watchads"), played + 1);
    // The quest counts the cookie taken as 1, not the 30 it paid.
    EXPECT_EQ(game::QuestManager::Current()->Received(game::E_QUEST_TYPE::POMBLECOOKIE_GET, -1),
              BigInteger(1));
}

TEST_F(AdMascotTest, AtTheDaysCountNeitherCookieOpensItsOfferAndTheToastSaysWhy) {
    Game g;
    g.WaitLoading();
    auto& rec = g.record();
    AdPombleCookie* m = Mascot();
    ASSERT_NE(m, nullptr);
    const BigInteger before = Cookies();
    // 2 of 3: the offer opens; the day's last video is then used elsewhere before "yes".
    rec.pombleCount = 2;
    ASSERT_TRUE(g.TapField(m->gameObject()));
    g.Frames(1);
    auto* offer = Popups()->FindPopup<game::Popup_AdPombleCookie>();
    ASSERT_NE(offer, nullptr);
    // Takes the count from 2 to 3 while the offer is open. The tap has already passed its check,
    // so the limit must be tested again on "yes".
    rec.SetPombleCount(false);
    offer->OnClick_Yes();
    g.Frames(1);
    EXPECT_EQ(Toast(), Local("str_semipopup_pomble_limit"));
    // The same 3 s were enough for a filled video to pay in the test above, so an unchanged amount
    // here means that nothing was paid.
    g.Advance(3);
    EXPECT_EQ(Cookies(), before);
    EXPECT_EQ(rec.GetPombleCount(), 3);

    // 3 of 3 with the cool time over: a tap opens nothing, pays nothing and says why.
    g.Advance(1);
    // The first toast must be gone, or the check after the next tap would pass on the old message.
    ASSERT_EQ(Toast(), "");
    ASSERT_TRUE(g.TapField(m->gameObject()));
    g.Frames(1);
    EXPECT_EQ(Popups()->FindPopup<game::Popup_AdPombleCookie>(), nullptr);
    EXPECT_EQ(Toast(), Local("str_semipopup_pomble_limit"));
    // The check above reads the same key on both sides and would also pass on a placeholder text;
    // this rules that out.
    EXPECT_NE(Local("str_semipopup_pomble_limit"), "NONE");
    // The card cookie shares the count.
    const game::CardInfo* card = game::TableManager::Instance()._dataCard.GetInfo(1);
    ASSERT_NE(card, nullptr);
    // The flag marks the card as having a cookie and is set before CreateAdCookie is called for
    // it.
    rec.CardData().SetIsPomble(card->GetIdx(), true);
    Ads()->CreateAdCookie(2, game::UiFactory::Rect("Cell", Popups()->popup_Front.get()), card);
    ASSERT_NE(Ads()->adPombleCookieCard.get(), nullptr);
    Ads()->adPombleCookieCard->OnClick_AdPombleCookie();
    g.Frames(1);
    EXPECT_EQ(Popups()->FindPopup<game::Popup_AdPombleCookie>(), nullptr);
    EXPECT_EQ(Cookies(), before);
    EXPECT_EQ(rec.GetPombleCount(), 3);
}

TEST_F(AdMascotTest, ACardCookiePaysItsUpgradeValueClearsTheFlagAndRaisesTheSameDailyCount) {
    Game g;
    const game::CardInfo* card = game::TableManager::Instance()._dataCard.GetInfo(1);
    ASSERT_NE(card, nullptr);
    auto& cards = g.record().CardData();
    cards.SetIsPomble(card->GetIdx(), true);
    engine::GameObject* cell = game::UiFactory::Rect("Cell", Popups()->popup_Front.get());
    Ads()->CreateAdCookie(2, cell, card);
    AdPombleCookie* c = Ads()->adPombleCookieCard.get();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject()->parent(), cell);
    EXPECT_EQ(c->transform()->localPosition(), (engine::Vec3{-255, -40, 0}));
    // The expected pay is read from the upgrade table by the card's grade and present level, so
    // the test follows the shipped numbers instead of fixing one.
    const auto* row = game::TableManager::Instance()._dataCardUpgrade.GetInfo(card->GetGrade(),
                                                                              cards.GetLevel(card->GetIdx()));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(c->ad_pomble_value, row->GetAdPombleValue());

    const BigInteger before = Cookies();
    const int64_t endBefore = g.record().GetPombleEndTime();
    g.WaitLoading();
    c->OnClick_AdPombleCookie();
    g.Frames(1);
    auto* offer = Popups()->FindPopup<game::Popup_AdPombleCookie>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->lbCount->text, "+ " + std::to_string(row->GetAdPombleValue()));
    game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Fill);
    offer->OnClick_Yes();
    g.Advance(3);
    EXPECT_EQ(Cookies(), before + BigInteger(row->GetAdPombleValue()));
    EXPECT_FALSE(cards.GetIsPomble(card->GetIdx()));
    EXPECT_EQ(g.record().GetPombleCount(), 1);
    EXPECT_EQ(g.record().GetPombleEndTime(), endBefore);  // only the mascot has a cool time
    // The paid cookie is switched off rather than destroyed, so c can still be read here.
    EXPECT_FALSE(c->gameObject()->activeSelf());
}

TEST_F(AdMascotTest, TheBalloonWaitsHiddenBobsThirtySecondsAndCrossesInWholeSeconds) {
    Game g;
    game::Ads_Balloon* b = Ads()->ads_Balloon.get();
    ASSERT_NE(b, nullptr);
    // Restarts the cycle at a known moment, so the times below count from this call and not from
    // the boot.
    b->StartSequence();
    auto shown = [b] { return b->objBody->activeSelf(); };
    // With ad_fly_cooltime at 20, this stops 0.1 s short of the appearance and the next step ends
    // 0.1 s past it.
    g.Advance(19.9);
    EXPECT_FALSE(shown());
    EXPECT_EQ(b->transform()->localPosition().x, -450);
    g.Advance(0.2);
    EXPECT_TRUE(shown());
    g.Advance(3);  // the first rise
    EXPECT_NEAR(b->transform()->localPosition().y, 100, 2);
    g.Advance(27);  // 30.1 s after it appeared: the bob is over, back at its start height
    EXPECT_NEAR(b->transform()->localPosition().y, 0, 0.5);
    const float x = b->transform()->localPosition().x;
    EXPECT_LT(x, 450);
    g.Advance(10);
    EXPECT_GT(b->transform()->localPosition().x, x);
    // The height stays put while x grows: once the bob is over, the balloon only moves sideways.
    EXPECT_NEAR(b->transform()->localPosition().y, 0, 0.5);
    // 45 s of crossing (45.9 counts as 45): hidden again at the start.
    g.Advance(5);
    EXPECT_FALSE(shown());
    EXPECT_EQ(b->transform()->localPosition().x, -450);
}

TEST_F(AdMascotTest, ABalloonTapPausesItsCycleUntilTheOfferClosesWithoutAVideo) {
    Game g;
    game::Ads_Balloon* b = Ads()->ads_Balloon.get();
    b->StartSequence();
    // 20 s hidden and 20 s in flight; the loading wait may add 2.1 s, which still leaves the
    // balloon visible and well short of its 45 s.
    g.Advance(40);
    g.WaitLoading();
    ASSERT_TRUE(g.host().TapWorld(b->objBody->transform()->position()));
    g.Frames(1);
    auto* offer = Popups()->FindPopup<game::Popup_Adballoon>();
    ASSERT_NE(offer, nullptr);
    const float x = b->transform()->localPosition().x;
    // Five seconds of flight would show in x, so an equal value proves the pause.
    g.Advance(5);
    EXPECT_EQ(b->transform()->localPosition().x, x);
    g.host().Back();
    g.Frames(2);
    EXPECT_EQ(Popups()->FindPopup<game::Popup_Adballoon>(), nullptr);
    g.Advance(2);
    EXPECT_GT(b->transform()->localPosition().x, x);
}

// The offer slots: list 7;9;-1;12 of stage 1, every offer appearing on stage 1.
class IngamePackTest : public AdMascotTest {
protected:
    // The base constructor has already written the fixture line, so this changes two more columns
    // of the same stage row.
    IngamePackTest() {
        assets.PatchRow("Stage", "idx", "1", [](engine::Json& row) {
            row["special_pack_1"] = "7;9;-1;12";
            row["special_pack_2"] = "-1";
        });
        // Offer 12 gets the same conditions as 7 and 9, so that only its place behind the -1 can
        // keep it out.
        for (const char* idx : {"7", "9", "12"})
            assets.PatchRow("PackageInGame", "idx", idx, [](engine::Json& row) {
                row["appear_type"] = "2";
                row["appear_value"] = "1";
                row["appear_time"] = "100";
                row["template"] = "Popup_Package_None";
            });
    }
    static game::IngamePackageData& Slot(int order) {
        return *game::UserData::Instance().StageData().ShopData().GetIngamePackageData(order);
    }
    // Orders count from 1 and the button array from 0: order 1 is btnPack[0].
    static engine::Button* Button(int order) {
        return game::GameScene::Instance()->packageManager->btnPack[order - 1].get();
    }
};

TEST_F(IngamePackTest, TheLastNewOfferBeforeTheEndMarkTakesTheSlotUntilItsTimeRunsOut) {
    Game g;
    // The list is worked through from the left: 7 is placed, 9 takes over and pushes 7 into beIdx,
    // and -1 ends the list before 12.
    EXPECT_EQ(Slot(1).GetIdx(), 9);
    EXPECT_EQ(Slot(1).beIdx, (std::vector<int>{7}));
    EXPECT_EQ(Slot(2).GetIdx(), 0);
    ASSERT_NE(Button(1), nullptr);
    EXPECT_TRUE(Button(1)->gameObject()->activeSelf());
    EXPECT_FALSE(Button(2)->gameObject()->activeSelf());
    auto* label = game::GameScene::Instance()->packageManager->lbPackTime[0].get();
    EXPECT_EQ(label->text, game::GameUtil::ConvertTimeToSymbol(Slot(1).GetRemainTimer(), true, false));

    // A tap on an offer whose template is missing changes nothing.
    const size_t open = Popups()->popup.size();
    game::GameScene::Instance()->packageManager->OnClick_IngamePack(1);
    EXPECT_EQ(Popups()->popup.size(), open);

    // One second past the appear_time of 100.
    g.Advance(101);
    EXPECT_FALSE(Button(1)->gameObject()->activeSelf());
    // A redraw alone brings nothing back: 7 and 9 have both had their turn, so the slot keeps the
    // expired 9 and its button stays hidden.
    game::GameScene::Instance()->packageManager->RedrawPack();
    EXPECT_EQ(Slot(1).GetIdx(), 9);
    EXPECT_FALSE(Button(1)->gameObject()->activeSelf());
    // The next stage resets the slots; the same list places offer 9 again.
    game::UserData::Instance().StageData().ShopData().InitIngamePackageData();
    game::GameScene::Instance()->packageManager->RedrawPack();
    EXPECT_TRUE(Button(1)->gameObject()->activeSelf());
}

}  // namespace
