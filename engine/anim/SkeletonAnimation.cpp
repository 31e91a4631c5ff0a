#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Time.h"

namespace engine {

void SkeletonComponent::Initialize(bool overwrite) {
    if (initialized_ && !overwrite) return;
    initialized_ = true;
    skeleton_.Reset();
    if (!initialSkinName.empty()) skeleton_.SetSkin(initialSkinName);
    skeleton_.SetToSetupPose();
    state_.Reset();
    if (!startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonComponent::Awake() {
    if (!skeletonDataName.empty()) Initialize(false);
}

void SkeletonComponent::Update() {
    if (freeze) return;
    float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    state_.Update(dt * timeScale);
}

}  // namespace engine
