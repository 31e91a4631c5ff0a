/*
 * Each enabling kills the object's tweens, sets the start angle and turns to the end angle.
 */
#include "game/ui/TweenRotate.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void TweenRotate::OnEnable() {
    engine::Tweens::Kill(gameObject());
    auto* t = transform();
    if (isLocal) {
        t->SetLocalRotation(startRot.z);
        Apply(engine::Tweens::RotateLocal(t, endRot.z, time));
    } else {
        // startRot is a world angle here: 90 under a parent at 30 is set as local 60.
        float parentRot = t->parent() ? t->parent()->rotation() : 0.f;
        t->SetLocalRotation(startRot.z - parentRot);
        Apply(engine::Tweens::Rotate(t, endRot.z, time));
    }
}

void TweenRotate::OnDisable() { engine::Tweens::Kill(gameObject()); }

}  // namespace game
