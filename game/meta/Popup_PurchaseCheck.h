/*
 * Declares the purchase question pop-up: each form fills the widget references and yesCB, the yes
 * handler runs that action, and hidePopup undoes what the form raised in the HUD.
 */
#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"
#include "game/data/GameEnums.h"
#include "game/ui/PopupBase.h"
#include "game/ui/UiEnums.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Card_Item;
class ShopInfo;

// "Buy this?" for a goods row or a card offer; the caller's action decides and pays.
class Popup_PurchaseCheck : public PopupBase {
public:
    static constexpr const char* kName = "Popup_PurchaseCheck";
    // The values double as indexes into objIconParent and lbCount, so a new entry needs both
    // arrays enlarged.
    enum class E_SHOP_ITEM_TYPE { GOODS = 0, CARD = 1, TIMEWARP = 2 };

    engine::Ref<engine::Text> lbTitle;
    engine::Ref<engine::Text> lbPrice;
    engine::Ref<engine::Image> spPriceIcon;
    std::array<engine::Ref<engine::GameObject>, 3> objIconParent;
    std::array<engine::Ref<engine::Text>, 3> lbCount;
    engine::Ref<engine::Image> spGoodsIcon;
    engine::Ref<engine::Image> spGoodsIcon_2;
    engine::Ref<engine::Image> spTimeWarpIcon;
    engine::Ref<engine::Image> spTimeWarpIcon_2;
    engine::Ref<Card_Item> card_Item;
    // Replaced by each showing; may be empty, in which case yes only closes.
    std::function<void()> yesCB;

    // The goods form.
    void ShowPopup_PurchaseCheck(const ShopInfo* info, std::function<void()> cb);
    // The card form.
    void ShowPopup_PurchaseCheck(int cardIdx, const engine::BigInteger& price, E_GOODS priceType,
                                 std::function<void()> cb);
    void OnClick_Yes();
    void OnClick_No();
    // Overridden to drop the HUD lift before the base class closes; a call on a closed pop-up does
    // nothing.
    void hidePopup() override;

    std::string TypeName() const override { return "Popup_PurchaseCheck"; }
    static void RegisterTemplate();

private:
    void ShowGroup(E_SHOP_ITEM_TYPE type);
    void Lift(E_GOODS_ORDERSTATE state);
    // True while this pop-up has a counter lift to take back.
    bool lifted_ = false;
};

}  // namespace game
