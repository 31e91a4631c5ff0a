#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/widgets/PointerEventData.h"

namespace engine {

// Pointer events for the UI. ProcessFrame, in the input phase of each frame, takes this
// frame's pointer events and sends them to the handlers of the topmost raycast target under
// the pointer, in draw order (see BuildHitList). A press becomes a click when it goes up on
// the object that took it, unless the pointer moved dragThreshold pixels from the press;
// past that the drag handler (the first up the hit's parents) gets the drag, and a press on
// another object gets its pointer-up at once. Pointers are touches: an up also ends hovering.
class EventSystem {
public:
    static void ProcessFrame();
    // UI hits under a screen point, top first (lays out the canvases first).
    static std::vector<RaycastResult> RaycastAll(Vec2 screen);
    // Whether a UI raycast target is under the pointer (the given one, else the last position).
    static bool IsPointerOverGameObject(int pointerId = -1);

    // Off: pointer events are dropped; a press or drag under way gets its up / end-drag and exits.
    static void SetEnabled(bool on);
    static bool enabled();
    static float dragThreshold();
    static void SetDragThreshold(float pixels);  // default 10
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* obj);
    // The state of a pointer as of its last event; null when it never showed up.
    static const PointerEventData* PointerData(int pointerId = 0);
    // Forgets every pointer without sending events (tests, restarts).
    static void Reset();
};

}  // namespace engine
