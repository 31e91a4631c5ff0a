#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/sprites/Ray.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// Orthographic camera looking along +z (rotation about z only). Screen pixels have their
// origin at the lower left; viewport points are 0..1 over the camera's rect.
class Camera : public Behaviour {
public:
    // Half the view height in world units: 5.68 shows the 1136-pixel design height at
    // 100 pixels a unit.
    float orthographicSize = 5.68f;
    bool orthographic = true;  // the only kind there is
    Rect rect{0, 0, 1, 1};     // viewport, normalized
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    float depth = 0;  // lower draws first
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float nearClipPlane = 0.3f, farClipPlane = 1000;
    int cullingMask = -1;  // bits of GameObject::layer()

    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    float aspect() const;
    float worldUnitsPerPixel() const;
    bool Sees(int layer) const;
    // Enabled, on an active object and not being destroyed.
    bool IsLive() const;

    // First live camera on an object tagged "MainCamera", in tree order.
    static Camera* main();
    static std::vector<Camera*> allCameras();  // live cameras in tree order

    // z of a screen point is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // From the near plane, along +z.
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

private:
    Affine View() const;  // world to camera space
};

}  // namespace engine
