/*
 * Tests a ray against a box by moving the ray into the box's local space and clipping it there
 * against three pairs of faces. The result is a world distance only when the ray's direction has
 * unit length, which Physics::RaycastAll sees to. The distance argument is written on a hit and
 * left alone on a miss.
 */
#include "engine/sprites/BoxCollider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace engine {

bool BoxCollider2D::IntersectRay(const Ray& ray, float& distance) const {
    Affine m = transform()->WorldMatrix();
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // squashed to nothing
    Affine inv = m.Inverse();
    // An affine map keeps the ray parameter, so t in local space is the world distance.
    Vec3 o = inv.Apply(ray.origin);
    Vec3 d = inv.ApplyVector(ray.direction);
    const float lo[3] = {center.x - std::fabs(size.x) / 2, center.y - std::fabs(size.y) / 2,
                         center.z - std::fabs(size.z) / 2};
    const float hi[3] = {center.x + std::fabs(size.x) / 2, center.y + std::fabs(size.y) / 2,
                         center.z + std::fabs(size.z) / 2};
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    constexpr float eps = 1e-5f;
    float t0 = -std::numeric_limits<float>::infinity(), t1 = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing by ds would be meaningless, so the origin just
        // has to lie between them.
        if (std::fabs(ds[i]) < 1e-9f) {
            if (os[i] < lo[i] - eps || os[i] > hi[i] + eps) return false;
            continue;
        }
        float a = (lo[i] - os[i]) / ds[i], b = (hi[i] - os[i]) / ds[i];
        if (a > b) std::swap(a, b);
        // The ray is inside the box where all three spans overlap. For a flat box at z 0 and a ray
        // from z -10 along +z, a and b are both 10, which still counts as a hit.
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    if (t0 > t1 + eps || t1 < -eps) return false;
    // An origin inside the box gives a negative t0, reported as distance 0.
    distance = std::max(t0, 0.f);
    return true;
}

Vec3 BoxCollider2D::WorldCenter() const { return transform()->TransformPoint(center); }

}  // namespace engine
