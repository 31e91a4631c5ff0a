// The start floor's cycle and the end floor's pool: collection amounts, the guests, automation,
// the floor without a level row, and the income of an event stage.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameUtil.h"
#include "game/data/UserEventStageData.h"
#include "game/world/FieldCameraControll.h"
#include "game/world/LayerSlotAlarm.h"
#include "game/world/QuestManager.h"
#include "game/world/RailItem.h"
#include "world/WorldTestSupport.h"

using namespace world_test;

namespace {

class StartEndFloors : public ::testing::Test {
protected:
    StartEndFloors() { WriteFixtureLine(assets); }
    Assets assets;
};

// Fills the pool and lets the end floor run until it waits for its tap.
void PoolAndWait(Game& g, int pool) {
    g.record().AddEndGold(pool);
    g.end()->CheckAnimation();
    ASSERT_GE(g.FramesUntil([&] { return g.end()->IsAlarmShown(); }), 0);
}

}  // namespace

TEST_F(StartEndFloors, TheStartFloorWaitsForItsTapUnlessAutomated) {
    Game g;
    auto* start = g.start();
    start->ResetCoolTime(10);
    g.Frames(1);
    ASSERT_TRUE(start->IsRailReady());
    EXPECT_TRUE(start->objCreateAlarms->IsShown());
    EXPECT_FALSE(start->ProgressBar()->activeSelf());
    g.Advance(3);
    EXPECT_TRUE(g.rails()->GetRailItemList().empty());
    // Automation switched on while an item waits sends it at once, without a click.
    engine::Audio::ClearHistory();
    start->SetLayerAuto(true);
    EXPECT_EQ(g.rails()->GetRailItemList().size(), 1u);
    EXPECT_EQ(Played("ui_slot_click1") + Played("ui_slot_click2"), 0);
    EXPECT_FALSE(start->objCreateAlarms->IsShown());
    EXPECT_TRUE(start->objSlotAuto->activeSelf());
    EXPECT_EQ(game::QuestManager::Current()->Received(game::E_QUEST_TYPE::LAYER_AUTO_TARGET, 0), 1);
    // From then on one item leaves every cool time (each launch counts for the start floor).
    g.Advance(4.1);
    EXPECT_EQ(game::QuestManager::Current()->Received(game::E_QUEST_TYPE::LAYER_COMPLETE_TARGET, 0), 2);
}

TEST_F(StartEndFloors, ACollectionTakesThePoolUpToTheRewardAndTheNextItemStartsAFreshCoolTime) {
    Game g;
    auto& rec = g.record();
    ASSERT_EQ(g.end()->GetEndGoldReward(), 200);
    PoolAndWait(g, 30);
    ASSERT_TRUE(g.TapEnd());
    EXPECT_EQ(rec.gold, 30);
    EXPECT_EQ(rec.gold_end, 0);
    EXPECT_FALSE(g.end()->isCoolTime);
    EXPECT_FALSE(g.end()->isCoolTimeAni);
    EXPECT_FALSE(engine::Tweens::IsTweening("EndCoolTimer"));
    EXPECT_EQ(game::QuestManager::Current()->Received(game::E_QUEST_TYPE::LAYER_COMPLETE_TARGET, 99), 1);
    // A tap while idle does nothing.
    ASSERT_TRUE(g.TapEnd());
    EXPECT_EQ(rec.gold, 30);
    rec.AddEndGold(10);
    g.end()->CheckAnimation();
    EXPECT_TRUE(g.end()->isCoolTimeAni);
    EXPECT_FLOAT_EQ(g.end()->coolTimeTimer, 0);
    EXPECT_FLOAT_EQ(engine::Tweens::DurationOf("EndCoolTimer"), 1.0f);
}

TEST_F(StartEndFloors, AnAutomatedEndFloorEmptiesALargePoolPortionByPortion) {
    Game g;
    auto& rec = g.record();
    rec.SetLayerAutoManager(g.end()->GetLayerOrder(), true);
    rec.AddEndGold(450);
    g.end()->CheckAnimation();
    std::vector<engine::BigInteger> steps;
    engine::BigInteger last = rec.gold;
    for (int i = 0; i < 400 && rec.gold_end.Sign() > 0; ++i) {
        g.Frames(1);
        if (rec.gold != last) {
            steps.push_back(rec.gold - last);
            last = rec.gold;
        }
    }
    EXPECT_EQ(steps, (std::vector<engine::BigInteger>{200, 200, 50}));
    EXPECT_EQ(rec.gold, 450);
}

TEST_F(StartEndFloors, SwitchingTheEndFloorToAutomationCollectsAReadyPoolAtOnce) {
    Game g;
    PoolAndWait(g, 80);
    g.end()->SetLayerAuto(true);
    EXPECT_EQ(g.record().gold, 80);
    EXPECT_FALSE(g.end()->IsAlarmShown());
    EXPECT_EQ(game::QuestManager::Current()->Received(game::E_QUEST_TYPE::LAYER_AUTO_TARGET, 99), 1);
}

TEST_F(StartEndFloors, GuestsWalkAwayFromEachCollectionInTwelveLooksThenAgain) {
    Game g;
    auto& rec = g.record();
    rec.SetLayerAutoManager(g.end()->GetLayerOrder(), true);
    std::vector<std::string> skins;
    for (int i = 0; i < 13; ++i) {
        rec.AddEndGold(1);
        g.end()->CheckAnimation();
        g.end()->ResetCoolTime(10);
        ASSERT_GE(g.FramesUntil([&] { return rec.gold_end.Sign() == 0; }), 0);
        auto* guest = g.end()->guestWalking.back().get();
        skins.push_back(guest->skeleton()->skinName());
    }
    EXPECT_EQ(skins[0], "guest_1");
    EXPECT_EQ(skins[7], "guest_10");
    EXPECT_EQ(skins[10], "guest_1000");
    EXPECT_EQ(skins[11], "guest_9999");
    EXPECT_EQ(skins[12], "guest_1");
    // Walkers come back to the pool when their walk ends, and the pool is used first.
    g.Advance(3.6);
    EXPECT_TRUE(g.end()->guestWalking.empty());
    const size_t pooled = g.end()->guestPool.size();
    rec.AddEndGold(1);
    g.end()->CheckAnimation();
    ASSERT_GE(g.FramesUntil([&] { return rec.gold_end.Sign() == 0; }), 0);
    EXPECT_EQ(g.end()->guestPool.size(), pooled - 1);
}

TEST_F(StartEndFloors, AnEndFloorWithoutALevelRowCollectsNothingAndCountsNothing) {
    Game g;
    auto& rec = g.record();
    // A saved level past the table's last row.
    g.end()->SetLevel(5000, true);
    ASSERT_EQ(g.end()->LayerEndValueInfo(), nullptr);
    EXPECT_EQ(g.end()->GetEndGoldReward(), 0);
    PoolAndWait(g, 50);
    ASSERT_TRUE(g.TapEnd());
    EXPECT_EQ(rec.gold, 0);
    EXPECT_EQ(rec.gold_end, 50);
    EXPECT_TRUE(g.end()->guestWalking.empty());
    EXPECT_EQ(game::QuestManager::Current()->Received(game::E_QUEST_TYPE::LAYER_COMPLETE_TARGET, 99), 0);
    // Back on a level with a row, the waiting pool is collected by the next tap.
    g.end()->SetLevel(1, true);
    ASSERT_TRUE(g.TapEnd());
    EXPECT_EQ(rec.gold, 50);
}

TEST_F(StartEndFloors, TheBoosterDoublesTheStartGoldAndTheEndReward) {
    Game g;
    EXPECT_EQ(g.start()->GetStartGold(), 5);
    g.record().GetBuffData(0).SetBuffDataSecond(game::GameUtil::GetNowTimeSec() + 60);
    EXPECT_EQ(g.start()->GetStartGold(), 10);
    EXPECT_EQ(g.end()->GetEndGoldReward(), 400);
}

TEST_F(StartEndFloors, TheEndFollowsTheFirstClosedFloorOnTheOtherSide) {
    Game g;
    auto& rails = *g.rails();
    // No floor open: floor 1 (left, mirrored) shows closed and the end stands one row below it.
    EXPECT_TRUE(g.floor(1)->gameObject()->activeSelf());
    EXPECT_FALSE(g.floor(2)->gameObject()->activeSelf());
    engine::Vec3 end = rails.GetRailEnd()->transform()->localPosition();
    EXPECT_FLOAT_EQ(end.x, rails.rightRailX);
    EXPECT_NEAR(end.y, -2 - 3.33f, 1e-4);
    EXPECT_FALSE(rails.GetRailEnd()->isFlip);
    EXPECT_FALSE(g.end()->isFlip);
    const float shortMinY = g.scene()->FieldCameraControll()->minY;
    g.OpenFloors(3);
    end = rails.GetRailEnd()->transform()->localPosition();
    EXPECT_FLOAT_EQ(end.x, rails.rightRailX);
    EXPECT_NEAR(end.y, -2 - 3.33f * 3, 1e-4);
    EXPECT_EQ(rails.OpenRailCount(), 3);
    EXPECT_EQ(g.end()->GetLayerOrder(), 4);
    EXPECT_EQ(rails.GetRailEnd()->GetLayerOrder(), 4);
    // The camera's lower bound follows the end down by the floors opened.
    EXPECT_NEAR(g.scene()->FieldCameraControll()->minY, shortMinY - 3.33f * 2, 0.05f);
}
