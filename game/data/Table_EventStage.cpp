/*
 * Reads each row into an EventStageInfo and stores it under its event number, the first row of a
 * number being the one that stays. FindLandmark goes the other way, from a landmark to the event
 * that carries it.
 */
#include "game/data/Table_EventStage.h"

namespace game {

void Table_EventStage::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        EventStageInfo info;
        info.idx = GetData_Int(order, "game_type", true);
        info.layer_item_Group = GetData_Int(order, "layer_item_group", true);
        info.layer_obj_Group = GetData_Int(order, "layer_obj_group", true);
        info.reward_group = GetData_Int(order, "reward_group", true);
        info.bg_start = GetData_String(order, "bg_start", true);
        info.bg_layer = GetData_String(order, "bg_layer", true);
        info.startGold = GetData_Int(order, "start_layer_gold", true);
        info.rail_speed = GetData_Float(order, "rail_speed", true);
        info.color_btn = GetData_String(order, "bg_color1", true);
        info.color_loading = GetData_String(order, "bg_color2", true);
        info.color_loadingTile = GetData_String(order, "bg_color3", true);
        info.landmark_idx = GetData_Int(order, "landmark_idx", true);
        info.bgmName = GetData_String(order, "bgm", true);
        info.start_balance_type = GetData_Int(order, "start_balance_type", true);
        info.end_balance_type = GetData_Int(order, "end_balance_type", true);
        // One cell yields two lists, stored apart: the first goes to start_auto_needlv, the second
        // to start_auto_lv. The end_auto_lv cell is split the same way.
        auto start = GetData_PairList(order, "start_auto_lv", false);
        info.start_auto_needlv = std::move(start.first);
        info.start_auto_lv = std::move(start.second);
        auto end = GetData_PairList(order, "end_auto_lv", false);
        info.end_auto_needlv = std::move(end.first);
        info.end_auto_lv = std::move(end.second);
        info.pack_1 = GetData_IntList(order, "special_pack_1", {-1});
        info.pack_2 = GetData_IntList(order, "special_pack_2", {-1});
        // Copied before info is moved from, because the log line still needs it.
        const int key = info.idx;
        if (!infos.Add(key, std::move(info)))
            LogRow(order, "game_type", "repeated key " + std::to_string(key) + " ignored");
    }
    ClearJsonData();
}

// A scan, as the rows are keyed by event and not by landmark. With event 3 and then event 5 both
// on landmark 7, asking for 7 gives 3. Since 0 stands for none, an event numbered 0 would look
// like no match.
int Table_EventStage::FindLandmark(int landmarkIdx) const {
    for (const auto& info : infos.Rows())
        if (info.landmark_idx == landmarkIdx) return info.idx;
    return 0;
}

}  // namespace game
