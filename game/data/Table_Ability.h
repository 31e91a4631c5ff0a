/*
 * Holds the ability records by index; lookups return pointers into the table's own storage, so
 * they must not outlive it.
 */
#pragma once
#include <optional>

#include "game/data/AbilityInfo.h"
#include "game/data/RowMap.h"
#include "game/data/TableBase.h"

namespace game {

// "Ability": the special guests' abilities.
class Table_Ability : public TableBase {
public:
    RowMap<AbilityInfo> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    const AbilityInfo* GetInfo(int idx) const { return infos.Find(idx); }
    const RowMap<AbilityInfo>& GetInfos() const { return infos; }
};

}  // namespace game
