#pragma once
#include "engine/sprites/Collider2D.h"

namespace engine {

// A box in the object's local space, carried by its world matrix. A z size of 0 is a flat
// box, still hit by a ray along z.
class BoxCollider2D : public Collider2D {
public:
    Vec3 center;
    Vec3& offset = center;  // the same value under its other name
    Vec3 size{1, 1, 0};

    bool IntersectRay(const Ray& ray, float& distance) const override;
    Vec3 WorldCenter() const override;
};

}  // namespace engine
