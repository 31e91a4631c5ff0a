/*
 * Draws one card offer and carries its purchase through. SetCardData puts a card record into the
 * nested cell, and from then on the cell holds it: RedrawInfo and OnClick_Buy both read it back
 * from there. RedrawInfo derives currency and price from whether the player owns the card. A
 * confirmed purchase charges, adds the card, redraws the offer and last runs the callback given to
 * SetCardData.
 */
#include "game/meta/ShopItem_CardList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/meta/Card_Item.h"
#include "game/meta/ShopCommon.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

UserCardData& Cards() { return UserData::Instance().StageData().CardData(); }

}  // namespace

// Without a cell nothing is set, not even the callback. An idx with no record passes null to the
// cell, and OnClick_Buy stops when the cell has no record.
void ShopItem_CardList::SetCardData(int idx, std::function<void()> cb) {
    Card_Item* cell = card_Item.get();
    if (!cell) return;
    const CardInfo* info = TableManager::Exists() ? TableManager::Instance()._dataCard.GetInfo(idx) : nullptr;
    cell->SetCardItem(info, true);
    engine::Ref<ShopItem_CardList> self(this);
    cell->SetClick_CB([self] {
        if (self) self->OnClick_Buy();
    });
    if (auto* mark = cell->spNewCard.get()) mark->gameObject()->SetActive(false);
    cell->RedrawValue();
    cell->ActiveOffIcon(false);
    buyCB = std::move(cb);
    // An empty offer shows no price left over from the card before it.
    shop::SetShown(objPrice, info != nullptr);
    if (info) RedrawInfo();
}

// The result depends on ownership at the moment of the call, so this runs again after a purchase:
// a card just bought for gems is then offered for CARD_UPGRADE at the cookie price.
void ShopItem_CardList::RedrawInfo() {
    const Card_Item* cell = card_Item.get();
    const CardInfo* info = cell ? cell->GetCardInfo() : nullptr;
    if (!info) return;
    if (Cards().IsCard(info->idx)) {
        priceType = E_GOODS::CARD_UPGRADE;
        price = info->GetPriceCookieValue();
    } else {
        priceType = E_GOODS::GEM;
        price = info->GetPriceGemValue();
    }
    if (auto* icon = spPriceIcon.get())
        icon->SetSprite(GameResources::Atlas_GameUI, GameManager::GetGoodsIcon(priceType));
    shop::SetText(lbPrice, std::to_string(price));
}

void ShopItem_CardList::OnClick_Buy() {
    const Card_Item* cell = card_Item.get();
    const CardInfo* info = cell ? cell->GetCardInfo() : nullptr;
    GamePopup* popup = GamePopup::Instance();
    if (!info || !popup) return;
    // The index is captured instead of the record pointer, and the confirm step looks the record
    // up again.
    const int cardIdx = info->idx;
    engine::Ref<ShopItem_CardList> self(this);
    popup->ShowPopup_PurchaseCheck(cardIdx, engine::BigInteger(price), priceType, [self, cardIdx] {
        const CardInfo* card = TableManager::Instance()._dataCard.GetInfo(cardIdx);
        if (!card) return;
        // The currency is decided again: the card may have been won since the offer was drawn.
        const bool owned = Cards().IsCard(cardIdx);
        const E_GOODS goods = owned ? E_GOODS::CARD_UPGRADE : E_GOODS::GEM;
        const engine::BigInteger cost(owned ? card->GetPriceCookieValue() : card->GetPriceGemValue());
        UserData& root = UserData::Instance();
        if (root.getGoods(goods) < cost) return;
        // The charge comes before the grant, and a refused charge ends here with no card given.
        if (!root.addGoods(goods, -cost, true, "shop_card_" + std::to_string(cardIdx))) return;
        if (GamePopup* popups = GamePopup::Instance()) {
            popups->AddPopupQueueReady([] {
                if (GamePopup* p = GamePopup::Instance()) p->StartPopupQueue();
            });
            popups->ShowPopup_RewardDim(RewardData(E_REWARD::CARD, cardIdx, engine::BigInteger(1)));
            Cards().AddCount(cardIdx, engine::BigInteger(1), true);
            popups->StartPopupQueue();
        } else {
            // The card is already paid for, so it is added even with no pop-up manager to show it.
            Cards().AddCount(cardIdx, engine::BigInteger(1), true);
        }
        // Only drawing and the callback are left; the charge and the card do not depend on the
        // offer still existing.
        if (!self) return;
        if (Card_Item* c = self->card_Item.get()) c->RedrawValue();
        self->RedrawInfo();
        // Called through a copy, because a callback that leads back to SetCardData would replace
        // buyCB while it is running.
        if (auto cb = self->buyCB) cb();
    });
}

void ShopItem_CardList::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("ShopItem_CardList", parent, {0, 0}, {200, 300});
        engine::GameObject* cellObj = engine::Templates::Instantiate(Card_Item::kTemplate, root);
        if (cellObj) cellObj->rectTransform()->SetAnchoredPosition({0, 35});
        auto* priceBox = UiFactory::Panel("Price", root, {0, -115}, {180, 50}, UiFactory::kGreenColor);
        priceBox->raycastTarget = false;
        auto* price = UiFactory::Label("Label_Price", priceBox->gameObject(), {15, 0}, {140, 44}, 24);
        auto* priceIcon =
            UiFactory::Icon("Icon_Price", priceBox->gameObject(), {-60, 0}, {36, 36}, "icon_gem");
        auto* offer = root->AddComponent<ShopItem_CardList>();
        // Stays unset when the cell could not be built, which makes SetCardData return at once.
        if (cellObj) offer->card_Item = cellObj->GetComponent<Card_Item>();
        offer->spPriceIcon = priceIcon;
        offer->lbPrice = price;
        offer->objPrice = priceBox->gameObject();
        return root;
    });
}

}  // namespace game
