#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/EventHandlers.h"
#include "engine/widgets/Graphic.h"

namespace engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1;
};

// Base of the controls: interactable flag (with the canvas groups above), pointer state and
// the colour tint of the target graphic (its rendererColor; the graphic's color is untouched).
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // While held down, a target image showing `normal` shows `pressed` instead, besides the
    // tint; a picture the game swapped in meanwhile (a disabled look, say) is left alone.
    struct PressedLook {
        Sprite normal, pressed;
    } pressedLook;
    Ref<Graphic> targetGraphic;  // defaults to the graphic on this object

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // interactable, and no enclosing canvas group says otherwise.
    bool IsInteractable() const;
    // Enabled on an active object.
    bool IsActive() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Applies the tint of the current state to the target graphic.
    void RefreshTint();
    // Tint and the control's own visuals (checkmark, fill); run before hit tests and drawing.
    virtual void RefreshVisuals() { RefreshTint(); }

private:
    void RefreshPressedSprite();

    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace engine
