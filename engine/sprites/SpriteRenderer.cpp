/*
 * Yields the drawn size; one nonzero component is enough to override the native size.
 */
#include "engine/sprites/SpriteRenderer.h"

namespace engine {

Vec2 SpriteRenderer::DrawSize() const {
    if (size.x != 0 || size.y != 0) return size;
    return sprite.size / Sprite::kPixelsPerUnit;
}

}  // namespace engine
