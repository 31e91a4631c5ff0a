/*
 * Turns a service's toast key into localised text and hands it, like the wait overlay's switch, to
 * the live GamePopup.
 */
#include "game/ui/GamePopupServicesUi.h"

#include "engine/core/Log.h"
#include "game/data/LocalizationManager.h"
#include "game/ui/GamePopup.h"

namespace game {

void GamePopupServicesUi::ShowToast(const std::string& key) {
    GamePopup* manager = GamePopup::Instance();
    if (!manager) {
        engine::Log::Info("toast " + key + " : no pop-up manager in the scene");
        return;
    }
    manager->ShowPopup_SemiNotice(LocalizationManager::Instance().GetLocal(key));
}

// Without a manager this does nothing and, unlike the toast, logs nothing.
void GamePopupServicesUi::ShowWaitPopup(bool show) {
    if (GamePopup* manager = GamePopup::Instance()) manager->ShowPopup_Wait(show);
}

}  // namespace game
