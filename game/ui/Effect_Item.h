#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sprites/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One flying icon of the effect pools; runs its own motion and goes inactive (free) at the end.
class Effect_Item : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "GameUI/Effect_Item";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> lbValue;

    void InitEffect();
    void SetIcon(const std::string& iconName, float scale);
    void SetIcon(const engine::Sprite& sprite, float scale);
    void SetIconValue(const std::string& iconName, const std::string& value, float iconScale);

    // Along a curve bent to one side, to the target in the layer's local space.
    void StartBezierMoveAction(engine::Vec2 startWorldPos, engine::Vec2 endLocalPos,
                               std::function<void()> endCB);
    // Scatters around the start, then rushes to the target.
    void StartRangeMoveAction(engine::Vec2 startWorldPos, engine::Vec2 endLocalPos, float range, float delay,
                              float rangeSpeed, float moveSpeed, std::function<void()> endCB);
    // Pops up, then flies straight.
    void StartMoveAction(engine::Vec2 startWorldPos, engine::Vec2 endLocalPos, std::function<void()> endCB);
    // Rises with its value label and fades.
    void StartMoveUpHideAction(engine::Vec2 startWorldPos, float scale);

    void Awake() override;
    std::string TypeName() const override { return "Effect_Item"; }

    static void RegisterTemplate();

private:
    void PlaceAt(engine::Vec2 startWorldPos);
    void Finish(const std::function<void()>& endCB);
};

}  // namespace game
