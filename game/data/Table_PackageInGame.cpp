/*
 * Merges in-game offer rows by idx, so that an offer with several rewards spans several rows.
 * Texts and appearance data are taken from whichever rows fill them in, and each row adds one
 * reward.
 */
#include "game/data/Table_PackageInGame.h"

namespace game {
namespace {
// Empty and "-1" both mean that the row leaves the value as it is.
bool IsRealText(const std::string& text) { return !text.empty() && text != "-1"; }
}  // namespace

void Table_PackageInGame::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        const int idx = GetData_Int(order, "idx", true);
        if (!infos.Contains(idx)) infos.Add(idx, PackageInGameInfo(idx));
        PackageInGameInfo* info = infos.Find(idx);
        const int appearType = GetData_Int(order, "appear_type", true);
        const int appearValue = GetData_Int(order, "appear_value", true);
        const int appearTime = GetData_Int(order, "appear_time", true);
        // When several rows of one offer fill the same cell, the setter runs for each in row
        // order, so the later text is passed last.
        if (std::string t = GetData_String(order, "str_name", false); IsRealText(t)) info->SetName(t);
        if (std::string t = GetData_String(order, "purchase_key", false); IsRealText(t))
            info->SetPurchaseKey(t);
        if (std::string t = GetData_String(order, "img_sticker", false); IsRealText(t)) info->SetImg(t);
        if (std::string t = GetData_String(order, "template", false); IsRealText(t)) info->SetTemplate(t);
        // An appear_type of -1 marks a row without its own condition. Skipping it keeps the
        // condition set by an earlier row of the offer, together with its value and time.
        if (appearType != -1) info->SetAppearData(appearType, appearValue, appearTime);
        RewardData reward;
        reward.SetRewardData(GetData_Int(order, "reward_type", true), GetData_Int(order, "reward_idx", true),
                             GetData_RewardValue(order, "reward_value"));
        info->AddRewardData(reward);
    }
    ClearJsonData();
}

}  // namespace game
