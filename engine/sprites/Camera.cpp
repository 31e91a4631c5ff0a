/*
 * Converts points between world, viewport and screen space for an orthographic camera, and finds
 * the cameras in the scene tree. Conversions go through the viewport: world to screen is world to
 * viewport to screen, and the way back runs the inverse steps. The picking rays are built on the
 * same conversions. Camera look-up walks the active objects from the scene roots on each call and
 * keeps nothing between calls.
 */
#include "engine/sprites/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"

namespace engine {

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.f;
}

// With the default size and a 1136-pixel view this is 2 * 5.68 / 1136 = 0.01 units.
float Camera::worldUnitsPerPixel() const {
    float h = pixelHeight();
    return h > 0 ? 2 * orthographicSize / h : 0.f;
}

bool Camera::Sees(int layer) const {
    // -1 also passes layers outside 0..31, which the bit test below rejects to keep the shift
    // valid.
    if (cullingMask == -1) return true;
    return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0;
}

bool Camera::IsLive() const {
    return enabled() && !IsDestroying() && gameObject() && gameObject()->activeInHierarchy() &&
           !gameObject()->IsDestroying();
}

// Parents come before their children, and an inactive object hides its whole subtree. With
// mainOnly the walk stops at the first object that yields a camera.
static void CollectCameras(GameObject* g, std::vector<Camera*>& out, bool mainOnly) {
    if (!g->activeSelf() || g->IsDestroying()) return;
    if (!mainOnly || g->CompareTag("MainCamera"))
        for (auto* c : g->GetComponents<Camera>())
            if (c->enabled()) out.push_back(c);
    if (mainOnly && !out.empty()) return;
    for (auto* ch : g->Children()) {
        CollectCameras(ch, out, mainOnly);
        if (mainOnly && !out.empty()) return;
    }
}

Camera* Camera::main() {
    std::vector<Camera*> out;
    for (auto* r : SceneManager::AllRoots()) {
        CollectCameras(r, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (auto* r : SceneManager::AllRoots()) CollectCameras(r, out, false);
    return out;
}

// The object's scale is left out, so a scaled camera object does not zoom the view.
Affine Camera::View() const {
    Transform* t = transform();
    return Affine::TRS(t->position(), t->rotation(), Vec3::one()).Inverse();
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    // With the camera at the origin and the default size, a world y of 2.84 gives 2.84 / 11.36 +
    // 0.5 = 0.75.
    Vec3 p = View().Apply(world);
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {halfW != 0 ? p.x / (2 * halfW) + 0.5f : 0.5f, halfH != 0 ? p.y / (2 * halfH) + 0.5f : 0.5f, p.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    Vec3 local{(v.x - 0.5f) * 2 * halfW, (v.y - 0.5f) * 2 * halfH, v.z};
    Transform* t = transform();
    return Affine::TRS(t->position(), t->rotation(), Vec3::one()).Apply(local);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    Rect r = pixelRect();
    return {r.width != 0 ? (s.x - r.x) / r.width : 0.f, r.height != 0 ? (s.y - r.y) / r.height : 0.f, s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    Ray r;
    // Distances along the ray count from the near plane: for a camera at z -10 with the default
    // plane, a box at z 0 is hit at 9.7.
    r.origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    r.direction = {0, 0, 1};
    return r;
}

Ray Camera::ViewportPointToRay(Vec2 v) const {
    Vec3 s = ViewportToScreenPoint({v.x, v.y, 0});
    return ScreenPointToRay({s.x, s.y});
}

}  // namespace engine
