// Where the tutorial's focus window goes, and what a tap into it does, on the real game (fresh save).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/sprites/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransformUtility.h"
#include "engine/widgets/Text.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/meta/Popup_AdBooster.h"
#include "game/meta/Popup_QuestInfo.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/Popup_Tutorial.h"
#include "game/ui/TutorialManager.h"
#include "game/world/LayerSlotOpenPriceInfo.h"
#include "game/world/QuestManager.h"
#include "game/world/RailLayerStart.h"
#include "world/WorldTestSupport.h"

namespace {

using game::TutorialManager;

world_test::GameOptions FreshSave() {
    world_test::GameOptions o;
    o.tutorialsDone = false;
    return o;
}

struct TargetGame : world_test::Game {
    TargetGame() : world_test::Game(FreshSave()) { WaitLoading(); }
    TutorialManager& tuto() { return TutorialManager::Instance(); }
    game::Popup_Tutorial* overlay() { return tuto().tutorialPopup.get(); }
    engine::GameObject* mask() { return overlay()->mask.get(); }
    bool windowShown() { return mask()->activeSelf(); }
    engine::Vec2 maskSize() { return mask()->rectTransform()->sizeDelta(); }
    // Screen pixels per canvas unit of the overlay.
    float scale() { return engine::FindCanvas(mask())->scaleFactor(); }
    engine::Vec2 screenOf(engine::GameObject* obj) { return *engine::UI::ScreenCenterOf(obj); }
};

void ExpectNear(engine::Vec2 a, engine::Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 0.5f);
    EXPECT_NEAR(a.y, b.y, 0.5f);
}

TEST(TutorialTargets, TheWorkerWindowSitsOverTheFieldFigureSeventyUnitsUp) {
    TargetGame g;
    g.overlay()->SetTutorial(2);  // on to the touch on the start floor's figure
    ASSERT_EQ(g.tuto().GetStep(), 3);
    g.Frames(2);
    ASSERT_TRUE(g.windowShown());
    // The figure lives in the field; the window in the overlay's canvas: both meet on screen.
    engine::GameObject* figure = g.start()->figure_Unit->gameObject();
    const engine::Vec2 figureOnScreen = engine::Camera::main()->WorldToScreenPoint(figure->transform()->position()).xy();
    ExpectNear(g.screenOf(g.mask()), {figureOnScreen.x, figureOnScreen.y + 70 * g.scale()});
    ExpectNear(g.maskSize(), {200, 350});
    EXPECT_FLOAT_EQ(g.mask()->transform()->localPosition().z, 0.f) << "the window stays on the overlay's plane";
    // The camera moved the figure out of sight since: a new step scrolls it back between the
    // bars first, then reads the figure where it is now.
    g.scene()->MoveCamera(g.scene()->transform()->position().y - 3.f, false, nullptr);
    g.overlay()->SetTutorial(3);
    g.Frames(2);
    g.Frames(40);
    ASSERT_TRUE(g.windowShown());
    const engine::Vec2 moved = engine::Camera::main()->WorldToScreenPoint(figure->transform()->position()).xy();
    ExpectNear(g.screenOf(g.mask()), {moved.x, moved.y + 70 * g.scale()});
    // Nor does the window rely on its canvas sharing the field's world: drawn straight in
    // screen pixels, it still lands over the figure.
    engine::FindCanvas(g.mask())->rootCanvas()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    engine::Canvas::ForceUpdateCanvases();
    g.overlay()->SetTutorial(3);
    g.Frames(2);
    ExpectNear(g.screenOf(g.mask()), {moved.x, moved.y + 70 * g.scale()});
}

TEST(TutorialTargets, BoosterMenuWindowIsEightyUnitsLowerAndItsYesGrantsTheBooster) {
    TargetGame g;
    g.tuto().ShowTutorial(14, 2);
    g.Frames(2);
    ASSERT_TRUE(g.windowShown());
    engine::GameObject* menu = game::GameUI::Instance()->bottomUI->btnMenu[0]->gameObject();
    const engine::Vec2 menuSize = menu->rectTransform()->sizeDelta();
    ExpectNear(g.maskSize(), {menuSize.x + 50, menuSize.y + 50});
    const engine::Vec2 at = g.screenOf(menu);
    ExpectNear(g.screenOf(g.mask()), {at.x, at.y - 80 * g.scale()});
    // The window may run past the bottom edge: a finger taps the part of it that shows, where
    // the menu's own action opens the booster pop-up.
    const auto window = g.host().ScreenRectOf(g.mask());
    ASSERT_TRUE(window);
    const float shownBottom =
        std::min(window->y + window->height, static_cast<float>(engine::Screen::height()));
    ASSERT_GT(shownBottom - window->y, 10) << "the window shows";
    g.host().TapAt({window->x + window->width / 2, (window->y + shownBottom) / 2});
    auto* booster = game::GamePopup::Instance()->FindPopup<game::Popup_AdBooster>();
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(g.tuto().GetStep(), 3);
    g.Frames(2);
    ASSERT_TRUE(g.windowShown());
    ExpectNear(g.screenOf(g.mask()), g.screenOf(booster->btnYes->gameObject()));
    ASSERT_TRUE(g.host().Tap("Tuto_Mask"));
    EXPECT_EQ(game::QuestManager::Current()->Received(game::E_QUEST_TYPE::ADBOOSTER_GET, -1), engine::BigInteger(1))
        << "granted without a video";
    EXPECT_EQ(g.tuto().GetStep(), 4);
}

TEST(TutorialTargets, GoldCounterFrameIsFramedWithRoomToSpare) {
    TargetGame g;
    g.tuto().ShowTutorial(3, 3);  // focus text on the gold counter
    g.Frames(2);
    ASSERT_TRUE(g.windowShown());
    engine::GameObject* frame = game::GameUI::Instance()->hudTopUI->lbGoods[1]->gameObject()->parent();
    const engine::Vec2 s = frame->rectTransform()->sizeDelta();
    ExpectNear(g.maskSize(), {s.x + 100, s.y + 50});
    ExpectNear(g.screenOf(g.mask()), g.screenOf(frame));
    EXPECT_FALSE(g.overlay()->objArrow->activeSelf()) << "no arrow on a focus without touch";
}

TEST(TutorialTargets, QuestRowOpensItsDetailWhoseClaimIsFramedHalfASecondLater) {
    TargetGame g;
    g.tuto().ShowTutorial(18, 4);
    // The field opens at its top: the camera first brings the row in.
    ASSERT_GE(g.FramesUntil([&] { return g.windowShown(); }, 120), 0);
    ExpectNear(g.maskSize(), {304, 200});
    ASSERT_TRUE(g.host().Tap("Tuto_Mask"));
    auto* info = game::GamePopup::Instance()->FindPopup<game::Popup_QuestInfo>();
    ASSERT_NE(info, nullptr) << "the row's own tap opens its detail";
    ASSERT_EQ(g.tuto().GetStep(), 5);
    // Until the pop-up has settled every tap is swallowed.
    g.Advance(0.3);
    EXPECT_TRUE(g.overlay()->block->activeSelf());
    EXPECT_FALSE(g.windowShown());
    EXPECT_FALSE(g.host().Tap("Tuto_Mask"));
    g.Advance(0.3);
    EXPECT_FALSE(g.overlay()->block->activeSelf());
    ASSERT_TRUE(g.windowShown());
    ExpectNear(g.screenOf(g.mask()), g.screenOf(info->btnClear->gameObject()));
    ASSERT_TRUE(g.host().Tap("Tuto_Mask"));
    EXPECT_TRUE(g.tuto().IsTutorial(18));
    EXPECT_TRUE(g.tuto().IsPalyingTutorial(5)) << "18 ends into 5";
}

// From the quest claim that ends tutorial 18, tutorial 5 is played by taps through every step,
// including the new-card touches that have no card to show.
TEST(TutorialTargets, TutorialFivePlaysToItsEndByTaps) {
    TargetGame g;
    g.tuto().ShowTutorial(18, 4);
    ASSERT_GE(g.FramesUntil([&] { return g.windowShown(); }, 120), 0);
    ASSERT_TRUE(g.host().Tap("Tuto_Mask"));
    g.Advance(0.6);
    ASSERT_TRUE(g.host().Tap("Tuto_Mask"));
    ASSERT_TRUE(g.tuto().IsPalyingTutorial(5));
    std::vector<int> steps;
    for (int i = 0; i < 200 && g.tuto().IsPalyingTutorial(5); ++i) {
        const int step = g.tuto().GetStep();
        if (steps.empty() || steps.back() != step) steps.push_back(step);
        if (g.windowShown())
            g.host().Tap("Tuto_Mask");
        else if (g.host().Active("Tuto_Text"))
            g.host().Tap("Tuto_Text");
        g.Advance(0.3);
    }
    EXPECT_TRUE(g.tuto().IsTutorial(5)) << "steps seen: " << ::testing::PrintToString(steps);
    EXPECT_FALSE(g.tuto().IsPalyingTutorial(5));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), 9) << ::testing::PrintToString(steps);
}

TEST(TutorialTargets, SlotPurchaseTutorialTopsUpTheGoldAndCountsAsDoneBeforeTheTap) {
    TargetGame g;
    auto& stage = game::UserData::Instance().StageData();
    stage.SetGold(engine::BigInteger(10));
    int bought = 0;
    game::LayerSlotOpenPriceInfo* bubble = game::LayerSlotOpenPriceInfo::Get();
    ASSERT_NE(bubble, nullptr);
    bubble->ShowSlotPrice(engine::BigInteger(500), g.start()->transform()->position(), [&bought] { ++bought; });
    g.tuto().ShowTutorial(16, 4);
    EXPECT_EQ(stage.GetGold(), engine::BigInteger(500));
    EXPECT_TRUE(g.tuto().IsTutorial(16));
    EXPECT_EQ(g.tuto().tutorialData.at(16), 3);
    g.Advance(0.6);
    ASSERT_TRUE(g.windowShown());
    ASSERT_TRUE(g.host().Tap("Tuto_Mask"));
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(g.tuto().GetStep(), 5);
}

TEST(TutorialTargets, AbsentTargetsShowNothingAndWaitExceptTheSelfClosingUpgrade) {
    TargetGame g;
    // The booster pop-up is not open: no window, nothing blocked, the step stays.
    g.tuto().ShowTutorial(14, 3);
    g.Frames(3);
    EXPECT_EQ(g.tuto().GetStep(), 3);
    EXPECT_FALSE(g.windowShown());
    EXPECT_FALSE(g.overlay()->block->activeSelf());
    // The card upgrade pop-up closes itself after an upgrade, so its close step moves on.
    g.tuto().ShowTutorial(13, 9);
    g.Frames(2);
    EXPECT_EQ(g.tuto().GetStep(), 10);
}

}  // namespace
