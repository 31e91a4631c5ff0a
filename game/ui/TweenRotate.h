#pragma once
#include "engine/core/Math.h"
#include "game/ui/TweenBase.h"

namespace game {

// Turns its object from startRot to endRot (degrees; the field is turned about z) each time it is
// enabled; differences beyond a full turn are turned in full.
class TweenRotate : public TweenBase {
public:
    bool isLocal = true;
    engine::Vec3 startRot;
    engine::Vec3 endRot;

    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "TweenRotate"; }
};

}  // namespace game
