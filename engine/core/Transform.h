#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, rotation about z and scale relative to the parent.
class Transform : public Component {
public:
    virtual ~Transform() = default;
    virtual Vec3 localPosition() const { return position_; }
    virtual void SetLocalPosition(Vec3 p);
    float localRotation() const { return rotation_; }  // degrees about z
    void SetLocalRotation(float degrees) { Assign(rotation_, degrees); }
    Vec3 localScale() const { return scale_; }
    void SetLocalScale(Vec3 s) { Assign(scale_, s); }

    Vec3 position() const;  // world
    void SetPosition(Vec3 world);
    float rotation() const;  // world degrees
    Vec3 lossyScale() const;

    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().Apply(world); }
    void Translate(Vec3 d) { SetLocalPosition(localPosition() + d); }

    Transform* parent() const;

    // Moves whenever something at or below this object changes: a transform's value, an object
    // switched on or off, a behaviour enabled or disabled, children or components added, removed,
    // reordered or marked for destruction. A change above it (this object's own place in the
    // world included) does not move it. What is derived from a subtree is kept while it stays.
    uint64_t subtreeStamp() const { return stamp_; }
    // The same without the transforms' values: moves only when the tree below changes shape or
    // is switched.
    uint64_t shapeStamp() const { return shapeStamp_; }

protected:
    // Sets a value; a real change moves the stamps from here up to the root.
    template <class T>
    void Assign(T& field, const T& value) {
        const bool changed = !(field == value);
        field = value;
        if (changed) Touch();
    }
    friend class GameObject;
    void Touch(bool shape = false);
    Vec3 position_;
    float rotation_ = 0;
    Vec3 scale_{1, 1, 1};

private:
    uint64_t stamp_ = 0, shapeStamp_ = 0;
};

// Layout rectangle under a canvas: anchors and pivot in the parent's rectangle.
class RectTransform : public Transform {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return {position_.x, position_.y}; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v) { Assign(anchorMin_, v); }
    void SetAnchorMax(Vec2 v) { Assign(anchorMax_, v); }
    void SetAnchors(Vec2 min, Vec2 max) {
        Assign(anchorMin_, min);
        Assign(anchorMax_, max);
    }
    void SetPivot(Vec2 v) { Assign(pivot_, v); }
    void SetAnchoredPosition(Vec2 p) { Assign(position_, Vec3{p.x, p.y, position_.z}); }
    void SetSizeDelta(Vec2 s) { Assign(sizeDelta_, s); }
    // Sets the size keeping the anchors: the stretched part stays, sizeDelta takes the rest.
    void SetSize(Vec2 size);

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    Vec2 size() const;
    // Where the anchor reference point lies in the parent's local space.
    Vec2 AnchorReference() const;

    // Stored as anchored position + z; the local position follows the parent's rectangle.
    void SetLocalPosition(Vec3 p) override;
    Vec3 localPosition() const override;

    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec3 out[4]) const;

private:
    friend class GameObject;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
