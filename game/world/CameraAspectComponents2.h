#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// Sizes its camera for the design width: a screen narrower than 9:16 widens the view so the
// full 640 design pixels stay in sight, over a faint black background.
class CameraAspectComponents2 : public engine::Behaviour {
public:
    float MaxDesignHeight = 1136;
    float MaxDesignWidth = 640;
    float DesignRatioW = 9;
    float DesignRatioH = 16;
    float DefaultOrthographicSize = 5;

    void Awake() override;
    std::string TypeName() const override { return "CameraAspectComponents2"; }
};

}  // namespace game
