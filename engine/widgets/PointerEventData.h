#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sprites/Camera.h"

namespace engine {

class Graphic;

// One UI hit under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Camera> eventCamera;  // null: an overlay canvas (canvas units are screen pixels)
    Vec2 screenPosition;
    Vec3 worldPosition;
    int sortingLayer = 0;  // index
    int sortingOrder = 0;
    int index = 0;  // 0 is the top
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// The state of one pointer, handed to the handlers.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // screen pixels, origin lower left
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // since the last event of this pointer

    Ref<GameObject> pointerEnter;     // deepest hovered object
    Ref<GameObject> pointerPress;     // object that took the press (null once a drag cancels it)
    Ref<GameObject> rawPointerPress;  // object hit at the press
    Ref<GameObject> pointerDrag;      // object that takes drag events
    Ref<GameObject> lastPress;
    std::vector<Ref<GameObject>> hovered;  // deepest first

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    // A potential drag handler may turn this off to start dragging at the first move.
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;
    bool used = false;

    void Use() { used = true; }
    Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.get(); }
    Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.get(); }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine
