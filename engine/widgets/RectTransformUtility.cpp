/*
 * Converts between screen pixels, world points and a rect's local space, and edits rects by edge
 * or size. The point tests build on each other: containment asks for the local point, which asks
 * for the world point on the rect's plane, and a failure at any step comes back as false. A null
 * camera means world x and y already are screen pixels.
 */
#include "engine/widgets/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/sprites/BoxCollider2D.h"
#include "engine/widgets/Canvas.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect, Vec2 screen, Camera* cam,
                                                              Vec3& world) {
    if (!rect) return false;
    float z = rect->position().z;
    if (!cam) {
        world = {screen.x, screen.y, z};
        return true;
    }
    // The camera looks along +z, so every rect plane faces it.
    world = cam->ScreenToWorldPoint({screen.x, screen.y, z - cam->transform()->position().z});
    // Pins the point to the rect's plane, so rounding in the camera's conversion can't shift its
    // depth.
    world.z = z;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, Vec2 screen, Camera* cam,
                                                              Vec2& local) {
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, cam, world)) return false;
    Affine m = rect->WorldMatrix();
    // A rect scaled to 0 on one axis has determinant 0 and no inverse; local is then left as the
    // caller passed it.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    local = m.Inverse().Apply(world).xy();
    return true;
}

Vec2 RectTransformUtility::WorldToScreenPoint(Camera* cam, Vec3 world) {
    return cam ? cam->WorldToScreenPoint(world).xy() : world.xy();
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, Vec2 screen, Camera* cam) {
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, cam, local)) return false;
    return rect->rect().Contains(local);
}

void RectTransformUtility::GetScreenCorners(RectTransform* rect, Camera* cam, Vec2 out[4]) {
    Vec3 w[4];
    rect->GetWorldCorners(w);
    for (int i = 0; i < 4; ++i) out[i] = WorldToScreenPoint(cam, w[i]);
}

void RectTransformUtility::SetInsetAndSizeFromParentEdge(RectTransform* rect, Edge edge, float inset,
                                                         float size) {
    if (!rect) return;
    int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    Vec2 amin = rect->anchorMin(), amax = rect->anchorMax(), sd = rect->sizeDelta(),
         ap = rect->anchoredPosition();
    float pivot = axis == 0 ? rect->pivot().x : rect->pivot().y;
    float anchor = end ? 1.f : 0.f;
    // Both anchors sit on the chosen edge, so the pivot's offset is the inset plus the part of the
    // size before the pivot. Inset 10, size 100, pivot 0.25: from the left 10 + 25 = 35, from the
    // right -10 - 75 = -85.
    float pos = end ? -inset - size * (1 - pivot) : inset + size * pivot;
    if (axis == 0) {
        amin.x = amax.x = anchor;
        sd.x = size;
        ap.x = pos;
    } else {
        amin.y = amax.y = anchor;
        sd.y = size;
        ap.y = pos;
    }
    rect->SetAnchors(amin, amax);
    rect->SetSizeDelta(sd);
    rect->SetAnchoredPosition(ap);
}

void RectTransformUtility::SetSizeWithCurrentAnchors(RectTransform* rect, int axis, float size) {
    if (!rect) return;
    // Starts from the current size so that the other axis keeps its value.
    Vec2 s = rect->size();
    if (axis == 0)
        s.x = size;
    else
        s.y = size;
    rect->SetSize(s);
}

std::optional<Vec2> UI::ScreenCenterOf(GameObject* obj) {
    if (!obj || obj->IsDestroying()) return std::nullopt;
    // Layouts must run first, or the rect read below could still be the one from before a pending
    // change.
    Canvas::ForceUpdateCanvases();
    if (auto* rt = obj->rectTransform()) {
        if (Canvas* c = FindCanvas(obj)) {
            Vec3 world = rt->TransformPoint(Vec3(rt->rect().center()));
            Camera* cam = c->eventCamera();
            // A null camera would make WorldToScreenPoint treat world units as pixels, which holds
            // for overlay canvases alone.
            if (!cam && c->effectiveRenderMode() != RenderMode::ScreenSpaceOverlay) return std::nullopt;
            return RectTransformUtility::WorldToScreenPoint(cam, world);
        }
    }
    // Also reached by an object that has a rect but no canvas.
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    Vec3 world = obj->transform()->position();
    // The first enabled collider wins; with none, the transform's position stays.
    for (auto* col : obj->GetComponents<Collider2D>())
        if (col->enabled()) {
            world = col->WorldCenter();
            break;
        }
    return cam->WorldToScreenPoint(world).xy();
}

}  // namespace engine
