/*
 * Passes presses and releases on the field to the camera control, marking each press as not UI.
 */
#include "game/world/FieldTouchArea.h"

#include "game/world/FieldCameraControll.h"

namespace game {

void FieldTouchArea::OnPointerDown(engine::PointerEventData&) {
    if (auto* c = camera.get()) c->onTouch_Down(false);
}

void FieldTouchArea::OnPointerUp(engine::PointerEventData&) {
    if (auto* c = camera.get()) c->onTouch_Up();
}

}  // namespace game
