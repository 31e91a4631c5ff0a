/*
 * Runs a figure's animation clock and turns the current animation into movement of one child
 * picture. Initialize fills the skeleton and the state from the public fields. Update then
 * advances the state by the scaled delta, and MovePicture passes the track's time to FigureMotion
 * and applies the resulting pose.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/FigureMotion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Graphic.h"

namespace engine {

void SkeletonComponent::Initialize(bool overwrite) {
    if (initialized_ && !overwrite) return;
    initialized_ = true;
    skeleton_.Reset();
    // This has to follow Reset, which clears the skin.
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
    MovePicture();
}

GameObject* SkeletonComponent::Body() {
    if (bodyShape_ != TreeVersion::Shape() || bodyNames_ != TreeVersion::Names()) {
        body_ = gameObject()->Find("Body");
        bodyShape_ = TreeVersion::Shape();
        bodyNames_ = TreeVersion::Names();
    }
    return body_;
}

void SkeletonComponent::MovePicture() {
    GameObject* body = Body();
    if (!body) return;
    Transform* t = body->transform();
    // Poses are applied to this stored rest transform; starting from the live one would pile each
    // frame's motion on the last.
    if (!pictureBase_) {
        pictureBase_ = true;
        baseTranslation_ = t->localPosition();
        baseScale_ = t->localScale();
        baseAngle_ = t->localRotation();
    }
    // The lowest track playing moves it: the UI's figures dance on track 1.
    FigurePose pose;
    // If no track qualifies, pose keeps its defaults and the picture goes back to rest.
    for (int i = 0; i < state_.trackCount(); ++i)
        if (const TrackEntry* e = state_.GetCurrent(i); e && e->duration() > 0) {
            pose = FigureMotion::At(e->animationName, e->trackTime, e->duration());
            break;
        }
    // The picture stands on its feet: its centre is half its height above them.
    const float height = std::max(0.01f, 2 * std::fabs(baseTranslation_.y));
    // Scaling the centre's height with the picture keeps the feet in place: base y 0.5 and scale
    // 0.8 put the centre at 0.4, half of the new height 0.8.
    t->SetLocalPosition({baseTranslation_.x + pose.offset.x * height,
                         baseTranslation_.y * pose.scale.y + pose.offset.y * height, baseTranslation_.z});
    t->SetLocalScale({baseScale_.x * pose.scale.x, baseScale_.y * pose.scale.y, baseScale_.z});
    t->SetLocalRotation(baseAngle_ + pose.angle);
}

void SkeletonGraphic::Update() {
    SkeletonComponent::Update();
    // The tint is applied even while freeze is set, since freeze leaves only the base Update
    // early.
    if (GameObject* body = Body())
        if (auto* g = body->GetComponent<Graphic>()) g->color = color;
}

}  // namespace engine
