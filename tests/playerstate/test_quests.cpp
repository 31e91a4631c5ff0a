/*
 * Checks how the quest slots of a player record are built from the quest tables, gain progress and
 * are saved. Two helpers turn pairs of kind and target into table JSON, and InitStageQuestData
 * makes one slot per row, in row order. Slots are addressed by that order, and a rebuild compares
 * the row at a position with the slot already there. The main and event records keep their slots
 * under separate store keys.
 */
#include "PlayerStateTestSupport.h"

using namespace playertest;
using game::E_QUEST_TYPE;

namespace {

// keyColumn names the column that selects a list, "stage" or "game_type" here. Numbers are written
// as texts, and the value and reward are the same in all rows because no test here looks at them.
std::string QuestRow(const char* keyColumn, int key, int kind, int target) {
    return std::string("{\"") + keyColumn + "\":\"" + std::to_string(key) + "\",\"quest_num\":\"" +
           std::to_string(kind) + "\",\"target\":\"" + std::to_string(target) +
           "\",\"value\":\"10\",\"reward_type\":\"0\",\"reward_idx\":\"2\",\"reward_value\":\"50\"}";
}

std::string Rows(const char* keyColumn, int key, const std::vector<std::pair<int, int>>& quests) {
    std::string json = "[";
    // The text is just "[" before the first row, so a size of 1 means no comma is due. An empty
    // list becomes "[]".
    for (const auto& [kind, target] : quests)
        json += std::string(json.size() > 1 ? "," : "") + QuestRow(keyColumn, key, kind, target);
    return json + "]";
}

class Quests : public PlayerStateTest {
protected:
    static game::UserQuestData& Slots() { return Main().QuestData(); }
    static void StageQuests(const std::vector<std::pair<int, int>>& quests) {
        // A new table object is assigned first, so rows from an earlier call in the same test
        // cannot linger.
        Tables()._dataStageQuest = game::Table_Stage_Quest();
        Tables()._dataStageQuest.jsonParse(Asset("Stage_Quest", Rows("stage", 1, quests)));
    }
};

TEST_F(Quests, ARebuildKeepsEveryClaimButProgressOnlyWhereKindAndTargetAreUnchanged) {
    StageQuests({{11, -1}, {15, 1}, {26, -1}, {16, 2}});
    Slots().InitStageQuestData(0, 1);
    for (int order = 0; order < 4; ++order) {
        // Distinct values, 100 to 103, would reveal progress that ended up in the wrong slot.
        Slots().SetQuestValue(order, 100 + order, true);
        Slots().SetQuestClear(order);
    }

    Slots().InitStageQuestData(0, 1);  // the same list again: everything kept
    for (int order = 0; order < 4; ++order) {
        EXPECT_EQ(Slots().GetQuestValue(order), BigInteger(100 + order));
        EXPECT_TRUE(Slots().IsQuestClear(order));
    }

    // A new version of the list: row 1 counts another floor, row 2 another kind. Their claims
    // stay, so the cleared count cannot drop and no slot pays twice.
    StageQuests({{11, -1}, {15, 2}, {12, -1}, {16, 2}, {11, -1}});
    Slots().InitStageQuestData(0, 1);
    ASSERT_EQ(Slots().questData.size(), 5u);
    // Rows 0 and 3 are unchanged and keep 100 and 103. Row 1 went from target 1 to 2 and row 2
    // from kind 26 to 12, so both restart at 0. Row 4 repeats the kind and target of row 0 but is
    // a new position, so it takes over neither value nor claim.
    const std::vector<int> values = {100, 0, 0, 103, 0};
    const std::vector<bool> clears = {true, true, true, true, false};
    for (int order = 0; order < 5; ++order) {
        EXPECT_EQ(Slots().GetQuestValue(order), BigInteger(values[order])) << order;
        EXPECT_EQ(Slots().IsQuestClear(order), clears[order]) << order;
    }
    EXPECT_EQ(Slots().GetQuestTotalClearCount(), 4);
    EXPECT_EQ(Inner("Save_QuestData", "questData")[1],
              engine::Json::parse(R"({"idx":15,"clear":true,"value":"0","target":2})"));
}

TEST_F(Quests, SlotsSavedWithoutTheirTargetMatchByKind) {
    StageQuests({{11, -1}, {15, 1}});
    // The slot list is JSON text inside a JSON member, hence the escaped quotes. The values are
    // plain numbers here, which a load must accept as well as the texts a save writes.
    engine::SettingsStore::SetString(
        "Save_QuestData",
        R"({"questData":"[{\"idx\":11,\"clear\":true,\"value\":7},{\"idx\":15,\"clear\":true,\"value\":3}]"})");
    Slots().Load_QuestData();
    Slots().InitStageQuestData(0, 1);
    EXPECT_EQ(Slots().GetQuestValue(0), BigInteger(7));
    // The table has target 1 and the saved slot has none; a missing target does not count as a
    // change, so the 3 survives.
    EXPECT_EQ(Slots().GetQuestValue(1), BigInteger(3));
    EXPECT_TRUE(Slots().IsQuestClear(1));
}

TEST_F(Quests, FloorKindsAreRecomputedFromTheStageRecord) {
    StageQuests(
        {{1, -1}, {2, 99}, {2, 1}, {3, -1}, {4, 1}, {5, -1}, {6, 2}, {7, -1}, {8, 0}, {34, 2}, {34, 3}});
    auto& r = Main();
    // The stage record must be filled before the slots are built, since the build takes these
    // values from it.
    r.layerLevel = {{0, 3}, {1, 5}, {4, 8}};
    r.layerJumpUpCount = {{1, 2}, {2, 1}};
    r.layerSlotOpenCount = {{1, 1}, {2, 3}};
    r.layerAutoManager = {{0, true}, {1, true}, {2, false}};
    r.layerOpenCount = 2;
    hooks->endRailLayerOrder = 4;  // three middle floors: target 99 is order 4
    Slots().InitStageQuestData(0, 1);
    // Kind 1 adds up the levels, 3 + 5 + 8 = 16. Kind 2 reads one floor: 8 for target 99, which
    // stands for order 4, and 5 for floor 1. Kind 3 adds 2 + 1 = 3, and kind 4 reads the 2 of
    // floor 1. With two floors open, kind 34 gives 1 for target 2 and 0 for target 3.
    const std::vector<int> expected = {16, 8, 5, 3, 2, 2, 2, 2, 1, 1, 0};
    for (size_t p = 0; p < expected.size(); ++p)
        EXPECT_EQ(Slots().GetQuestValue(static_cast<int>(p)), BigInteger(expected[p])) << "slot " << p;
}

TEST_F(Quests, EventQuestsComeFromTheEventList) {
    Tables()._dataEventQuest.jsonParse(Asset("Event_Quest", Rows("game_type", 3, {{11, -1}, {29, -1}})));
    auto& slots = EventRecord().QuestData();
    PlayEvent(3);
    slots.InitStageQuestData(3, 1);
    ASSERT_EQ(slots.questData.size(), 2u);
    // This overload finds the slot by kind, here slot 1. The next call passes a slot order instead
    // and gives slot 0 an amount too large for 64 bits, which is why values are saved as text.
    slots.AddQuestValue(E_QUEST_TYPE::REWARD_BOX_OPEN, 2);
    slots.AddQuestValue(0, *BigInteger::Parse("100000000000000000000000"));
    EXPECT_EQ(slots.GetQuestValue(1), BigInteger(2));
    EXPECT_EQ(Inner("Save_EventQuestData", "questData")[0]["value"], "100000000000000000000000");
    EXPECT_FALSE(engine::SettingsStore::HasKey("Save_QuestData"));

    EXPECT_EQ(slots.GetQuestValue(9), BigInteger(0));  // out of range
    EXPECT_FALSE(slots.IsQuestClear(-1));
    // A write to a slot that does not exist must be ignored, just as the reads above fall back to
    // 0 and false.
    slots.SetQuestValue(9, 5, true);
    slots.RemoveAllQuestData();
    EXPECT_EQ(Inner("Save_EventQuestData", "questData"), engine::Json::array());
}

// The record is written as text: the same text the JSON library makes of the slots, so it reads
// back as before, and a save of the slots read back is the save that was read.
TEST_F(Quests, TheRecordIsTheJsonOfItsSlots) {
    auto& slots = Slots();
    auto asLibraryWrites = [&] {
        engine::OrderedJson record;
        // The list is dumped on its own first and then stored as a text member, so the outer dump
        // escapes its quotes.
        record["questData"] = engine::DumpJson(slots.ToSaveObject()["questData"]);
        return engine::DumpJson(record);
    };
    slots.questData.clear();
    slots.Save_QuestData();
    EXPECT_EQ(engine::SettingsStore::GetString("Save_QuestData"), asLibraryWrites()) << "no slots";
    game::UserQuestData::UserQuestValueData fresh, claimed, huge;
    claimed.idx = 15;
    claimed.clear = true;
    claimed.value = 12;
    claimed.target = -1;
    huge.idx = 3;
    huge.value = BigInteger::Parse("123456789012345678901234567890").value();
    huge.target = 2;
    slots.questData = {fresh, claimed, huge};
    slots.Save_QuestData();
    const std::string saved = engine::SettingsStore::GetString("Save_QuestData");
    EXPECT_EQ(saved, asLibraryWrites());
    // Emptied so that what is checked next can only come from the store.
    slots.questData.clear();
    slots.Load_QuestData();
    ASSERT_EQ(slots.questData.size(), 3u);
    EXPECT_EQ(slots.GetQuestValue(2), huge.value);
    // A missing target has to stay missing, not become a number, because it decides how the slot
    // is matched later.
    EXPECT_FALSE(slots.questData[0].target.has_value());
    slots.Save_QuestData();
    EXPECT_EQ(engine::SettingsStore::GetString("Save_QuestData"), saved);
}

}  // namespace
