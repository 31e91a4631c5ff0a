/*
 * Looks up a renderer's sorting layer by name on each call and tells whether component and object
 * are live.
 */
#include "engine/sprites/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/sprites/SortingLayers.h"

namespace engine {

int Renderer::sortingLayerIndex() const { return SortingLayers::Index(sortingLayerName); }

bool Renderer::IsDrawn() const {
    return enabled() && !IsDestroying() && gameObject() && gameObject()->activeInHierarchy() &&
           !gameObject()->IsDestroying();
}

}  // namespace engine
