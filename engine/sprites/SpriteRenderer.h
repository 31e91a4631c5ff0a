#pragma once
#include "engine/core/Math.h"
#include "engine/sprites/Renderer.h"
#include "engine/sprites/Sprite.h"

namespace engine {

// A sprite on the field, centred on its transform.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;  // an invalid (unnamed) sprite draws nothing
    Color color = Color::white();
    bool flipX = false, flipY = false;
    // Drawn size in world units; zero takes the sprite's native size at 100 pixels a unit.
    Vec2 size{0, 0};

    void SetSprite(const std::string& atlas, const std::string& name) { sprite = Sprites::Get(atlas, name); }
    Vec2 DrawSize() const;
};

}  // namespace engine
