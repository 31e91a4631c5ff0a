#pragma once
#include "engine/core/Math.h"
#include "game/ui/TweenBase.h"

namespace game {

// Scales its object from startScale to endScale (x and y) each time it is enabled.
class TweenScale : public TweenBase {
public:
    engine::Vec2 startScale;
    engine::Vec2 endScale;

    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "TweenScale"; }
};

}  // namespace game
