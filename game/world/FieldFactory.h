#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace game {

// Small builders for the field's templates, in world units (100 design pixels a unit). No art
// ships, so every sprite is a named box the window front-end draws readably.
class FieldFactory {
public:
    static constexpr const char* kFieldLayer = "Field";
    static constexpr const char* kAtlasRoom = "Atlas_Room_Basic";
    // The skeletal data of the field's figures (workers, staff, guests).
    static constexpr const char* kFigureData = "field_figure_SkeletonData";

    static engine::GameObject* Node(const std::string& name, engine::GameObject* parent,
                                    engine::Vec3 localPos = {});
    static engine::SpriteRenderer* Box(const std::string& name, engine::GameObject* parent,
                                       engine::Vec3 localPos, engine::Vec2 size, const std::string& atlas,
                                       const std::string& sprite, engine::Color color, int sortingOrder,
                                       const std::string& sortingLayer = kFieldLayer);
    // A skeletal figure standing on its pivot, drawn as a box ("Body") named after its skin; an
    // empty skin draws nothing until SetSkin gives it one.
    static engine::SkeletonAnimation* Figure(const std::string& name, engine::GameObject* parent,
                                             engine::Vec3 localPos, engine::Vec2 size,
                                             const std::string& sprite, engine::Color color,
                                             int sortingOrder);
    static engine::BoxCollider2D* Collider(engine::GameObject* obj, engine::Vec3 center, engine::Vec3 size);

    // The drawn box of a figure ("Body").
    static engine::SpriteRenderer* Body(const engine::SkeletonAnimation* figure);
    // A figure's skin, and its box named after it.
    static void SetSkin(engine::SkeletonAnimation* figure, const std::string& skin);
    // The atlas a skin's picture is in: a card's figure is its card picture, the one the card list
    // shows; workers, guests and the rest are the room's.
    static const std::string& SkinAtlas(const std::string& skin);
    // The figure's drawn box mirrored with its skeleton's x scale.
    static void SetFigureScaleX(engine::SkeletonAnimation* figure, float scaleX);
};

}  // namespace game
