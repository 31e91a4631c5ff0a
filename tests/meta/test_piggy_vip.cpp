// The piggy bank (HUD button, pop-up, video claim) and the VIP offer pop-ups, on the real game
// booted headless.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/LocalizationManager.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/meta/Button_PiggyBank.h"
#include "game/meta/Popup_PiggyBank.h"
#include "game/meta/Popup_RewardDim.h"
#include "game/meta/Popup_VIP.h"
#include "game/services/standins/AdPluginStandIn.h"
#include "game/services/standins/TrackerPluginStandIn.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/Popup_SemiNotice.h"
#include "world/WorldTestSupport.h"

using namespace world_test;

namespace {

int Tracked(const std::string& event) {
    int n = 0;
    for (const auto& e : game::TrackerPluginStandIn::ReadEvents())
        if (e.value("event", "") == event) ++n;
    return n;
}

// The usual path of a test is Boot, then Fill, then OpenPiggy, then a tap or a direct handler
// call, then frames or seconds for the result to arrive. Table changes of a test's own go before
// Boot.
class PiggyVipTest : public ::testing::Test {
protected:
    // The defines are written before the Game is constructed, so the whole run sees the same
    // limits: the bank appears from stage 3, its minimum is 50 and its capacity 150. The numbers
    // expected in the tests rest on these.
    void Boot(int stage = 3) {
        assets.SetDefine("piggybank_start_stage", "3");
        assets.SetDefine("piggybank_gem_cnt", "5");
        assets.SetDefine("piggybank_gem_min_cnt", "50");
        assets.SetDefine("piggybank_gem_max_cnt", "150");
        g = std::make_unique<Game>();
        g->WaitLoading();
        GoToStage(stage);
    }
    // The stage is set in the record first and the rebuild follows, so the scene comes up for the
    // new stage. Pointers into the old scene should be looked up again afterwards, as Button()
    // does on each call.
    void GoToStage(int stage) {
        g->record().SetStage(stage);
        g->Rebuild();
        g->Frames(1);
    }
    static game::GamePopup& Popups() { return *game::GamePopup::Instance(); }
    static game::UserData& Root() { return game::UserData::Instance(); }
    static game::Button_PiggyBank* Button() { return game::Button_PiggyBank::Current(); }
    // A toast that was never made and one that is hidden both give an empty string, so a test can
    // simply wait for a non-empty one.
    static std::string Toast() {
        auto* toast = Popups().popup_SemiNotice.get();
        return toast && toast->gameObject()->activeSelf() ? toast->lbText->text : "";
    }
    static std::string Local(const char* key) { return game::LocalizationManager::Instance().GetLocal(key); }
    // The bank set without its automatic pop-up.
    static void Fill(int value) {
        // Both "already shown" flags go up before the value changes; the other way round, reaching
        // 50 or 150 could open the pop-up by itself. They stay up afterwards, so a later
        // AddPiggyValue in the same test opens nothing either.
        Root().piggyView_Min = Root().piggyView_Max = true;
        Root().SetPiggyValue(value);
    }
    // Gives null when the pop-up is missing or not active in the hierarchy, so callers check the
    // result before using it.
    game::Popup_PiggyBank* OpenPiggy() {
        Popups().ShowPopup_PiggyBank();
        g->Frames(2);
        auto* p = Popups().FindPopup<game::Popup_PiggyBank>();
        return p && p->gameObject()->activeInHierarchy() ? p : nullptr;
    }
    // Returns false without touching the screen if the control is null, inactive or has no screen
    // point. True only says that a tap was sent at its place, not that the control reacted.
    bool Tap(engine::Component* control) {
        if (!control || !control->gameObject()->activeInHierarchy()) return false;
        auto p = g->host().ScreenPointOf(control->gameObject());
        if (!p) return false;
        g->host().TapScreen(*p);
        g->Frames(1);
        return true;
    }

    // Declared before the game, so it is destroyed after it: members go in reverse order, and the
    // game's tables outlive the game.
    Assets assets;
    std::unique_ptr<Game> g;
};

TEST_F(PiggyVipTest, TheHudButtonShowsFromTheStartStageWithItsFillPicture) {
    Boot(2);
    // At stage 2, one below the start stage, the button object exists but is switched off.
    ASSERT_NE(Button(), nullptr);
    EXPECT_FALSE(Button()->gameObject()->activeSelf());

    GoToStage(3);
    struct Case {
        int value;
        const char* icon;
        bool shine;
    };
    // The values sit on both sides of each limit: 49 still counts as empty and 50 does not, 149 is
    // not yet full and 150 is. The shine starts together with the middle picture, at the minimum.
    for (const Case& c : {Case{0, "icon_piggy_empty", false}, Case{49, "icon_piggy_empty", false},
                          Case{50, "icon_piggy", true}, Case{149, "icon_piggy", true},
                          Case{150, "icon_piggy_full", true}}) {
        SCOPED_TRACE(c.value);
        Fill(c.value);
        EXPECT_TRUE(Button()->gameObject()->activeSelf());
        EXPECT_EQ(Button()->lbGem->text, std::to_string(c.value));
        EXPECT_EQ(Button()->spIcon->spriteName(), c.icon);
        EXPECT_EQ(Button()->shiny->activeSelf(), c.shine);
    }
}

TEST_F(PiggyVipTest, TheHudButtonOpensTheBankAndFillingOpensItOnceAtMinimumAndOnceAtCapacity) {
    Boot();
    ASSERT_TRUE(Tap(Button()));
    g->Frames(2);
    auto* p = Popups().FindPopup<game::Popup_PiggyBank>();
    ASSERT_NE(p, nullptr);
    p->hidePopup();
    g->Frames(2);

    // Closes whatever bank pop-up it finds, so the next call reports only one that opened since.
    auto opened = [&] {
        g->Frames(2);
        auto* bank = Popups().FindPopup<game::Popup_PiggyBank>();
        if (!bank) return false;
        bank->hidePopup();
        g->Frames(2);
        return true;
    };
    // From an empty bank: 45 is under the minimum, 50 reaches it and opens the pop-up, 55 is past
    // it and stays quiet. Adding 200 would make 255 but stops at 150 and opens it the second time;
    // a further 5 changes nothing.
    Root().AddPiggyValue(45);
    EXPECT_FALSE(opened());
    Root().AddPiggyValue(5);
    EXPECT_TRUE(opened());
    Root().AddPiggyValue(5);
    EXPECT_FALSE(opened());
    Root().AddPiggyValue(200);
    EXPECT_EQ(Root().GetPiggyValue(), 150);
    EXPECT_TRUE(opened());
    Root().AddPiggyValue(5);
    EXPECT_EQ(Root().GetPiggyValue(), 150);
    EXPECT_FALSE(opened());
    EXPECT_EQ(Button()->lbGem->text, "150");
}

TEST_F(PiggyVipTest, ThePopupDrawsPictureStickerGaugeAndMarkerByFill) {
    struct Case {
        int value;
        const char* picture;
        const char* sticker;
        bool claimable;
    };
    // The sticker does not follow the fill in one direction: 110 has the 30 glow picture, while 60
    // and 130 share the 40 one. At 0 the 40 picture is already set, but its object is hidden and
    // the buy button is inert.
    for (const Case& c : {Case{0, "img_empty-piggy", "bdg_40p-off", false},
                          Case{60, "img_piggy", "bdg_40p-off", true},
                          Case{110, "img_piggy", "bdg_30p-off_glow", true},
                          Case{130, "img_piggy", "bdg_40p-off", true},
                          Case{150, "img_full-piggy", "bdg_50p-off", true}}) {
        SCOPED_TRACE(c.value);
        Boot();
        Fill(c.value);
        auto* p = OpenPiggy();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->lbValue->text, std::to_string(c.value) + "/150");
        EXPECT_EQ(p->lbValue_Min->text, "50");
        EXPECT_EQ(p->lbValue_Max->text, "150");
        EXPECT_EQ(p->lbPrice->text, "免费领取");
        EXPECT_EQ(p->spIcon->spriteName(), c.picture);
        EXPECT_EQ(p->spSticker->spriteName(), c.sticker);
        EXPECT_EQ(p->spSticker->gameObject()->activeSelf(), c.claimable);
        EXPECT_EQ(p->btnBuy->interactable(), c.claimable);
        // The gauge is the plain share of the capacity, so 60 of 150 fills 0.4 of it.
        EXPECT_NEAR(p->spGauge->fillAmount(), c.value / 150.f, 1e-4);
        auto* marker = dynamic_cast<engine::RectTransform*>(p->lbValue_Min->gameObject()->transform()->parent());
        ASSERT_NE(marker, nullptr);
        // The minimum's marker runs from -230 at zero to +230 at capacity. With 50 of 150 that is
        // 153.33 - 230, about -76.67, whatever the bank holds.
        EXPECT_NEAR(marker->anchoredPosition().x, 50.f / 150.f * 460.f - 230.f, 0.01);
        EXPECT_NEAR(marker->anchoredPosition().y, -26, 0.01);
        // Ends this game before the next Boot. Assigning a new Game to g would construct it while
        // the old one was still alive.
        g.reset();
    }
}

TEST_F(PiggyVipTest, TheClaimPaysWhatTheBankHoldsWhenTheVideoEnds) {
    Boot();
    Fill(60);
    // Held as a Ref because the claim closes the pop-up, and the check further down has to ask
    // whether the object still exists.
    engine::Ref<game::Popup_PiggyBank> p(OpenPiggy());
    ASSERT_TRUE(p);
    const engine::BigInteger gems = Root().getGoods(game::E_GOODS::GEM, true);
    // The answer is scripted before the tap, since the tap is what asks for the video.
    game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Fill);
    ASSERT_TRUE(Tap(p->btnBuy.get()));
    Root().AddPiggyValue(5);  // a quest claimed while the video plays
    g->Advance(3);
    // 60 at the tap plus 5 added during the video make 65: the claim pays the amount held when the
    // video ends, not the one shown when it was started.
    EXPECT_EQ(Root().getGoods(game::E_GOODS::GEM, true), gems + engine::BigInteger(65));
    EXPECT_EQ(Root().GetPiggyValue(), 0);
    // With both flags down again, the emptied bank can announce its minimum and its capacity anew.
    EXPECT_FALSE(Root().piggyView_Min);
    EXPECT_FALSE(Root().piggyView_Max);
    EXPECT_EQ(Button()->spIcon->spriteName(), "icon_piggy_empty");
    EXPECT_TRUE(!p || p->IsClosed());
    g->Frames(3);
    EXPECT_NE(Popups().FindPopup<game::Popup_RewardDim>(), nullptr);
    EXPECT_EQ(Tracked("Video_PiggyBank"), 1);
    // What was saved is the empty bank.
    Root().Load_GoodsData();
    EXPECT_EQ(Root().GetPiggyValue(), 0);
}

TEST_F(PiggyVipTest, AFailedVideoKeepsTheGemsAndBelowTheMinimumNoVideoStarts) {
    Boot();
    Fill(80);
    auto* p = OpenPiggy();
    ASSERT_NE(p, nullptr);
    game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Fail);
    p->OnClick_Buy();
    // The toast has 240 frames to appear; a result of zero or more means that it did.
    EXPECT_GE(g->FramesUntil([] { return !Toast().empty(); }, 240), 0);
    EXPECT_EQ(Toast(), Local("str_semipopup_ads_fail"));
    EXPECT_EQ(Root().GetPiggyValue(), 80);
    EXPECT_FALSE(p->IsClosed());
    EXPECT_EQ(Tracked("Video_PiggyBank"), 0);

    // 30 is under the minimum of 50. The handler is called directly, so the refusal is shown to
    // come from the claim itself and not just from an inert button.
    Fill(30);
    p->OnClick_Buy();
    EXPECT_FALSE(game::AdPluginStandIn::Playing());
    // Long enough for a video to end and pay, so an unchanged bank shows that none was running.
    g->Advance(3);
    EXPECT_EQ(Root().GetPiggyValue(), 30);
}

TEST_F(PiggyVipTest, TheFillOverlayFadesInAndOutOnlyWhenItChangesState) {
    Boot();
    game::Button_PiggyBank* b = Button();
    ASSERT_NE(b, nullptr);
    engine::GameObject* overlay = b->objEffectIcon->gameObject();

    // Switching off an overlay that is already off must start no tween.
    b->ActiveEffectIcon(false, true);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(engine::Tweens::IsTweening(game::Button_PiggyBank::kTweenId));

    b->ActiveEffectIcon(true, true);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(b->objEffectIcon->spriteName(), b->spIcon->spriteName());
    EXPECT_TRUE(engine::Tweens::IsTweening(game::Button_PiggyBank::kTweenId));
    g->Advance(0.5);
    EXPECT_NEAR(b->objEffectIcon->color.a, 1, 1e-3);

    // The fade-out waits before it begins: the overlay is still active after 0.5 s and gone after
    // 1.5 s.
    b->ActiveEffectIcon(false, true);
    g->Advance(0.5);  // still in the delay
    EXPECT_TRUE(overlay->activeSelf());
    g->Advance(1);
    EXPECT_FALSE(overlay->activeSelf());

    // With false as the second argument the overlay shows at once, without a tween.
    b->ActiveEffectIcon(true, false);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_FALSE(engine::Tweens::IsTweening(game::Button_PiggyBank::kTweenId));
}

TEST_F(PiggyVipTest, TheVipOfferShowsTheBenefitAndItsBuyButtonSellsNothing) {
    Boot();
    auto* hud = game::GameUI::Instance();
    hud->OnClick_VIP();
    g->Frames(2);
    auto* p = Popups().FindPopup<game::Popup_VIP>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->strRef, "ingame");
    EXPECT_EQ(p->lbGem->text, "50");
    EXPECT_EQ(p->lbPrice->text, "");
    std::string desc = Local("str_popup_vip_benefit_desc2");
    // The text must contain "{0}"; without it find returns npos and replace throws, which ends the
    // test as failed.
    desc.replace(desc.find("{0}"), 3, "50");
    EXPECT_EQ(p->lbDesc2->text, desc);
    const engine::BigInteger gems = Root().getGoods(game::E_GOODS::GEM);
    // The checks below hold whether or not the offer has this button: no VIP status, no gems, and
    // the pop-up stays open.
    if (auto* buy = p->gameObject()->Find("Window/Btn_VIP")) Tap(buy->GetComponent<engine::Button>());
    g->Advance(3);
    EXPECT_FALSE(p->IsClosed());
    EXPECT_FALSE(Root().IsVIP());
    EXPECT_EQ(Root().getGoods(game::E_GOODS::GEM), gems);
}

TEST_F(PiggyVipTest, WithoutTheVipRowTheOfferReportsBackAndCloses) {
    // The row is taken out before Boot, so the game starts without it. The idx is compared as
    // text, as the table stores it.
    assets.FilterRows("Shop", [](const engine::Json& row) { return row.value("idx", "") != "20001"; });
    Boot();
    int called = 0;
    Popups().ShowPopup_VIP([&] { ++called; }, "ingame");
    g->Frames(2);
    // The callback runs exactly once although nothing could be offered, so a caller waiting for
    // the pop-up to end is not left hanging.
    EXPECT_EQ(called, 1);
    auto* p = Popups().FindPopup<game::Popup_VIP>();
    EXPECT_TRUE(!p || p->IsClosed());  // looked up afresh: a closed pop-up may be gone
}

TEST_F(PiggyVipTest, ThePurchasedThankYouHandsOutTheVipRowReward) {
    Boot();
    Popups().ShowPopup_VIPPurchased();
    g->Frames(2);
    // A Ref again, as OnClick_VIP closes the pop-up and the object may be gone three frames later.
    engine::Ref<game::Popup_VIPPurchased> p(Popups().FindPopup<game::Popup_VIPPurchased>());
    ASSERT_TRUE(p);
    p->OnClick_VIP();
    g->Frames(3);
    EXPECT_TRUE(!p || p->IsClosed());
    EXPECT_NE(Popups().FindPopup<game::Popup_RewardDim>(), nullptr);
}

}  // namespace
