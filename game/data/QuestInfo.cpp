/*
 * Derives the text keys of a quest from its kind and target, then resolves them through TableText.
 */
#include "game/data/QuestInfo.h"

#include "game/data/TableText.h"

namespace game {

std::string QuestInfo::KeyFor(const std::string& key, int target) const {
    if (questIdx == static_cast<int>(E_QUEST_TYPE::LAYER_COMPLETE_TARGET) ||
        questIdx == static_cast<int>(E_QUEST_TYPE::LAYER_COMPLETE_TARGET_ACC)) {
        // Key "q" becomes "q_9999" for target 99 and stays "q" for target 5.
        if (target == 99) return key + "_9999";
        if (target == 0) return key + "_1000";
    }
    return key;
}

std::string QuestInfo::GetTitle(int target) const { return TableText::Get(GetTitleKey(target)); }
std::string QuestInfo::GetDesc(int target) const { return TableText::Get(GetDescKey(target)); }

}  // namespace game
