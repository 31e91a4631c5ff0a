/*
 * Asks for confirmation before a shop purchase and runs the caller's action on yes. Either form of
 * ShowPopup_PurchaseCheck stores that action, raises the matching currency counter in the top HUD
 * through Lift, and fills one of the picture groups along with name, price and count. OnClick_Yes
 * runs the action and closes, OnClick_No just closes, and both end in hidePopup, which takes the
 * counter lift back. No balance is checked or spent here, so that work belongs to the action.
 * RegisterTemplate builds the window and connects the two PopupShows hooks.
 */
#include "game/meta/Popup_PurchaseCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/ShopInfo.h"
#include "game/data/TableManager.h"
#include "game/meta/Card_Item.h"
#include "game/meta/ShopCommon.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"

namespace game {

// Leaves one group on, found by comparing its array index with the enum value, so objIconParent
// must keep the enum's order.
void Popup_PurchaseCheck::ShowGroup(E_SHOP_ITEM_TYPE type) {
    for (size_t i = 0; i < objIconParent.size(); ++i)
        shop::SetShown(objIconParent[i], static_cast<int>(i) == static_cast<int>(type));
}

void Popup_PurchaseCheck::Lift(E_GOODS_ORDERSTATE state) {
    if (HUDTopUI* hud = shop::Hud()) {
        // The pop-up itself is the key for the lift, and hidePopup passes the same pointer to
        // remove it.
        hud->AddGoodsOrderState(state, this);
        // Stays false when there is no HUD, and hidePopup then has nothing to undo.
        lifted_ = true;
    }
}

void Popup_PurchaseCheck::ShowPopup_PurchaseCheck(const ShopInfo* info, std::function<void()> cb) {
    gameObject()->SetActive(true);
    yesCB = std::move(cb);
    Lift(E_GOODS_ORDERSTATE::GEM);
    // Cleared ahead of the null test, so that a call without a row does not show the product of an
    // earlier one.
    for (auto& group : objIconParent) shop::SetShown(group, false);
    if (!info) return;
    shop::SetText(lbTitle, info->GetName());
    shop::SetText(lbPrice, std::to_string(info->GetPriceValue()));
    ShowGroup(E_SHOP_ITEM_TYPE::GOODS);
    // Only cookie rows change with the event: they take the sprite named with the _seasonal suffix
    // and show the second icon as well.
    const bool seasonalCookie = info->GetShopType() == E_SHOP_TYPE::COOKIE && shop::EventStage();
    if (auto* icon = spGoodsIcon.get()) {
        icon->SetSprite(GameResources::Atlas_StoreIcon,
                        info->GetImgPath() + (seasonalCookie ? "_seasonal" : ""));
        icon->SetNativeSize();
    }
    if (auto* second = spGoodsIcon_2.get()) {
        second->gameObject()->SetActive(seasonalCookie);
        if (seasonalCookie)
            second->SetSprite(GameResources::Atlas_GameUI, GameManager::GetGoodsIcon(E_GOODS::CARD_UPGRADE));
    }
    shop::SetText(lbCount[static_cast<int>(E_SHOP_ITEM_TYPE::GOODS)],
                  "x" + info->GetRewardData().GetRewardValue().ToString());
}

void Popup_PurchaseCheck::ShowPopup_PurchaseCheck(int cardIdx, const engine::BigInteger& price,
                                                  E_GOODS priceType, std::function<void()> cb) {
    gameObject()->SetActive(true);
    yesCB = std::move(cb);
    switch (priceType) {
        case E_GOODS::GOLD:
            Lift(E_GOODS_ORDERSTATE::GOLD);
            break;
        case E_GOODS::CARD_UPGRADE:
            Lift(E_GOODS_ORDERSTATE::COOKIE);
            break;
        // Every other currency, gems included, lifts the gem counter.
        default:
            Lift(E_GOODS_ORDERSTATE::GEM);
            break;
    }
    ShowGroup(E_SHOP_ITEM_TYPE::CARD);
    const CardInfo* card =
        TableManager::Exists() ? TableManager::Instance()._dataCard.GetInfo(cardIdx) : nullptr;
    // An unknown card or absent tables close the pop-up at once; hidePopup also removes the lift
    // made above.
    if (!card) {
        hidePopup();
        return;
    }
    if (auto* cell = card_Item.get()) {
        cell->SetCardItem(card, false);
        cell->ActiveOffIcon(false);
    }
    shop::SetText(lbTitle, card->GetName());
    shop::SetText(lbPrice, price.ToString());
    if (auto* icon = spPriceIcon.get())
        icon->SetSprite(GameResources::Atlas_GameUI, GameManager::GetGoodsIcon(priceType));
    shop::SetText(lbCount[0], "x1");
}

void Popup_PurchaseCheck::OnClick_Yes() {
    if (IsClosed()) return;
    // Called through a copy, since the action may open this pop-up again or otherwise replace
    // yesCB while it is running.
    auto cb = yesCB;
    // An empty function would throw when called, so a form opened without an action simply closes.
    if (cb) cb();
    // If the action has already closed the pop-up, this call returns at the IsClosed test.
    hidePopup();
}

void Popup_PurchaseCheck::OnClick_No() { hidePopup(); }

void Popup_PurchaseCheck::hidePopup() {
    // A second close stops here, so the lift and the base close are handled once.
    if (IsClosed()) return;
    if (lifted_) {
        if (HUDTopUI* hud = shop::Hud()) hud->RemoveGoodsOrderState(this);
        // Cleared even if the HUD has gone in the meantime.
        lifted_ = false;
    }
    PopupBase::hidePopup();
}

void Popup_PurchaseCheck::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {540, 620}, UiFactory::kWindowColor)->gameObject();
        auto* title = UiFactory::Label("Label_Title", window, {0, 260}, {480, 50}, 32,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* popup = root->AddComponent<Popup_PurchaseCheck>();

        auto* goods = UiFactory::Rect("Goods", window, {0, 60}, {300, 300});
        auto* goodsIcon = UiFactory::Icon("Icon", goods, {0, 20}, {200, 200}, GameResources::Atlas_StoreIcon,
                                          "icon_shop_cookie100");
        auto* goodsIcon2 = UiFactory::Icon("Icon_2", goods, {80, -60}, {60, 60}, "icon_cookie");
        goodsIcon2->gameObject()->SetActive(false);
        auto* goodsCount = UiFactory::Label("Label_Count", goods, {0, -120}, {280, 40}, 28,
                                            engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* card = UiFactory::Rect("Card", window, {0, 60}, {300, 300});
        // The card cell comes from its own template and may be absent; the test further down then
        // leaves card_Item empty, and the card form skips the cell.
        engine::GameObject* cellObj = engine::Templates::Instantiate(Card_Item::kTemplate, card);
        auto* cardCount = UiFactory::Label("Label_Count", card, {0, -130}, {280, 40}, 28,
                                           engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* warp = UiFactory::Rect("TimeWarp", window, {0, 60}, {300, 300});
        auto* warpIcon = UiFactory::Icon("Icon", warp, {0, 20}, {200, 200}, "img_timewarp_1");
        auto* warpIcon2 = UiFactory::Icon("Icon_2", warp, {80, -60}, {60, 60}, "icon_coin");
        auto* warpCount = UiFactory::Label("Label_Count", warp, {0, -120}, {280, 40}, 28,
                                           engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        // The groups start hidden; ShowGroup turns on the one wanted.
        for (auto* group : {goods, card, warp}) group->SetActive(false);

        auto* yes = UiFactory::Button("Btn_Yes", window, {120, -230}, {220, 80}, UiFactory::kGreenColor);
        auto* price = UiFactory::Label("Label_Price", yes->gameObject(), {15, 0}, {180, 60}, 28);
        auto* priceIcon = UiFactory::Icon("Icon_Price", yes->gameObject(), {-70, 0}, {44, 44}, "icon_gem");
        auto* no =
            UiFactory::TextButton("Btn_No", window, {-120, -230}, {220, 80}, UiFactory::kGreyColor, 28);
        if (auto* t = no->gameObject()->Find("Text"))
            t->AddComponent<LocalizationComponent>()->key = "str_no";

        popup->lbTitle = title;
        popup->lbPrice = price;
        popup->spPriceIcon = priceIcon;
        // Order matters here and in lbCount: goods, card and warp follow E_SHOP_ITEM_TYPE 0, 1 and
        // 2, which the code above uses as indexes.
        popup->objIconParent = {engine::Ref<engine::GameObject>(goods), engine::Ref<engine::GameObject>(card),
                                engine::Ref<engine::GameObject>(warp)};
        popup->lbCount = {engine::Ref<engine::Text>(goodsCount), engine::Ref<engine::Text>(cardCount),
                          engine::Ref<engine::Text>(warpCount)};
        popup->spGoodsIcon = goodsIcon;
        popup->spGoodsIcon_2 = goodsIcon2;
        popup->spTimeWarpIcon = warpIcon;
        popup->spTimeWarpIcon_2 = warpIcon2;
        if (cellObj) popup->card_Item = cellObj->GetComponent<Card_Item>();
        engine::Ref<Popup_PurchaseCheck> ref(popup);
        yes->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Yes();
        });
        no->onClick.AddListener([ref] {
            if (ref) ref->OnClick_No();
        });
        return root;
    });
    // Two hooks, as the two forms take different arguments; a pop-up of another type is ignored.
    PopupShows::Popup_PurchaseCheck_ShowPopup_PurchaseCheck = [](PopupBase& p, const ShopInfo* info,
                                                                 std::function<void()> cb) {
        if (auto* popup = dynamic_cast<Popup_PurchaseCheck*>(&p))
            popup->ShowPopup_PurchaseCheck(info, std::move(cb));
    };
    PopupShows::Popup_PurchaseCheck_ShowPopup_PurchaseCheck_Card =
        [](PopupBase& p, int cardIdx, const engine::BigInteger& price, E_GOODS priceType,
           std::function<void()> cb) {
            if (auto* popup = dynamic_cast<Popup_PurchaseCheck*>(&p))
                popup->ShowPopup_PurchaseCheck(cardIdx, price, priceType, std::move(cb));
        };
}

}  // namespace game
