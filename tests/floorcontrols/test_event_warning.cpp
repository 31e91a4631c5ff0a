// The event-stage warning of a milestone that raises a floor's automation requirement.
#include <gtest/gtest.h>

#include "engine/widgets/Image.h"
#include "floorcontrols/FloorControlsSupport.h"
#include "game/world/Popup_NonAuto.h"

using namespace floor_test;

namespace {

// The tests share a floor one level below the milestone that raises its need. Two of them use
// Prepare to get there on the event stage; the last stays on the main stage for contrast.
class EventWarning : public ::testing::Test {
protected:
    EventWarning() { WriteFloorFixture(assets); }

    // Event floor 1 at level 4 with one card level (enough now, 3 needed from level 5 on).
    void Prepare(Game& g, bool automated) {
        // The stage is switched first, because the floor, card and gold values set below are meant
        // for the event stage's record.
        g.scene()->SetGameChange(1);
        g.Advance(2.1);  // the loading overlay leaves
        if (!g.floor(1)->IsOpenRail()) g.OpenFloors(1);
        auto& rec = g.record();
        rec.CardData().SetLevel(1101, 1);
        // Sets the flag straight on the record instead of going through the pop-up, so the tests
        // compare quest counters by difference and not by absolute value.
        rec.SetLayerAutoManager(1, automated);
        rec.SetIsMax(false);
        g.floor(1)->SetLevel(4);
        // 1000 gold covers far more than one level at 10 each, so money is never what stops a
        // level-up here.
        rec.SetGold(1000);
        g.FinishCardShows();
    }
    Assets assets;
};

}  // namespace

// The same warning is answered twice, first by closing it and then with the upgrade button, so the
// second half also proves that closing left the floor ready for another try.
TEST_F(EventWarning, ClosingTheWarningChangesNothingAndYesLevelsUpWithoutAutomation) {
    Game g(Options());
    Prepare(g, true);
    auto& rec = g.record();
    auto* btn = g.floor(1)->GetLayerLevelUpButton();
    ASSERT_TRUE(TapFieldUI(g, btn->btnLevelUp->gameObject()));
    auto* warning = OpenPopup<game::Popup_NonAuto>();
    ASSERT_NE(warning, nullptr);
    // One card level meets the present need of 1 but not the 3 needed from level 5 on, hence green
    // for now and red for next.
    EXPECT_EQ(TextOf(warning->lbLevel_Now), "<color=#21B334>1</color>/1");
    EXPECT_EQ(TextOf(warning->lbLevel_Next), "<color=red>1</color>/3");
    // The tap must only ask: level, gold and jump count stay as they were until the player agrees.
    EXPECT_EQ(rec.GetLayerLevel(1, false), 4);
    EXPECT_EQ(rec.GetGold(), 1000);
    EXPECT_EQ(rec.GetLayerJumpUpCount(1), 0);

    ASSERT_TRUE(TapUI(g, warning->gameObject()->Find("Window/Btn_Close")));
    g.Frames(2);
    EXPECT_EQ(OpenPopup<game::Popup_NonAuto>(), nullptr);
    EXPECT_EQ(rec.GetLayerLevel(1, false), 4);
    EXPECT_TRUE(rec.GetLayerAutoManager(1));
    EXPECT_EQ(rec.GetGold(), 1000);

    // Read after the first warning was closed, so the differences below belong to the accepted
    // level-up alone.
    const engine::BigInteger autoAll = Quest(game::E_QUEST_TYPE::LAYER_AUTO_ALL, -1);
    const engine::BigInteger autoTarget = Quest(game::E_QUEST_TYPE::LAYER_AUTO_TARGET, 1);
    ASSERT_TRUE(TapFieldUI(g, btn->btnLevelUp->gameObject()));
    warning = OpenPopup<game::Popup_NonAuto>();
    ASSERT_NE(warning, nullptr);
    ASSERT_TRUE(TapUI(g, warning->gameObject()->Find("Window/Btn_Upgrade")));
    g.Frames(2);
    EXPECT_EQ(rec.GetLayerLevel(1, false), 5);
    // One level at a price of 10 is paid: 1000 - 10 = 990.
    EXPECT_EQ(rec.GetGold(), 990);
    EXPECT_EQ(rec.GetLayerJumpUpCount(1), 1);
    // With 1 card level against a need of 3 the floor can no longer stay automated, so its button
    // returns with the inactive icon.
    EXPECT_FALSE(rec.GetLayerAutoManager(1));
    EXPECT_EQ(btn->spAuto->sprite().name, "icon_deactive-auto_xs");
    EXPECT_TRUE(btn->btnAuto->gameObject()->activeSelf());
    // Losing automation takes one back from both the overall counter and the one for floor 1.
    EXPECT_EQ(Quest(game::E_QUEST_TYPE::LAYER_AUTO_ALL, -1) - autoAll, -1);
    EXPECT_EQ(Quest(game::E_QUEST_TYPE::LAYER_AUTO_TARGET, 1) - autoTarget, -1);
}

// The warning depends on the rising need, not on whether the floor is automated. Since no
// automation is lost here, the overall counter must not drop.
TEST_F(EventWarning, AFloorWithoutAutomationIsWarnedTooAndLosesNoQuestProgress) {
    Game g(Options());
    Prepare(g, false);
    auto& rec = g.record();
    auto* btn = g.floor(1)->GetLayerLevelUpButton();
    const engine::BigInteger autoAll = Quest(game::E_QUEST_TYPE::LAYER_AUTO_ALL, -1);
    ASSERT_TRUE(TapFieldUI(g, btn->btnLevelUp->gameObject()));
    auto* warning = OpenPopup<game::Popup_NonAuto>();
    ASSERT_NE(warning, nullptr);
    ASSERT_TRUE(TapUI(g, warning->gameObject()->Find("Window/Btn_Upgrade")));
    EXPECT_EQ(rec.GetLayerLevel(1, false), 5);
    EXPECT_EQ(Quest(game::E_QUEST_TYPE::LAYER_AUTO_ALL, -1), autoAll) << "nothing was switched off";
}

// The floor is automated with no card levels set and crosses the same milestone from 4 to 5. On
// the main stage the tap levels up at once, and the automation stays on.
TEST_F(EventWarning, MainStageMilestonesNeverWarn) {
    Game g(Options());
    g.OpenFloors(1);
    auto& rec = g.record();
    rec.SetLayerAutoManager(1, true);
    g.floor(1)->SetLevel(4);
    rec.SetGold(10);
    ASSERT_TRUE(TapFieldUI(g, g.floor(1)->GetLayerLevelUpButton()->btnLevelUp->gameObject()));
    EXPECT_EQ(OpenPopup<game::Popup_NonAuto>(), nullptr);
    EXPECT_EQ(rec.GetLayerLevel(1, false), 5);
    EXPECT_TRUE(rec.GetLayerAutoManager(1));
}
