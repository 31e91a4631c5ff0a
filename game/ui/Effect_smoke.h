#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

// A one-shot smoke puff that hides itself at its animation's "END" event.
class Effect_smoke : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void AnimationEvent(const std::string& key);

    void Awake() override;
    std::string TypeName() const override { return "Effect_smoke"; }
};

}  // namespace game
