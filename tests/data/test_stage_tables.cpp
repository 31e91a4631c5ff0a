/*
 * Parses inline JSON for stages, floor groups, item groups and floor kinds, then checks the
 * lookups, list cells and logged messages. The first two tests use local table objects. The last
 * works on tables reached through Tables(), because parsing floor kinds also writes a floor number
 * into cards loaded there beforehand. Out-of-range lookups are checked to return a neutral value
 * such as -1, an empty string or null.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Log.h"

using datatest::Asset;
using engine::BigInteger;

namespace {

class StageTables : public datatest::DataTest {};

TEST_F(StageTables, StageRowsListsAndLookups) {
    game::Table_Stage stages;
    engine::LogCapture log;
    stages.jsonParse(Asset("Stage", R"J([
        {"idx":"1","layer_item_group":"1","layer_obj_group":"1","layer_open_price_add":"2","profit_add":"3",
         "start_layer_gold":"5","quest_require_count":"4","bg_start":"s","bg_layer":"l","reward_type":"4",
         "reward_idx":"1001","reward_value":"1","special_pack_1":"7;9;-1;12","special_pack_2":"-1","auto_lv":"1;2;3;4"},
        {"idx":"2","layer_item_group":"1","layer_obj_group":"1","layer_open_price_add":"2","profit_add":"3",
         "start_layer_gold":"5","quest_require_count":"4","bg_start":"s","bg_layer":"l","reward_type":"4",
         "reward_idx":"1002","reward_value":"","special_pack_1":"7;oops","special_pack_2":"","auto_lv":"1;;3"},
        {"idx":"1","layer_item_group":"9","reward_value":"1","special_pack_1":"-1","special_pack_2":"-1","auto_lv":"1"}])J"));
    EXPECT_TRUE(log.Contains("repeated key 1 ignored"));
    // Three rows give two stages, since the refused repeat of idx 1 adds none.
    EXPECT_EQ(stages.GetMaxStage(), 2);
    const game::StageInfo* one = stages.GetInfo(1);
    ASSERT_NE(one, nullptr);
    // The repeated row carries group 9, so reading 1 shows that the first row was left untouched.
    EXPECT_EQ(one->GetLayerItemGroup(), 1);
    EXPECT_EQ(one->GetLayerOpenAdd(), 2);
    EXPECT_EQ(one->GetProfitAdd(), 3);
    EXPECT_EQ(one->GetStartGold(), 5);
    EXPECT_EQ(one->GetQuestRequireCnt(), 4);
    EXPECT_EQ(one->GetRewardData(), game::RewardData(game::E_REWARD::BOX, 1001, 1));
    // A -1 inside a longer list is an ordinary element and keeps its place.
    EXPECT_EQ(one->GetPackData(1), (std::vector<int>{7, 9, -1, 12}));
    // Pack numbers start at 1. An out-of-range number gives the same [-1] as a cell holding "-1".
    EXPECT_EQ(one->GetPackData(0), (std::vector<int>{-1}));
    EXPECT_EQ(one->GetPackData(2), (std::vector<int>{-1}));
    // Unlike the pack numbers, these positions start at 0: "1;2;3;4" gives 1 at 0 and 4 at 3, and
    // -1 outside that range.
    EXPECT_EQ(one->GetAutoLv(0), 1);
    EXPECT_EQ(one->GetAutoLv(3), 4);
    EXPECT_EQ(one->GetAutoLv(4), -1);
    EXPECT_EQ(one->GetAutoLv(-1), -1);

    // Malformed list cells read as no list (offers as [-1]); an empty amount is no reward.
    const game::StageInfo* two = stages.GetInfo(2);
    ASSERT_NE(two, nullptr);
    // One bad part discards the whole list, so the valid 7 in "7;oops" is lost too.
    EXPECT_EQ(two->GetPackData(1), (std::vector<int>{-1}));
    EXPECT_EQ(two->GetPackData(2), (std::vector<int>{-1}));
    // A blank between separators counts as malformed. The result is an empty list here, not the
    // [-1] used for offers.
    EXPECT_TRUE(two->GetAutoLvList().empty());
    EXPECT_EQ(two->GetRewardData().GetRewardValue(), BigInteger(0));
    EXPECT_TRUE(log.Contains("malformed list \"7;oops\""));
    EXPECT_TRUE(log.Contains("malformed list \"1;;3\""));
    EXPECT_EQ(stages.GetInfo(3), nullptr);
}

TEST_F(StageTables, FloorGroupsSkipEmptySlotsAndItemGroupsGiveEightSprites) {
    game::Table_Stage_LayerGroup groups;
    groups.jsonParse(Asset("Stage_LayerGroup", R"J([
        {"group":"1","obj_1_idx":"101","obj_2_idx":"-1","obj_3_idx":"103","obj_4_idx":"","obj_5_idx":"-1",
         "obj_6_idx":"-1","obj_7_idx":"-1"}])J"));
    const auto* group = groups.GetInfo(1);
    ASSERT_NE(group, nullptr);
    // Both "-1" and blank slots are dropped and the rest close up, so 103 from obj_3_idx lands at
    // position 1. A position in this list is not the slot number.
    EXPECT_EQ(group->GetLayerIdxList(), (std::vector<int>{101, 103}));
    EXPECT_EQ(group->GetLayerCount(), 2);
    EXPECT_EQ(group->GetLayerIdx(1), 103);
    EXPECT_EQ(group->GetLayerIdx(2), -1);

    game::Table_Stage_ItemGroup items;
    items.jsonParse(
        Asset("Stage_ItemGroup", R"J([{"idx":"3","str_name":"str_item_3","sprite_0":"a","sprite_2":"c"}])J"));
    const auto* item = items.GetInfo(3);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetSpriteName(0), "a");
    // Sprites keep their slot numbers instead: the absent sprite_1 reads as an empty string and
    // "c" stays at 2.
    EXPECT_EQ(item->GetSpriteName(1), "");
    EXPECT_EQ(item->GetSpriteName(2), "c");
    EXPECT_EQ(item->GetSpriteName(8), "");
    game::TableText::SetSource([](const std::string& key) { return "<" + key + ">"; });
    EXPECT_EQ(item->GetName(), "<str_item_3>");
}

TEST_F(StageTables, FloorKindsTellTheirCardsWhichFloorTheyStaff) {
    // Cards are parsed first because the floor parse below sets the floor number on cards that
    // already exist.
    auto& cards = Tables()._dataCard;
    cards.jsonParse(Asset("Card", R"J([
        {"idx":"101","type":"1","grade":"1","str_name":"a","ratio":"60","price_gem_value":"1","price_cookie_value":"1","ability":"0"},
        {"idx":"102","type":"1","grade":"2","str_name":"b","ratio":"30","price_gem_value":"1","price_cookie_value":"1","ability":"0"},
        {"idx":"555","type":"1","grade":"1","str_name":"c","ratio":"30","price_gem_value":"1","price_cookie_value":"1","ability":"0"}])J"));
    auto& floors = Tables()._dataLayerObject;
    engine::LogCapture log;
    floors.jsonParse(Asset("LayerObject", R"J([
        {"idx":"1","str_name":"n1","icon_bg_color":"x","icon_stroke_color":"y","ani_working":"worker_chop","ani_skin":"s",
         "card_1":"101","card_2":"102","card_3":"-1"},
        {"idx":"2","str_name":"n2","icon_bg_color":"","icon_stroke_color":"y","card_1":"555","card_2":"102","card_3":"777"},
        {"idx":"1","str_name":"again","icon_bg_color":"x","icon_stroke_color":"y","card_1":"555","card_2":"-1","card_3":"-1"}])J"));
    // The blank colour is in the second row, so the logged order counts from 0. That row is still
    // loaded, as the lookups of floor 2 show.
    EXPECT_TRUE(log.Contains("Table : LayerObject , key : icon_bg_color , Order : 1"));
    EXPECT_TRUE(log.Contains("repeated key 1 ignored"));
    const auto* one = floors.GetInfo(1);
    ASSERT_NE(one, nullptr);
    // The -1 stays in this list, so each card keeps its position, unlike the closed-up floor
    // groups.
    EXPECT_EQ(one->GetCardIdxList(), (std::vector<int>{101, 102, -1}));
    // Card positions start at 1: 1 gives 101 and 3 gives the stored -1, while 0 and 4 are out of
    // range and also give -1.
    EXPECT_EQ(one->GetCardIdx(1), 101);
    EXPECT_EQ(one->GetCardIdx(3), -1);
    EXPECT_EQ(one->GetCardIdx(0), -1);
    EXPECT_EQ(one->GetCardIdx(4), -1);
    EXPECT_EQ(one->GetAni_Slot(), "worker_chop");
    EXPECT_EQ(one->GetIconPath(), "LayerIconBg_1");
    // The second row has no ani_working cell, which reads as an empty string.
    EXPECT_EQ(floors.GetInfo(2)->GetAni_Slot(), "");
    EXPECT_EQ(cards.GetInfo(101)->GetLayerIdx(), 1);
    EXPECT_EQ(cards.GetInfo(102)->GetLayerIdx(), 2);  // listed twice: the later floor kind
    // Linking the repeated row, which comes last and lists 555, would have changed this to 1.
    EXPECT_EQ(cards.GetInfo(555)->GetLayerIdx(), 2);  // the refused repeat of kind 1 links nothing
}

}  // namespace
