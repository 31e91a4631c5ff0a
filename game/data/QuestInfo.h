#pragma once
#include <string>

#include "game/data/GameEnums.h"

namespace game {

// One quest kind: its text keys, whether it accumulates, and its icon.
class QuestInfo {
public:
    int questIdx = 0;
    std::string title;
    std::string desc;
    int accType = 0;
    std::string icon;

    // The text keys for a target: the floor-completion kinds (9, 10) name the end floor (target
    // 99) with "_9999" and the start floor (target 0) with "_1000".
    std::string GetTitleKey(int target) const { return KeyFor(title, target); }
    std::string GetDescKey(int target) const { return KeyFor(desc, target); }
    std::string GetTitle(int target) const;
    std::string GetDesc(int target) const;
    bool isAcc() const { return accType == 1; }
    int GetQuestIdx() const { return questIdx; }
    E_QUEST_TYPE GetQuestTypeIdx() const { return static_cast<E_QUEST_TYPE>(questIdx); }
    const std::string& GetIcon() const { return icon; }

private:
    std::string KeyFor(const std::string& key, int target) const;
};

}  // namespace game
