/*
 * Turns the button off from the start to the end of a drag, and passes pointer down and up to the
 * field, so that it also learns of presses that land on the button.
 */
#include "game/ui/Kes_ScrollTouch.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "game/ui/IUiScene.h"

namespace game {

void Kes_ScrollTouch::Start() { button = GetComponent<engine::Button>(); }

void Kes_ScrollTouch::OnBeginDrag(engine::PointerEventData&) {
    // A button that is not interactable is left alone.
    if (auto* b = button.get(); b && b->interactable()) b->SetEnabled(false);
}

void Kes_ScrollTouch::OnEndDrag(engine::PointerEventData&) {
    if (auto* b = button.get(); b && b->interactable()) b->SetEnabled(true);
}

void Kes_ScrollTouch::OnPointerDown(engine::PointerEventData&) { IUiScene::Get().FieldTouchDown(true); }

void Kes_ScrollTouch::OnPointerUp(engine::PointerEventData&) { IUiScene::Get().FieldTouchUp(); }

}  // namespace game
