#include "game/ui/TweenArrow.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

// The rest pose is the one the arrow was made with, before any enable moves it.
void TweenArrow::Awake() {
    auto* t = transform();
    initPosY_ = t->localPosition().y;
    initScale_ = {t->localScale().x, t->localScale().y};
}

void TweenArrow::OnEnable() {
    auto* t = transform();
    engine::Vec3 p = t->localPosition();
    t->SetLocalPosition({p.x, initPosY_, p.z});
    engine::Vec3 rest{initScale_.x, initScale_.y, t->localScale().z};
    t->SetLocalScale(rest);
    seq_.Kill();
    if (!(speed > 0)) return;  // a time scale of 0 holds the arrow at rest
    const float k = 1.f / speed;
    engine::Vec3 squash{initScale_.x + 0.15f, initScale_.y - 0.15f, rest.z};
    seq_ =
        engine::Sequence::Create()
            .Append(engine::Tweens::MoveLocalY(t, initPosY_ + addY, 0.5f * k).SetEase(engine::Ease::OutQuad))
            .Append(engine::Tweens::MoveLocalY(t, initPosY_, 0.5f * k).SetEase(engine::Ease::InQuad))
            .Append(engine::Tweens::Scale(t, squash, 0.15f * k).SetEase(engine::Ease::OutQuad))
            .Append(engine::Tweens::Scale(t, rest, 0.15f * k).SetEase(engine::Ease::InQuad))
            .SetTarget(gameObject())
            .SetLoops(-1, engine::LoopType::Restart);
}

void TweenArrow::OnDisable() { seq_.Kill(); }

void TweenArrow::OnDestroy() { engine::Tweens::Kill(gameObject()); }

}  // namespace game
