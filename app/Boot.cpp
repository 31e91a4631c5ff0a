#include "app/Boot.h"

#include "engine/core/Scene.h"

namespace app {

void BootGame() {
    // Until the game scenes exist the program boots an empty scene.
    if (!engine::SceneManager::HasScene(0)) engine::SceneManager::RegisterScene(0, "Empty", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneNow(0);
}

}  // namespace app
