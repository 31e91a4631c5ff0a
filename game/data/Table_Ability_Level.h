#pragma once
#include <map>
#include <optional>
#include <vector>

#include "game/data/AbilityLevelInfo.h"
#include "game/data/TableBase.h"

namespace game {

// "Ability_Level": by ability, its levels 1, 2, ... by list position.
class Table_Ability_Level : public TableBase {
public:
    std::map<int, std::vector<AbilityLevelInfo>> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    // Null for an absent ability or a level outside 1 .. row count.
    const AbilityLevelInfo* GetInfo(int abilityIdx, int level) const;
    const std::vector<AbilityLevelInfo>& GetLevelList(int abilityIdx) const;
};

}  // namespace game
