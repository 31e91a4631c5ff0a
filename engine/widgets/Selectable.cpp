/*
 * Keeps a control's pointer state and turns it, together with its interactable state, into a tint
 * and an optional pressed picture on the target graphic. Pointer events only set flags and then
 * refresh; the look is derived anew from the flags each time. Button clicks pass the same active
 * and interactable checks.
 */
#include "engine/widgets/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    RefreshTint();
}

// Walks from this object up to the root. One enabled group that isn't interactable is enough to
// refuse.
bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (const GameObject* g = gameObject(); g; g = g->parent()) {
        bool stop = false;
        for (auto* cg : g->GetComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            if (!cg->interactable) return false;
            // Takes effect after the loop, so other groups on the same object still count; only
            // the parents are skipped.
            if (cg->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

bool Selectable::IsActive() const {
    return enabled() && !IsDestroying() && gameObject() && gameObject()->activeInHierarchy();
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    RefreshTint();
}
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    RefreshTint();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    RefreshTint();
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    RefreshTint();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshTint(); }

void Selectable::OnDisable() {
    // Cleared first, so the refresh below sees the control as not held and puts the normal picture
    // back.
    pointerDown_ = pointerInside_ = false;
    RefreshPressedSprite();
    if (transition == Transition::ColorTint)
        if (Graphic* g = targetGraphic.get()) g->SetRendererColor(Color::white());
}

void Selectable::RefreshPressedSprite() {
    if (!pressedLook.pressed.valid()) return;
    auto* img = dynamic_cast<Image*>(targetGraphic.get());
    if (!img) return;
    const bool held = pointerDown_ && pointerInside_ && IsActive() && IsInteractable();
    if (held && img->sprite() == pressedLook.normal)
        img->SetSprite(pressedLook.pressed);
    else if (!held && img->sprite() == pressedLook.pressed)
        img->SetSprite(pressedLook.normal);
}

void Selectable::RefreshTint() {
    // Runs before the transition check, so the pressed picture works with Transition::None too.
    RefreshPressedSprite();
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // Disabled wins over pointer state. A press dragged outside shows normalColor, and
    // pressedColor again on return.
    Color c = !IsInteractable()                 ? colors.disabledColor
              : pointerDown_ && pointerInside_  ? colors.pressedColor
              : pointerInside_ && !pointerDown_ ? colors.highlightedColor
                                                : colors.normalColor;
    // Scales alpha as well: a multiplier of 0.5 halves opacity.
    float m = colors.colorMultiplier;
    g->SetRendererColor({c.r * m, c.g * m, c.b * m, c.a * m});
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
