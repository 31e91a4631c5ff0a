/*
 * Keeps a shop row with its kind and price type as plain table numbers, which the getters cast to
 * enums without a range check. The display name and picture name are worked out on request from
 * the stored fields.
 */
#pragma once
#include <string>

#include "game/data/GameEnums.h"
#include "game/data/RewardData.h"

namespace game {

// One shop row.
class ShopInfo {
public:
    int type = 0;  // E_SHOP_TYPE
    int idx = 0;
    std::string name;
    std::string imgPath;
    RewardData rewardData;
    int priceType = 0;  // E_PRICE_TYPE
    int priceValue = 0;
    std::string purchase_key;

    E_SHOP_TYPE GetShopType() const { return static_cast<E_SHOP_TYPE>(type); }
    int GetIdx() const { return idx; }
    const RewardData& GetRewardData() const { return rewardData; }
    E_PRICE_TYPE GetPriceType() const { return static_cast<E_PRICE_TYPE>(priceType); }
    int GetPriceValue() const { return priceValue; }
    const std::string& GetPurchaseKey() const { return purchase_key; }
    std::string GetName() const;
    // The prefix depends on the row's kind: an imgPath of "3" gives "icon_box_3" on a BOX row and
    // "icon_shop_3" on any other.
    std::string GetImgPath() const {
        return (type == static_cast<int>(E_SHOP_TYPE::BOX) ? "icon_box_" : "icon_shop_") + imgPath;
    }
};

}  // namespace game
