#pragma once
#include <functional>

namespace game {

// The middle floors of the production line being played, by 0-based position from the top: the
// floor kind (LayerObject idx) at a position, or -1 when the line has no floor there. The
// production line installs its source while it lives; without one there are no middle floors.
class LineFloorProvider {
public:
    static int FloorIdxAt(int position);
    static void SetSource(std::function<int(int)> source);
    static void ClearSource();
};

}  // namespace game
