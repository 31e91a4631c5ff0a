#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A drop shadow under the graphic on the same object; the distance is in its local units.
class Shadow : public Behaviour {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
};

}  // namespace engine
