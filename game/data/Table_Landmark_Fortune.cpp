/*
 * Loads the medal tiers of the landmark fortune and picks one by medal count or by 1-based
 * position. jsonParse fills infos in row order, and GetNowMedalInfo relies on that order ascending
 * by medal. Both lookups return pointers into infos, so they hold only as long as the rows do.
 */
#include "game/data/Table_Landmark_Fortune.h"

namespace game {

void Table_Landmark_Fortune::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        GetData_Int(order, "order", true);
        Landmark_FortuneInfo info;
        info.medal = GetData_Int(order, "medal_cnt", true);
        info.fortune_cnt = GetData_Int(order, "fortune_cnt", true);
        info.fortune_cooltime = GetData_Int(order, "fortune_cooltime", true);
        // A tier out of order is logged but still stored, so row positions keep matching GetInfo.
        if (!infos.empty() && info.medal < infos.back().medal)
            LogRow(order, "medal_cnt", "medal tiers do not ascend");
        infos.push_back(info);
    }
    ClearJsonData();
}

// Finds the first tier above medalCount and steps back one. With tiers 10, 20 and 30, a count of
// 25 stops at 30 and gives 20; a count of 5 is below the first tier and still gives 10; 30 or more
// falls through to the last row.
const Landmark_FortuneInfo* Table_Landmark_Fortune::GetNowMedalInfo(int medalCount) const {
    if (infos.empty()) return nullptr;
    for (size_t i = 0; i < infos.size(); ++i)
        if (infos[i].medal > medalCount) return &infos[i == 0 ? 0 : i - 1];
    return &infos.back();
}

const Landmark_FortuneInfo* Table_Landmark_Fortune::GetInfo(int order) const {
    if (infos.empty() || order < 1) return nullptr;
    if (order >= static_cast<int>(infos.size())) return &infos.back();
    return &infos[static_cast<size_t>(order - 1)];
}

}  // namespace game
