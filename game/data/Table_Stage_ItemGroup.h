/*
 * Holds the item looks by group idx, filled by jsonParse and read through GetInfo.
 */
#pragma once
#include <optional>

#include "game/data/RowMap.h"
#include "game/data/Stage_ItemGroupInfo.h"
#include "game/data/TableBase.h"

namespace game {

// "Stage_ItemGroup": item looks by group idx.
class Table_Stage_ItemGroup : public TableBase {
public:
    RowMap<Stage_ItemGroupInfo> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    // Null when no row had that idx.
    const Stage_ItemGroupInfo* GetInfo(int idx) const { return infos.Find(idx); }
};

}  // namespace game
