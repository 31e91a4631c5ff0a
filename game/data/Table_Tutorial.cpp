/*
 * Loads tutorial steps and groups them by tutorial idx. Repeated idx values are expected here:
 * each row is one more step, and row order is the order of the steps.
 */
#include "game/data/Table_Tutorial.h"

namespace game {

void Table_Tutorial::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        TutorialInfo info;
        info.tutoIdx = GetData_Int(order, "idx", true);
        info.tutoType = GetData_Int(order, "type", true);
        info.text = GetData_String(order, "text", false);
        info.target_Type = GetData_Int(order, "target_type", true);
        info.target_Idx = GetData_Int(order, "target_idx", true);
        info.target_Value = GetData_Float(order, "target_value", true);
        infos[info.tutoIdx].push_back(std::move(info));
    }
    ClearJsonData();
}

const std::vector<TutorialInfo>& Table_Tutorial::GetInfoList(int tutoIdx) const {
    // One shared empty list lets the method return a reference even for an unknown tutorial, and
    // the lookup adds no entry to infos.
    static const std::vector<TutorialInfo> empty;
    auto it = infos.find(tutoIdx);
    return it == infos.end() ? empty : it->second;
}

}  // namespace game
