#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

// Something drawn in world space by the cameras. Draw order: sorting layer, sortingOrder, then
// farther from the camera first, then tree order.
class Renderer : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    int sortingLayerIndex() const;
    // Enabled, on an active object and not being destroyed.
    bool IsDrawn() const;
};

}  // namespace engine
