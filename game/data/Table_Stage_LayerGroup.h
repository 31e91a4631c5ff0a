#pragma once
#include <optional>

#include "game/data/RowMap.h"
#include "game/data/Stage_LayerGroupInfo.h"
#include "game/data/TableBase.h"

namespace game {

// "Stage_LayerGroup": floor groups; obj_1_idx .. obj_7_idx, cells reading -1 skipped.
class Table_Stage_LayerGroup : public TableBase {
public:
    RowMap<Stage_LayerGroupInfo> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    const Stage_LayerGroupInfo* GetInfo(int group) const { return infos.Find(group); }
};

}  // namespace game
