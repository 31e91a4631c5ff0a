/*
 * Groups level rows by ability and finds a level by its position in that group, not by the level
 * cell.
 */
#include "game/data/Table_Ability_Level.h"

namespace game {

void Table_Ability_Level::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        AbilityLevelInfo info;
        info.idx = GetData_Int(order, "ability_idx", true);
        info.level = GetData_Int(order, "level", true);
        info.value = GetData_Int(order, "value", true);
        info.cooltime = GetData_Int(order, "cooltime", true);
        // Row order in the text therefore decides the level: an ability's third row answers level
        // 3.
        infos[info.idx].push_back(info);
    }
    ClearJsonData();
}

const AbilityLevelInfo* Table_Ability_Level::GetInfo(int abilityIdx, int level) const {
    auto it = infos.find(abilityIdx);
    if (it == infos.end() || level < 1 || level > static_cast<int>(it->second.size())) return nullptr;
    return &it->second[static_cast<size_t>(level - 1)];
}

// An unknown ability gives a shared empty list, so the returned reference is valid either way.
const std::vector<AbilityLevelInfo>& Table_Ability_Level::GetLevelList(int abilityIdx) const {
    static const std::vector<AbilityLevelInfo> empty;
    auto it = infos.find(abilityIdx);
    return it == infos.end() ? empty : it->second;
}

}  // namespace game
