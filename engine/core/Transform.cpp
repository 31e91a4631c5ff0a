/*
 * Computes world values from local ones by walking up the parents on each call, so no world matrix
 * is stored that could go stale. Setters go through Assign, whose Touch stamps this transform and
 * its ancestors. RectTransform derives its size and local position from the parent's rectangle, so
 * both follow when the parent is resized.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* g = gameObject();
    return g && g->parent() ? g->parent()->transform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 p) { Assign(position_, p); }

void Transform::Touch(bool shape) {
    static uint64_t changes = 0;
    // One counter serves every transform, so a later change gets a higher stamp than any earlier
    // one, wherever in the tree it happens.
    const uint64_t now = ++changes;
    for (Transform* t = this; t; t = t->parent()) {
        t->stamp_ = now;
        if (shape) t->shapeStamp_ = now;
    }
}

Affine Transform::LocalMatrix() const { return Affine::TRS(localPosition(), rotation_, scale_); }

Affine Transform::WorldMatrix() const {
    Affine m = LocalMatrix();
    // The parent goes on the left: a point is first moved by this transform, then by each ancestor
    // up to the root.
    for (Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->WorldMatrix().Apply(localPosition()) : localPosition();
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->WorldMatrix().Inverse().Apply(world) : world);
}

float Transform::rotation() const {
    float r = rotation_;
    for (Transform* p = parent(); p; p = p->parent()) r += p->rotation_;
    return r;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = scale_;
    for (Transform* p = parent(); p; p = p->parent()) {
        s.x *= p->scale_.x;
        s.y *= p->scale_.y;
        s.z *= p->scale_.z;
    }
    return s;
}

// ---- RectTransform ----

static const RectTransform* ParentRect(const RectTransform* t) {
    const GameObject* g = t->gameObject();
    return g && g->parent() ? g->parent()->rectTransform() : nullptr;
}

Vec2 RectTransform::size() const {
    const RectTransform* pr = ParentRect(this);
    Vec2 ps = pr ? pr->size() : Vec2{0, 0};
    // A parent 800 wide with anchors 0 and 1 and sizeDelta -20 gives 780. With equal anchors the
    // parent's part is 0 and sizeDelta is the size. A parent without a rectangle counts as 0 wide.
    return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    // The pivot is the local origin: pivot 0.5 and width 100 give x from -50 to 50.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::SetSize(Vec2 s) {
    const RectTransform* pr = ParentRect(this);
    Vec2 ps = pr ? pr->size() : Vec2{0, 0};
    Assign(sizeDelta_, Vec2{s.x - ps.x * (anchorMax_.x - anchorMin_.x), s.y - ps.y * (anchorMax_.y - anchorMin_.y)});
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* pr = ParentRect(this);
    if (!pr) return {0, 0};
    Rect r = pr->rect();
    Vec2 amin{r.x + anchorMin_.x * r.width, r.y + anchorMin_.y * r.height};
    Vec2 amax{r.x + anchorMax_.x * r.width, r.y + anchorMax_.y * r.height};
    // With a parent rect from -100 to 100, anchors 0 and 1 and pivot 0.25, the reference x is -100
    // + 200 * 0.25 = -50.
    return {amin.x + (amax.x - amin.x) * pivot_.x, amin.y + (amax.y - amin.y) * pivot_.y};
}

Vec3 RectTransform::localPosition() const {
    Vec2 ref = AnchorReference();
    return {ref.x + position_.x, ref.y + position_.y, position_.z};
}

void RectTransform::SetLocalPosition(Vec3 p) {
    Vec2 ref = AnchorReference();
    Assign(position_, Vec3{p.x - ref.x, p.y - ref.y, p.z});
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    Rect r = rect();
    Affine m = WorldMatrix();
    out[0] = m.Apply({r.xMin(), r.yMin(), 0});
    out[1] = m.Apply({r.xMin(), r.yMax(), 0});
    out[2] = m.Apply({r.xMax(), r.yMax(), 0});
    out[3] = m.Apply({r.xMax(), r.yMin(), 0});
}

}  // namespace engine
