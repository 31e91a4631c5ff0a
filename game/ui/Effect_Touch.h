#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The tap burst on the field: shown by the field camera, it hides itself once its particle has
// played and stopped.
class Effect_Touch : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Effect/FxTouch";

    engine::Ref<engine::ParticleSystem> particle;
    bool isPlay = false;
    bool isParticlePlay = false;

    void ShowEffect();
    void OnComplete();

    void Awake() override;
    void Update() override;
    std::string TypeName() const override { return "Effect_Touch"; }

    static void RegisterTemplate();
};

}  // namespace game
