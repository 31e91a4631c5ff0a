/*
 * Gathers the upgrade rows into one list per grade and answers lookups by grade and level. A level
 * is the row's position in its grade's list, so the table must list the levels of a grade upward
 * from 0. Parsing appends to infos without emptying it first.
 */
#include "game/data/Table_Card_Upgrade.h"

namespace game {

void Table_Card_Upgrade::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        Card_UpgradeInfo info;
        info.grade = GetData_Int(order, "grade", true);
        info.level = GetData_Int(order, "level", true);
        info.card_cnt = GetData_Int(order, "card_cnt", true);
        info.price = GetData_Int(order, "price", true);
        info.bonusValue = GetData_Int(order, "bonus_value", true);
        info.ad_pomble_value = GetData_Int(order, "ad_pomble_value", true);
        auto& list = infos[info.grade];
        // A row out of place is logged but still appended: with levels 0, 2 the second row is
        // found by GetInfo as level 1.
        if (info.level != static_cast<int>(list.size()))
            LogRow(order, "level",
                   "level " + std::to_string(info.level) + " stands at position " +
                       std::to_string(list.size()) + " of its grade");
        list.push_back(info);
    }
    ClearJsonData();
}

const Card_UpgradeInfo* Table_Card_Upgrade::GetInfo(int grade, int level) const {
    auto it = infos.find(grade);
    if (it == infos.end() || level < 0 || level >= static_cast<int>(it->second.size())) return nullptr;
    return &it->second[static_cast<size_t>(level)];
}

const std::vector<Card_UpgradeInfo>& Table_Card_Upgrade::GetInfoList(int grade) const {
    // Static, so the reference returned for an absent grade outlives the call.
    static const std::vector<Card_UpgradeInfo> empty;
    auto it = infos.find(grade);
    return it == infos.end() ? empty : it->second;
}

// Four rows give 3; an absent grade gives 0, the same as a grade with one row.
int Table_Card_Upgrade::GetGradeMaxLevel(int grade) const {
    auto it = infos.find(grade);
    return it == infos.end() ? 0 : static_cast<int>(it->second.size()) - 1;
}

}  // namespace game
