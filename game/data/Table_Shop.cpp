/*
 * Loads the shop rows into sections keyed by their "type" cell and looks them up by section. An
 * idx needs to be unique only within its section, because lookups never cross from one section to
 * another.
 */
#include "game/data/Table_Shop.h"

namespace game {

void Table_Shop::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        ShopInfo info;
        info.idx = GetData_Int(order, "idx", true);
        info.type = GetData_Int(order, "type", true);
        info.rewardData.SetRewardData(GetData_Int(order, "reward_type", true),
                                      GetData_Int(order, "reward_idx", true),
                                      GetData_RewardValue(order, "reward_value"));
        info.name = GetData_String(order, "str_name", true);
        info.imgPath = GetData_String(order, "img", false);
        info.priceType = GetData_Int(order, "price_type", true);
        info.priceValue = GetData_Int(order, "price_value", true);
        info.purchase_key = GetData_String(order, "purchase_key", false);
        // std::move is just a cast here; info is emptied inside push_back, after info.type has
        // already chosen the section. Repeated idx values are not filtered, and GetInfo then finds
        // the earlier row.
        infos[info.type].push_back(std::move(info));
    }
    ClearJsonData();
}

const ShopInfo* Table_Shop::GetInfo(E_SHOP_TYPE type, int shopIdx) const {
    auto it = infos.find(static_cast<int>(type));
    if (it == infos.end()) return nullptr;
    for (const auto& info : it->second)
        if (info.idx == shopIdx) return &info;
    return nullptr;
}

const std::vector<ShopInfo>& Table_Shop::GetTypeInfoList(E_SHOP_TYPE shopType) const {
    // Static, so that the reference returned for an absent section stays valid after the call.
    static const std::vector<ShopInfo> empty;
    auto it = infos.find(static_cast<int>(shopType));
    return it == infos.end() ? empty : it->second;
}

}  // namespace game
