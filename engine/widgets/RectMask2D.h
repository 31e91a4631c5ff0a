#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips the children (drawing and hit tests) to this object's rect; needs no graphic.
class RectMask2D : public Behaviour {};

}  // namespace engine
