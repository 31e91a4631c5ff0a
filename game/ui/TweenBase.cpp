/*
 * Copies the shared settings onto a tween, passing a loopCount of 0 on as 1, and kills the
 * object's tweens on destruction.
 */
#include "game/ui/TweenBase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

engine::TweenPtr TweenBase::Apply(const engine::TweenPtr& tween) const {
    return tween.SetEase(easeType).SetLoops(loopCount == 0 ? 1 : loopCount, loopType).SetRelative(isRelative);
}

void TweenBase::OnDestroy() { engine::Tweens::Kill(gameObject()); }

}  // namespace game
