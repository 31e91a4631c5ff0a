#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/sprites/Renderer.h"

namespace engine {

// The draw slot of a skeleton figure: the front-end shows a box of this size (world units),
// centred on the transform, with the label.
class MeshRenderer : public Renderer {
public:
    Vec2 size{1, 1};
    std::string label;
    Color color = Color::white();
};

}  // namespace engine
