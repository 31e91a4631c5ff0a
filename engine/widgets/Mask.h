#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips the children (drawing and hit tests) to this object's rect.
class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;  // false: the graphic on this object only shapes the mask
};

}  // namespace engine
