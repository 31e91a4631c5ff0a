/*
 * Loads the landmarks into a list in row order and finds one by scanning it.
 */
#include "game/data/Table_Landmark.h"

namespace game {

void Table_Landmark::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        LandmarkInfo info;
        info.idx = GetData_Int(order, "idx", true);
        info.str_name = GetData_String(order, "str_name", true);
        info.str_img = GetData_String(order, "img", true);
        info.colorCode = GetData_String(order, "color", true);
        // Rows with a repeated idx are all kept; GetInfo returns the first of them.
        infos.push_back(std::move(info));
    }
    ClearJsonData();
}

const LandmarkInfo* Table_Landmark::GetInfo(int landmarkIdx) const {
    for (const auto& info : infos)
        if (info.idx == landmarkIdx) return &info;
    return nullptr;
}

}  // namespace game
