/*
 * Awake hooks AnimationEvent into the AnimationListener found on the animator's object, and the
 * END key arriving there deactivates this object.
 */
#include "game/ui/Effect_smoke.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/ui/AnimationListener.h"

namespace game {

void Effect_smoke::Awake() {
    if (!animator) animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    // With no animator, or no listener on its object, nothing is hooked up and no event hides the
    // puff.
    if (auto* anim = animator.get())
        if (auto* listener = anim->gameObject()->GetComponent<AnimationListener>())
            listener->SetEventCB([this](const std::string& key) { AnimationEvent(key); });
}

void Effect_smoke::AnimationEvent(const std::string& key) {
    if (key == "END") gameObject()->SetActive(false);
}

}  // namespace game
