/*
 * Each enabling kills the object's tweens and scales from startScale to endScale, with z held at 1
 * at both ends.
 */
#include "game/ui/TweenScale.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void TweenScale::OnEnable() {
    engine::Tweens::Kill(gameObject());
    auto* t = transform();
    t->SetLocalScale({startScale.x, startScale.y, 1});
    Apply(engine::Tweens::Scale(t, engine::Vec3{endScale.x, endScale.y, 1}, time));
}

void TweenScale::OnDisable() { engine::Tweens::Kill(gameObject()); }

}  // namespace game
