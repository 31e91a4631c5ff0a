#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Letterboxes its camera to the design shape (640 x 1136), then removes itself. The bars stay
// black without it: the renderer fills whatever no camera covers with black.
class CameraAspectComponents : public engine::Behaviour {
public:
    float _sizeH = 1136;
    float _sizeW = 640;

    // The viewport for a screen of width x height: bars left and right on a wider screen, top
    // and bottom on a taller one, each value rounded to two decimals (ties to even).
    static engine::Rect FitRect(float designRatio, float screenWidth, float screenHeight);

    void Awake() override;
    std::string TypeName() const override { return "CameraAspectComponents"; }
};

}  // namespace game
