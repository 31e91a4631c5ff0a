#include "app/Boot.h"

#include "game/world/Boot.h"
#include "game/world/GameScene.h"

namespace app {

void BootGame() { game::Boot(); }

bool GameSceneLoaded() {
    game::GameScene* scene = game::GameScene::Instance();
    return scene && scene->isLoadComplete;
}

}  // namespace app
