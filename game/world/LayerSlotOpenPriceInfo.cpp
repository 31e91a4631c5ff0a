/*
 * Shows a price with a confirm button above a world position and runs the caller's action on a
 * tap. ShowSlotPrice stores the price and action, places and opens the bubble, then lets
 * RedrawSlotPrice set the button from the player's gold. RedrawSlotPrice can be called again when
 * the gold changes, and HideSlotPrice ends the offer.
 */
#include "game/world/LayerSlotOpenPriceInfo.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/GameUtil.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/InGameUI.h"

namespace game {

LayerSlotOpenPriceInfo* LayerSlotOpenPriceInfo::Get() {
    InGameUI* ui = InGameUI::Instance();
    if (!ui || !ui->layerSlotOpenPriceInfo) return nullptr;
    engine::GameObject* obj = ui->layerSlotOpenPriceInfo.get();
    if (auto* info = obj->GetComponent<LayerSlotOpenPriceInfo>()) return info;
    return obj->AddComponent<LayerSlotOpenPriceInfo>();
}

void LayerSlotOpenPriceInfo::Awake() {
    auto* g = gameObject();
    // Each child is looked up by name only if its reference is still unset, so one assigned
    // earlier is kept.
    if (!lbTitle)
        if (auto* o = g->Find("Title")) lbTitle = o->GetComponent<engine::Text>();
    if (!button)
        if (auto* o = g->Find("Btn_Confirm")) button = o->GetComponent<engine::Button>();
    if (!lbPrice)
        if (auto* o = g->Find("Btn_Confirm/Text")) lbPrice = o->GetComponent<engine::Text>();
    if (!spIcon)
        if (auto* o = g->Find("Icon")) spIcon = o->GetComponent<engine::Image>();
    if (auto* b = button.get()) {
        engine::Ref<LayerSlotOpenPriceInfo> self(this);
        b->onClick.AddListener([self] {
            if (self) self->OnClick_SlotOpen();
        });
    }
}

bool LayerSlotOpenPriceInfo::IsShown() const { return gameObject()->activeSelf(); }

void LayerSlotOpenPriceInfo::ShowSlotPrice(const engine::BigInteger& newPrice, engine::Vec3 worldPos,
                                           std::function<void()> action) {
    cb = std::move(action);
    price = newPrice;
    if (auto* l = lbPrice.get()) l->text = GameUtil::ConvertNumberToShort(price);
    auto* t = transform();
    t->SetPosition(worldPos);
    // The world position is read back in the parent's space, so the 45 is in the parent's units: a
    // local (120, 300, 7) becomes (120, 345, 0).
    engine::Vec3 local = t->localPosition();
    t->SetLocalPosition({local.x, local.y + 45, 0});
    gameObject()->SetActive(true);
    // Over every floor's open button: those are built after the bubble, and one would take the
    // tap meant for the confirm.
    gameObject()->SetAsLastSibling();
    t->SetLocalScale({0, 0, 0});
    engine::Tweens::Kill(gameObject());
    engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.3f).SetEase(engine::Ease::OutBack);
    if (auto* icon = spIcon.get())
        icon->SetSprite(
            GameManager::GetRewardIconSprite(E_REWARD::GOODS, static_cast<int>(E_GOODS::GOLD), false));
    // Must follow SetActive(true), since the redraw returns early on a hidden bubble.
    RedrawSlotPrice();
}

void LayerSlotOpenPriceInfo::RedrawSlotPrice() {
    if (!IsShown()) return;
    // Gold equal to the price is enough: with a price of 500, the button works at 500 and is off
    // at 499.
    if (auto* b = button.get()) b->SetInteractable(UserData::Instance().StageData().GetGold() >= price);
}

void LayerSlotOpenPriceInfo::HideSlotPrice() {
    engine::Tweens::Kill(gameObject());
    cb = nullptr;
    gameObject()->SetActive(false);
}

void LayerSlotOpenPriceInfo::OnClick_SlotOpen() {
    if (cb) {
        auto action = cb;  // the action may hide the bubble and drop it
        action();
    }
}

}  // namespace game
