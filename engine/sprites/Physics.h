#pragma once
#include <limits>
#include <vector>

#include "engine/sprites/Collider2D.h"
#include "engine/sprites/Ray.h"

namespace engine {

class GameObject;
class Transform;

// A moment's result: don't keep it across frames.
struct RaycastHit {
    Collider2D* collider = nullptr;
    Vec3 point;
    float distance = 0;
    GameObject* gameObject() const;
    Transform* transform() const;
};

// Ray picking against the live colliders (enabled, on active objects). Nearest first; at equal
// distance the one drawn on top (renderer sorting, then later in the tree) comes first.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // layerMask: bits of GameObject::layer(); -1 takes every layer.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, int layerMask = -1);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = -1);
};

}  // namespace engine
