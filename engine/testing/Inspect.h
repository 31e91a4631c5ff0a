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

// An object by name or by path "A/B/C"; a segment "NAME[i]" is the i-th (0-based) of the
// same-named siblings, counted in sibling order whether active or not. activeOnly: only an
// object active in the hierarchy, trying each same-named sibling an unindexed segment allows.
GameObject* FindObject(const std::string& nameOrPath, bool activeOnly);

// The bounds of what an object shows (its RectTransform's rect through its canvas, or the box
// its renderer draws through the camera that sees it) in screen pixels, origin at the top left.
std::optional<Rect> ScreenRectOf(GameObject* g);
// The part of the screen the object is seen through (its camera's pixel rect), origin top left.
std::optional<Rect> ViewRectOf(GameObject* g);

// Engine pixels (origin at the lower left) to and from screen pixels (origin at the top left).
Vec2 FromTopLeft(Vec2 p);
Vec2 ToTopLeft(Vec2 p);

}  // namespace engine::testing
