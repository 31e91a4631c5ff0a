#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// How many screen pixels a canvas unit takes. With ScaleWithScreenSize the scale blends the
// width and height ratios to the reference in log space: match 0 follows the width, 1 the height.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{640, 1136};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 1;
    float scaleFactor = 1;  // ConstantPixelSize

    // Pixels per canvas unit for a screen (or camera viewport) of this size.
    float ComputeScale(Vec2 screenSize) const;

    void OnEnable() override;  // re-lays the canvas on this object
};

}  // namespace engine
