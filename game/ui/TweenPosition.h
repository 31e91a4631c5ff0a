#pragma once
#include "engine/core/Math.h"
#include "game/ui/TweenBase.h"

namespace game {

// Moves its object from startPos to endPos each time it is enabled.
class TweenPosition : public TweenBase {
public:
    bool isLocalPos = true;
    engine::Vec3 startPos;
    engine::Vec3 endPos;

    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "TweenPosition"; }
};

}  // namespace game
