#include "game/world/Landmark.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/world/FieldFactory.h"
#include "game/world/StandInLog.h"

namespace game {

void Landmark::SetLandmark(int idx, bool showAni) {
    landmarkIdx = idx;
    StandInLog::Call("Landmark.SetLandmark");
}

void Landmark::SetPos(engine::Vec3 worldPos, bool flip) {
    transform()->SetPosition({worldPos.x, worldPos.y, 0});
    engine::Vec3 s = transform()->localScale();
    transform()->SetLocalScale({flip ? 1.f : -1.f, s.y, 1});
}

void Landmark::SetReddot(bool on) { StandInLog::Call("Landmark.SetReddot"); }

void Landmark::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = FieldFactory::Node("Landmark", parent);
        FieldFactory::Box("Sprite_Landmark", root, {0, 0.6f, 0}, {1.0f, 1.2f}, "Atlas_Landmark", "landmark_0",
                          engine::Color{0.8f, 0.7f, 0.5f, 1}, 5);
        root->AddComponent<Landmark>();
        return root;
    });
}

}  // namespace game
