/*
 * Starts the game and answers, from the live scene and pop-up objects rather than a stored flag,
 * whether the scene is on view.
 */
#include "app/Boot.h"

#include "game/ui/GamePopup.h"
#include "game/ui/Popup_Loading.h"
#include "game/world/Boot.h"
#include "game/world/GameScene.h"

namespace app {

void BootGame() { game::Boot(); }

bool GameSceneShown() {
    game::GameScene* scene = game::GameScene::Instance();
    if (!scene || !scene->isLoadComplete) return false;
    game::GamePopup* popups = game::GamePopup::Instance();
    // With no pop-up holder or no loading pop-up, nothing covers the scene, so it counts as shown.
    auto* loading = popups ? popups->popup_Loading.get() : nullptr;
    return !loading || !loading->gameObject()->activeInHierarchy();
}

}  // namespace app
