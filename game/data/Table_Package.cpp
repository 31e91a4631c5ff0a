/*
 * Merges package rows by idx: the first row of an idx creates the package, and later ones add
 * their reward to it.
 */
#include "game/data/Table_Package.h"

namespace game {
namespace {
// Both an empty cell and "-1" stand for no value.
bool IsRealText(const std::string& text) { return !text.empty() && text != "-1"; }
}  // namespace

void Table_Package::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        const int idx = GetData_Int(order, "idx", true);
        if (!infos.Contains(idx)) infos.Add(idx, PackageInfo(idx));
        PackageInfo* info = infos.Find(idx);
        info->SetImgPath(GetData_String(order, "image", false));
        std::string name = GetData_String(order, "str_name", false);
        // Continuation rows may leave the name and key blank. Two rows of idx 7, the first named
        // and the second with "-1", give one package that keeps its name and has two rewards.
        if (IsRealText(name)) info->SetName(name);
        std::string key = GetData_String(order, "purchase_key", false);
        if (IsRealText(key)) info->SetPurchaseKey(key);
        RewardData reward;
        reward.SetRewardData(GetData_Int(order, "reward_type", true), GetData_Int(order, "reward_idx", true),
                             GetData_RewardValue(order, "reward_value"));
        info->AddRewardData(reward);
    }
    ClearJsonData();
}

}  // namespace game
