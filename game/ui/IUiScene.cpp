/*
 * Get answers with the scene given to Set or a static base-class instance, and a process reset
 * clears the former, so callers need no null check.
 */
#include "game/ui/IUiScene.h"

#include "engine/core/ProcessState.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/StageProvider.h"

namespace game {
namespace {
std::shared_ptr<IUiScene>& Installed() {
    static std::shared_ptr<IUiScene> scene;
    static const bool registered = [] {
        engine::ProcessState::Register("game.IUiScene", [] { Installed().reset(); });
        return true;
    }();
    (void)registered;
    return scene;
}
}  // namespace

bool IUiScene::IsLoadComplete() { return true; }

int IUiScene::GetStage() { return GameTypeProvider::GameType() != 0 ? 1 : StageProvider::CurrentStage(); }

void IUiScene::MoveCamera(float, bool, std::function<void()> cb) {
    // With no camera to move, the callback runs at once, so a caller that chains steps on it goes
    // on.
    if (cb) cb();
}

IUiScene& IUiScene::Get() {
    static IUiScene fallback;
    auto& scene = Installed();
    return scene ? *scene : fallback;
}

void IUiScene::Set(std::shared_ptr<IUiScene> scene) { Installed() = std::move(scene); }

}  // namespace game
