#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::testing {

// What a player sees of an object: its label text, its picture's sprite name, and where it
// is on screen (the centre of its rectangle, or of a field object through the main camera).
std::optional<std::string> TextOf(GameObject* g);
std::optional<std::string> SpriteOf(GameObject* g);
std::optional<Vec2> ScreenCenterOf(GameObject* g);
std::optional<Vec2> WorldToScreen(Vec3 world);

}  // namespace engine::testing
