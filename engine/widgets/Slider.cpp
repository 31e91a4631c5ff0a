/*
 * Keeps a number between two bounds and shows it through the anchors of a fill and a handle rect.
 * The value setters and pointer input end in Set, which clamps, stores, redraws and then notifies.
 * A press or drag turns the screen point into a fraction along the slider's axis, and
 * SetNormalizedValue turns that into a value. UpdateVisuals only reads the stored value, so it may
 * be called at any time.
 */
#include "engine/widgets/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransformUtility.h"

namespace engine {

float Slider::ClampValue(float v) const {
    // NaN has to go first: its comparisons are all false, so the clamp below would let it through.
    if (std::isnan(v)) v = min_;
    // The bounds may come in either order; min 10 and max 0 still clamp to 0..10.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = v < lo ? lo : v > hi ? hi : v;
    if (whole_) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool sendCallback) {
    float nv = ClampValue(v);
    // An equal value still redraws, because a bound may have moved: 5 sits at 0.5 in 0..10 but at
    // 0.25 in 0..20.
    if (nv == value_) {
        UpdateVisuals();
        return;
    }
    // Stored before the callback, so a listener that reads value() gets the new number.
    value_ = nv;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}
void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (std::fabs(max_ - min_) < 1e-9f) return 0;
    return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float v) { SetValue(Lerp(min_, max_, Clamp01(v))); }

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float nv = normalizedValue();
    int ax = axis();
    if (RectTransform* f = fill_.get()) {
        Vec2 amin{0, 0}, amax{1, 1};
        auto* img = f->gameObject()->GetComponent<Image>();
        if (img && img->type == ImageType::Filled) {
            img->SetFillAmount(nv);
        } else if (reversed()) {
            (ax == 0 ? amin.x : amin.y) = 1 - nv;
        } else {
            (ax == 0 ? amax.x : amax.y) = nv;
        }
        f->SetAnchors(amin, amax);
    }
    if (RectTransform* h = handle_.get()) {
        Vec2 amin{0, 0}, amax{1, 1};
        // Both anchors take this one point along the axis and span the parent across it.
        float at = reversed() ? 1 - nv : nv;
        (ax == 0 ? amin.x : amin.y) = at;
        (ax == 0 ? amax.x : amax.y) = at;
        h->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(PointerEventData& e) {
    RectTransform* clickRect = nullptr;
    // Anchors are fractions of the parent, so the pointer is measured there too; the fill's parent
    // serves when the handle gives none.
    if (RectTransform* h = handle_.get())
        clickRect = h->parent() ? dynamic_cast<RectTransform*>(h->parent()) : nullptr;
    if (!clickRect)
        if (RectTransform* f = fill_.get())
            clickRect = f->parent() ? dynamic_cast<RectTransform*>(f->parent()) : nullptr;
    if (!clickRect) return;
    Canvas* c = FindCanvas(gameObject());
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, e.position,
                                                                  c ? c->eventCamera() : nullptr, local))
        return;
    Rect r = clickRect->rect();
    // For a rect that starts at -100 and is 200 wide, a pointer at 50 gives 150, hence 0.75.
    float pos = axis() == 0 ? local.x - r.x : local.y - r.y;
    float len = axis() == 0 ? r.width : r.height;
    if (len <= 0) return;
    float t = Clamp01(pos / len);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsActive() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
    if (!IsActive() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Clamped without Set, so enabling raises no onValueChanged.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

}  // namespace engine
