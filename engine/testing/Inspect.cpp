/*
 * Looks up scene objects by name or path and reports what they show: label text, sprite name and
 * bounds on screen. A lookup parses the path into segments, matches each one against a list of
 * siblings and descends depth first. The geometry functions choose the camera that shows the
 * object, project its corners in pixels with a lower-left origin, take their bounds and flip them
 * to a top-left origin. An object, component or camera that isn't there gives null or nullopt
 * instead of an error.
 */
#include "engine/testing/Inspect.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/sprites/Camera.h"
#include "engine/sprites/MeshRenderer.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/RectTransformUtility.h"
#include "engine/widgets/Text.h"

namespace engine::testing {
namespace {

// The name is a view into the caller's string, so a segment must not outlive the path it was
// parsed from.
struct Segment {
    std::string_view name;
    int index = -1;  // -1: any of the same-named siblings
};

// "NAME[i]" with i a plain decimal; anything else is a name as written.
Segment ParseSegment(std::string_view s) {
    // The shortest indexed form is "A[0]", four characters. An empty pair of brackets or a missing
    // name leaves the whole text as the name.
    if (s.size() < 4 || s.back() != ']') return {s};
    size_t open = s.rfind('[');
    if (open == std::string_view::npos || open == 0 || open + 2 > s.size() - 1) return {s};
    std::string_view digits = s.substr(open + 1, s.size() - open - 2);
    // At most six digits, so atoi can't overflow; a longer number makes the text a plain name.
    if (digits.size() > 6 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {s};
    return {s.substr(0, open), std::atoi(std::string(digits).c_str())};
}

std::vector<std::string_view> SplitPath(std::string_view p) {
    std::vector<std::string_view> out;
    // Empty pieces are dropped: "/A//B/" gives A and B.
    while (!p.empty()) {
        size_t slash = p.find('/');
        std::string_view seg = p.substr(0, slash);
        if (!seg.empty()) out.push_back(seg);
        p = slash == std::string_view::npos ? std::string_view() : p.substr(slash + 1);
    }
    return out;
}

// The candidates a segment names among these siblings.
std::vector<GameObject*> Matches(const std::vector<GameObject*>& siblings, const Segment& seg) {
    std::vector<GameObject*> same;
    for (auto* g : siblings)
        if (g->name() == seg.name) same.push_back(g);
    // The index counts same-named siblings before activity is looked at; one past the end gives an
    // empty list.
    if (seg.index < 0) return same;
    if (seg.index < static_cast<int>(same.size())) return {same[static_cast<size_t>(seg.index)]};
    return {};
}

// Backtracks: for "A/B", when the first A has no B, the next A is tried. segs must not be empty.
GameObject* Walk(const std::vector<GameObject*>& siblings, const std::vector<Segment>& segs, size_t at,
                 bool activeOnly) {
    for (auto* g : Matches(siblings, segs[at])) {
        // Testing activeSelf at each level from the root down amounts to active in the hierarchy.
        if (g->IsDestroying() || (activeOnly && !g->activeSelf())) continue;
        if (at + 1 == segs.size()) return g;
        if (auto* found = Walk(g->Children(), segs, at + 1, activeOnly)) return found;
    }
    return nullptr;
}

GameObject* ByName(GameObject* g, const Segment& seg, bool activeOnly) {
    if (g->IsDestroying() || (activeOnly && !g->activeSelf())) return nullptr;
    auto kids = g->Children();
    // An object can't tell its own index, so an indexed segment is tested on the children as a
    // group, not on g.
    if (seg.index >= 0) {
        auto m = Matches(kids, seg);
        if (!m.empty() && !(activeOnly && !m[0]->activeSelf())) return m[0];
        // With three children named Slot, "Slot[5]" ends the search of this subtree here; the
        // caller goes on with its next branch.
        if (!Matches(kids, {seg.name}).empty()) return nullptr;  // these are the siblings meant
    } else if (g->name() == seg.name) {
        return g;
    }
    for (auto* c : kids)
        if (auto* r = ByName(c, seg, activeOnly)) return r;
    return nullptr;
}

// The camera an object is seen through; null with overlay set for an overlay canvas.
Camera* CameraOf(GameObject* g, bool& overlay) {
    overlay = false;
    if (g->rectTransform())
        if (Canvas* c = FindCanvas(g)) {
            overlay = c->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay;
            return overlay ? nullptr : c->eventCamera();
        }
    Camera* main = Camera::main();
    if (main && main->Sees(g->layer())) return main;
    // The main camera has precedence; otherwise the first camera that sees the layer is taken.
    for (Camera* cam : Camera::allCameras())
        if (cam->Sees(g->layer())) return cam;
    return nullptr;
}

Rect Bounds(const Vec2* p, int n) {
    // The first point seeds the bounds, so n must be at least 1.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The top edge becomes the new y: on a screen 600 high, y 100 with height 50 becomes 450.
Rect ToTopLeft(Rect r) { return {r.x, static_cast<float>(Screen::height()) - r.yMax(), r.width, r.height}; }

}  // namespace

std::optional<std::string> TextOf(GameObject* g) {
    if (!g) return std::nullopt;
    if (auto* t = g->GetComponent<Text>()) return t->PlainText();
    return std::nullopt;
}

std::optional<std::string> SpriteOf(GameObject* g) {
    if (!g) return std::nullopt;
    // An Image has precedence when the object also has a SpriteRenderer.
    if (auto* i = g->GetComponent<Image>()) return i->spriteName();
    if (auto* s = g->GetComponent<SpriteRenderer>()) return s->sprite.name;
    return std::nullopt;
}

std::optional<Vec2> ScreenCenterOf(GameObject* g) { return UI::ScreenCenterOf(g); }

std::optional<Vec2> WorldToScreen(Vec3 world) {
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    Vec3 p = cam->WorldToScreenPoint(world);
    // Still in engine pixels with the origin at the lower left; the depth is dropped.
    return Vec2{p.x, p.y};
}

GameObject* FindObject(const std::string& nameOrPath, bool activeOnly) {
    std::string_view p = nameOrPath;
    auto roots = SceneManager::AllRoots();
    // A bare name is searched at any depth, while a slash anchors the path at the roots: "/Player"
    // finds only a root.
    if (p.find('/') == std::string_view::npos) {
        Segment seg = ParseSegment(p);
        if (seg.index >= 0) {
            // The same-named roots are siblings too.
            auto m = Matches(roots, seg);
            if (!m.empty()) return activeOnly && !m[0]->activeInHierarchy() ? nullptr : m[0];
        }
        for (auto* r : roots)
            if (auto* g = ByName(r, seg, activeOnly)) return g;
        return nullptr;
    }
    std::vector<Segment> segs;
    for (auto s : SplitPath(p)) segs.push_back(ParseSegment(s));
    if (segs.empty()) return nullptr;
    return Walk(roots, segs, 0, activeOnly);
}

std::optional<Rect> ScreenRectOf(GameObject* g) {
    if (!g || g->IsDestroying()) return std::nullopt;
    bool overlay = false;
    Camera* cam = CameraOf(g, overlay);
    // Only an overlay canvas can do without a camera.
    if (!cam && !overlay) return std::nullopt;
    Vec2 corners[4];
    if (auto* rt = g->rectTransform(); rt && FindCanvas(g)) {
        Canvas::ForceUpdateCanvases();
        RectTransformUtility::GetScreenCorners(rt, cam, corners);
        return ToTopLeft(Bounds(corners, 4));
    }
    Vec2 size;
    if (auto* sr = g->GetComponent<SpriteRenderer>(); sr && sr->sprite.valid())
        size = sr->DrawSize();
    else if (auto* mr = g->GetComponent<MeshRenderer>())
        size = mr->size;
    else
        return std::nullopt;
    // cam can't be null from here on: overlay is set only for objects under a canvas, and those
    // have returned above.
    Affine m = g->transform()->WorldMatrix();
    const Vec3 local[4] = {{-size.x / 2, -size.y / 2, 0},
                           {-size.x / 2, size.y / 2, 0},
                           {size.x / 2, size.y / 2, 0},
                           {size.x / 2, -size.y / 2, 0}};
    // All four corners are projected because a rotated box needs them for its upright bounds.
    for (int i = 0; i < 4; ++i) corners[i] = cam->WorldToScreenPoint(m.Apply(local[i])).xy();
    return ToTopLeft(Bounds(corners, 4));
}

std::optional<Rect> ViewRectOf(GameObject* g) {
    if (!g) return std::nullopt;
    bool overlay = false;
    Camera* cam = CameraOf(g, overlay);
    Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (overlay) return screen;
    if (!cam) return std::nullopt;
    Rect pr = cam->pixelRect();
    float x0 = std::max(pr.xMin(), 0.f), y0 = std::max(pr.yMin(), 0.f);
    float x1 = std::min(pr.xMax(), screen.width), y1 = std::min(pr.yMax(), screen.height);
    // A camera rect wholly off the screen gets a zero size, not a negative one: from x 900 on a
    // screen 800 wide, the width is max(0, 800 - 900).
    return ToTopLeft(Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)});
}

// The flip is its own inverse, so both directions share one formula: at height 600, y 100 becomes
// 500 and then 100 again.
Vec2 FromTopLeft(Vec2 p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }
Vec2 ToTopLeft(Vec2 p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }

}  // namespace engine::testing
