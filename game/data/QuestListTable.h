#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/Stage_QuestInfo.h"
#include "game/data/TableBase.h"

namespace game {

// What "Stage_Quest" and "Event_Quest" share: the ordered quest list of every stage (or event),
// keyed by one column, with an optional remote replacement of some lists.
class QuestListTable : public TableBase {
public:
    std::map<int, std::vector<Stage_QuestInfo>> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    // Replaces the lists of exactly the keys that the text names (the remote form).
    void ApplyRemoteQuestText(const std::string& text);

    // The list itself; an empty list when the key has none.
    const std::vector<Stage_QuestInfo>& GetStageQuestList(int key) const;
    // The quests of that kind and target, in list order; nullopt when the key has no list.
    std::optional<std::vector<const Stage_QuestInfo*>> GetQuestIdxInfoList(int key, int questIdx,
                                                                           int target) const;
    const Stage_QuestInfo* GetQuestIdxInfo(int key, int questIdx, int target) const;
    // Null for an absent key or an order outside the list.
    const Stage_QuestInfo* GetInfo(int key, int order) const;
    int GetQuestCount(int key) const;

protected:
    QuestListTable(std::string keyColumn, std::string assetName, std::string remoteKey)
        : keyColumn_(std::move(keyColumn)),
          assetName_(std::move(assetName)),
          remoteKey_(std::move(remoteKey)) {}

private:
    Stage_QuestInfo ReadQuest(int order, int key, int listOrder) const;

    std::string keyColumn_;
    std::string assetName_;
    std::string remoteKey_;
};

}  // namespace game
