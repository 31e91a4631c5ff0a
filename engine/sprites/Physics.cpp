/*
 * Picks colliders with a ray by walking the scene tree from its roots. RaycastAll normalizes the
 * direction, lets Collect gather a candidate for each collider hit, then sorts them; Raycast takes
 * the first of that list. The sort keys for draw order are read from the object's renderer at the
 * moment of the hit.
 */
#include "engine/sprites/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/sprites/Renderer.h"

namespace engine {

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

namespace {

struct Candidate {
    RaycastHit hit;
    int layer = 0, order = 0, treeIndex = 0;
};

void Collect(GameObject* g, const Ray& ray, float maxDistance, int mask, int& index,
             std::vector<Candidate>& out) {
    // Checking the object alone is enough, since the walk never gets below an inactive parent.
    if (!g->activeSelf() || g->IsDestroying()) return;
    // Counted before the mask test and shared by all roots, so it gives the place in tree order
    // whatever the mask is.
    ++index;
    bool inMask = mask == -1 || (g->layer() >= 0 && g->layer() < 32 && (mask & (1 << g->layer())));
    if (inMask) {
        for (auto* c : g->GetComponents<Collider2D>()) {
            if (!c->enabled()) continue;
            float d = 0;
            if (!c->IntersectRay(ray, d) || d > maxDistance) continue;
            Candidate cand;
            cand.hit.collider = c;
            cand.hit.distance = d;
            cand.hit.point = ray.GetPoint(d);
            cand.treeIndex = index;
            // Without a renderer the candidate keeps layer 0 and order 0.
            if (auto* r = g->GetComponent<Renderer>()) {
                cand.layer = r->sortingLayerIndex();
                cand.order = r->sortingOrder;
            }
            out.push_back(cand);
        }
    }
    for (auto* ch : g->Children()) Collect(ch, ray, maxDistance, mask, index, out);
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& in, float maxDistance, int layerMask) {
    Ray ray = in;
    float len = ray.direction.Length();
    // No direction, no hits; this also guards the division below.
    if (len < 1e-12f) return {};
    ray.direction = ray.direction / len;
    std::vector<Candidate> cands;
    int index = 0;
    for (auto* r : SceneManager::AllRoots()) Collect(r, ray, maxDistance, layerMask, index, cands);
    std::stable_sort(cands.begin(), cands.end(), [](const Candidate& a, const Candidate& b) {
        if (std::fabs(a.hit.distance - b.hit.distance) > 1e-5f) return a.hit.distance < b.hit.distance;
        // The larger value wins because it is drawn later: with the default layers, "UI" (5) comes
        // before "Field" (2) at the same distance.
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
        // Colliders of one object tie here as well and keep their component order through the
        // stable sort.
        return a.treeIndex > b.treeIndex;
    });
    std::vector<RaycastHit> out;
    out.reserve(cands.size());
    for (auto& c : cands) out.push_back(c.hit);
    return out;
}

// hit is left as it was when nothing is struck.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    auto all = RaycastAll(ray, maxDistance, layerMask);
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

}  // namespace engine
