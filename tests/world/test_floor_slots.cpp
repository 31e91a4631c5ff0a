// A floor's worker slots: timers and their ids, re-timing on a level change, automation, the
// slot purchase and its bubble, card staff.
#include <gtest/gtest.h>

#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "game/data/GameUtil.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/meta/Popup_CardUpgrade.h"
#include "game/world/LayerSlotAlarm.h"
#include "game/world/LayerSlotOpenPriceInfo.h"
#include "game/world/QuestManager.h"
#include "game/world/RailItem.h"
#include "game/world/RailLayer.h"
#include "world/WorldTestSupport.h"

using namespace world_test;

namespace {

class FloorSlots : public ::testing::Test {
protected:
    FloorSlots() { WriteFixtureLine(assets); }
    Assets assets;
};

// Sends one item and waits until it works in floor n's slot 0.
void SendToWorker(Game& g, int n) {
    g.LaunchNow();
    ASSERT_GE(g.FramesUntil([&] { return g.floor(n)->isSlotAni[0]; }), 0);
}

engine::BigInteger Quest(game::E_QUEST_TYPE type, int target) {
    return game::QuestManager::Current()->Received(type, target);
}

}  // namespace

TEST_F(FloorSlots, AWorkerTimerCarriesItsIdAndPaysOnTheTap) {
    Game g;
    g.WaitLoading();
    g.OpenFloors(1);
    SendToWorker(g, 1);
    auto* floor = g.floor(1);
    EXPECT_TRUE(engine::Tweens::IsTweening("1_SlotTimer_0"));
    EXPECT_FLOAT_EQ(engine::Tweens::DurationOf("1_SlotTimer_0"), 1.0f);
    // A tap before the timer ends does nothing.
    ASSERT_TRUE(g.TapWorker(1, 0));
    EXPECT_TRUE(floor->isSlotAni[0]);
    ASSERT_GE(g.FramesUntil([&] { return floor->IsRailSlotReady(); }), 0);
    EXPECT_TRUE(floor->slotAlarms[0]->IsShown());
    EXPECT_EQ(g.rails()->GetRailItemList().front()->spItem->sprite.name, "item_01_1");
    engine::Audio::ClearHistory();
    ASSERT_TRUE(g.TapWorker(1, 0));
    EXPECT_FALSE(floor->IsRailSlotReady());
    EXPECT_FALSE(floor->slotAlarms[0]->IsShown());
    EXPECT_EQ(Played("ui_slot_click1") + Played("ui_slot_click2"), 1);
    EXPECT_EQ(g.rails()->GetRailItemList().front()->GetGold(), 65);
    EXPECT_EQ(Quest(game::E_QUEST_TYPE::GOLD_GET_LAYER_TARGET, 1), 60);
    EXPECT_EQ(Quest(game::E_QUEST_TYPE::GOLD_GET_LAYER_TARGET_ACC, 1), 60);
    EXPECT_EQ(Quest(game::E_QUEST_TYPE::LAYER_COMPLETE_TARGET, 1), 1);
    EXPECT_EQ(Quest(game::E_QUEST_TYPE::LAYER_COMPLETE_TARGET, 0), 1)
        << "the launch counts for the start floor";
}

TEST_F(FloorSlots, ALevelChangeKeepsTheTimersShareOfProgress) {
    Game g;
    g.OpenFloors(1);
    SendToWorker(g, 1);
    auto* floor = g.floor(1);
    // 60 % of the level 1 second, then level 2 works in half a second: 40 % of it is left.
    g.Frames(36);
    floor->SetLevel(2);
    EXPECT_EQ(g.record().GetLayerLevel(1, false), 2);
    EXPECT_NEAR(engine::Tweens::DurationOf("1_SlotTimer_0"), 0.2f, 1e-4);
    const int frames = g.FramesUntil([&] { return floor->IsRailSlotReady(); });
    EXPECT_NEAR(frames, 12, 1);
    // A ready slot is not started again by a level change.
    floor->SetLevel(1);
    EXPECT_TRUE(floor->IsRailSlotReady());
    EXPECT_FALSE(engine::Tweens::IsTweening("1_SlotTimer_0"));
    ASSERT_TRUE(g.TapWorker(1, 0));
    EXPECT_EQ(g.rails()->GetRailItemList().front()->GetGold(), 5 + 60)
        << "paid at the level it has on the tap";
}

TEST_F(FloorSlots, TheStartFloorRetimesItsCoolTimeAndIgnoresLevelUpsWhileReady) {
    Game g;
    auto* start = g.start();
    g.LaunchNow();
    ASSERT_FALSE(start->IsRailReady());
    EXPECT_FLOAT_EQ(engine::Tweens::DurationOf("CreateTimer"), 4.0f);
    // Half of a 4 s cool time, then a level of 2 s: the rest lasts 1 s.
    g.Frames(120);
    start->SetLevel(2, true);
    EXPECT_EQ(g.record().GetLayerLevel(0, false), 2);
    EXPECT_NEAR(engine::Tweens::DurationOf("CreateTimer"), 1.0f, 1e-3);
    EXPECT_NEAR(g.FramesUntil([&] { return start->IsRailReady(); }), 60, 1);
    start->SetLevel(1, true);
    EXPECT_TRUE(start->IsRailReady());
    EXPECT_FALSE(engine::Tweens::IsTweening("CreateTimer"));
}

TEST_F(FloorSlots, AutomationPaysReadySlotsAtOnceAndCountsItsQuestsOnce) {
    Game g;
    g.OpenFloors(1);
    SendToWorker(g, 1);
    auto* floor = g.floor(1);
    ASSERT_GE(g.FramesUntil([&] { return floor->IsRailSlotReady(); }), 0);
    EXPECT_EQ(floor->IsCanAuto(false), game::E_LAYER_AUTO::DEACTIVATE);
    engine::Audio::ClearHistory();
    floor->SetLayerAuto(true);
    EXPECT_TRUE(g.record().GetLayerAutoManager(1));
    EXPECT_FALSE(floor->IsRailSlotReady());
    EXPECT_EQ(floor->IsCanAuto(false), game::E_LAYER_AUTO::ACTIVATE);
    EXPECT_EQ(Played("ui_slot_click1") + Played("ui_slot_click2"), 0) << "no click under automation";
    EXPECT_EQ(Quest(game::E_QUEST_TYPE::LAYER_AUTO_TARGET, 1), 1);
    EXPECT_EQ(Quest(game::E_QUEST_TYPE::LAYER_AUTO_ALL, -1), 1);
    EXPECT_TRUE(floor->objSlotAuto[0]->activeSelf());
    // The next item is paid when its timer ends, with nobody tapping.
    SendToWorker(g, 1);
    ASSERT_GE(g.FramesUntil([&] { return !floor->isSlotAni[0]; }), 0);
    EXPECT_FALSE(floor->IsRailSlotReady());
}

TEST_F(FloorSlots, AutomationNeedsTheCardLevelsTheStageRowAsks) {
    assets.PatchRow("Stage", "idx", "1", [](engine::Json& row) { row["auto_lv"] = "0;3;0;0;0"; });
    Game g;
    g.OpenFloors(1);
    auto* floor = g.floor(1);
    auto& cards = g.record().CardData();
    EXPECT_EQ(floor->IsCanAuto(false), game::E_LAYER_AUTO::CANNOT);
    // Floor kind 1 is staffed by cards 101, 102 and 103.
    cards.SetLevel(101, 1);
    cards.SetLevel(102, 1);
    EXPECT_EQ(floor->IsCanAuto(false), game::E_LAYER_AUTO::CANNOT);
    cards.SetLevel(103, 1);
    EXPECT_EQ(floor->IsCanAuto(false), game::E_LAYER_AUTO::DEACTIVATE);
    floor->SetLayerAuto(true);
    EXPECT_EQ(floor->IsCanAuto(false), game::E_LAYER_AUTO::ACTIVATE);
    EXPECT_EQ(floor->IsCanAuto(true), game::E_LAYER_AUTO::DEACTIVATE);
}

TEST_F(FloorSlots, TheCardBonusMultipliesTheFloorsGoldByPositionNotGrade) {
    Game g;
    g.OpenFloors(1);
    auto* floor = g.floor(1);
    EXPECT_EQ(floor->GetLayerCardTotalBonusValue(), 1);
    EXPECT_EQ(floor->GetLayerGold(false), 60);
    auto& cards = g.record().CardData();
    // The card record tells the line, which refreshes the floor the card staffs.
    cards.SetLevel(102, 1);
    const auto& upgrade = game::TableManager::Instance()._dataCardUpgrade;
    const int bonus = upgrade.GetInfo(2, 1)->bonusValue;
    EXPECT_EQ(floor->GetLayerCardTotalBonusValue(), bonus);
    EXPECT_EQ(floor->GetLayerGold(false), engine::BigInteger(60) * bonus);
    // The booster doubles it, the offline rule leaves the booster out.
    g.record().GetBuffData(0).SetBuffDataSecond(game::GameUtil::GetNowTimeSec() + 600);
    EXPECT_EQ(floor->GetLayerGold(false), engine::BigInteger(120) * bonus);
    EXPECT_EQ(floor->GetLayerGold(true), engine::BigInteger(60) * bonus);
}

TEST_F(FloorSlots, ASlotBoughtIsSavedWithItsPaymentBeforeTheAnimationShowsIt) {
    Game g;
    g.OpenFloors(1);
    auto& rec = g.record();
    rec.SetGold(150);
    auto* floor = g.floor(1);
    engine::GameObject* button = floor->GetSlotOpenBtn(false);
    ASSERT_TRUE(button && button->activeSelf());
    ASSERT_TRUE(g.Tap(button->GetChild(0)->Path()));
    auto* bubble = game::LayerSlotOpenPriceInfo::Get();
    ASSERT_TRUE(bubble && bubble->IsShown());
    EXPECT_EQ(bubble->GetPrice(), 100);
    ASSERT_TRUE(g.Tap(bubble->button->gameObject()->Path()));
    // Paid and saved together; the floor catches up when the worker's entrance ends.
    EXPECT_EQ(rec.gold, 50);
    EXPECT_EQ(rec.GetLayerSlotOpenCount(1, false), 2);
    EXPECT_EQ(floor->GetOpenSlotCount(), 1);
    EXPECT_TRUE(floor->IsSlotOpening());
    EXPECT_FALSE(bubble->IsShown());
    EXPECT_EQ(Quest(game::E_QUEST_TYPE::SLOT_OPEN_TARGET, 1), 1);
    ASSERT_GE(g.FramesUntil([&] { return !floor->IsSlotOpening(); }), 0);
    EXPECT_EQ(floor->GetOpenSlotCount(), 2);
    EXPECT_EQ(rec.GetLayerSlotOpenCount(1, false), 2) << "counted once";
    EXPECT_TRUE(floor->figure_Unit[1]->gameObject()->activeSelf());
    EXPECT_TRUE(floor->GetSlotOpenBtn(false)->activeSelf()) << "the third slot is for sale";
}

// Every floor's open button is built after the bubble: the bubble shows over all of them, so
// its confirm takes the tap on whichever floor it opened.
TEST_F(FloorSlots, TheBubblesConfirmTakesTheTapOnEveryFloor) {
    Game g;
    g.OpenFloors(3);
    g.record().SetGold(1000000);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("floor " + std::to_string(n));
        g.scene()->MoveCamera_TargetLayer(n, false, nullptr);
        engine::GameObject* button = g.floor(n)->GetSlotOpenBtn(false);
        ASSERT_TRUE(button && button->activeSelf());
        ASSERT_TRUE(g.Tap(button->GetChild(0)->Path()));
        g.Advance(0.4);
        auto* bubble = game::LayerSlotOpenPriceInfo::Get();
        ASSERT_TRUE(bubble && bubble->IsShown());
        EXPECT_TRUE(g.Tap(bubble->button->gameObject()->Path()));
        EXPECT_FALSE(bubble->IsShown());
        ASSERT_GE(g.FramesUntil([&] { return !g.floor(n)->IsSlotOpening(); }), 0);
    }
}

TEST_F(FloorSlots, ARebuildDuringTheSlotAnimationKeepsTheSlot) {
    Game g;
    g.OpenFloors(1);
    auto& rec = g.record();
    rec.SetGold(150);
    g.floor(1)->onClick_SlotOpen();
    game::LayerSlotOpenPriceInfo::Get()->OnClick_SlotOpen();
    ASSERT_TRUE(g.floor(1)->IsSlotOpening());
    g.Rebuild();
    g.Frames(1);
    EXPECT_EQ(g.floor(1)->GetOpenSlotCount(), 2);
    EXPECT_TRUE(g.floor(1)->figure_Unit[1]->gameObject()->activeSelf());
    EXPECT_EQ(rec.gold, 50);
}

TEST_F(FloorSlots, TheBubbleOfARebuiltLineIsHiddenAndItsConfirmDropped) {
    Game g;
    g.OpenFloors(1);
    auto& rec = g.record();
    rec.SetGold(500);
    g.floor(1)->onClick_SlotOpen();
    auto* bubble = game::LayerSlotOpenPriceInfo::Get();
    ASSERT_TRUE(bubble->IsShown());
    g.Rebuild();
    EXPECT_FALSE(bubble->IsShown());
    // A confirm reaching the old bubble charges nothing and opens nothing.
    bubble->OnClick_SlotOpen();
    g.Frames(1);
    EXPECT_EQ(rec.gold, 500);
    EXPECT_EQ(rec.GetLayerSlotOpenCount(1, false), 1);
}

TEST_F(FloorSlots, SlotsAreForSaleOnlyFromTheDefinedStageOnTheMainGame) {
    assets.SetDefine("slot_start_stage", "8");
    Game g;
    g.OpenFloors(1);
    auto* floor = g.floor(1);
    engine::GameObject* button = floor->GetSlotOpenBtn(false);
    EXPECT_TRUE(!button || !button->activeSelf());
    EXPECT_TRUE(floor->slot[0]->activeSelf());
    EXPECT_FALSE(floor->slot[1]->activeSelf());
    EXPECT_FALSE(floor->slot[3]->activeSelf());
}

TEST_F(FloorSlots, TheThirdSlotEndsTheSaleAndAFourthIsNeverOpened) {
    Game g;
    g.OpenFloors(1);
    g.record().SetLayerSlotOpenCount(1, 3);
    g.Rebuild();
    auto* floor = g.floor(1);
    EXPECT_EQ(floor->GetOpenSlotCount(), 3);
    engine::GameObject* button = floor->GetSlotOpenBtn(false);
    EXPECT_TRUE(!button || !button->activeSelf());
    floor->SetOpenSlot();
    EXPECT_EQ(floor->GetOpenSlotCount(), 3);
    EXPECT_EQ(g.record().GetLayerSlotOpenCount(1, false), 3);
    EXPECT_FALSE(floor->figure_Unit[3]->gameObject()->activeSelf());
}

TEST_F(FloorSlots, CardPositionsWithoutACardMakeNoStaffPlaceOnAnyFloor) {
    for (const char* kind : {"1", "1000", "9999"})
        assets.PatchRow("LayerObject", "idx", kind, [](engine::Json& row) { row["card_2"] = "-1"; });
    Game g;
    g.OpenFloors(1);
    // A new card is shown on its floor through the line's card redraw.
    g.record().CardData().SetLevel(101, 1);
    auto* art = g.floor(1)->railLayer.get();
    ASSERT_TRUE(art);
    EXPECT_TRUE(art->GetCardNone(0, false));
    EXPECT_EQ(art->GetCardNone(1, false), nullptr);
    EXPECT_TRUE(art->GetCardNone(2, false));
    EXPECT_EQ(art->GetCardNone(0, false)->name(), "101");
    EXPECT_TRUE(art->GetCardNone(0, false)->CompareTag("CARDNONE"));
    // An owned card stands as its figure; its silhouette draws nothing but stays tappable.
    EXPECT_TRUE(art->figure_Unit[0]->gameObject()->activeSelf());
    EXPECT_EQ(art->figure_Unit[0]->skeleton()->skinName(), "card_101");
    EXPECT_FALSE(art->sprite_CardNone[0]->enabled());
    EXPECT_FALSE(art->figure_Unit[1]->gameObject()->activeSelf());
    EXPECT_EQ(g.start()->GetCardNone(1, false), nullptr);
    EXPECT_EQ(g.end()->GetCardNone(1, false), nullptr);
    EXPECT_TRUE(g.start()->GetCardNone(0, false));
    EXPECT_TRUE(g.end()->GetCardNone(2, false));
}

// A card's level-up show lifts the floor worker of the card's position above its dim and puts it
// back. A tap on a worker completes the slot of its place among the floor's workers, so the
// worker has to come back to its own place: else a floor run by taps never serves a dish again.
TEST_F(FloorSlots, AWorkerShownForItsCardsLevelUpStillServesOnItsTap) {
    Game g;
    g.OpenFloors(1);
    auto* floor = g.floor(1);
    auto& cards = g.record().CardData();
    cards.SetLevel(101, 1);
    g.FinishCardShows();
    cards.SetCount(101, engine::BigInteger(2));
    g.record().SetUpgradeValue(engine::BigInteger(50));
    // The player upgrades the card from its pop-up, then watches the show.
    g.WaitLoading();
    game::GamePopup::Instance()->ShowPopup_CardUpGrade(101, "inven");
    g.Advance(0.5);
    auto* popup = game::GamePopup::Instance()->FindPopup<game::Popup_CardUpgrade>();
    ASSERT_TRUE(popup);
    auto at = g.host().ScreenPointOf(popup->btnUpgrade->gameObject());
    ASSERT_TRUE(at);
    g.host().TapScreen(*at);
    g.Advance(0.5);
    ASSERT_EQ(cards.GetLevel(101), 2);
    g.FinishCardShows();
    EXPECT_EQ(floor->figure_Unit[0]->gameObject()->GetSiblingIndex(), 0);

    for (int dish = 1; dish <= 2; ++dish) {
        SendToWorker(g, 1);
        ASSERT_GE(g.FramesUntil([&] { return floor->isSlotReady[0]; }), 0);
        ASSERT_TRUE(g.TapWorker(1, 0));
        EXPECT_FALSE(floor->isSlotReady[0]) << "dish " << dish;
        EXPECT_EQ(Quest(game::E_QUEST_TYPE::LAYER_COMPLETE_TARGET, 1), dish);
        ASSERT_GE(g.FramesUntil([&] { return g.rails()->GetRailItemList().empty(); }), 0);
    }
}
