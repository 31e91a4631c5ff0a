/*
 * Writes the trolley's count, start time and trolley list under one save key and reads them back.
 * The list is saved as JSON text inside a member of the record, so loading opens it as a nested
 * value and then checks each entry separately. Member names must match between saving and loading.
 */
#include "game/data/UserTerraceData.h"

#include "engine/platform/Json.h"
#include "game/data/GameUtil.h"
#include "game/data/UserRecordFormat.h"

namespace game {

using engine::OrderedJson;
using Need = UserRecordFormat::Need;

int64_t UserTerraceData::GetTrolleyRemainTime() const {
    // With a start of 1000, a clock of 1004 gives 6 and a clock of 1015 gives -5.
    return trolleyTime + kTrolleySeconds - GameUtil::GetNowTimeSec();
}

void UserTerraceData::Save_TerraceData() const {
    OrderedJson list = OrderedJson::array();
    for (const auto& item : trolleyData) {
        OrderedJson entry;
        entry["cardIdx"] = item.cardIdx;
        entry["rewardData"] = {{"rType", item.rewardData.GetRewardType()},
                               {"rIdx", item.rewardData.GetRewardIdx()},
                               {"rValue", item.rewardData.GetRewardValue().ToString()}};
        entry["isReward"] = item.isReward;
        list.push_back(std::move(entry));
    }
    OrderedJson record;
    record["trolleyCount"] = std::to_string(trolleyCount);
    record["trolleyTime"] = std::to_string(trolleyTime);
    record["trolleyData"] = engine::DumpJson(list);
    UserRecordFormat::Write(kSaveKey, record);
}

void UserTerraceData::Load_TerraceData() {
    const auto record = UserRecordFormat::Open(kSaveKey);
    // An unreadable record is overwritten with the values now in memory. A record that is not Ok
    // leaves the members as they were.
    if (record.Unreadable()) Save_TerraceData();
    if (!record.Ok()) return;
    trolleyCount = record.Int("trolleyCount", 1, Need::Required);
    trolleyTime = record.Long("trolleyTime", 0, Need::Required);
    // Cleared before the list is checked: if it is absent or not a list, no trolleys remain,
    // though count and time are already loaded.
    trolleyData.clear();
    auto list = record.Nested("trolleyData", Need::Required);
    if (!list) return;
    if (!list->is_array()) {
        record.LogError("\"trolleyData\" is not a list");
        return;
    }
    int position = 0;
    for (const auto& value : *list) {
        // The position advances even for skipped entries, so the logged name gives the index in
        // the saved list: if entry 0 is dropped, the next is still "trolley 1".
        const auto entry =
            UserRecordFormat::FromJson(record.Key() + " trolley " + std::to_string(position++), value);
        if (!entry.Ok()) continue;
        UserTrolleyData item;
        item.cardIdx = entry.Int("cardIdx", 0, Need::Required);
        item.isReward = entry.Bool("isReward", false, Need::Optional);
        if (auto reward = entry.Nested("rewardData", Need::Required)) {
            const auto r = UserRecordFormat::FromJson(entry.Key() + " reward", *reward);
            if (r.Ok())
                item.rewardData.SetRewardData(r.Int("rType", 0, Need::Required),
                                              r.Int("rIdx", 0, Need::Required),
                                              r.Big("rValue", 0, Need::Required));
        }
        trolleyData.push_back(std::move(item));
    }
}

}  // namespace game
