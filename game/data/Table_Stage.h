/*
 * Holds the main stages by number and reports how many there are.
 */
#pragma once
#include <optional>

#include "game/data/RowMap.h"
#include "game/data/StageInfo.h"
#include "game/data/TableBase.h"

namespace game {

// "Stage": the main stages by number.
class Table_Stage : public TableBase {
public:
    RowMap<StageInfo> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    const StageInfo* GetInfo(int idx) const { return infos.Find(idx); }
    // Counts stored rows, so it matches the highest stage number only while stages run from 1
    // without gaps.
    int GetMaxStage() const { return static_cast<int>(infos.Count()); }
};

}  // namespace game
