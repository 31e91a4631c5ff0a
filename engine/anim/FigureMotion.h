#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

// Without skeletal art a figure is one picture: each animation plays as a small keyframed
// motion of it, chosen by the animation's name (a wash sways, a chop bobs, a stir turns, a
// move hops, an idle breathes), in whole cycles of the animation's length so loops are seamless.
struct FigurePose {
    Vec2 offset;       // in figure heights
    Vec2 scale{1, 1};  // about the figure's feet
    float angle = 0;   // degrees
};

class FigureMotion {
public:
    static FigurePose At(const std::string& animation, float time, float length);
};

}  // namespace engine
