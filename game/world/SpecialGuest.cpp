/*
 * Shows a guest as figure or silhouette according to card ownership and keeps its ability widget
 * in step. SetSpecialGuest does the whole refresh and can be called again after the card changes;
 * it creates the widget once and reuses it later. The widget lives in the in-game UI instead of
 * under the guest, so RedrawPos has to move it and OnDestroy has to remove it.
 */
#include "game/world/SpecialGuest.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/sprites/BoxCollider2D.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/data/CardInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/InGameUI.h"
#include "game/world/Customer_Progress.h"
#include "game/world/FieldFactory.h"

namespace game {
namespace {

UserCardData& Cards() { return UserData::Instance().StageData().CardData(); }

}  // namespace

void SpecialGuest::SetSpecialGuest() {
    // idx must be set before this call. Without a card row the guest and its widget are both
    // hidden and nothing else is touched.
    cardInfo = TableManager::Exists() ? TableManager::Instance()._dataCard.GetInfo(idx) : nullptr;
    if (!cardInfo) {
        gameObject()->SetActive(false);
        if (auto* widget = abilityUI.get()) widget->gameObject()->SetActive(false);
        return;
    }
    const bool owned = Cards().IsCard(idx);
    engine::SpriteRenderer* body = FieldFactory::Body(figure.get());
    if (auto* f = figure.get()) f->SetEnabled(owned);
    if (body) body->SetEnabled(owned);
    if (auto* none = cardNone.get()) {
        none->SetEnabled(!owned);
        engine::GameObject* obj = none->gameObject();
        // The field's tap test opens the upgrade pop-up of the card named here.
        obj->SetTag("CARDNONE");
        obj->SetName(std::to_string(idx));
        // Only the silhouette takes a tap: an owned guest is collected through its widget.
        if (auto* hit = obj->GetComponent<engine::BoxCollider2D>()) hit->SetEnabled(!owned);
        if (body) {
            // The silhouette takes over the figure's layer and order, so it is drawn at the depth
            // the figure would have.
            none->sortingLayerName = body->sortingLayerName;
            none->sortingOrder = body->sortingOrder;
        }
    }
    // An empty abilityUI is what allows creation, so repeated refreshes do not stack up widgets.
    // An empty pfAbilityUI means the guest gets none.
    if (!abilityUI && !pfAbilityUI.empty())
        if (InGameUI* ui = InGameUI::Instance())
            if (auto* obj = ui->CreateUIObject(pfAbilityUI, InGameUI::E_INGAME_UI_PARENT::LAYER_LEVELUP,
                                               {0, 0, 0}, false)) {
                abilityUI = obj->GetComponent<Customer_Progress>();
                RedrawPos();
            }
    if (auto* widget = abilityUI.get()) widget->SetAbility(idx, static_cast<E_ABILITY>(cardInfo->ability));
}

// False until SetSpecialGuest has found the card row, and false for a card not owned, whatever the
// ability's state.
bool SpecialGuest::IsSpecialGuestCoolTime() const {
    if (!cardInfo) return false;
    const UserCardData& cards = Cards();
    return cards.IsCard(idx) && cards.IsAbilityCoolTime(idx);
}

void SpecialGuest::RedrawPos() {
    auto* widget = abilityUI.get();
    if (!widget) return;
    auto* t = widget->transform();
    t->SetPosition(transform()->position());
    const engine::Vec3 p = t->localPosition();
    // The 100 is added in the widget's local space after its world position was reset to the
    // guest's, so repeated calls do not push it higher.
    t->SetLocalPosition({p.x, p.y + 100, p.z});
}

// Destroying the guest would not take the widget along, as it hangs under a UI parent.
void SpecialGuest::OnDestroy() {
    if (auto* widget = abilityUI.get()) engine::GameObject::Destroy(widget->gameObject());
    abilityUI.reset();
}

}  // namespace game
