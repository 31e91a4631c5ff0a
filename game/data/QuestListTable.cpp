/*
 * Builds the quest lists by key from table rows and answers queries on them. A parse fills the
 * lists from the asset, frees the JSON rows, and then lets a non-empty remote text replace the
 * lists of the keys it names. Both passes read rows through ReadQuest, which needs the JSON data
 * still loaded. The queries hand out pointers and references into the stored lists, so these must
 * not be kept across a remote replacement.
 */
#include "game/data/QuestListTable.h"

#include <set>

#include "game/data/RemoteValueSource.h"

namespace game {

Stage_QuestInfo QuestListTable::ReadQuest(int order, int key, int listOrder) const {
    Stage_QuestInfo info;
    // The caller supplies the position in the key's list; the row number only serves to read the
    // cells.
    info.order = listOrder;
    info.stage = key;
    info.questIdx = GetData_Int(order, "quest_num", true);
    info.target = GetData_Int(order, "target", true);
    info.value = GetData_BigInt(order, "value", true);
    info.rewardData.SetRewardData(GetData_Int(order, "reward_type", true),
                                  GetData_Int(order, "reward_idx", true),
                                  GetData_RewardValue(order, "reward_value"));
    return info;
}

void QuestListTable::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    int a = 0, b = 0;
    std::set<int> finishedKeys;
    for (int order = 0; order < GetDataCount(); ++order) {
        const int key = GetData_Int(order, keyColumn_, true);
        // a is the next position and b the key of the row before. Keys 5, 5, 7 get the orders 0,
        // 1, 0.
        const bool sameKey = key == b;
        if (!sameKey) {
            // A key met again after other keys restarts its orders inside one list; the progress
            // slots then no longer match the positions, so the data must keep a key's rows together.
            if (finishedKeys.count(key) != 0)
                LogRow(order, keyColumn_, "rows of key " + std::to_string(key) + " are not adjacent");
            finishedKeys.insert(b);
        }
        infos[key].push_back(ReadQuest(order, key, sameKey ? a : 0));
        a = sameKey ? a + 1 : 1;
        b = key;
    }
    // The asset's rows are released before the remote text is parsed, since both use the same JSON
    // storage of the table.
    ClearJsonData();
    if (RemoteValueSource::IsRemoteConfig(remoteKey_)) {
        std::string text = RemoteValueSource::GetRemoteValueStr(remoteKey_);
        if (!text.empty()) ApplyRemoteQuestText(text);
    }
}

void QuestListTable::ApplyRemoteQuestText(const std::string& text) {
    // Text that does not parse leaves the present lists untouched.
    if (!SetJsonParse(assetName_, text)) return;
    int previous = 0, running = 0;
    bool first = true;
    for (int order = 0; order < GetDataCount(); ++order) {
        const int key = GetData_Int(order, keyColumn_, true);
        // The first flag covers key 0, which equals the initial previous; without it the old list
        // of key 0 would be extended, not replaced. A key that returns after another one is erased
        // again, so its last run of rows stays.
        if (first || key != previous) {
            infos.erase(key);
            running = 0;
        }
        infos[key].push_back(ReadQuest(order, key, running));
        ++running;
        previous = key;
        first = false;
    }
    ClearJsonData();
}

const std::vector<Stage_QuestInfo>& QuestListTable::GetStageQuestList(int key) const {
    // Static, because the returned reference must outlive the call.
    static const std::vector<Stage_QuestInfo> empty;
    auto it = infos.find(key);
    return it == infos.end() ? empty : it->second;
}

std::optional<std::vector<const Stage_QuestInfo*>> QuestListTable::GetQuestIdxInfoList(int key, int questIdx,
                                                                                       int target) const {
    auto it = infos.find(key);
    if (it == infos.end()) return std::nullopt;
    std::vector<const Stage_QuestInfo*> list;
    for (const auto& quest : it->second)
        if (quest.questIdx == questIdx && quest.target == target) list.push_back(&quest);
    // Empty when the key has a list but no quest matches, unlike the nullopt for an absent key.
    return list;
}

const Stage_QuestInfo* QuestListTable::GetQuestIdxInfo(int key, int questIdx, int target) const {
    auto it = infos.find(key);
    if (it == infos.end()) return nullptr;
    // The first match in list order wins when several quests share kind and target.
    for (const auto& quest : it->second)
        if (quest.questIdx == questIdx && quest.target == target) return &quest;
    return nullptr;
}

const Stage_QuestInfo* QuestListTable::GetInfo(int key, int order) const {
    auto it = infos.find(key);
    if (it == infos.end() || order < 0 || order >= static_cast<int>(it->second.size())) return nullptr;
    return &it->second[static_cast<size_t>(order)];
}

int QuestListTable::GetQuestCount(int key) const {
    auto it = infos.find(key);
    return it == infos.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace game
