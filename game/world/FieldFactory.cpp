/*
 * Builds the pieces that field templates are made of: plain nodes, sprite boxes, colliders and
 * skeletal figures. A figure is two objects, a node that carries the SkeletonAnimation and a child
 * named Body that holds the box drawn for it. Body finds that child again by name, and SetSkin and
 * SetFigureScaleX go through it to keep the box in step with the skeleton.
 */
#include "game/world/FieldFactory.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/sprites/BoxCollider2D.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/data/GameResources.h"

namespace game {

engine::GameObject* FieldFactory::Node(const std::string& name, engine::GameObject* parent,
                                       engine::Vec3 localPos) {
    auto* obj = engine::GameObject::Create(name, parent);
    obj->transform()->SetLocalPosition(localPos);
    return obj;
}

engine::SpriteRenderer* FieldFactory::Box(const std::string& name, engine::GameObject* parent,
                                          engine::Vec3 localPos, engine::Vec2 size, const std::string& atlas,
                                          const std::string& sprite, engine::Color color, int sortingOrder,
                                          const std::string& sortingLayer) {
    auto* obj = Node(name, parent, localPos);
    auto* r = obj->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(atlas, sprite);
    r->size = size;
    r->color = color;
    r->sortingLayerName = sortingLayer;
    r->sortingOrder = sortingOrder;
    return r;
}

engine::SkeletonAnimation* FieldFactory::Figure(const std::string& name, engine::GameObject* parent,
                                                engine::Vec3 localPos, engine::Vec2 size,
                                                const std::string& sprite, engine::Color color,
                                                int sortingOrder) {
    // The pivot stands at the figure's feet, as the skeletons' do.
    auto* node = Node(name, parent, localPos);
    // Half the height lifts the box until its lower edge rests on the node: a size.y of 1.2 puts
    // the centre at 0.6. The child's name has to stay the one Body looks for.
    Box("Body", node, {0, size.y / 2, 0}, size, SkinAtlas(sprite), sprite, color, sortingOrder);
    auto* figure = node->AddComponent<engine::SkeletonAnimation>();
    figure->skeletonDataName = kFigureData;
    return figure;
}

// Null for a null figure, or for one without the child or its renderer, so callers test the
// result.
engine::SpriteRenderer* FieldFactory::Body(const engine::SkeletonAnimation* figure) {
    if (!figure) return nullptr;
    engine::GameObject* body = figure->gameObject()->Find("Body");
    return body ? body->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::BoxCollider2D* FieldFactory::Collider(engine::GameObject* obj, engine::Vec3 center,
                                              engine::Vec3 size) {
    auto* c = obj->AddComponent<engine::BoxCollider2D>();
    c->center = center;
    c->size = size;
    return c;
}

void FieldFactory::SetSkin(engine::SkeletonAnimation* figure, const std::string& skin) {
    if (!figure) return;
    figure->skeleton()->SetSkin(skin);
    if (auto* r = Body(figure)) r->SetSprite(SkinAtlas(skin), skin);
}

// The prefix counts only at position 0, so card_12 is a card and my_card_12 is not. The room name
// sits in a static string because the returned reference must outlive the call.
const std::string& FieldFactory::SkinAtlas(const std::string& skin) {
    static const std::string room = kAtlasRoom;
    return skin.rfind("card_", 0) == 0 ? GameResources::Atlas_Card : room;
}

// Only the sign reaches the box: -1.5 flips it, while 0.5 leaves it unflipped and at its own size.
void FieldFactory::SetFigureScaleX(engine::SkeletonAnimation* figure, float scaleX) {
    if (!figure) return;
    figure->skeleton()->scaleX = scaleX;
    if (auto* r = Body(figure)) r->flipX = scaleX < 0;
}

}  // namespace game
