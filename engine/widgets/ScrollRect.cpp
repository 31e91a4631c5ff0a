/*
 * Moves a content rect under a viewport in response to drags, leftover speed and direct position
 * requests, and tells listeners when the visible position changes. Both rects are measured in the
 * viewport's local space; from these bounds come the correction that brings content back to an
 * edge and the normalized position. Drag events set the position directly, while the per-frame
 * update springs, coasts or clamps it once the drag is over and measures speed during it. A stored
 * baseline of position and bounds decides whether a change is reported, so it has to be taken
 * before the first move.
 */
#include "engine/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransformUtility.h"

namespace engine {
namespace {

// Turns the distance pulled past an edge into the distance shown, which grows ever more slowly and
// stays below viewSize. With a view of 200, a pull of 100 gives (1 - 1 / 1.275) * 200, about 43.
// The sign follows the pull.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.f : 1.f);
}

// Critically damped spring towards target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True once the step reaches or passes the target; landing exactly on it with zero speed keeps
    // the spring from swinging to the other side.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return rectTransform();
}

Camera* ScrollRect::EventCamera() const {
    Canvas* c = FindCanvas(gameObject());
    return c ? c->eventCamera() : nullptr;
}

// Without content or a view rect, the content bounds equal the view, so no correction is computed
// and the content counts as having nothing hidden.
void ScrollRect::UpdateBounds(Bounds& view, Bounds& cb) const {
    RectTransform* vr = viewRect();
    RectTransform* ct = content.get();
    Rect r = vr ? vr->rect() : Rect{};
    view = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
    if (!ct || !vr) {
        cb = view;
        return;
    }
    // Content corners in the viewport's space.
    Vec3 w[4];
    ct->GetWorldCorners(w);
    Affine inv = vr->WorldMatrix().Inverse();
    // Starts as an inverted box, so the first corner replaces both limits. Taking all four corners
    // keeps the box right for rotated content too.
    Vec2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, mx{-mn.x, -mn.y};
    for (auto& p : w) {
        Vec2 l = inv.Apply(p).xy();
        mn = {std::min(mn.x, l.x), std::min(mn.y, l.y)};
        mx = {std::max(mx.x, l.x), std::max(mx.y, l.y)};
    }
    // Content smaller than the view fills it, placed by its pivot.
    Vec2 size = mx - mn, center = (mn + mx) / 2, pivot = ct->pivot();
    Vec2 excess = view.size() - size;
    for (int a = 0; a < 2; ++a)
        if (At(excess, a) > 0) {
            // Keeps the pivot side in place while padding. Content 0..40 in a view 0..100 with
            // pivot 0 has excess 60, so its center moves from 20 to 50 and the bounds become
            // 0..100.
            At(center, a) -= At(excess, a) * (At(pivot, a) - 0.5f);
            At(size, a) = At(view.size(), a);
        }
    cb = {center - size / 2, center + size / 2};
}

// Returns what must be added, after moving by delta, to close a gap between content and view edge.
// With a view 0..100 and content 20..320, minOffset is -20, so x gets -20. Gaps up to 0.001 are
// ignored, and an axis that is not scrollable stays 0.
Vec2 ScrollRect::CalculateOffset(const Bounds& view, const Bounds& cb, Vec2 delta) const {
    Vec2 offset{0, 0};
    if (movementType == MovementType::Unrestricted) return offset;
    Vec2 mn = cb.min, mx = cb.max;
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        float maxOffset = view.max.x - mx.x, minOffset = view.min.x - mn.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        float maxOffset = view.max.y - mx.y, minOffset = view.min.y - mn.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* ct = content.get();
    if (!ct) return;
    Vec2 cur = ct->anchoredPosition();
    if (!horizontal) position.x = cur.x;
    if (!vertical) position.y = cur.y;
    if (position == cur) return;
    ct->SetAnchoredPosition(position);
    NotifyIfChanged();
}

// Without a baseline this only records one and stays silent, so the first look at the layout is
// not reported as a change.
void ScrollRect::NotifyIfChanged() {
    RectTransform* ct = content.get();
    if (!ct) return;
    Bounds view, cb;
    UpdateBounds(view, cb);
    Vec2 pos = ct->anchoredPosition();
    if (!havePrev_) {
        Baseline();
        return;
    }
    if (pos == prevPosition_ && view == prevView_ && cb == prevContent_) return;
    // Stored before Invoke: a listener that moves the content re-enters this method and must be
    // compared with the current state, not the old one.
    prevPosition_ = pos;
    prevView_ = view;
    prevContent_ = cb;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Baseline() {
    RectTransform* ct = content.get();
    if (!ct) return;
    UpdateBounds(prevView_, prevContent_);
    prevPosition_ = ct->anchoredPosition();
    // Also restarts the speed measurement, so the first dragged frame doesn't see a jump from an
    // outdated position.
    if (!havePrev_) lastFramePosition_ = prevPosition_;
    havePrev_ = true;
}

float ScrollRect::horizontalNormalizedPosition() const {
    Bounds view, cb;
    UpdateBounds(view, cb);
    // Nothing is hidden here, so the division below would be by zero or nearly so; the result is
    // just one end or the other.
    if (cb.size().x <= view.size().x + 1e-4f) return view.min.x > cb.min.x ? 1.f : 0.f;
    // With a view 0..100 and content -50..250 this is 50 / 200 = 0.25. Content pulled past an edge
    // gives values below 0 or above 1.
    return (view.min.x - cb.min.x) / (cb.size().x - view.size().x);
}

float ScrollRect::verticalNormalizedPosition() const {
    Bounds view, cb;
    UpdateBounds(view, cb);
    if (cb.size().y <= view.size().y + 1e-4f) return view.min.y > cb.min.y ? 1.f : 0.f;
    return (view.min.y - cb.min.y) / (cb.size().y - view.size().y);
}

// The axes are applied one after the other, so listeners can be called twice, the first time with
// the old vertical value.
void ScrollRect::SetNormalizedPosition(Vec2 v) {
    SetNormalizedPositionAxis(v.x, 0);
    SetNormalizedPositionAxis(v.y, 1);
}

void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    RectTransform* ct = content.get();
    if (!ct) return;
    // Taken before the move; otherwise the notification below would only record the new position
    // and the change would go unreported.
    if (!havePrev_) Baseline();
    Bounds view, cb;
    UpdateBounds(view, cb);
    float hidden = At(cb.size(), axis) - At(view.size(), axis);
    // The value is not clamped. With 200 hidden and the view starting at 0, 0.25 puts the
    // content's low edge at -50; the difference from its present edge is then added to
    // anchoredPosition.
    float contentMin = At(view.min, axis) - value * hidden;
    Vec2 ap = ct->anchoredPosition();
    float target = At(ap, axis) + contentMin - At(cb.min, axis);
    if (std::fabs(At(ap, axis) - target) > 0.01f) {
        At(ap, axis) = target;
        ct->SetAnchoredPosition(ap);
        At(velocity_, axis) = 0;
        NotifyIfChanged();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, EventCamera(),
                                                                  local))
        return;
    // The start points are kept for the whole drag. If the pointer can't be converted, dragging_
    // isn't set here and nothing is recorded.
    if (!havePrev_) Baseline();
    pointerStartLocalCursor_ = local;
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, EventCamera(),
                                                                  local))
        return;
    Bounds view, cb;
    UpdateBounds(view, cb);
    // Measured from the drag's start rather than from the last event, so rounding and edge
    // corrections don't add up.
    Vec2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The bounds describe the content where it is now, so the delta is the step from there to the
    // wanted position.
    Vec2 offset = CalculateOffset(view, cb, position - content->anchoredPosition());
    position = position + offset;
    // The offset has already put the content at the edge; Elastic gives part of the pull back, so
    // 100 past the edge of a 200 view shows as about 43.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentAnchoredPosition(position);
}

// velocity_ is kept, so inertia can carry on from the speed measured during the drag.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

// The next check takes a new baseline, so changes made while disabled are not reported.
void ScrollRect::OnEnable() { havePrev_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
    RectTransform* ct = content.get();
    if (!ct) return;
    if (!havePrev_) Baseline();
    float dt = Time::unscaledDeltaTime();
    Bounds view, cb;
    UpdateBounds(view, cb);
    Vec2 offset = CalculateOffset(view, cb, {0, 0});
    if (!dragging_ && dt > 0 && (offset != Vec2{0, 0} || velocity_ != Vec2{0, 0})) {
        Vec2 position = ct->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // Each axis is handled alone: one can spring back while the other still coasts.
            if (movementType == MovementType::Elastic && At(offset, a) != 0) {
                float speed = At(velocity_, a);
                At(position, a) =
                    SmoothDamp(At(position, a), At(position, a) + At(offset, a), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity_, a) = speed;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of frame rate: at 0.135, a speed
                // of 100 is 13.5 after one second. Speeds below 1 are cut to 0 so the motion ends.
                At(velocity_, a) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity_, a)) < 1) At(velocity_, a) = 0;
                At(position, a) += At(velocity_, a) * dt;
            } else {
                At(velocity_, a) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Checked again with the step included, since coasting may have crossed an edge that
            // the first offset didn't see.
            Vec2 off = CalculateOffset(view, cb, position - ct->anchoredPosition());
            position = position + off;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        Vec2 newVelocity = (ct->anchoredPosition() - lastFramePosition_) / dt;
        // Blends towards the latest speed to smooth out uneven frames: at dt 0.02 a fifth of the
        // difference is taken, so going from 0 to 500 gives 100 in the first frame.
        velocity_ = velocity_ + (newVelocity - velocity_) * std::min(1.f, dt * 10);
    }
    lastFramePosition_ = ct->anchoredPosition();
    // Catches changes made elsewhere, such as a resized viewport or content; a move already
    // reported above compares equal and isn't sent twice.
    NotifyIfChanged();
}

}  // namespace engine
