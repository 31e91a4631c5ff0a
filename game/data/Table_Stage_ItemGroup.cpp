/*
 * Loads the item looks of stages, one row per group idx, each with a name and eight sprite names.
 */
#include "game/data/Table_Stage_ItemGroup.h"

namespace game {

void Table_Stage_ItemGroup::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        Stage_ItemGroupInfo info;
        info.idx = GetData_Int(order, "idx", true);
        info.name = GetData_String(order, "str_name", true);
        // Columns count from 0, so sprite_0 to sprite_7 match the array index directly; the array
        // must have room for eight.
        for (int k = 0; k < 8; ++k)
            info.sprite_name[static_cast<size_t>(k)] =
                GetData_String(order, "sprite_" + std::to_string(k), false);
        const int key = info.idx;
        if (!infos.Add(key, std::move(info)))
            LogRow(order, "idx", "repeated key " + std::to_string(key) + " ignored");
    }
    ClearJsonData();
}

}  // namespace game
