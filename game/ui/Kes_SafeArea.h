#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

// Works out where the HUD bars rest on this device's safe area and keeps the pop-up layers
// below the top unsafe strip; once, when it starts.
class Kes_SafeArea : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rtTop;
    engine::Ref<engine::RectTransform> rtBottom;
    engine::Ref<engine::RectTransform> rtPopup_Middle;
    engine::Ref<engine::RectTransform> rtPopup_Front;

    float resultTopY = 0;
    float resultBottomY = 0;

    // Runs the fit when it has not run yet (the HUD may slide its bars before this starts).
    void Apply();
    bool applied() const { return applied_; }

    void Start() override;
    std::string TypeName() const override { return "Kes_SafeArea"; }

private:
    bool applied_ = false;
};

}  // namespace game
