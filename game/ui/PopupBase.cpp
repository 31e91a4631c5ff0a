/*
 * Closes a pop-up in a fixed order, with the close callback run before the pop-up is hidden or
 * handed to the manager.
 */
#include "game/ui/PopupBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/GameResources.h"
#include "game/data/SoundManager.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"

namespace game {

void PopupBase::hidePopup() {
    if (closed_) return;
    // Set before the callback, so a callback that calls hidePopup again returns at once.
    closed_ = true;
    engine::Ref<PopupBase> self(this);
    if (_closeCB) {
        // A copy, because the callback may replace _closeCB or destroy the pop-up while it runs;
        // self detects the latter.
        auto cb = _closeCB;
        cb();
        if (!self) return;
    }
    gameObject()->SetActive(false);
    GameResources::RemovePopup(name());
    // A counter lift this pop-up left behind goes with it.
    if (auto* ui = GameUI::Instance(); ui && ui->hudTopUI) ui->hudTopUI->RemoveGoodsOrderStateOf(this);
    GamePopup* manager = GamePopup::Instance();
    if (manager) manager->HidePopup(this);
    if (isQueue) {
        if (manager) manager->StartPopupQueue();
    } else {
        SoundManager::Instance()->PlaySFXSound("ui_popup_close", SoundManager::kSfxVolume);
    }
    if (self) engine::GameObject::Destroy(gameObject());
}

}  // namespace game
