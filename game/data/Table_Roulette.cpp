/*
 * Loads the roulette segments and then builds a second, ordered view of pointers to the stored
 * rows.
 */
#include "game/data/Table_Roulette.h"

namespace game {

void Table_Roulette::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        RouletteInfo info;
        info.idx = GetData_Int(order, "idx", true);
        info.percent = GetData_Float(order, "percent", true);
        if (!infos.Add(info.idx, info))
            LogRow(order, "idx", "repeated key " + std::to_string(info.idx) + " ignored");
    }
    // Pointers are taken after the last Add, since adding could move rows. Clearing first keeps a
    // second parse from listing segments twice.
    list.clear();
    for (const auto& info : infos.Rows()) list.push_back(&info);
    ClearJsonData();
}

}  // namespace game
