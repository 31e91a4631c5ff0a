/*
 * Looks up the canvas a graphic belongs to and tells whether the graphic is in a state to take
 * part.
 */
#include "engine/widgets/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"

namespace engine {

Canvas* Graphic::canvas() const { return FindCanvas(gameObject()); }

bool Graphic::IsLive() const {
    return enabled() && !IsDestroying() && gameObject() && gameObject()->activeInHierarchy() &&
           !gameObject()->IsDestroying();
}

}  // namespace engine
