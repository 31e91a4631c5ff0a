#pragma once
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "game/data/GameEnums.h"
#include "game/ui/PopupBase.h"
#include "game/ui/UiEnums.h"

namespace engine {
class Image;
class ScrollRect;
}  // namespace engine

namespace game {

class ShopItem_CardGroup;
class ShopItem_Group;
class ShopItem_List;
class ShopItem_List_Box;

// The shop: gift boxes, card offers, cookies and time warps in one scroll. Nothing in it costs
// money: a row costs gems, a rewarded video, or nothing can be done with it.
class Popup_Shop : public PopupBase {
public:
    static constexpr const char* kName = "Popup_Shop";
    static constexpr float kFocusSeconds = 0.7f;

    std::string pfShopGroup;
    std::string pfShopCardGroup;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::Image> spTopBG;
    std::map<E_SHOP_TYPE, engine::Ref<ShopItem_Group>> itemGroup;
    engine::Ref<ShopItem_CardGroup> itemCardGroup;

    void ShowShopPopup(E_SHOP_TYPE focus);
    void SetFocus(E_SHOP_TYPE focus);
    // The pack section is not part of this edition's shop.
    void SetFocusPack(E_SHOP_FOCUSPACK focusPack);
    ShopItem_Group* GetShopGroup(E_SHOP_TYPE type) const;
    ShopItem_List_Box* GetShopBoxItem(int boxOrder) const;
    ShopItem_List* GetShopTimewarpItem(int idx) const;
    // The close control: as the back key, the bar returns home when nothing else is open.
    void OnClick_Close();

    void OnDestroy() override;
    std::string TypeName() const override { return "Popup_Shop"; }
    static void RegisterTemplate();

private:
    ShopItem_Group* MakeGroup(E_SHOP_TYPE type);
    void ScrollTo(float sectionY);
};

}  // namespace game
