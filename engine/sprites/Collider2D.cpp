/*
 * Tells whether a collider counts, which needs its component and its object both live.
 */
#include "engine/sprites/Collider2D.h"

#include "engine/core/GameObject.h"

namespace engine {

bool Collider2D::IsLive() const {
    return enabled() && !IsDestroying() && gameObject() && gameObject()->activeInHierarchy() &&
           !gameObject()->IsDestroying();
}

}  // namespace engine
