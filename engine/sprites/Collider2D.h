#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/sprites/Ray.h"

namespace engine {

class Collider2D : public Behaviour {
public:
    bool isTrigger = false;

    // Distance along the ray (direction of unit length) to where it enters the collider.
    virtual bool IntersectRay(const Ray& ray, float& distance) const = 0;
    virtual Vec3 WorldCenter() const = 0;
    // Enabled, on an active object and not being destroyed.
    bool IsLive() const;
};

}  // namespace engine
