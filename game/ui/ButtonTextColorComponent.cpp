/*
 * Polls the button's interactable flag every frame and recolours the label on the first pass and
 * on each change after it.
 */
#include "game/ui/ButtonTextColorComponent.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "game/ui/TextColorComponent.h"

namespace game {

void ButtonTextColorComponent::Awake() { button = GetComponent<engine::Button>(); }

void ButtonTextColorComponent::Update() {
    auto* b = button.get();
    if (!b) return;
    bool state = b->interactable();
    // isFirst turns true once the first pass is done. That pass is unconditional because
    // isButtonState starts false and would hide a button that begins disabled.
    if (!isFirst) {
        isFirst = true;
        isButtonState = state;
        SetChangeColor();
    } else if (state != isButtonState) {
        isButtonState = state;
        SetChangeColor();
    }
}

void ButtonTextColorComponent::SetChangeColor() {
    if (!button) button = GetComponent<engine::Button>();
    auto* b = button.get();
    auto* text = objText.get();
    if (!b || !text) return;
    ++applyCount_;
    if (b->interactable())
        TextColorComponent::ApplyNamedColors(text, color_normal_key, colorOutline_normal_key);
    else
        TextColorComponent::ApplyNamedColors(text, color_disable_key, colorOutline_disable_key);
}

}  // namespace game
