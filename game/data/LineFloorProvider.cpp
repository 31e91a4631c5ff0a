/*
 * Keeps one process-wide function from position to floor kind and answers -1 while none is set.
 */
#include "game/data/LineFloorProvider.h"

#include "engine/core/ProcessState.h"

namespace game {
namespace {
std::function<int(int)>& Source() {
    static std::function<int(int)> source;
    // Registered once, on first use, so that ProcessState can drop the function.
    static const bool registered = [] {
        engine::ProcessState::Register("game.LineFloorProvider", [] { Source() = nullptr; });
        return true;
    }();
    (void)registered;
    return source;
}
}  // namespace

int LineFloorProvider::FloorIdxAt(int position) {
    auto& source = Source();
    // A negative position is answered here and does not reach the source.
    return source && position >= 0 ? source(position) : -1;
}

void LineFloorProvider::SetSource(std::function<int(int)> source) { Source() = std::move(source); }

void LineFloorProvider::ClearSource() { Source() = nullptr; }

}  // namespace game
