/*
 * Checks the overlays that the pop-up manager shows above the game: the toast, the loading screen,
 * the wait overlay and the notice dialog. The toast and the loading screen are single objects that
 * get reused, so a new request has to cancel or replace what the last one left running, and
 * several tests make a second request midway to prove it. The event looks come from table rows
 * that a test adds before it shows the loading screen. The notice is an ordinary pop-up that
 * closes when one of its buttons is tapped.
 */
#include "UiTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "game/data/GameUtil.h"
#include "game/services/IServicesUi.h"
#include "game/ui/Popup_Loading.h"
#include "game/ui/Popup_Notice.h"
#include "game/ui/Popup_SemiNotice.h"

namespace uitest {
namespace {

TEST_F(UiTest, ToastFadesInHoldsFadesOutAndANewTextRestartsIt) {
    game::Popup_SemiNotice* toast = Popups().popup_SemiNotice.get();
    engine::CanvasGroup* group = toast->group.get();
    Popups().ShowPopup_SemiNotice("first");
    EXPECT_TRUE(toast->gameObject()->activeSelf());
    EXPECT_EQ(toast->lbText->text, "first");
    host->Advance(0.15);
    // Halfway through a 0.3 s fade-in. With the 2 s hold and a 0.3 s fade-out, the whole sequence
    // runs 2.6 s.
    EXPECT_NEAR(group->alpha, 0.5f, 0.03f);
    host->Advance(0.1 + 2.0);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);  // the hold ends at 2.3 s
    host->Advance(0.05);
    host->Advance(0.15);
    // At 2.45 s, halfway through the fade-out that began at 2.3 s.
    EXPECT_NEAR(group->alpha, 0.5f, 0.03f);

    // Mid-fade a second toast takes over with its own text and the whole sequence again.
    Popups().ShowPopup_SemiNotice("second");
    EXPECT_EQ(toast->lbText->text, "second");
    // Counted from the second request. Without a restart the first fade-out would have hidden the
    // toast after another 0.15 s; with it the toast lasts until 2.6 s, between this step and the
    // next.
    host->Advance(2.5);
    EXPECT_TRUE(toast->gameObject()->activeSelf());
    host->Advance(0.15);
    EXPECT_FALSE(toast->gameObject()->activeSelf());

    // The platform services' toast key is shown as its text; their wait overlay is ours too.
    game::IServicesUi::Get().ShowToast("str_semipopup_ads_fail");
    // The wording is left open; the checks only rule out the bare key and "NONE".
    EXPECT_NE(toast->lbText->text, "str_semipopup_ads_fail");
    EXPECT_NE(toast->lbText->text, "NONE");
    game::IServicesUi::Get().ShowWaitPopup(true);
    EXPECT_TRUE(Popups().popup_Wait->activeSelf());
    game::IServicesUi::Get().ShowWaitPopup(false);
    EXPECT_FALSE(Popups().popup_Wait->activeSelf());
}

TEST_F(UiTest, LoadingOverlayStaysTwoSecondsAfterItIsSwitchedOff) {
    game::Popup_Loading* loading = Popups().popup_Loading.get();
    Popups().ShowLoading_Dim(true, 0);
    EXPECT_TRUE(loading->gameObject()->activeSelf());
    EXPECT_TRUE(loading->objNormal->activeSelf());
    EXPECT_FALSE(loading->objSeasonal->activeSelf());
    Popups().ShowLoading_Dim(false, 0);
    // The two steps stop at 1.95 s and 2.05 s, on either side of the 2 s delay.
    host->Advance(1.95);
    EXPECT_TRUE(loading->gameObject()->activeSelf());
    host->Advance(0.1);
    EXPECT_FALSE(loading->gameObject()->activeSelf());

    // Shown again while the hide counts down: it stays up.
    Popups().ShowLoading_Dim(true, 0);
    Popups().ShowLoading_Dim(false, 0);
    host->Advance(1);
    Popups().ShowLoading_Dim(true, 0);
    // 2.5 s after the switch-off, so the hide that was due at 2 s would have struck by now if the
    // new showing had not cancelled it.
    host->Advance(1.5);
    EXPECT_TRUE(loading->gameObject()->activeSelf());
}

TEST_F(UiTest, LoadingOverlayTakesTheEventsLook) {
    game::Popup_Loading* loading = Popups().popup_Loading.get();
    // Taken before the first showing, since later checks compare against the untouched colours and
    // the tile's own alpha.
    const engine::Color tileBefore = loading->spEventBG_Tile->color;
    const engine::Color bgBefore = loading->spEventBG->color;
    // An event without an "EventStage" row: landmark 101, the colours left as they are.
    Popups().ShowLoading_Dim(true, 9);
    EXPECT_TRUE(loading->objSeasonal->activeSelf());
    EXPECT_FALSE(loading->objNormal->activeSelf());
    EXPECT_EQ(loading->skeleton_seasonal->skeleton()->skinName(), "landmark_101");
    EXPECT_EQ(loading->skeleton_seasonal->state()->GetCurrent(1)->animationName, "landmark_101");
    EXPECT_EQ(loading->spEventBG->color, bgBefore);
    EXPECT_FALSE(loading->objLandmarkEff);

    game::EventStageInfo row;
    row.idx = 2;
    row.landmark_idx = 201;
    row.color_loading = "1D3B5A";
    row.color_loadingTile = "2E5E8C";
    // The key must match the number passed to ShowLoading_Dim. The landmark is a separate number:
    // event 2 uses landmark 201, which names the skin, the animation on track 1 and the effect
    // template.
    game::TableManager::Instance()._dataEventStage.infos.Add(2, row);
    engine::Templates::Register("Effect/201_Landmark_eff", [](engine::GameObject* parent) {
        return engine::GameObject::CreateUI("Glitter", parent);
    });
    Popups().ShowLoading_Dim(true, 2);
    EXPECT_EQ(loading->skeleton_seasonal->skeleton()->skinName(), "landmark_201");
    EXPECT_TRUE(loading->skeleton_seasonal->state()->GetCurrent(1)->loop);
    EXPECT_EQ(loading->spEventBG->color, game::GameUtil::ConvertColorHexToRGB("1D3B5A", false));
    engine::Color tile = game::GameUtil::ConvertColorHexToRGB("2E5E8C", false);
    tile.a = tileBefore.a;  // the tile keeps its own alpha
    EXPECT_EQ(loading->spEventBG_Tile->color, tile);
    ASSERT_TRUE(loading->objLandmarkEff);
    EXPECT_EQ(loading->objLandmarkEff->parent(), loading->skeleton_seasonal->gameObject());
    EXPECT_FLOAT_EQ(loading->objLandmarkEff->transform()->localScale().x, 100.f);

    // The next showing drops the effect left from this one.
    engine::Ref<engine::GameObject> eff = loading->objLandmarkEff;
    // A Ref turns false once its object is destroyed, which a plain pointer could not show. The
    // check waits one frame for the destruction to take effect.
    Popups().ShowLoading_Dim(true, 0);
    host->Frames(1);
    EXPECT_FALSE(eff);
}

TEST_F(UiTest, LoadingOverlayShowsUnreadableEventColoursWhite) {
    game::Popup_Loading* loading = Popups().popup_Loading.get();
    const float tileAlpha = loading->spEventBG_Tile->color.a;
    game::EventStageInfo row;
    row.idx = 3;
    row.landmark_idx = 101;
    row.color_loading = "not a colour";
    // Five digits, one short of a full RRGGBB value, so this counts as unreadable just as the
    // plain words do. The white that replaces it still takes the tile's own alpha.
    row.color_loadingTile = "12345";
    game::TableManager::Instance()._dataEventStage.infos.Add(3, row);
    Popups().ShowLoading_Dim(true, 3);
    EXPECT_EQ(loading->spEventBG->color, engine::Color::white());
    engine::Color tile = engine::Color::white();
    tile.a = tileAlpha;
    EXPECT_EQ(loading->spEventBG_Tile->color, tile);
}

TEST_F(UiTest, NoticeButtonsAndLabels) {
    int yes = 0, no = 0;
    Popups().ShowPopup_Notice(
        "Title", "Desc", game::Popup_Notice::E_BUTTON_TYPE::ONE, [&] { ++yes; }, [&] { ++no; });
    auto* notice = Popups().FindPopup<game::Popup_Notice>();
    ASSERT_NE(notice, nullptr);
    // ONE hides the No button, yet its label is filled in all the same.
    EXPECT_FALSE(notice->btnNO->gameObject()->activeSelf());
    EXPECT_EQ(notice->lbBtnYes->text, "Yes");  // empty labels read "str_yes" and "str_no"
    EXPECT_EQ(notice->lbBtnNo->text, "No");
    ASSERT_TRUE(host->Tap("Btn_Yes"));
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(Popups().IsPopup());

    Popups().ShowPopup_Notice(
        "T", "D", game::Popup_Notice::E_BUTTON_TYPE::TWO, nullptr, [&] { ++no; }, "Go", "Wait");
    // Looked up again because the first notice has closed and its pointer must not be used any
    // more.
    EXPECT_EQ(Popups().FindPopup<game::Popup_Notice>()->lbBtnNo->text, "Wait");
    ASSERT_TRUE(host->Tap("Btn_No"));
    EXPECT_EQ(no, 1);
    // Still 1 from the first notice: the second has no Yes callback, and tapping No must not reach
    // the old one.
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(Popups().IsPopup());
}

}  // namespace
}  // namespace uitest
