// The line's routing on the fixture line: exact ride frames and amounts, the railLevel rule,
// the re-route when a floor opens, the pool of items.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/world/RailItem.h"
#include "world/WorldTestSupport.h"

using namespace world_test;
using State = game::RailItem::E_RAILITEM_STATE;

namespace {

class RailRouting : public ::testing::Test {
protected:
    RailRouting() { WriteFixtureLine(assets); }
    Assets assets;
};

// The fixture line cut to its first floor, at the exact speed.
class ExactRide : public ::testing::Test {
protected:
    ExactRide() {
        WriteFixtureLine(assets, kExactSpeed);
        assets.PatchRow("Stage_LayerGroup", "group", "91", [](engine::Json& row) {
            row["obj_1_idx"] = "1";
            for (const char* k :
                 {"obj_2_idx", "obj_3_idx", "obj_4_idx", "obj_5_idx", "obj_6_idx", "obj_7_idx"})
                row[k] = "-1";
        });
        assets.PatchRow("Stage", "idx", "1", [](engine::Json& row) { row["layer_obj_group"] = "91"; });
    }
    Assets assets;
};

game::RailItem* OnlyItem(Game& g) {
    auto items = g.rails()->GetRailItemList();
    return items.size() == 1 ? items.front() : nullptr;
}

}  // namespace

TEST_F(ExactRide, OneItemFromTheStartFloorToTheStageGold) {
    Game g;
    g.OpenFloors(1);
    auto& rec = g.record();
    rec.SetLayerAutoManager(1, true);
    g.LaunchNow();
    const int launched = engine::Time::frameCount();
    game::RailItem* item = OnlyItem(g);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetGold(), 5);
    EXPECT_EQ(item->GetState(), State::RAIL_END);
    EXPECT_EQ(item->railOrder, -1);

    using namespace ride;
    // Every floor open: past the last one the item goes straight down to the goal.
    const int perOpenFloor = kToStation0 + kSlot + kWork + kSlot + 3 * kStation + kToExit;
    const int expected = kStartRail + kFirstDrop + perOpenFloor + kDrop + kToGoal;
    const int frames = g.FramesUntil([&] { return rec.gold_end.Sign() > 0; });
    ASSERT_GE(frames, 0);
    EXPECT_EQ(engine::Time::frameCount() - launched, expected);
    // 5 at the start, 10 x 3 x 2 from the floor.
    EXPECT_EQ(rec.gold_end, 65);
    EXPECT_TRUE(g.rails()->GetRailItemList().empty());
    ASSERT_EQ(g.rails()->GetRailItemPool().size(), 1u);
    EXPECT_FALSE(g.rails()->GetRailItemPool().front()->gameObject()->activeSelf());

    // The end floor cools 1 s, then waits for its tap; the collection takes the whole pool.
    EXPECT_EQ(g.FramesUntil([&] { return g.end()->IsAlarmShown(); }), ride::kWork);
    EXPECT_EQ(rec.gold, 0);
    ASSERT_TRUE(g.TapEnd());
    EXPECT_EQ(rec.gold, 65);
    EXPECT_EQ(rec.gold_end, 0);
    EXPECT_FALSE(g.end()->IsAlarmShown());
}

TEST_F(RailRouting, AFloorWhoseSlotsAreBusyIsPassedAndNoLaterFloorTakesTheItem) {
    Game g;
    g.OpenFloors(2);
    auto& rec = g.record();
    auto* first = g.floor(1);
    auto* second = g.floor(2);
    g.LaunchNow();
    // The first item waits, finished, in floor 1's only slot.
    ASSERT_GE(g.FramesUntil([&] { return first->IsRailSlotReady(); }), 0);
    game::RailItem* waiting = g.rails()->GetRailItemList().front();

    g.LaunchNow();
    game::RailItem* passing = g.rails()->GetRailItemList().back();
    ASSERT_NE(passing, waiting);
    ASSERT_GE(g.FramesUntil([&] { return rec.gold_end.Sign() > 0; }), 0);
    // Floor 2 was free, yet the item skipped it: it reached the goal with the start gold only.
    EXPECT_EQ(rec.gold_end, 5);
    EXPECT_FALSE(second->IsRailSlotReady());
    EXPECT_FALSE(second->isSlotAni[0]);
    EXPECT_EQ(passing->spItem->sprite.name, "item_01_0");

    // The waiting one goes on through both floors once its worker is tapped.
    ASSERT_TRUE(g.TapWorker(1, 0));
    EXPECT_EQ(waiting->GetGold(), 65);
    EXPECT_EQ(waiting->spItem->sprite.name, "item_01_1");
    ASSERT_GE(g.FramesUntil([&] { return second->IsRailSlotReady(); }), 0);
    ASSERT_TRUE(g.TapWorker(2, 0));
    ASSERT_GE(g.FramesUntil([&] { return rec.gold_end == 5 + 125; }), 0);
    EXPECT_EQ(waiting->GetLevel(), 0) << "back in the pool, cleared";
}

TEST_F(RailRouting, AnItemTakesTheFirstOpenSlotNotReserved) {
    Game g;
    g.OpenFloors(1);
    g.record().SetLayerSlotOpenCount(1, 2);
    g.Rebuild();
    auto* floor = g.floor(1);
    ASSERT_EQ(floor->GetOpenSlotCount(), 2);
    // Slot 0 is taken by an item walking back out.
    floor->SetRailSlotCheck(0, true);
    g.LaunchNow();
    ASSERT_GE(g.FramesUntil([&] { return floor->isSlotAni[1]; }), 0);
    EXPECT_FALSE(floor->isSlotAni[0]);
    EXPECT_EQ(g.rails()->GetRailItemList().front()->slotOrder, 1);
}

TEST_F(RailRouting, OpeningAFloorReroutesItemsBoundForTheGoalAlongTheNewlyShownRail) {
    Game g;
    g.OpenFloors(1);
    auto& rec = g.record();
    rec.SetLayerAutoManager(1, true);
    ASSERT_FALSE(g.floor(3)->gameObject()->activeSelf());
    g.LaunchNow();
    game::RailItem* item = g.rails()->GetRailItemList().front();
    // Processed by floor 1, ridden over the closed floor 2, now on the end rail.
    ASSERT_GE(g.FramesUntil([&] { return item->GetState() == State::RAIL_FINAL; }), 0);
    EXPECT_EQ(item->railOrder, 2);
    const float oldEndY = g.rails()->GetRailEnd()->transform()->position().y;

    g.rails()->OpenRail();
    EXPECT_EQ(rec.layerOpenCount, 2);
    EXPECT_TRUE(g.floor(2)->IsOpenRail());
    EXPECT_TRUE(g.floor(3)->gameObject()->activeSelf());
    // The end moved one row down; the item follows floor 3's rail to its exit first.
    EXPECT_NEAR(g.rails()->GetRailEnd()->transform()->position().y, oldEndY - 3.33f, 1e-4);
    EXPECT_EQ(item->GetState(), State::RAIL_END);
    engine::Vec3 exit = g.floor(3)->pos_End->position();
    ASSERT_GE(g.FramesUntil([&] { return item->GetState() != State::RAIL_END; }), 0);
    EXPECT_NEAR(item->transform()->position().x, exit.x, 1e-4);
    EXPECT_NEAR(item->transform()->position().y, exit.y, 1e-4);
    // The floor opened behind it did not process it.
    ASSERT_GE(g.FramesUntil([&] { return rec.gold_end.Sign() > 0; }), 0);
    EXPECT_EQ(rec.gold_end, 65);
    EXPECT_FALSE(g.floor(2)->isSlotAni[0]);
}

TEST_F(RailRouting, OpeningTheLastFloorLeavesItemsOnTheirWay) {
    Game g;
    g.OpenFloors(2);
    g.record().SetLayerAutoManager(1, true);
    g.record().SetLayerAutoManager(2, true);
    g.LaunchNow();
    game::RailItem* item = g.rails()->GetRailItemList().front();
    ASSERT_GE(g.FramesUntil([&] { return item->GetState() == State::RAIL_FINAL; }), 0);
    // Past the last floor the order skips to N + 1.
    EXPECT_EQ(item->railOrder, 4);
    const engine::Vec3 endAt = g.rails()->GetRailEnd()->transform()->position();
    g.rails()->OpenRail();
    EXPECT_EQ(item->GetState(), State::RAIL_FINAL);
    EXPECT_EQ(g.rails()->GetRailEnd()->transform()->position(), endAt);
    ASSERT_GE(g.FramesUntil([&] { return g.record().gold_end.Sign() > 0; }), 0);
    EXPECT_EQ(g.record().gold_end, 125);
}

TEST_F(RailRouting, ItemsAreMadeOnlyWhenThePoolIsEmptyAndReusedFirstInFirstOut) {
    Game g;
    auto& rails = *g.rails();
    g.LaunchNow();
    game::RailItem* a = rails.GetRailItemList().front();
    // The tutorial's way to finish a cool time at once.
    g.start()->ResetCoolTime(10);
    g.Frames(1);
    ASSERT_TRUE(g.start()->IsRailReady());
    g.start()->SetRailItem();
    ASSERT_EQ(rails.GetRailItemList().size(), 2u);
    game::RailItem* b = rails.GetRailItemList().back();
    EXPECT_NE(a, b);
    ASSERT_GE(g.FramesUntil([&] { return rails.GetRailItemList().empty(); }), 0);
    ASSERT_EQ(rails.GetRailItemPool().size(), 2u);
    EXPECT_EQ(rails.GetRailItemPool()[0], a);
    EXPECT_EQ(rails.GetRailItemPool()[1], b);
    g.LaunchNow();
    EXPECT_EQ(rails.GetRailItemList().front(), a);
    EXPECT_EQ(rails.GetRailItemPool().size(), 1u);
}

TEST_F(RailRouting, DrawOrderFollowsHeightOnceASecondAndIs49InASlot) {
    Game g;
    g.OpenFloors(1);
    g.LaunchNow();
    game::RailItem* item = g.rails()->GetRailItemList().front();
    ASSERT_GE(g.FramesUntil([&] { return item->GetState() == State::SLOT_IN; }), 0);
    g.Advance(1.1);
    EXPECT_EQ(item->spItem->sortingOrder, 49);
    g.TapWorker(1, 0);
    ASSERT_GE(g.FramesUntil([&] { return item->GetState() == State::RAIL_END; }), 0);
    // Held where it is (as the tutorial holds it), so the next pass reads a known height.
    item->WaitRailMove(true);
    g.Advance(1.1);
    const float y = item->transform()->position().y;
    EXPECT_EQ(item->spItem->sortingOrder, static_cast<int>(-50 * y) + 50);
    item->WaitRailMove(false);
    ASSERT_GE(g.FramesUntil([&] { return g.record().gold_end.Sign() > 0; }), 0);
}
