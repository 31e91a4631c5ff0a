#include "app/Boot.h"

#include "engine/core/Scene.h"
#include "game/framework/FrameworkStandIns.h"
#include "game/services/standins/PluginStandIns.h"
#include "game/ui/RegisterUiTemplates.h"

namespace app {

void BootGame() {
    game::RegisterFrameworkStandIns();
    game::RegisterPluginStandIns();
    game::RegisterUiTemplates();
    // Until the game scenes exist the program boots an empty scene.
    if (!engine::SceneManager::HasScene(0)) engine::SceneManager::RegisterScene(0, "Empty", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneNow(0);
}

}  // namespace app
