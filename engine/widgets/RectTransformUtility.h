#pragma once
#include <optional>

#include "engine/core/Transform.h"
#include "engine/sprites/Camera.h"

namespace engine {

class GameObject;

// Bridges between screen pixels and rects. cam is the canvas's eventCamera(): null for an
// overlay canvas, whose world units are screen pixels.
class RectTransformUtility {
public:
    enum class Edge { Left, Right, Top, Bottom };

    static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, Vec2 screen, Camera* cam,
                                                   Vec2& local);
    static bool ScreenPointToWorldPointInRectangle(RectTransform* rect, Vec2 screen, Camera* cam,
                                                   Vec3& world);
    static Vec2 WorldToScreenPoint(Camera* cam, Vec3 world);
    static bool RectangleContainsScreenPoint(RectTransform* rect, Vec2 screen, Camera* cam = nullptr);
    // Screen corners of the rect: lower-left, upper-left, upper-right, lower-right.
    static void GetScreenCorners(RectTransform* rect, Camera* cam, Vec2 out[4]);

    static void SetInsetAndSizeFromParentEdge(RectTransform* rect, Edge edge, float inset, float size);
    static void SetSizeWithCurrentAnchors(RectTransform* rect, int axis, float size);
};

namespace UI {
// Screen point of the centre of an object's rect (through its canvas), or of a field object
// (its collider's centre, else its position) through Camera::main(). nullopt when there is
// no object or no camera to see it.
std::optional<Vec2> ScreenCenterOf(GameObject* obj);
}  // namespace UI

}  // namespace engine
