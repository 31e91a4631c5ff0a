#pragma once
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// What the world and the UI form of a skeletal figure share: the data asset by name, the
// skeleton and the animation state, advanced every frame by the frame's delta.
class SkeletonComponent : public Behaviour {
public:
    SkeletonComponent() = default;
    SkeletonComponent(const SkeletonComponent&) = delete;
    SkeletonComponent& operator=(const SkeletonComponent&) = delete;

    std::string skeletonDataName;  // a SkeletonData name
    std::string initialSkinName;
    std::string startingAnimation;  // set on track 0 by Initialize when not empty
    bool startingLoop = false;
    float timeScale = 1;
    bool unscaledTime = false;
    bool freeze = false;  // no advance while set

    Skeleton* skeleton() { return &skeleton_; }
    const Skeleton* skeleton() const { return &skeleton_; }
    AnimationState* state() { return &state_; }
    const AnimationState* state() const { return &state_; }

    // A fresh skeleton and state from the current fields (skin, setup pose, the starting
    // animation). Without overwrite it runs once; Awake runs it when a data name is set.
    void Initialize(bool overwrite);
    bool initialized() const { return initialized_; }

    void Awake() override;
    void Update() override;

protected:
    // The motion of the current animation on the figure's picture (a child named "Body", its
    // centre half its height above this object's origin, the figure's feet).
    void MovePicture();
    // The "Body" child, looked up again only when the tree's shape or its names change.
    GameObject* Body();

    Skeleton skeleton_{&skeletonDataName};
    AnimationState state_{&skeletonDataName};
    bool initialized_ = false;
    bool pictureBase_ = false;
    GameObject* body_ = nullptr;
    uint64_t bodyShape_ = 0, bodyNames_ = 0;
    Vec3 baseTranslation_, baseScale_{1, 1, 1};
    float baseAngle_ = 0;
};

class SkeletonAnimation : public SkeletonComponent {
public:
    std::string TypeName() const override { return "SkeletonAnimation"; }
};

// The UI form; it is not drawn itself, and takes part in hit tests only through raycastTarget.
// Its colour tints its picture ("Body").
class SkeletonGraphic : public SkeletonComponent {
public:
    Color color;
    bool raycastTarget = false;
    void Update() override;
    std::string TypeName() const override { return "SkeletonGraphic"; }
};

}  // namespace engine
