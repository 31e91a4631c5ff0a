#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

// Sits beside an animator and hands each of its animation events to one listener by key.
class AnimationListener : public engine::Behaviour {
public:
    std::function<void(const std::string&)> eventListener;

    void SetEventCB(std::function<void(const std::string&)> cb) { eventListener = std::move(cb); }
    // What the animator's events call; nothing while no listener is set.
    void SetAnimationEventKey(const std::string& key);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "AnimationListener"; }

private:
    void HookAnimator();
    engine::Ref<engine::Animator> animator_;
    int listenerId_ = 0;
};

}  // namespace game
