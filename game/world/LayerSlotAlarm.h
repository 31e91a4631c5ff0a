#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The bobbing "ready" bubble over a start floor, an end floor or a worker slot.
class LayerSlotAlarm : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float addPosY = 0.15f;
    engine::Vec3 addScale{0.1f, 0.1f, 0};
    engine::Vec3 initPos;
    engine::Vec3 initScale{1, 1, 1};
    engine::SequencePtr sequence;
    bool isInit = false;

    void ShowAlarm();
    void HideAlarm();
    bool IsShown() const;

    void Awake() override;
    void OnDisable() override;
    std::string TypeName() const override { return "LayerSlotAlarm"; }

private:
    void TakeRestPose();
};

}  // namespace game
