/*
 * Loads the reward lines of boxes and turns a box into concrete rewards or image names. A box is
 * the group of rows sharing an idx, and the parse adds a line only once its amount has been
 * accepted.
 */
#include "game/data/Table_RewardBox.h"

namespace game {

void Table_RewardBox::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        int idx = GetData_Int(order, "idx", true);
        RewardBoxInfo info(idx, GetData_Int(order, "reward_type", true),
                           GetData_Int(order, "reward_idx", true), GetData_String(order, "str_name", true),
                           GetData_String(order, "img", true));
        std::string value = GetData_String(order, "reward_value", true);
        // A leading parenthesis marks a weighted amount, which is split into its parts; other text
        // has to be one plain big integer.
        if (!value.empty() && value.front() == '(') {
            if (!info.SetRewardValue(SplitTrim_Value(value))) {
                LogRow(order, "reward_value", "weighted amounts refused: \"" + value + "\"");
                continue;
            }
        } else if (auto amount = ParseBigInt(value)) {
            info.SetRewardValue(*amount);
        } else {
            LogRow(order, "reward_value", "no amount: \"" + value + "\"");
            continue;
        }
        // The group is created here and not earlier, so a box whose lines were all refused is
        // absent rather than empty.
        infos[idx].push_back(std::move(info));
    }
    ClearJsonData();
}

const std::vector<RewardBoxInfo>* Table_RewardBox::GetInfo(int idx) const {
    auto it = infos.find(idx);
    return it == infos.end() ? nullptr : &it->second;
}

// The amounts are drawn during this call. Asking again may give other amounts for weighted lines,
// so a caller should show and grant the same returned list.
std::optional<std::vector<RewardData>> Table_RewardBox::GetRewardDatas(int idx) const {
    const auto* lines = GetInfo(idx);
    if (lines == nullptr) return std::nullopt;
    std::vector<RewardData> list;
    list.reserve(lines->size());
    for (const auto& line : *lines) list.push_back(line.GetRewardData());
    return list;
}

// The first line speaks for the whole box: an iconPath of "gold" gives "icon_box_gold" here and
// "box_gold" in GetImgPath. An absent box gives an empty string.
std::string Table_RewardBox::GetIconPath(int boxIdx) const {
    const auto* lines = GetInfo(boxIdx);
    return lines == nullptr || lines->empty() ? "" : "icon_box_" + lines->front().iconPath;
}

std::string Table_RewardBox::GetImgPath(int boxIdx) const {
    const auto* lines = GetInfo(boxIdx);
    return lines == nullptr || lines->empty() ? "" : "box_" + lines->front().iconPath;
}

}  // namespace game
