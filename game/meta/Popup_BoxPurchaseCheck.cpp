/*
 * Lists what a reward box can contain and, when opened from a shop row, asks for confirmation of
 * the purchase. The shop form runs the box form first, which fills the list and builds the rows,
 * and then lays its own title, price and art over the result. A box without contents closes the
 * popup, and the shop form stops there. While the shop form is open it holds an order state on the
 * HUD, which hidePopup gives back. The purchase itself is left to the caller's callback.
 */
#include "game/meta/Popup_BoxPurchaseCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameResources.h"
#include "game/data/RewardBoxInfo.h"
#include "game/data/ShopInfo.h"
#include "game/data/TableManager.h"
#include "game/meta/BoxRewardInfoItem.h"
#include "game/meta/ShopCommon.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"

namespace game {

// The isBuy flag decides only whether the buy button is shown; the shop row, the price and the
// callback come from the other form.
void Popup_BoxPurchaseCheck::ShowPopup_BoxPurchaseCheck(int box, bool isBuy) {
    gameObject()->SetActive(true);
    boxIdx = box;
    list.clear();
    const auto* rows =
        TableManager::Exists() ? TableManager::Instance()._dataRewardBox.GetInfo(box) : nullptr;
    // The list keeps pointers to the table's own rows, not copies, so the table must stay loaded
    // as long as the list is used.
    if (rows)
        for (const RewardBoxInfo& row : *rows) list.push_back(&row);
    // A missing table, a null result and a box with no rows all end here. Past this point the
    // table is known to exist and front() has a row to return.
    if (list.empty()) {
        hidePopup();
        return;
    }
    if (auto* icon = spBoxIcon.get())
        icon->SetSprite(GameResources::Atlas_StoreIcon,
                        TableManager::Instance()._dataRewardBox.GetIconPath(box));
    // The first row supplies the title here; the shop form replaces it with the shop row's name.
    shop::SetText(lbTitle, list.front()->GetName());
    shop::SetShown(btnBuy, isBuy);
    CreateItem();
}

void Popup_BoxPurchaseCheck::ShowPopup_BoxPurchaseCheck(const ShopInfo* info, std::function<void()> cb) {
    if (!info) {
        hidePopup();
        return;
    }
    shopInfo = info;
    buyCB = std::move(cb);
    // Fills the list and the rows, and sets the boxIdx that the choice of art below depends on.
    ShowPopup_BoxPurchaseCheck(info->GetRewardData().GetRewardIdx(), true);
    // The box form closes the popup when there is nothing to list. Going on would add a HUD order
    // state that hidePopup, which returns at once on a closed popup, would no longer remove.
    if (IsClosed()) return;
    shop::SetText(lbTitle, info->GetName());
    shop::SetText(lbPrice, std::to_string(info->GetPriceValue()));
    // The flag is set only when the state was really added, so hidePopup knows whether there is
    // anything to take back.
    if (HUDTopUI* hud = shop::Hud()) {
        hud->AddGoodsOrderState(E_GOODS_ORDERSTATE::GEM, this);
        lifted_ = true;
    }
    const char* art = nullptr;
    // Three boxes have art of their own in the game UI atlas, and others keep the store icon. Box
    // 103 ends with icon_popup_specialbox; box 105 would leave art null and keep the path from the
    // table.
    switch (boxIdx) {
        case 102:
            art = "icon_popup_basicbox";
            break;
        case 103:
            art = "icon_popup_specialbox";
            break;
        case 104:
            art = "icon_popup_legendary";
            break;
        default:
            break;
    }
    if (auto* icon = spBoxIcon.get()) {
        if (art) icon->SetSprite(GameResources::Atlas_GameUI, art);
        // Runs with or without special art, so in the shop form the sprite's own size replaces the
        // 200 by 200 of the template.
        icon->SetNativeSize();
    }
}

// Makes one object per list entry. The layout group on the parent stacks them, so no position is
// set here, and an entry whose object cannot be made is passed over without stopping the rest.
void Popup_BoxPurchaseCheck::CreateItem() {
    auto* parent = parentItem.get();
    if (!parent) return;
    for (const RewardBoxInfo* line : list) {
        engine::GameObject* obj = engine::Templates::Instantiate(pfItem, parent);
        auto* item = obj ? obj->GetComponent<BoxRewardInfoItem>() : nullptr;
        if (item)
            item->SetData(line->GetRewardType(), line->GetRewardIdx(), line->GetRewardValueMax(),
                          line->IsRangeValue());
    }
}

// Needs a shop row, so it does nothing when the popup has none. The callback runs before the
// closing; if it closes the popup itself, the hidePopup after it returns at once.
void Popup_BoxPurchaseCheck::OnClick_Buy() {
    if (!shopInfo || IsClosed()) return;
    // Kept aside: closing must not be able to drop the action before it runs.
    auto cb = buyCB;
    if (cb) cb();
    hidePopup();
}

void Popup_BoxPurchaseCheck::hidePopup() {
    if (IsClosed()) return;
    // The flag is cleared even if the HUD has gone meanwhile, since there is then nothing left to
    // remove the state from.
    if (lifted_) {
        if (HUDTopUI* hud = shop::Hud()) hud->RemoveGoodsOrderState(this);
        lifted_ = false;
    }
    PopupBase::hidePopup();
}

void Popup_BoxPurchaseCheck::RegisterTemplate() {
    // CreateItem instantiates the rows by this template's name, so it is registered along with the
    // popup.
    BoxRewardInfoItem::RegisterTemplate();
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        auto* dim = UiFactory::Dim("Dim", root);
        // The dim is a button too, so a tap outside the window closes the popup just as the cross
        // does.
        auto* dimButton = dim->gameObject()->AddComponent<engine::Button>();
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {560, 760}, UiFactory::kWindowColor)->gameObject();
        auto* title = UiFactory::Label("Label_Title", window, {0, 330}, {500, 50}, 32,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* icon = UiFactory::Icon("BoxIcon", window, {0, 190}, {200, 200}, GameResources::Atlas_StoreIcon,
                                     "icon_box_normal");
        auto* items = UiFactory::Rect("ParentItem", window, {0, -60}, {460, 300});
        auto* column = items->AddComponent<engine::VerticalLayoutGroup>();
        column->spacing = 6;
        column->childAlignment = engine::TextAnchor::UpperCenter;
        auto* buy = UiFactory::Button("Btn_Buy", window, {0, -300}, {260, 80}, UiFactory::kGreenColor);
        auto* price = UiFactory::Label("Label_Price", buy->gameObject(), {15, 0}, {200, 60}, 28);
        UiFactory::Icon("Icon_Gem", price->gameObject(), {-80, 0}, {44, 44}, "icon_gem");
        auto* close = UiFactory::CloseButton(window, {250, 350}, {60, 60});
        auto* popup = root->AddComponent<Popup_BoxPurchaseCheck>();
        popup->pfItem = BoxRewardInfoItem::kTemplate;
        popup->parentItem = items;
        popup->spBoxIcon = icon;
        popup->lbTitle = title;
        popup->lbPrice = price;
        popup->btnBuy = buy;
        engine::Ref<Popup_BoxPurchaseCheck> ref(popup);
        buy->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Buy();
        });
        for (auto* b : {dimButton, close})
            b->onClick.AddListener([ref] {
                if (ref) ref->hidePopup();
            });
        return root;
    });
    // The two overloads get a hook name each: this one is the shop form, the next, ending in _Box,
    // the contents form.
    PopupShows::Popup_BoxPurchaseCheck_ShowPopup_BoxPurchaseCheck = [](PopupBase& p, const ShopInfo* info,
                                                                       std::function<void()> cb) {
        if (auto* popup = dynamic_cast<Popup_BoxPurchaseCheck*>(&p))
            popup->ShowPopup_BoxPurchaseCheck(info, std::move(cb));
    };
    PopupShows::Popup_BoxPurchaseCheck_ShowPopup_BoxPurchaseCheck_Box = [](PopupBase& p, int box,
                                                                           bool isBuy) {
        if (auto* popup = dynamic_cast<Popup_BoxPurchaseCheck*>(&p))
            popup->ShowPopup_BoxPurchaseCheck(box, isBuy);
    };
}

}  // namespace game
