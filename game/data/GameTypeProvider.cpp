/*
 * Holds one process-wide callback that tells the game type being played. SetSource replaces it,
 * ClearSource and the process reset empty it, and GameType calls it afresh on each request.
 */
#include "game/data/GameTypeProvider.h"

#include "engine/core/ProcessState.h"

namespace game {
namespace {
std::function<int()>& Source() {
    static std::function<int()> source;
    static const bool registered = [] {
        engine::ProcessState::Register("game.GameTypeProvider", [] { Source() = nullptr; });
        return true;
    }();
    (void)registered;
    return source;
}
}  // namespace

int GameTypeProvider::GameType() {
    auto& source = Source();
    return source ? source() : 0;
}

void GameTypeProvider::SetSource(std::function<int()> source) { Source() = std::move(source); }

void GameTypeProvider::ClearSource() { Source() = nullptr; }

}  // namespace game
