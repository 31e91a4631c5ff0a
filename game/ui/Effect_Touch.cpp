/*
 * Update follows the particle from frame to frame while isPlay is set: it first waits to see it
 * playing, then takes the first frame without playback as the end and calls OnComplete.
 */
#include "game/ui/Effect_Touch.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/ui/UiFactory.h"

namespace game {

void Effect_Touch::Awake() {
    if (!particle) particle = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
}

void Effect_Touch::ShowEffect() {
    gameObject()->SetActive(true);
    isPlay = true;
}

void Effect_Touch::Update() {
    if (!isPlay) return;
    auto* p = particle.get();
    const bool playing = p && p->isPlaying();
    // A particle that has not started yet also reads as not playing, so the end counts only after
    // playback was seen once; otherwise the burst could vanish on its first frame.
    if (!isParticlePlay)
        isParticlePlay = playing;
    else if (!playing)
        OnComplete();
}

void Effect_Touch::OnComplete() {
    gameObject()->SetActive(false);
    isPlay = false;
    isParticlePlay = false;
}

void Effect_Touch::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("FxTouch", parent, {0, 0}, {80, 80});
        auto* ps = root->AddComponent<engine::ParticleSystem>();
        ps->duration = 0.4f;
        ps->loop = false;
        ps->playOnAwake = true;
        UiFactory::Icon("Spark", root, {0, 0}, {80, 80}, "fx_touch");
        root->AddComponent<Effect_Touch>()->particle = ps;
        return root;
    });
}

}  // namespace game
