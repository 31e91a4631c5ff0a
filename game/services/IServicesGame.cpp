/*
 * Keeps the one installed implementation in a shared pointer and falls back to a logging object
 * while none is set, so callers of Get need no null check.
 */
#include "game/services/IServicesGame.h"

#include "engine/core/ProcessState.h"
#include "game/services/LoggingServicesGame.h"

namespace game {
namespace {
std::shared_ptr<IServicesGame>& Installed() {
    static std::shared_ptr<IServicesGame> game;
    static const bool registered = [] {
        engine::ProcessState::Register("game.IServicesGame", [] { Installed().reset(); });
        return true;
    }();
    (void)registered;
    return game;
}
}  // namespace

IServicesGame& IServicesGame::Get() {
    static LoggingServicesGame fallback;
    // Looked up on each call. A caller should not keep the reference, since Set or a reset may
    // release the object behind it.
    auto& game = Installed();
    return game ? *game : fallback;
}

void IServicesGame::Set(std::shared_ptr<IServicesGame> game) { Installed() = std::move(game); }

}  // namespace game
