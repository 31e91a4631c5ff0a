#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// Keeps a button's label in the named colours of the button's enabled state.
class ButtonTextColorComponent : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> objText;
    std::string color_normal_key;
    std::string colorOutline_normal_key;
    std::string color_disable_key;
    std::string colorOutline_disable_key;

    void SetChangeColor();
    void SetChangeColorEditor() { SetChangeColor(); }

    // How often the colours were applied (tests read it).
    int applyCount() const { return applyCount_; }

    void Awake() override;
    void Update() override;
    std::string TypeName() const override { return "ButtonTextColorComponent"; }

private:
    engine::Ref<engine::Button> button;
    bool isButtonState = false;
    bool isFirst = false;
    int applyCount_ = 0;
};

}  // namespace game
