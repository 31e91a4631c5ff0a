#include "engine/testing/Inspect.h"

#include "engine/core/GameObject.h"
#include "engine/sprites/Camera.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/RectTransformUtility.h"
#include "engine/widgets/Text.h"

namespace engine::testing {

std::optional<std::string> TextOf(GameObject* g) {
    if (!g) return std::nullopt;
    if (auto* t = g->GetComponent<Text>()) return t->PlainText();
    return std::nullopt;
}

std::optional<std::string> SpriteOf(GameObject* g) {
    if (!g) return std::nullopt;
    if (auto* i = g->GetComponent<Image>()) return i->spriteName();
    if (auto* s = g->GetComponent<SpriteRenderer>()) return s->sprite.name;
    return std::nullopt;
}

std::optional<Vec2> ScreenCenterOf(GameObject* g) { return UI::ScreenCenterOf(g); }

std::optional<Vec2> WorldToScreen(Vec3 world) {
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    Vec3 p = cam->WorldToScreenPoint(world);
    return Vec2{p.x, p.y};
}

}  // namespace engine::testing
