#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/widgets/EventHandlers.h"
#include "engine/widgets/Signal.h"

namespace engine {

// Scrolls content inside the viewport (this rect when none is set) by dragging. Elastic
// content springs back past its edges, Clamped stops there; inertia keeps it moving after a
// release, slowing by decelerationRate per second. Positions are the content's
// anchoredPosition; normalized 0 is the left / bottom end, 1 the right / top end.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Signal<Vec2> onValueChanged;  // the normalized position

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool isDragging() const { return dragging_; }

    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 v);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }

    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        Vec2 center() const { return (min + max) / 2; }
        bool operator==(const Bounds&) const = default;
    };
    void UpdateBounds(Bounds& view, Bounds& contentB) const;
    Vec2 CalculateOffset(const Bounds& view, const Bounds& contentB, Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 position);
    void SetNormalizedPositionAxis(float value, int axis);
    void NotifyIfChanged();
    void Baseline();  // the state changes are measured from
    Camera* EventCamera() const;

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStartLocalCursor_, contentStartPosition_;
    Vec2 prevPosition_, lastFramePosition_;
    Bounds prevView_, prevContent_;
    bool havePrev_ = false;
};

}  // namespace engine
