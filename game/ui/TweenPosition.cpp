/*
 * Each enabling kills the object's tweens, jumps to startPos and moves to endPos, so a re-enabled
 * object starts over; isLocalPos picks local or world space.
 */
#include "game/ui/TweenPosition.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void TweenPosition::OnEnable() {
    engine::Tweens::Kill(gameObject());
    auto* t = transform();
    if (isLocalPos) {
        t->SetLocalPosition(startPos);
        Apply(engine::Tweens::MoveLocal(t, endPos, time));
    } else {
        t->SetPosition(startPos);
        Apply(engine::Tweens::Move(t, endPos, time));
    }
}

void TweenPosition::OnDisable() { engine::Tweens::Kill(gameObject()); }

}  // namespace game
