// Switching a floor to automation when its card levels reach the requirement, and the show
// that follows.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/widgets/Image.h"
#include "floorcontrols/FloorControlsSupport.h"
#include "game/data/LayerObjectInfo.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/world/Popup_LayerAuto.h"
#include "game/world/Popup_LayerAutoAni.h"
#include "game/world/RailObject.h"

using namespace floor_test;

namespace {

// Each test boots its own game on the fixture's tables, where the stage asks for 6 card levels per
// floor, and reaches the pop-up through OpenAuto when it starts from floor 1.
class Automation : public ::testing::Test {
protected:
    Automation() { WriteFloorFixture(assets); }

    // Floor 1 (cards 101, 102, 103) at card levels 3, 0 and 2 against a need of 6.
    game::Popup_LayerAuto* OpenAuto(Game& g) {
        // Returns null if the tap does not land or no pop-up opens, so callers assert on the
        // result before using it.
        g.OpenFloors(1);
        auto& cards = g.record().CardData();
        cards.SetLevel(101, 3);
        cards.SetLevel(103, 2);
        // Marked as new so that a test can see the flag being cleared when the pop-up opens.
        cards.SetIsNewCard(101, true);
        g.FinishCardShows();
        auto* btn = g.floor(1)->GetLayerLevelUpButton();
        // The levels were set straight on the record, so the button is redrawn by hand before its
        // icon is checked. The sum of 5 is one short, hence the inactive icon.
        btn->RedrawAutoButton();
        EXPECT_EQ(btn->spAuto->sprite().name, "icon_deactive-auto_xs");
        if (!TapFieldUI(g, btn->btnAuto->gameObject())) return nullptr;
        return OpenPopup<game::Popup_LayerAuto>();
    }
    Assets assets;
};

}  // namespace

// Follows one floor through the whole path: 5 of 6 levels refuses, 6 of 6 offers the button, the
// tap automates the floor and starts the show, and the control comes back without its automation
// button when the show ends.
TEST_F(Automation, CardLevelsBelowTheNeedShowRedAndEnoughShowGreenAndAutomate) {
    Game g(Options());
    auto* popup = OpenAuto(g);
    ASSERT_NE(popup, nullptr);
    auto& rec = g.record();
    EXPECT_EQ(TextOf(popup->lbAutoValue), "<color=red>5</color>/6");
    EXPECT_TRUE(popup->lbLevelLack->gameObject()->activeSelf());
    EXPECT_FALSE(popup->btnAuto->gameObject()->activeSelf());
    EXPECT_EQ(popup->spTitleIcon->sprite().name, "icon_automate_popup_deactive");
    EXPECT_FALSE(rec.CardData().GetIsNewCard(101)) << "opening clears the floor's new-card flags";
    // A tap on the hidden button's place, and a direct call, do nothing.
    popup->OnClick_Auto();
    // Calling the handler directly skips the hidden button, so the refusal has to come from the
    // handler's own check of the levels.
    EXPECT_FALSE(rec.GetLayerAutoManager(1));

    // One card level more, bought in a pop-up above it, turns it green.
    rec.CardData().SetLevel(102, 1);
    g.FinishCardShows();
    // The pop-up was already open when card 102 rose, so it has to be redrawn to show 3 + 1 + 2 =
    // 6.
    popup->RedrawInfo();
    EXPECT_EQ(TextOf(popup->lbAutoValue), "<color=#21B334>6</color>/6");
    EXPECT_FALSE(popup->lbLevelLack->gameObject()->activeSelf());
    EXPECT_EQ(popup->spTitleIcon->sprite().name, "icon_automate_popup");
    ASSERT_TRUE(popup->btnAuto->gameObject()->activeSelf());
    // The counter is read before the tap and only the difference is checked, so the test does not
    // depend on the quest's starting value.
    const engine::BigInteger autoTarget = Quest(game::E_QUEST_TYPE::LAYER_AUTO_TARGET, 1);
    ASSERT_TRUE(TapUI(g, popup->btnAuto->gameObject()));
    EXPECT_TRUE(rec.GetLayerAutoManager(1));
    EXPECT_EQ(Quest(game::E_QUEST_TYPE::LAYER_AUTO_TARGET, 1) - autoTarget, 1);
    g.Frames(2);
    EXPECT_EQ(OpenPopup<game::Popup_LayerAuto>(), nullptr);
    auto* show = OpenPopup<game::Popup_LayerAutoAni>();
    ASSERT_NE(show, nullptr);
    auto* btn = g.floor(1)->GetLayerLevelUpButton();
    EXPECT_FALSE(btn->gameObject()->activeSelf()) << "the control hides during the show";
    // Long enough for the show to finish through its animation's end event; the next test covers
    // the case where that event is missing.
    g.Advance(3);
    EXPECT_EQ(OpenPopup<game::Popup_LayerAutoAni>(), nullptr);
    EXPECT_TRUE(btn->gameObject()->activeSelf());
    EXPECT_FALSE(btn->btnAuto->gameObject()->activeSelf()) << "an automated floor has no automation button";
}

// The show hides the floor's control, so a show that never ended would leave the floor without it.
// The time-out has to close the pop-up and bring the control back.
TEST_F(Automation, AShowWhoseEndEventNeverComesCleansUpAfterItsTimeOut) {
    Game g(Options());
    auto* popup = OpenAuto(g);
    ASSERT_NE(popup, nullptr);
    g.record().CardData().SetLevel(102, 1);
    g.FinishCardShows();
    popup->RedrawInfo();
    ASSERT_TRUE(TapUI(g, popup->btnAuto->gameObject()));
    auto* show = OpenPopup<game::Popup_LayerAutoAni>();
    ASSERT_NE(show, nullptr);
    // The mascot's animation never raises its end event.
    show->animator->SetEnabled(false);
    // A normal show is gone after this long, as the test above checks. Finding it still open
    // proves that the end event really is missing and that the time-out is what closes it later.
    g.Advance(3);
    ASSERT_NE(OpenPopup<game::Popup_LayerAutoAni>(), nullptr);
    g.Advance(game::Popup_LayerAutoAni::kEndTimeout);
    EXPECT_EQ(OpenPopup<game::Popup_LayerAutoAni>(), nullptr);
    EXPECT_TRUE(g.floor(1)->GetLayerLevelUpButton()->gameObject()->activeSelf());
    g.host().Back();  // the back key reaches the game again: no pop-up blocks it
}

// Floor 2 gets enough card levels while it is still closed, so the only thing left to refuse
// automation is the closed floor. The same cards are accepted once the floor is open.
TEST_F(Automation, OnlyAnOpenFloorIsAutomated) {
    Game g(Options());
    g.OpenFloors(1);
    auto& rec = g.record();
    game::RailObject* floor2 = g.floor(2);
    ASSERT_NE(floor2, nullptr);
    ASSERT_FALSE(floor2->IsOpenRail());
    // An entry of -1 stands for no card and is skipped.
    for (int card : floor2->layerObjInfo->cardIdx)
        if (card != -1) rec.CardData().SetLevel(card, 3);
    const engine::BigInteger before = Quest(game::E_QUEST_TYPE::LAYER_AUTO_TARGET, 2);
    // The stage-4 tutorial reaches the closed floor's automation through its touch action.
    floor2->GetLayerLevelUpButton()->OnClick_Automate();
    // The pop-up does open for a closed floor; it is OnClick_Auto that must refuse, leaving the
    // record, the quest counter and the show untouched.
    auto* popup = OpenPopup<game::Popup_LayerAuto>();
    ASSERT_NE(popup, nullptr);
    popup->OnClick_Auto();
    EXPECT_FALSE(rec.GetLayerAutoManager(2));
    EXPECT_EQ(Quest(game::E_QUEST_TYPE::LAYER_AUTO_TARGET, 2), before);
    EXPECT_EQ(OpenPopup<game::Popup_LayerAutoAni>(), nullptr);
    // The refused pop-up is closed first, so that the one found further down comes from the new
    // tap.
    popup->hidePopup();
    g.Frames(2);

    g.OpenFloors(2);
    g.Rebuild();
    g.Frames(1);
    // After the rebuild the floor is looked up again instead of going through the earlier floor2
    // pointer, which may belong to the scene before it.
    ASSERT_TRUE(g.floor(2)->IsOpenRail());
    ASSERT_TRUE(TapFieldUI(g, g.floor(2)->GetLayerLevelUpButton()->btnAuto->gameObject()));
    popup = OpenPopup<game::Popup_LayerAuto>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(TapUI(g, popup->btnAuto->gameObject()));
    EXPECT_TRUE(rec.GetLayerAutoManager(2));
    // The starting value was read before the refused attempt, so a difference of 1 covers both
    // attempts: nothing for the first, one for the second.
    EXPECT_EQ(Quest(game::E_QUEST_TYPE::LAYER_AUTO_TARGET, 2) - before, 1);
}
