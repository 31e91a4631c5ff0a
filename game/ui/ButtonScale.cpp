/*
 * Scales a button's target down while it is pressed and back when the pointer lifts or leaves,
 * measuring both from a resting scale that InitScale must capture before the first tween touches
 * the target.
 */
#include "game/ui/ButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"

namespace game {

void ButtonScale::Awake() {
    button = GetComponent<engine::Button>();
    if (!button) engine::GameObject::Destroy(this);
}

void ButtonScale::Start() { InitScale(); }

void ButtonScale::InitScale() {
    if (isInit) return;
    if (!tweenTarget) tweenTarget = gameObject();
    mScale = tweenTarget->transform()->localScale();
    isInit = true;
}

void ButtonScale::ScaleTo(engine::Vec3 scale) {
    InitScale();
    auto* target = tweenTarget.get();
    if (!target) return;
    tween_.Kill();
    tween_ = engine::Tweens::Scale(target->transform(), scale, duration).SetEase(engine::Ease::Linear);
}

void ButtonScale::StartAni(bool down) {
    InitScale();
    // Works per axis from the resting scale: a target resting at 2 with pressed 0.9 shrinks to
    // 1.8, not to 0.9.
    ScaleTo(down ? engine::Vec3{mScale.x * pressed.x, mScale.y * pressed.y, mScale.z * pressed.z} : mScale);
}

void ButtonScale::OnPointerDown(engine::PointerEventData&) {
    isPress = true;
    StartAni(true);
}

void ButtonScale::OnPointerUp(engine::PointerEventData&) {
    isPress = false;
    StartAni(false);
}

void ButtonScale::OnPointerEnter(engine::PointerEventData&) {
    // Enter and exit count only during a held press, so plain hovering does nothing.
    if (isPress) StartAni(true);
}

void ButtonScale::OnPointerExit(engine::PointerEventData&) {
    if (isPress) StartAni(false);
}

void ButtonScale::OnDisable() {
    isPress = false;
    if (!isInit) return;
    // A killed tween stops part way, so the resting scale is written back directly.
    tween_.Kill();
    if (auto* target = tweenTarget.get()) target->transform()->SetLocalScale(mScale);
}

}  // namespace game
