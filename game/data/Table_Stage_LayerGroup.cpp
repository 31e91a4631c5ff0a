/*
 * Loads floor groups, turning seven columns of a row into one list of floor idx values.
 */
#include "game/data/Table_Stage_LayerGroup.h"

namespace game {

void Table_Stage_LayerGroup::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        Stage_LayerGroupInfo info;
        info.group = GetData_Int(order, "group", true);
        for (int k = 1; k <= 7; ++k) {
            int idx = GetData_Int(order, "obj_" + std::to_string(k) + "_idx", true);
            // The list closes up over skipped cells: 4, -1, 6 gives {4, 6}, so a position in it
            // does not tell the column number.
            if (idx != -1) info.layerIdx.push_back(idx);
        }
        const int key = info.group;
        if (!infos.Add(key, std::move(info)))
            LogRow(order, "group", "repeated key " + std::to_string(key) + " ignored");
    }
    ClearJsonData();
}

}  // namespace game
