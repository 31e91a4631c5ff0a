/*
 * Holds the quest slots in the order of the table rows and saves the whole list as one record.
 * InitStageQuestData rebuilds the slots from the rows, carries over what still applies, and hands
 * over to CheckAccumulateQuestValue, which fills the floor-related kinds from the stage record and
 * saves. The other kinds move through AddQuestValue and SetQuestValue. Position is the link
 * between slot, row and caller, so loading keeps a place even for an entry it cannot read.
 */
#include "game/data/UserQuestData.h"

#include "game/data/IFieldHooks.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserRecordFormat.h"
#include "game/data/UserStageData.h"

namespace game {

using engine::BigInteger;
using engine::OrderedJson;
using Need = UserRecordFormat::Need;

namespace {

// A row target with this value is a marker, not a floor: CheckAccumulateQuestValue replaces it
// with the order the field hooks report for the end rail layer.
constexpr int kEndFloorTarget = 99;

// A gameType other than 0 picks the event list and ignores stage. The empty list is static because
// a reference to it is returned.
const std::vector<Stage_QuestInfo>& QuestRows(int gameType, int stage) {
    static const std::vector<Stage_QuestInfo> none;
    if (!TableManager::Exists()) return none;
    const TableManager& tables = TableManager::Instance();
    return gameType != 0 ? tables._dataEventQuest.GetStageQuestList(gameType)
                         : tables._dataStageQuest.GetStageQuestList(stage);
}

}  // namespace

UserQuestData::UserQuestData(E_GAMETYPE type) : gameType(type) {}

const std::string& UserQuestData::SaveKey() const {
    static const std::string main = "Save_QuestData";
    static const std::string event = "Save_EventQuestData";
    return gameType == E_GAMETYPE::NORMAL ? main : event;
}

void UserQuestData::InitStageQuestData(int type, int stage) {
    const auto& rows = QuestRows(type, stage);
    // The old slots are moved out so the list can be rebuilt from empty while each new slot is
    // compared with the old one at its position. Old slots beyond the last row are dropped.
    std::vector<UserQuestValueData> old = std::move(questData);
    questData.clear();
    for (size_t p = 0; p < rows.size(); ++p) {
        UserQuestValueData slot;
        slot.idx = rows[p].questIdx;
        // The table's own number is stored, the end-floor marker included, so the next rebuild
        // compares table value with table value even if the end layer has changed.
        slot.target = rows[p].target;
        slot.clear = false;
        slot.value = 0;
        if (p < old.size()) {
            const auto& before = old[p];
            // A claimed slot stays claimed whatever quest it holds now, so it pays once.
            slot.clear = before.clear;
            // A slot saved without its target is taken as the same quest when its kind matches.
            const bool same = before.idx == slot.idx && (!before.target || *before.target == *slot.target);
            // With 7 counted against target 10, a row of the same kind that now asks for 20 starts
            // again from 0; if the old slot had no target, the 7 is kept.
            if (same) slot.value = before.value;
        }
        questData.push_back(std::move(slot));
    }
    // This call also does the saving, so the rebuild needs no write of its own.
    CheckAccumulateQuestValue(type, stage);
}

// Values are set from the stage record rather than added to, so calling this repeatedly does not
// count anything twice.
void UserQuestData::CheckAccumulateQuestValue(int type, int stage) {
    const auto& rows = QuestRows(type, stage);
    const UserStageData& record = UserData::Instance().StageData();
    for (size_t p = 0; p < questData.size(); ++p) {
        auto& slot = questData[p];
        // Loaded slots can outnumber the rows, so the position is checked before the row is read.
        int target = p < rows.size() ? rows[p].target : -1;
        if (target == kEndFloorTarget) target = IFieldHooks::Get().GetEndRailLayerOrder();
        switch (static_cast<E_QUEST_TYPE>(slot.idx)) {
            case E_QUEST_TYPE::LAYER_UP_ALL:
                slot.value = record.GetLayerTotalLevel(false);
                break;
            case E_QUEST_TYPE::LAYER_UP_TARGET:
                slot.value = record.GetLayerLevel(target, false);
                break;
            case E_QUEST_TYPE::LAYER_JUMP_UP_ALL:
                slot.value = record.GetLayerTotalJumpUpCount();
                break;
            case E_QUEST_TYPE::LAYER_JUMP_UP_TARGET:
                slot.value = record.GetLayerJumpUpCount(target);
                break;
            case E_QUEST_TYPE::SLOT_OPEN_ALL:
                slot.value = record.GetLayerTotalSlotOpenCount(true);
                break;
            case E_QUEST_TYPE::SLOT_OPEN_TARGET:
                slot.value = record.GetLayerSlotOpenCount(target, true);
                break;
            case E_QUEST_TYPE::LAYER_AUTO_ALL:
                slot.value = record.GetLayerTotalAutoManagerCount();
                break;
            case E_QUEST_TYPE::LAYER_AUTO_TARGET:
                slot.value = record.GetLayerAutoManager(target) ? 1 : 0;
                break;
            case E_QUEST_TYPE::LAYER_OPEN_TARGET:
                // A yes-or-no quest: with target 5, four open layers give 0, and five or more give
                // 1.
                slot.value = record.GetLayerOpenCount() >= target ? 1 : 0;
                break;
            // The remaining kinds are counted as things happen, so their stored progress is left
            // alone.
            default:
                break;
        }
    }
    Save_QuestData();
}

BigInteger UserQuestData::GetQuestValue(int order) const {
    return InRange(order) ? questData[static_cast<size_t>(order)].value : BigInteger(0);
}

bool UserQuestData::IsQuestClear(int order) const {
    return InRange(order) && questData[static_cast<size_t>(order)].clear;
}

int UserQuestData::GetQuestTotalClearCount() const {
    int count = 0;
    for (const auto& slot : questData)
        if (slot.clear) ++count;
    return count;
}

void UserQuestData::AddQuestValue(int order, const BigInteger& value) {
    if (!InRange(order)) return;
    questData[static_cast<size_t>(order)].value += value;
    Save_QuestData();
}

// Every slot of the kind gets the amount, so two slots with the same kind both advance. The record
// is written even when no slot matches.
void UserQuestData::AddQuestValue(E_QUEST_TYPE type, const BigInteger& value) {
    for (auto& slot : questData)
        if (slot.idx == static_cast<int>(type)) slot.value += value;
    Save_QuestData();
}

// With save false the new value stays in memory until a later call writes the list.
void UserQuestData::SetQuestValue(int order, const BigInteger& value, bool save) {
    if (!InRange(order)) return;
    questData[static_cast<size_t>(order)].value = value;
    if (save) Save_QuestData();
}

void UserQuestData::SetQuestClear(int order) {
    if (!InRange(order)) return;
    questData[static_cast<size_t>(order)].clear = true;
    Save_QuestData();
}

void UserQuestData::RemoveAllQuestData() {
    questData.clear();
    Save_QuestData();
}

OrderedJson UserQuestData::SlotList() const {
    OrderedJson list = OrderedJson::array();
    for (const auto& slot : questData) {
        OrderedJson entry;
        entry["idx"] = slot.idx;
        entry["clear"] = slot.clear;
        // Progress such as gold gained outgrows 64 bits, so it is kept as exact digits.
        entry["value"] = slot.value.ToString();
        // An unknown target is left out instead of written as a number, so it is still unknown
        // after loading and the rebuild matches that slot by kind alone.
        if (slot.target) entry["target"] = *slot.target;
        list.push_back(std::move(entry));
    }
    return list;
}

// The record as the JSON library writes it ({"questData": the dumped slot list}), built as text:
// it is written at every quest count, where the library's objects cost more than the write.
void UserQuestData::Save_QuestData() const {
    // The list is stored as a string inside the object, which is why its inner quotes carry a
    // backslash. ReadRecord gets it back through Nested, which also takes the plain array that
    // ToSaveObject produces.
    std::string text = R"({"questData":"[)";
    // A name inside the record's string, its quotes escaped; the values are digits and words.
    auto name = [&text](const char* n) {
        text += R"(\")";
        text += n;
        text += R"(\":)";
    };
    for (size_t i = 0; i < questData.size(); ++i) {
        const UserQuestValueData& slot = questData[i];
        // The comma goes before every slot except the first, so an empty list comes out as [] with
        // nothing to trim.
        text += i > 0 ? ",{" : "{";
        name("idx");
        text += std::to_string(slot.idx);
        text += ',';
        name("clear");
        text += slot.clear ? "true" : "false";
        text += ',';
        name("value");
        text += R"(\")" + slot.value.ToString() + R"(\")";
        if (slot.target) {
            text += ',';
            name("target");
            text += std::to_string(*slot.target);
        }
        text += '}';
    }
    text += R"(]"})";
    UserRecordFormat::WriteText(SaveKey(), text);
}

OrderedJson UserQuestData::ToSaveObject() const {
    OrderedJson object;
    object["gameType"] = static_cast<int>(gameType);
    object["questData"] = SlotList();
    return object;
}

void UserQuestData::Load_QuestData() {
    const auto record = UserRecordFormat::Open(SaveKey());
    // With no record the slots stay as they are and nothing is written.
    if (record.Absent()) return;
    if (record.Unreadable()) {
        Save_QuestData();
        return;
    }
    ReadRecord(record);
}

void UserQuestData::ReadRecord(const UserRecordFormat& record) {
    auto list = record.Nested("questData", Need::Required);
    if (!list) return;
    // Nested also lets objects through, so the list form has to be checked here. Until this test
    // passes, the slots already in memory are untouched.
    if (!list->is_array()) {
        record.LogError("\"questData\" is not a list");
        return;
    }
    questData.clear();
    int position = 0;
    for (const auto& value : *list) {
        // Each entry becomes a small record of its own, so a log line names the slot, such as
        // "Save_QuestData quest 0" for the first.
        const auto entry =
            UserRecordFormat::FromJson(record.Key() + " quest " + std::to_string(position++), value);
        UserQuestValueData slot;
        if (!entry.Ok()) {
            // Kept as a slot of no kind, so the positions of the others do not move.
            slot.value = 0;
            questData.push_back(std::move(slot));
            continue;
        }
        slot.idx = entry.Int("idx", 0, Need::Required);
        slot.clear = entry.Bool("clear", false, Need::Required);
        slot.value = entry.Big("value", 0, Need::Required);
        // Has keeps a missing target unknown. A malformed one becomes -1, which the next rebuild
        // compares with the row's target like any other number.
        if (entry.Has("target")) slot.target = entry.Int("target", -1, Need::Optional);
        questData.push_back(std::move(slot));
    }
}

}  // namespace game
