#pragma once
#include <map>
#include <optional>
#include <vector>

#include "game/data/ShopInfo.h"
#include "game/data/TableBase.h"

namespace game {

// "Shop": the rows of each section in file order.
class Table_Shop : public TableBase {
public:
    std::map<int, std::vector<ShopInfo>> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    // The first row of that section with that idx, or null.
    const ShopInfo* GetInfo(E_SHOP_TYPE type, int shopIdx) const;
    const ShopInfo* GetInfo(int type, int shopIdx) const {
        return GetInfo(static_cast<E_SHOP_TYPE>(type), shopIdx);
    }
    // The section's rows; an empty list for an absent section.
    const std::vector<ShopInfo>& GetTypeInfoList(E_SHOP_TYPE shopType) const;
    const std::vector<ShopInfo>& GetTypeInfoList(int shopType) const {
        return GetTypeInfoList(static_cast<E_SHOP_TYPE>(shopType));
    }
};

}  // namespace game
