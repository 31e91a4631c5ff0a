/*
 * Checks the per-level tables of the floors: milestone groups, the cost of a range of levels, how
 * many levels some gold buys, and the per-floor factors and automation levels. Most tests parse a
 * generated ten-level table with a flat price, so that the expected sums can be worked out by
 * hand. The middle-floor prices also depend on the current game type and on the factor table held
 * by the shared TableManager, so both are set before those queries.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Log.h"

using datatest::Asset;
using engine::BigInteger;

namespace {

// Supplies the generated level rows; the tables themselves are made or filled in each test.
class LevelTables : public datatest::DataTest {
protected:
    // Levels 1 to 10, price 10 each, rewards at levels 5 and 10.
    static std::string TenLevels(const char* cellOfLevel7 = "0") {
        // The reward cell of level 7 is an argument, so a test can try an odd cell in a table that
        // is otherwise the same.
        std::string rows = "[";
        for (int level = 1; level <= 10; ++level) {
            // A level is a milestone when its reward amount is above 0, so by default only 5 and
            // 10 are.
            std::string reward = level == 5 || level == 10 ? "3" : level == 7 ? cellOfLevel7 : "0";
            // The profit is twice the level, so reading a wrong row shows up in the value. The
            // std::string around the first literal is needed because two character pointers cannot
            // be added.
            rows += (level > 1 ? "," : "") + std::string("{\"level\":\"") + std::to_string(level) +
                    "\",\"reward_type\":\"0\",\"reward_idx\":\"3\",\"reward_value\":\"" + reward +
                    "\",\"price\":\"10\",\"profit\":\"" + std::to_string(level * 2) + "\",\"speed\":\"1.5\"}";
        }
        return rows + "]";
    }
};

TEST_F(LevelTables, MilestoneGroupsOfTheFixture) {
    game::Table_LayerEndValue table;
    table.jsonParse(Asset("LayerEndLevelValue", TenLevels()));
    ASSERT_EQ(table.levelGroup, (std::vector<int>{5, 10}));
    EXPECT_EQ(table.GetMaxLevel(), 10);
    struct Case {
        int level, group, start, end;
    };
    // The group is the number of milestones at or below the level: 4 gives 0, 5 gives 1, 10 gives
    // 2. The start is the last milestone reached, or 1 before the first, and the end is the next
    // one. From level 10 on both are 10, even for level 11, which has no row.
    for (const Case& c : {Case{1, 0, 1, 5}, Case{4, 0, 1, 5}, Case{5, 1, 5, 10}, Case{9, 1, 5, 10},
                          Case{10, 2, 10, 10}, Case{11, 2, 10, 10}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(table.GetLevelGroupIdx(c.level), c.group);
        EXPECT_EQ(table.GetLevelGroupStartCount(c.level), c.start);
        EXPECT_EQ(table.GetLevelGroupMaxCount(c.level), c.end);
    }
    EXPECT_EQ(table.GetInfo(4)->GetProfit(), BigInteger(8));
    EXPECT_FLOAT_EQ(table.GetInfo(4)->GetSpeed(), 1.5f);
    EXPECT_EQ(table.GetInfo(11), nullptr);
}

TEST_F(LevelTables, PricesAndAffordableLevelsOfTheFixture) {
    game::Table_LayerStartValue table;
    table.jsonParse(Asset("LayerStartLevelValue", TenLevels()));
    EXPECT_EQ(table.GetInfo(3)->GetProfit(), BigInteger(0));  // the start floor reads no profit
    // A target of 0 asks for the price of a single level.
    EXPECT_EQ(table.GetLevelUpPrice(3, 0), BigInteger(10));
    // Going from 3 to 6 gains three levels at 10 each.
    EXPECT_EQ(table.GetLevelUpPrice(3, 6), BigInteger(30));
    EXPECT_EQ(table.GetLevelUpPrice(6, 6), BigInteger(0));
    // A target at or below the current level costs nothing; only the special target 0 is priced.
    EXPECT_EQ(table.GetLevelUpPrice(7, 3), BigInteger(0));
    EXPECT_EQ(table.GetLevelUpGoldCount(1000, 1), 4);  // ends on the milestone 5
    EXPECT_EQ(table.GetLevelUpGoldCount(1000, 5), 5);  // passes its own milestone, ends on the last row
    // 25 gold pays for two levels, and a third would need 30. The milestone 5 is also two levels
    // away.
    EXPECT_EQ(table.GetLevelUpGoldCount(25, 3), 2);
    EXPECT_EQ(table.GetLevelUpGoldCount(9, 1), 0);
    EXPECT_EQ(table.GetLevelUpGoldCount(1000, 10), 0);  // the last row cannot be levelled up from
    // A range that leaves the table is refused, not priced.
    engine::LogCapture log;
    // -1 marks a refusal, which keeps it apart from a true price of 0. The log names level 11, the
    // first one without a row.
    EXPECT_EQ(table.GetLevelUpPrice(9, 12), BigInteger(-1));
    EXPECT_FALSE(log.Contains("no row for level 10"));
    EXPECT_TRUE(log.Contains("no row for level 11"));
}

TEST_F(LevelTables, AnEmptyRewardCellIsNoMilestone) {
    game::Table_LayerValue table;
    engine::LogCapture log;
    // The empty cell counts as an amount of 0 and is accepted without a log line.
    table.jsonParse(Asset("LayerLevelValue", TenLevels("")));
    EXPECT_EQ(table.levelGroup, (std::vector<int>{5, 10}));
    EXPECT_EQ(table.GetInfo(7)->GetReward_Value(), BigInteger(0));
    EXPECT_FALSE(table.GetInfo(7)->IsMilestone());
    // This must be checked before the next table is parsed, because the same capture then receives
    // the complaint about the negative amount.
    EXPECT_TRUE(log.Lines().empty());
    game::Table_LayerValue negative;
    // A negative amount makes no milestone either, but unlike the empty cell it is logged.
    negative.jsonParse(Asset("LayerLevelValue", TenLevels("-4")));
    EXPECT_EQ(negative.levelGroup, (std::vector<int>{5, 10}));
    EXPECT_TRUE(log.Contains("negative reward amount"));
}

TEST_F(LevelTables, EmptyMilestoneListAndRepeatedLevels) {
    game::Table_LayerEndValue table;
    engine::LogCapture log;
    table.jsonParse(Asset("LayerEndLevelValue", R"J([
        {"level":"1","reward_type":"0","reward_idx":"2","reward_value":"0","price":"5","profit":"1","speed":"2"},
        {"level":"2","reward_type":"0","reward_idx":"2","reward_value":"0","price":"6","profit":"2","speed":"2"},
        {"level":"2","reward_type":"0","reward_idx":"2","reward_value":"9","price":"99","profit":"2","speed":"2"}])J"));
    // Had the second row for level 2 been kept, its reward of 9 would have made a milestone and
    // the price would be 99.
    EXPECT_TRUE(log.Contains("repeated level 2 ignored"));
    EXPECT_EQ(table.GetMaxLevel(), 2);
    EXPECT_TRUE(table.levelGroup.empty());
    EXPECT_EQ(table.GetInfo(2)->GetPrice(), BigInteger(6));
    EXPECT_EQ(table.GetLevelGroupStartCount(1), 1);
    // Without milestones the end is 0 while the start is 1, so the end can lie below the start.
    EXPECT_EQ(table.GetLevelGroupMaxCount(1), 0);
}

TEST_F(LevelTables, MiddleFloorPricesScaleByThePositionOfTheGameTypePlayed) {
    // The floor table finds these factors by the current game type and the floor order passed to
    // the query. With no game type source set, the rows of type 0 apply.
    Tables()._dataLayerValueAdd.jsonParse(Asset("LayerValueAdd", R"J([
        {"game_type":"0","layer_order":"1","lv_price_add":"1","lv_profit_add":"1","layer_open_price":"0","balance_type":"0",
         "slot_1":"100","slot_2":"1000","slot_3":"0","slot_add":"2","auto_lv":"-"},
        {"game_type":"0","layer_order":"2","lv_price_add":"3","lv_profit_add":"3","layer_open_price":"100","balance_type":"0",
         "slot_1":"100","slot_2":"1000","slot_3":"0","slot_add":"1","auto_lv":"-"},
        {"game_type":"4","layer_order":"1","lv_price_add":"5","lv_profit_add":"1","layer_open_price":"0","balance_type":"3",
         "slot_1":"1","slot_2":"1","slot_3":"1","slot_add":"1","auto_lv":"(50:1);(100:2);(200:4)"}])J"));
    auto& floors = Tables()._dataLayerValue;
    floors.jsonParse(Asset("LayerLevelValue", TenLevels()));
    // Three levels at 10, times the factor 3 of floor 2, make 90.
    EXPECT_EQ(floors.GetLevelUpPrice(2, 3, 6), BigInteger(90));
    // Each level costs 30, so 95 gold buys three, one short of the milestone.
    EXPECT_EQ(floors.GetLevelUpGoldCount(2, BigInteger(95), 1), 3);
    SetGameType(4);
    // Two levels at 10, times the factor 5 that game type 4 gives to floor 1.
    EXPECT_EQ(floors.GetLevelUpPrice(1, 1, 3), BigInteger(100));
    // No row for this floor in this game type: refused and logged once, whatever the gold.
    engine::LogCapture log;
    EXPECT_EQ(floors.GetLevelUpPrice(2, 1, 0), BigInteger(-1));
    EXPECT_EQ(floors.GetLevelUpGoldCount(2, BigInteger(1000000), 1), 0);
    EXPECT_EQ(log.Count("no row for game type 4 and floor order 2"), 1);

    const auto* add = Tables()._dataLayerValueAdd.GetInfo(0, 1);
    ASSERT_NE(add, nullptr);
    // The slot price is multiplied by slot_add: 100 times 2.
    EXPECT_EQ(add->GetSlotOpenPrice(0), BigInteger(200));
    EXPECT_EQ(add->GetSlotOpenPrice(1), BigInteger(2000));
    EXPECT_EQ(add->GetSlotOpenPrice(2), BigInteger(0));
    // There are three slots, 0 to 2. Outside them the result is -1, since 0 is the valid price of
    // slot 2.
    EXPECT_EQ(add->GetSlotOpenPrice(3), BigInteger(-1));
    EXPECT_EQ(add->GetSlotOpenPrice(-1), BigInteger(-1));
    EXPECT_EQ(Tables()._dataLayerValueAdd.GetInfo(7, 1), nullptr);
    EXPECT_EQ(Tables()._dataLayerValueAdd.GetInfo(0, 9), nullptr);
}

TEST_F(LevelTables, AutomationLevelOfAFloorLevel) {
    game::Table_LayerValueAdd table;
    table.jsonParse(Asset("LayerValueAdd", R"J([
        {"game_type":"1","layer_order":"1","auto_lv":"(50:1);(100:2);(200:4)"},
        {"game_type":"1","layer_order":"2","auto_lv":"-"},
        {"game_type":"1","layer_order":"3","auto_lv":"(50:x)"}])J"));
    const auto* pairs = table.GetInfo(1, 1);
    ASSERT_NE(pairs, nullptr);
    // The first pair whose level is not below the floor level decides: 50 still needs 1, 51
    // already needs 2. Past the last pair its value 4 stays in force.
    for (auto [level, need] : {std::pair{30, 1}, {50, 1}, {51, 2}, {150, 4}, {200, 4}, {201, 4}, {9999, 4}})
        EXPECT_EQ(pairs->GetAutoLevel(level), need) << level;
    EXPECT_EQ(table.GetInfo(1, 2)->GetAutoLevel(1), 0);
    EXPECT_EQ(table.GetInfo(1, 3)->GetAutoLevel(1), 0);  // a malformed cell has no thresholds
}

TEST_F(LevelTables, BalanceTypesOncePerGameTypeInRowOrder) {
    game::Table_LayerValueAdd table;
    engine::LogCapture log;
    table.jsonParse(Asset("LayerValueAdd", R"J([
        {"game_type":"1","layer_order":"1","balance_type":"3","auto_lv":"-"},
        {"game_type":"2","layer_order":"1","balance_type":"0","auto_lv":"-"},
        {"game_type":"1","layer_order":"2","balance_type":"3","auto_lv":"-"},
        {"game_type":"1","layer_order":"3","balance_type":"5","auto_lv":"-"},
        {"game_type":"2","layer_order":"2","balance_type":"0","auto_lv":"-"},
        {"game_type":"1","layer_order":"3","balance_type":"9","auto_lv":"-"}])J"));
    // Type 3 appears in two rows but is listed once. The 9 is missing because its row repeats
    // floor order 3 and is dropped.
    EXPECT_EQ(table.GetBalanceTypeList(1), (std::vector<int>{3, 5}));
    // 0 is a balance type like the others, not a mark for an empty cell.
    EXPECT_EQ(table.GetBalanceTypeList(2), (std::vector<int>{0}));
    EXPECT_TRUE(table.GetBalanceTypeList(3).empty());
    EXPECT_TRUE(log.Contains("repeated floor order 3 of game type 1 ignored"));
    EXPECT_EQ(table.GetInfo(1, 3)->GetBalanceType(), 5);
}

}  // namespace
