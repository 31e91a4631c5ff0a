#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Scales the main camera's view from a reference screen, matching its width, its height or a
// blend of the two.
class MainCameraScaler : public engine::Behaviour {
public:
    engine::Vec2 fixScreenSize{750, 1334};
    float m_MatchWidthOrHeight = 0;

    // The orthographic size for a screen of width x height.
    float OrthographicSize(float screenWidth, float screenHeight) const;

    void Awake() override;
    std::string TypeName() const override { return "MainCameraScaler"; }
};

}  // namespace game
