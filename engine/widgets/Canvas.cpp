/*
 * Finds the root canvas of a UI tree, sizes and places its rect for the render mode, and runs the
 * layouts below it. Nested canvases pass scale and layout requests on to their root, and take
 * sorting from above unless they override it. Lookups that walk the tree are cached against
 * TreeVersion counters, so a cached pointer is used only while its counter stands still. Placement
 * comes before layout, because the layouts work inside the root rect.
 */
#include "engine/widgets/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/sprites/SortingLayers.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/LayoutRebuilder.h"
#include "engine/widgets/Selectable.h"

namespace engine {

float CanvasScaler::ComputeScale(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    // Keeps both ratios above zero, since the logarithms below have no finite value at zero.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float rw = screen.x / referenceResolution.x, rh = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            float m = Clamp01(matchWidthOrHeight);
            // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at match
            // 0.5 average to log 0 and give scale 1, where a plain average would give 1.25.
            return std::pow(2.f, Lerp(std::log2(rw), std::log2(rh), m));
        }
    }
}

void CanvasScaler::OnEnable() {
    // A scaler beside a nested or disabled canvas changes nothing here, as PlaceRoot reads the
    // scaler of the root canvas.
    if (auto* c = GetComponent<Canvas>(); c && c->enabled() && c->isRootCanvas()) c->UpdateLayout();
}

// Starts at obj itself, so callers looking for an enclosing canvas pass the parent. Disabled
// canvases and those being destroyed are passed over and the climb goes on. Returns null when none
// is left.
Canvas* FindCanvas(const GameObject* obj) {
    for (const GameObject* g = obj; g; g = g->parent())
        for (auto& comp : g->Components())
            if (comp->asBehaviour())  // canvases are behaviours: no cast for the rest
                if (auto* c = dynamic_cast<Canvas*>(comp.get()); c && c->enabled() && !c->IsDestroying()) return c;
    return nullptr;
}

bool Canvas::IsLive() const {
    return enabled() && !IsDestroying() && gameObject() && gameObject()->activeInHierarchy() &&
           !gameObject()->IsDestroying();
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

// Climbs from canvas to canvas until none is found above. The result is never null: a canvas with
// nothing above it is its own root. The cached pointer holds only while the tree version is the
// same.
Canvas* Canvas::rootCanvas() const {
    if (rootVersion_ == TreeVersion::Get() && root_) return root_;
    const Canvas* c = this;
    while (GameObject* p = c->gameObject() ? c->gameObject()->parent() : nullptr) {
        Canvas* up = FindCanvas(p);
        if (!up) break;
        c = up;
    }
    root_ = const_cast<Canvas*>(c);
    rootVersion_ = TreeVersion::Get();
    return root_;
}

RenderMode Canvas::effectiveRenderMode() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera)
        return RenderMode::ScreenSpaceOverlay;
    return root->renderMode;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (effectiveRenderMode()) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            // Not null in this case: effectiveRenderMode has already turned a root without a
            // camera into an overlay.
            return root->worldCamera.get();
        case RenderMode::WorldSpace:
            return root->worldCamera ? root->worldCamera.get() : Camera::main();
    }
    return nullptr;
}

float Canvas::scaleFactor() const { return rootCanvas()->scaleFactor_; }
int Canvas::sortingLayerIndex() const { return SortingLayers::Index(sortingLayerName); }

int Canvas::effectiveSortingLayerIndex() const {
    if (overrideSorting || isRootCanvas()) return sortingLayerIndex();
    // The recursion stops at the nearest canvas above that overrides sorting or is the root, so a
    // canvas nested in an overriding one follows that one.
    return FindCanvas(gameObject()->parent())->effectiveSortingLayerIndex();
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    return FindCanvas(gameObject()->parent())->effectiveSortingOrder();
}

namespace {

// Sets the world placement of t, whatever its parent.
void PlaceWorld(Transform* t, Vec3 pos, float rotation, float scale) {
    // Divides the parent's scale and rotation out: for a world scale of 1 under a parent scaled by
    // 2, the local scale is 0.5. An axis the parent has flattened to 0 gets 0 instead of a
    // division by zero.
    if (Transform* p = t->parent()) {
        Vec3 ps = p->lossyScale();
        t->SetLocalScale({ps.x != 0 ? scale / ps.x : 0, ps.y != 0 ? scale / ps.y : 0, 1});
        t->SetLocalRotation(rotation - p->rotation());
    } else {
        t->SetLocalScale({scale, scale, 1});
        t->SetLocalRotation(rotation);
    }
    t->SetPosition(pos);
}

}  // namespace

void Canvas::PlaceRoot() {
    RectTransform* rt = rectTransform();
    if (!rt) {
        static bool warned = false;
        if (!warned)
            Log::Warning("Canvas on '" + name() + "' needs a RectTransform (create it with CreateUI)");
        warned = true;
        return;
    }
    // The component lookup is repeated only when the tree's shape version moves. Whether the
    // scaler is enabled is read on each call, so switching it off takes effect at the next
    // placement.
    if (scalerVersion_ != TreeVersion::Shape()) {
        scaler_ = GetComponent<CanvasScaler>();
        scalerVersion_ = TreeVersion::Shape();
    }
    CanvasScaler* scaler = scaler_.get();
    if (scaler && !scaler->enabled()) scaler = nullptr;
    switch (effectiveRenderMode()) {
        case RenderMode::ScreenSpaceOverlay: {
            // A 1280x2272 screen against a 640x1136 reference gives s = 2: the rect is 640x1136
            // units, scaled by 2 and centred at (640, 1136) in pixels.
            Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
            float s = scaler ? scaler->ComputeScale(screen) : 1.f;
            scaleFactor_ = s;
            rt->SetPivot({0.5f, 0.5f});
            rt->SetSizeDelta(screen / s);
            PlaceWorld(rt, {screen.x / 2, screen.y / 2, 0}, 0, s);
            break;
        }
        case RenderMode::ScreenSpaceCamera: {
            Camera* cam = worldCamera.get();
            Rect pr = cam->pixelRect();
            float s = scaler ? scaler->ComputeScale({pr.width, pr.height}) : 1.f;
            scaleFactor_ = s;
            rt->SetPivot({0.5f, 0.5f});
            rt->SetSizeDelta(Vec2{pr.width, pr.height} / s);
            // One canvas unit covers s pixels, so its world size is s times that of a pixel: at
            // 0.01 world units per pixel and s = 2 it is 0.02.
            PlaceWorld(rt, cam->ViewportToWorldPoint({0.5f, 0.5f, planeDistance}),
                       cam->transform()->rotation(), cam->worldUnitsPerPixel() * s);
            break;
        }
        case RenderMode::WorldSpace:
            // The rect stays where the game put it; only the factor is set, in case another mode
            // left a different one.
            scaleFactor_ = 1;
            break;
    }
}

void Canvas::UpdateLayout() {
    Canvas* root = rootCanvas();
    if (root != this) return root->UpdateLayout();
    PlaceRoot();
    RunLayouts();
}

void Canvas::RunLayouts() {
    if (auto* rt = rectTransform()) LayoutRebuilder::Rebuild(rt, layoutPlan_);
}

namespace {

// An inactive object cuts off its whole subtree. Only the first enabled canvas on a branch is
// taken, since its layout run covers the canvases nested in it. Selectables are gathered with or
// without a canvas above them.
void CollectUi(GameObject* g, bool underCanvas, std::vector<Canvas*>& roots, std::vector<Selectable*>& sels) {
    if (!g->activeSelf() || g->IsDestroying()) return;
    if (!underCanvas)
        for (auto* c : g->GetComponents<Canvas>())
            if (c->enabled()) {
                roots.push_back(c);
                underCanvas = true;
                break;
            }
    for (auto* s : g->GetComponents<Selectable>()) sels.push_back(s);
    for (auto* ch : g->Children()) CollectUi(ch, underCanvas, roots, sels);
}

}  // namespace

void Canvas::ForceUpdateCanvases() {
    // The canvases and selectables, found again only when the tree moved.
    static uint64_t version = 0;
    // Raw pointers, valid only for the tree version they were gathered at; the check below has to
    // come before they are used.
    static std::vector<Canvas*> roots;
    static std::vector<Selectable*> sels;
    if (version != TreeVersion::Get()) {
        roots.clear();
        sels.clear();
        for (auto* r : SceneManager::AllRoots()) CollectUi(r, false, roots, sels);
        version = TreeVersion::Get();
    }
    // Copies: a selectable's refresh may move the tree.
    const auto canvases = roots;
    const auto selectables = sels;
    // All roots are placed before the first layout runs, and visuals are refreshed last, when the
    // rects are settled.
    for (auto* c : canvases) c->PlaceRoot();
    for (auto* c : canvases) c->RunLayouts();
    for (auto* s : selectables) s->RefreshVisuals();
}

void Canvas::OnEnable() {
    if (isRootCanvas()) UpdateLayout();
}

// Repeating this each frame picks up changes of screen size, camera or scaler settings without a
// notification. Nested canvases skip it, as their root does the work for them.
void Canvas::LateUpdate() {
    if (isRootCanvas()) UpdateLayout();
}

}  // namespace engine
