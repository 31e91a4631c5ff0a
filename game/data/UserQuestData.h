#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/BigInteger.h"
#include "engine/platform/Json.h"
#include "game/data/GameEnums.h"

namespace game {

class UserRecordFormat;

// The quest slots of the stage (or event) being built: one slot per row of its quest list, in
// that order, addressed by position ("order"). Written under "Save_QuestData" (main) or
// "Save_EventQuestData" (event) at every change.
class UserQuestData {
public:
    class UserQuestValueData {
    public:
        int idx = 0;         // the quest kind (E_QUEST_TYPE) of the slot's row
        bool clear = false;  // reward claimed
        engine::BigInteger value{-1};
        // The row's target when the slot was built; unknown for slots saved without it.
        std::optional<int> target;
    };

    explicit UserQuestData(E_GAMETYPE gameType);
    UserQuestData(const UserQuestData&) = delete;
    UserQuestData& operator=(const UserQuestData&) = delete;

    E_GAMETYPE gameType;
    std::vector<UserQuestValueData> questData;

    const std::string& SaveKey() const;

    // Rebuilds the slots from the quest list of the event (gameType not 0) or of the stage; a
    // slot keeps its progress and claimed flag only where kind and target are unchanged.
    void InitStageQuestData(int gameType, int stage);
    // Recomputes the kinds that follow the floors, for every slot, then one write.
    void CheckAccumulateQuestValue(int gameType, int stage);

    engine::BigInteger GetQuestValue(int order) const;
    bool IsQuestClear(int order) const;
    int GetQuestTotalClearCount() const;
    void AddQuestValue(int order, const engine::BigInteger& value);
    void AddQuestValue(E_QUEST_TYPE type, const engine::BigInteger& value);
    void SetQuestValue(int order, const engine::BigInteger& value, bool save);
    void SetQuestClear(int order);
    void RemoveAllQuestData();

    void Save_QuestData() const;
    void Load_QuestData();

    engine::OrderedJson ToSaveObject() const;
    void ReadRecord(const UserRecordFormat& record);

private:
    bool InRange(int order) const { return order >= 0 && order < static_cast<int>(questData.size()); }
    engine::OrderedJson SlotList() const;
};

}  // namespace game
