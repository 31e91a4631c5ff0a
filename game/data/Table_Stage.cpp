/*
 * Loads the main stages, one row per stage number, with their groups, prices, backgrounds, reward
 * and level lists. The first row of a number wins and a repeated one is logged.
 */
#include "game/data/Table_Stage.h"

namespace game {

void Table_Stage::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        StageInfo info;
        info.idx = GetData_Int(order, "idx", true);
        info.layer_item_Group = GetData_Int(order, "layer_item_group", true);
        info.layer_obj_Group = GetData_Int(order, "layer_obj_group", true);
        // Filled from the "layer_open_price_add" column, so the field holds that add value and not
        // a finished price.
        info.layer_open_Price = GetData_Int(order, "layer_open_price_add", true);
        info.profit_add = GetData_Int(order, "profit_add", true);
        info.startGold = GetData_Int(order, "start_layer_gold", true);
        info.quest_require_count = GetData_Int(order, "quest_require_count", true);
        info.bg_start = GetData_String(order, "bg_start", true);
        info.bg_layer = GetData_String(order, "bg_layer", true);
        info.rewardData.SetRewardData(GetData_Int(order, "reward_type", true),
                                      GetData_Int(order, "reward_idx", true),
                                      GetData_RewardValue(order, "reward_value"));
        // The two pack cells pass a list holding -1 as their default, auto_lv an empty one. Code
        // reading the packs has to expect -1 as an entry that names no pack.
        info.pack_1 = GetData_IntList(order, "special_pack_1", {-1});
        info.pack_2 = GetData_IntList(order, "special_pack_2", {-1});
        info.auto_lv = GetData_IntList(order, "auto_lv", {});
        // Kept apart because info is moved away before the log line needs the number.
        const int key = info.idx;
        if (!infos.Add(key, std::move(info)))
            LogRow(order, "idx", "repeated key " + std::to_string(key) + " ignored");
    }
    ClearJsonData();
}

}  // namespace game
