/*
 * Flattens the live scene into two lists: items to draw and graphics a pointer can hit. Both
 * builders force the canvas layouts, take one snapshot of the scene and share its units out among
 * the cameras by depth, with overlay canvases last. Each canvas unit is walked parent before
 * child, carrying down the alpha, raycast blocking and clips of the objects above. Corners and
 * clips come out in screen pixels, and both lists run from back to front. A cache of component
 * kinds and paths serves all passes until the tree's shape or names change.
 */
#include "engine/widgets/RenderList.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/sprites/MeshRenderer.h"
#include "engine/sprites/SortingLayers.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/RectMask2D.h"
#include "engine/widgets/RectTransformUtility.h"

namespace engine {
namespace {

using Quad = std::array<Vec2, 4>;

// What the passes ask of each object: its components of the kinds they look at, in order, and
// its path. Kept while the tree's shape and its names stay; enabled flags are read live.
enum Kind : uint8_t {
    // Powers of two, so kinds combine in one byte: kMask | kRectMask is 48 and matches either. The
    // eight values fill a uint8_t, so a ninth needs a wider type wherever kinds are stored.
    kCanvas = 1,
    kRenderer = 2,
    kCamera = 4,
    kGroup = 8,
    kMask = 16,
    kRectMask = 32,
    kGraphic = 64,
    kShadow = 128,
};

struct Facts {
    struct Entry {
        uint8_t kinds;
        Component* c;
    };
    std::vector<Entry> parts;
    // Union of the entries' bits, which lets ForEach leave at once when an object has nothing of
    // the wanted kind.
    uint8_t kinds = 0;
    std::string path;
    // The path is built on first request, so objects that are never listed don't pay for it.
    bool pathKnown = false;
};

// dynamic_cast also accepts derived classes, so an Outline is recorded as kShadow.
uint8_t KindsOf(Component* c) {
    uint8_t k = 0;
    if (dynamic_cast<Canvas*>(c)) k |= kCanvas;
    if (dynamic_cast<Renderer*>(c)) k |= kRenderer;
    if (dynamic_cast<Camera*>(c)) k |= kCamera;
    if (dynamic_cast<CanvasGroup*>(c)) k |= kGroup;
    if (dynamic_cast<Mask*>(c)) k |= kMask;
    if (dynamic_cast<RectMask2D*>(c)) k |= kRectMask;
    if (dynamic_cast<Graphic*>(c)) k |= kGraphic;
    if (dynamic_cast<Shadow*>(c)) k |= kShadow;
    return k;
}

// The reference survives later insertions, since unordered_map doesn't move its elements, but not
// the clear below. Code called from ForEach must therefore leave the tree's shape and names alone.
// The statics have no lock, so calls belong on one thread.
Facts& FactsOf(const GameObject* g) {
    static std::unordered_map<const GameObject*, Facts> cache;
    static uint64_t shape = 0, names = 0;
    // The entries hold raw pointers, so they may be used only while both version counters stand
    // still.
    if (shape != TreeVersion::Shape() || names != TreeVersion::Names()) {
        cache.clear();
        shape = TreeVersion::Shape();
        names = TreeVersion::Names();
    }
    // An object without any matching component still gets an empty entry and isn't scanned again.
    auto [it, fresh] = cache.try_emplace(g);
    if (fresh)
        for (auto& c : g->Components()) {
            if (c->IsDestroying()) continue;
            if (const uint8_t k = KindsOf(c.get())) {
                it->second.parts.push_back({k, c.get()});
                it->second.kinds |= k;
            }
        }
    return it->second;
}

// Calls fn on each component of g of the kind T (one of the Kind bits above).
template <class T, class Fn>
void ForEach(const GameObject* g, uint8_t kind, Fn&& fn) {
    const Facts& f = FactsOf(g);
    if (!(f.kinds & kind)) return;
    // The static_cast is unchecked, so every component matching kind must really be a T. Clips
    // asks for two kinds at once and passes Behaviour, the base of both. Disabled components are
    // visited too; the callbacks test enabled().
    for (const auto& e : f.parts)
        if (e.kinds & kind) fn(static_cast<T*>(e.c));
}

const std::string& PathOf(const GameObject* g) {
    Facts& f = FactsOf(g);
    if (!f.pathKnown) {
        f.path = g->Path();
        f.pathKnown = true;
    }
    return f.path;
}

// One thing to sort: either renderer or canvas is set, the other is null. distance depends on the
// camera, so ForEachGroup fills it in on a copy for each camera.
struct Unit {
    Renderer* renderer = nullptr;
    Canvas* canvas = nullptr;
    int layer = 0, order = 0;
    float distance = 0;
    int tree = 0;
};

struct Snapshot {
    std::vector<Unit> renderers;  // distance unset
    std::vector<Unit> canvases;   // root canvases and nested ones with their own sorting
    std::vector<Camera*> cameras;
};

Canvas* FirstEnabledCanvas(const GameObject* g) {
    Canvas* first = nullptr;
    ForEach<Canvas>(g, kCanvas, [&](Canvas* c) {
        if (!first && c->enabled()) first = c;
    });
    return first;
}

// An inactive object ends its whole branch. tree counts objects parent first and in sibling order,
// so a higher index is drawn later when all other sort keys tie.
void ScanTree(GameObject* g, bool underCanvas, int& tree, Snapshot& s) {
    if (!g->activeSelf() || g->IsDestroying()) return;
    int index = tree++;
    ForEach<Renderer>(g, kRenderer, [&](Renderer* r) {
        if (r->enabled()) s.renderers.push_back({r, nullptr, r->sortingLayerIndex(), r->sortingOrder, 0, index});
    });
    ForEach<Camera>(g, kCamera, [&](Camera* c) {
        if (c->enabled()) s.cameras.push_back(c);
    });
    if (Canvas* c = FirstEnabledCanvas(g)) {
        // A nested canvas without its own sorting gets no unit, because VisitCanvas draws it as
        // part of the one around it. underCanvas is passed by value, so it affects this branch and
        // not the siblings.
        if (!underCanvas || c->overrideSorting)
            s.canvases.push_back({nullptr, c, c->sortingLayerIndex(), c->sortingOrder, 0, index});
        underCanvas = true;
    }
    for (int i = 0; i < g->childCount(); ++i) ScanTree(g->GetChild(i), underCanvas, tree, s);
}

Snapshot ScanScene() {
    Snapshot s;
    int tree = 0;
    for (auto* r : SceneManager::AllRoots()) ScanTree(r, false, tree, s);
    // The stable sort keeps cameras of equal depth in scan order.
    std::stable_sort(s.cameras.begin(), s.cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return s;
}

Vec2 ToScreen(Camera* cam, Vec3 world) { return RectTransformUtility::WorldToScreenPoint(cam, world); }

// Corners run lower-left, upper-left, upper-right, lower-right in local space. QuadContains needs
// them in order around the outline.
Quad RectQuad(const Transform* t, Rect r, Camera* cam) {
    Affine m = t->WorldMatrix();
    return {ToScreen(cam, m.Apply({r.xMin(), r.yMin(), 0})), ToScreen(cam, m.Apply({r.xMin(), r.yMax(), 0})),
            ToScreen(cam, m.Apply({r.xMax(), r.yMax(), 0})), ToScreen(cam, m.Apply({r.xMax(), r.yMin(), 0}))};
}

// Screen pixels per local unit, measured along the local y axis.
float PixelScale(const Transform* t, Camera* cam) {
    // Measures how long the local step from (0,0) to (0,1) is on screen, so rotation in the screen
    // plane doesn't alter it. With a scale of 2 on an overlay canvas of scale 1 the result is 2,
    // and a font size of 14 becomes 28.
    Affine m = t->WorldMatrix();
    return Vec2::Distance(ToScreen(cam, m.Apply({0, 0, 0})), ToScreen(cam, m.Apply({0, 1, 0})));
}

// Smallest upright box around the quad; a rotated quad fills only part of it.
Rect Bounds(const Quad& q) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (auto& p : q) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rects that don't meet give size 0 instead of a negative one: x ranges 0 to 10 and 20 to 30 give
// x0 = 20, x1 = 10, width 0.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// What an object inherits from above. VisitCanvas takes it by value, so changes made for one child
// never reach its siblings. A point must lie in all of the clips.
struct Ctx {
    float alpha = 1;
    bool blocks = true;
    std::vector<Quad> clips;
};

void ApplyGroups(Ctx& ctx, const GameObject* g) {
    ForEach<CanvasGroup>(g, kGroup, [&](CanvasGroup* cg) {
        if (!cg->enabled()) return;
        // Such a group replaces what came from above instead of combining with it. With 0.5
        // inherited and its own alpha 0.8, the result is 0.8 here and 0.4 in the other branch.
        if (cg->ignoreParentGroups) {
            ctx.alpha = cg->alpha;
            ctx.blocks = cg->blocksRaycasts;
        } else {
            ctx.alpha *= cg->alpha;
            ctx.blocks = ctx.blocks && cg->blocksRaycasts;
        }
    });
}

bool Clips(const GameObject* g) {
    if (!g->rectTransform()) return false;
    bool clips = false;
    ForEach<Behaviour>(g, kMask | kRectMask, [&](Behaviour* m) { clips = clips || m->enabled(); });
    return clips;
}

// Hiding affects the mask's own graphic only; the mask goes on clipping its children.
bool HidesOwnGraphic(const GameObject* g) {
    bool hides = false;
    ForEach<Mask>(g, kMask, [&](Mask* m) { hides = hides || (m->enabled() && !m->showMaskGraphic); });
    return hides;
}

void ApplyClip(Ctx& ctx, const GameObject* g, Camera* cam) {
    if (Clips(g)) ctx.clips.push_back(RectQuad(g->rectTransform(), g->rectTransform()->rect(), cam));
}

// The context the ancestors of g hand down (groups and masks above it).
Ctx AncestorCtx(const GameObject* g, Camera* cam) {
    std::vector<const GameObject*> chain;
    for (const GameObject* p = g->parent(); p; p = p->parent()) chain.push_back(p);
    Ctx ctx;
    // The chain was collected upwards, so it is walked backwards to start at the root. The order
    // matters because a group with ignoreParentGroups discards what was applied before it. g
    // itself is left out, as VisitCanvas applies its groups and clip.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        ApplyGroups(ctx, *it);
        ApplyClip(ctx, *it, cam);
    }
    return ctx;
}

// Walks a canvas unit in draw order and calls emit(graphic, ctx, hiddenByMask).
template <class F>
void VisitCanvas(GameObject* g, Ctx ctx, Camera* cam, bool unitRoot, F& emit) {
    if (!g->activeSelf() || g->IsDestroying()) return;
    // The unit's own root must skip this test, or a canvas that overrides sorting would return
    // before drawing anything.
    if (!unitRoot)
        if (Canvas* c = FirstEnabledCanvas(g); c && c->overrideSorting) return;  // its own unit
    // Groups come before the emit, so they affect graphics on the same object. The clip comes
    // after it, so a mask limits its children but not its own graphic.
    ApplyGroups(ctx, g);
    bool hidden = HidesOwnGraphic(g);
    ForEach<Graphic>(g, kGraphic, [&](Graphic* gr) {
        if (gr->enabled()) emit(gr, ctx, hidden);
    });
    ApplyClip(ctx, g, cam);
    for (int i = 0; i < g->childCount(); ++i) VisitCanvas(g->GetChild(i), ctx, cam, false, emit);
}

template <class F>
void WalkUnit(const Unit& u, Camera* cam, F& emit) {
    GameObject* g = u.canvas->gameObject();
    VisitCanvas(g, AncestorCtx(g, cam), cam, true, emit);
}

// True when a is drawn before b. Layer decides first, then order, renderer before canvas, the
// farther unit, and last the tree index.
bool SortKey(const Unit& a, const Unit& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    bool ar = a.renderer != nullptr, br = b.renderer != nullptr;
    if (ar != br) return ar;  // renderers under canvases of the same sorting
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.tree < b.tree;
}

enum class Pass { Render, Hit };

// The units of each camera group in draw order; the overlay group comes last with cam null.
template <class F>
void ForEachGroup(const Snapshot& s, Pass pass, F&& visit) {
    for (Camera* cam : s.cameras) {
        if (!cam->IsLive()) continue;
        std::vector<Unit> units;
        // Renderers take part in drawing only; the hit list is made of canvas graphics.
        if (pass == Pass::Render)
            for (auto u : s.renderers)
                if (cam->Sees(u.renderer->gameObject()->layer())) {
                    u.distance = cam->WorldToScreenPoint(u.renderer->transform()->position()).z;
                    units.push_back(u);
                }
        for (auto u : s.canvases) {
            Canvas* root = u.canvas->rootCanvas();
            RenderMode mode = root->effectiveRenderMode();
            if (mode == RenderMode::ScreenSpaceCamera) {
                if (root->worldCamera.get() != cam) continue;
                u.distance = root->planeDistance;
            } else if (mode == RenderMode::WorldSpace) {
                // Every camera that sees the layer draws a world-space canvas, but only its event
                // camera hits it, so its graphics aren't listed once per camera.
                if (pass == Pass::Render ? !cam->Sees(root->gameObject()->layer())
                                         : root->eventCamera() != cam)
                    continue;
                u.distance = cam->WorldToScreenPoint(u.canvas->transform()->position()).z;
            } else {
                continue;
            }
            units.push_back(u);
        }
        std::stable_sort(units.begin(), units.end(), SortKey);
        visit(cam, units);
    }
    // Overlay units keep distance 0, so layer, order and tree index decide. The group is visited
    // even when it is empty.
    std::vector<Unit> overlay;
    for (auto& u : s.canvases)
        if (u.canvas->rootCanvas()->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay)
            overlay.push_back(u);
    std::stable_sort(overlay.begin(), overlay.end(), SortKey);
    visit(static_cast<Camera*>(nullptr), overlay);
}

bool FullScreen(Rect r) {
    return r.x <= 0 && r.y <= 0 && r.xMax() >= static_cast<float>(Screen::width()) &&
           r.yMax() >= static_cast<float>(Screen::height());
}

// Multiplies the group alpha in itself, so graphicAlpha must come without it. Effect alpha 0.5,
// graphic 0.8 and group 0.5 give 0.2, or 0.25 when useGraphicAlpha is off. The distance goes from
// local units to pixels.
RenderEffect MakeEffect(const Shadow* fx, float graphicAlpha, float groupAlpha, float scale) {
    RenderEffect e;
    e.enabled = true;
    e.color = fx->effectColor;
    e.color.a *= (fx->useGraphicAlpha ? graphicAlpha : 1.f) * groupAlpha;
    e.distance = fx->effectDistance * scale;
    return e;
}

// Adds nothing for a sprite renderer without a valid sprite or for a renderer of another type.
void AddWorldItem(RenderList& out, Renderer* r, Camera* cam, int camIndex) {
    RenderItem it;
    Vec2 size;
    if (auto* sr = dynamic_cast<SpriteRenderer*>(r)) {
        if (!sr->sprite.valid()) return;
        it.kind = RenderItemKind::Sprite;
        size = sr->DrawSize();
        it.color = sr->color;
        it.atlas = sr->sprite.atlas;
        it.sprite = sr->sprite.name;
        it.file = sr->sprite.file;
        it.nativeSize = sr->sprite.size;
        it.flipX = sr->flipX;
        it.flipY = sr->flipY;
    } else if (auto* mr = dynamic_cast<MeshRenderer*>(r)) {
        it.kind = RenderItemKind::Box;
        size = mr->size;
        it.color = mr->color;
        it.label = mr->label;
    } else {
        return;
    }
    // The quad is centred on the object's origin: size 4 by 2 spans (-2,-1) to (2,1) before the
    // transform.
    Quad q = RectQuad(r->transform(), {-size.x / 2, -size.y / 2, size.x, size.y}, cam);
    it.corners = q;
    Rect pr = cam->pixelRect();
    if (!FullScreen(pr)) {
        it.clipped = true;
        it.clip = pr;
    }
    it.path = PathOf(r->gameObject());
    it.camera = camIndex;
    it.sortingLayer = r->sortingLayerName;
    it.sortingOrder = r->sortingOrder;
    out.items.push_back(std::move(it));
}

// Where a preserveAspect image draws inside its rect.
Rect FitAspect(Rect r, Vec2 native, Vec2 pivot) {
    // An empty sprite or rect has no usable ratio and would divide by zero, so the rect stays as
    // it is. Otherwise one side shrinks and the pivot shares out the gap: a 200x100 sprite in a
    // 100x100 rect with pivot 0.5 gets height 50 and moves up 25.
    if (native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = native.x / native.y, rectRatio = r.width / r.height;
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void AddGraphicItem(RenderList& out, Graphic* gr, const Ctx& ctx, Camera* cam, int camIndex, const Unit& u) {
    RectTransform* rt = gr->rectTransform();
    if (!rt) return;
    RenderItem it;
    // base keeps the alpha from before the groups, because MakeEffect needs it that way; passing
    // it.color.a would count the group alpha twice.
    Color base = Mul(gr->color, gr->rendererColor());
    it.color = base;
    it.color.a *= ctx.alpha;
    Rect r = rt->rect();
    float scale = PixelScale(rt, cam);
    if (auto* txt = dynamic_cast<Text*>(gr)) {
        auto runs = txt->Runs();
        // Text without runs adds no item, and so no shadow or outline either.
        if (runs.empty()) return;
        it.kind = RenderItemKind::Text;
        for (auto& run : runs) {
            RenderTextRun rr;
            rr.text = run.text;
            rr.color = Mul(run.color, gr->rendererColor());
            rr.color.a *= ctx.alpha;
            rr.bold = run.bold;
            rr.italic = run.italic;
            rr.size = run.size * scale;
            it.text += run.text;
            it.runs.push_back(std::move(rr));
        }
        it.fontSize = txt->fontSize * scale;
        it.alignment = txt->alignment;
        it.lineSpacing = txt->lineSpacing;
        it.wrap = txt->horizontalOverflow == HorizontalWrapMode::Wrap;
    } else if (auto* img = dynamic_cast<Image*>(gr)) {
        it.kind = RenderItemKind::Sprite;
        {
            it.atlas = img->atlasName();
            it.sprite = img->spriteName();
            it.file = img->sprite().file;
            it.nativeSize = img->sprite().size;
            it.imageType = img->type;
            it.fillMethod = img->fillMethod;
            it.fillOrigin = img->fillOrigin;
            it.fillAmount = img->fillAmount();
            it.fillClockwise = img->fillClockwise;
            if (img->type == ImageType::Sliced) {
                it.border = img->sprite().border;
                it.borderScale = scale;
            }
            if (img->preserveAspect && img->hasSprite() &&
                (img->type == ImageType::Simple || img->type == ImageType::Filled))
                r = FitAspect(r, img->sprite().size, rt->pivot());
        }
    } else {
        // Any other graphic (a UI skeleton, say) shows as a labelled box.
        it.kind = RenderItemKind::Box;
        it.label = gr->gameObject()->name();
    }
    it.corners = RectQuad(rt, r, cam);
    // An Outline is also a Shadow, so the cast picks the slot. There is one slot of each, and the
    // last enabled component of its sort fills it.
    ForEach<Shadow>(gr->gameObject(), kShadow, [&](Shadow* fx) {
        if (!fx->enabled()) return;
        (dynamic_cast<Outline*>(fx) ? it.outline : it.shadow) = MakeEffect(fx, base.a, ctx.alpha, scale);
    });
    bool clipped = false;
    Rect clip;
    if (cam && !FullScreen(cam->pixelRect())) {
        clipped = true;
        clip = cam->pixelRect();
    }
    // clipped tells whether clip holds a box yet: the first is taken whole, later ones narrow it.
    for (auto& q : ctx.clips) {
        clip = clipped ? Intersect(clip, Bounds(q)) : Bounds(q);
        clipped = true;
    }
    it.clipped = clipped;
    it.clip = clip;
    it.path = PathOf(gr->gameObject());
    it.camera = camIndex;
    it.sortingLayer = u.canvas->sortingLayerName;  // a unit is a root or a canvas with its own sorting
    it.sortingOrder = u.order;
    out.items.push_back(std::move(it));
}

// Positive when p lies left of the line from a to b; its size is the distance from the line times
// the length of ab.
float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

bool QuadContains(const Quad& q, Vec2 p) {
    // Twice the signed area, from two triangles. Its sign gives the winding, so a quad mirrored by
    // a negative scale is tested as well as a plain one.
    float area = Cross(q[0], q[1], q[2]) + Cross(q[0], q[2], q[3]);
    // In a collapsed quad the edge tests would say little, so it contains no point.
    if (std::fabs(area) < 1e-6f) return false;
    float sign = area > 0 ? 1.f : -1.f;
    for (int i = 0; i < 4; ++i) {
        Vec2 a = q[i], b = q[(i + 1) % 4];
        float len = Vec2::Distance(a, b);
        // Dividing the cross product by len gives the distance from the edge, so scaling the limit
        // by len allows about 0.001 pixel outside whatever the edge's length. For a 200 pixel edge
        // the limit is -0.2.
        if (Cross(a, b, p) * sign < -1e-3f * std::max(len, 1.f)) return false;
    }
    return true;
}

}  // namespace

RenderList BuildRenderList() {
    Canvas::ForceUpdateCanvases();
    Snapshot s = ScanScene();
    RenderList out;
    ForEachGroup(s, Pass::Render, [&](Camera* cam, const std::vector<Unit>& units) {
        // Index into out.cameras, or -1 for the overlay group. A camera is recorded even when it
        // has nothing to draw, so its background settings are still listed.
        int camIndex = -1;
        if (cam) {
            camIndex = static_cast<int>(out.cameras.size());
            out.cameras.push_back({PathOf(cam->gameObject()), cam->pixelRect(), cam->backgroundColor,
                                   cam->clearFlags, cam->depth});
        }
        for (auto& u : units) {
            if (u.renderer) {
                AddWorldItem(out, u.renderer, cam, camIndex);
                continue;
            }
            auto emit = [&](Graphic* gr, const Ctx& ctx, bool hidden) {
                if (!hidden) AddGraphicItem(out, gr, ctx, cam, camIndex, u);
            };
            WalkUnit(u, cam, emit);
        }
    });
    return out;
}

HitList BuildHitList() {
    Canvas::ForceUpdateCanvases();
    Snapshot s = ScanScene();
    HitList out;
    ForEachGroup(s, Pass::Hit, [&](Camera* cam, const std::vector<Unit>& units) {
        for (auto& u : units) {
            // The hidden flag is ignored: a mask graphic that isn't drawn can still be hit.
            auto emit = [&](Graphic* gr, const Ctx& ctx, bool) {
                RectTransform* rt = gr->rectTransform();
                if (!gr->raycastTarget || !ctx.blocks || !rt) return;
                HitEntry h;
                h.graphic = gr;
                h.camera = cam;
                h.corners = RectQuad(rt, rt->rect(), cam);
                // Clips stay quads here, so a rotated mask is tested by its true outline.
                h.clips = ctx.clips;
                if (cam && !FullScreen(cam->pixelRect())) {
                    Rect pr = cam->pixelRect();
                    h.clips.push_back({Vec2{pr.xMin(), pr.yMin()}, Vec2{pr.xMin(), pr.yMax()},
                                       Vec2{pr.xMax(), pr.yMax()}, Vec2{pr.xMax(), pr.yMin()}});
                }
                h.sortingLayer = u.layer;
                h.sortingOrder = u.order;
                out.push_back(std::move(h));
            };
            WalkUnit(u, cam, emit);
        }
    });
    return out;
}

// An entry without clips needs only its own corners to contain the point.
bool HitEntryContains(const HitEntry& e, Vec2 p) {
    if (!QuadContains(e.corners, p)) return false;
    for (auto& c : e.clips)
        if (!QuadContains(c, p)) return false;
    return true;
}

}  // namespace engine
