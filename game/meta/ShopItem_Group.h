#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/GameEnums.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ShopItem_List;
class ShopItem_List_Box;

// One section of the shop: the gift boxes, or a grid of goods rows.
class ShopItem_Group : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/ShopItem_Group";

    std::string pfShopItem;
    std::string pfShopItemBox;
    engine::Ref<engine::GameObject> parentItem;
    engine::Ref<engine::GameObject> objSticker;
    engine::Ref<engine::Text> lbSticker;
    engine::Ref<engine::Text> lbTitle;
    engine::Ref<engine::GameObject> objBlock;
    std::vector<engine::Ref<ShopItem_List>> listItem;
    std::vector<engine::Ref<ShopItem_List_Box>> listItemBox;
    float itemPaddingY = 270;
    E_SHOP_TYPE shopType = E_SHOP_TYPE::BOX;

    void SetShopData(E_SHOP_TYPE type);
    // Null past the end.
    ShopItem_List_Box* GetBoxItem(int order) const;
    // The first row, in order, whose shop idx is idx; null when a row without a record comes first.
    ShopItem_List* GetTimeWarpItem(int idx) const;
    void setBlock(bool block, const std::string& strBlock);

    void OnDestroy() override;
    std::string TypeName() const override { return "ShopItem_Group"; }
    static void RegisterTemplate();
};

}  // namespace game
