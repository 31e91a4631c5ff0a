/*
 * Subscribes to the animator on the same object at Awake, or at Start if it came later, and passes
 * its event keys to one callback.
 */
#include "game/ui/AnimationListener.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void AnimationListener::SetAnimationEventKey(const std::string& key) {
    if (eventListener) eventListener(key);
}

void AnimationListener::HookAnimator() {
    // Both Awake and Start come here; a second subscription would deliver each event twice.
    if (animator_) return;
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    animator_ = animator;
    listenerId_ = animator->OnAnimationEvent([this](const std::string& key) { SetAnimationEventKey(key); });
}

void AnimationListener::Awake() { HookAnimator(); }

// The animator may be added after this component outside a template build.
void AnimationListener::Start() { HookAnimator(); }

void AnimationListener::OnDestroy() {
    // The callback holds a raw this, so it must be removed before this component goes.
    if (auto* animator = animator_.get()) animator->RemoveAnimationEventListener(listenerId_);
    animator_.reset();
}

}  // namespace game
