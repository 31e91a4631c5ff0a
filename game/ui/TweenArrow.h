#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace game {

// The bobbing pointer arrow: hops up and lands with a squash, endlessly, while enabled.
class TweenArrow : public engine::Behaviour {
public:
    float speed = 1;  // time scale of the bobbing
    float addY = 30;  // height of a hop

    float initPosY() const { return initPosY_; }
    engine::Vec2 initScale() const { return initScale_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "TweenArrow"; }

private:
    float initPosY_ = 0;
    engine::Vec2 initScale_{1, 1};
    engine::SequencePtr seq_;
};

}  // namespace game
