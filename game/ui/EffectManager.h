#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sprites/Sprite.h"
#include "game/data/GameEnums.h"

namespace engine {
class GameObject;
}

namespace game {

class Effect_Item;
class Effect_Touch;

// The flying icons and the tap bursts: their layers, their pools and the launch operations.
class EffectManager : public engine::Behaviour {
public:
    enum class E_EFFECT_ORDER { MIDDLE = 0, FRONT = 1, INGAME = 2, EFFECT = 3 };

    engine::Ref<engine::GameObject> parent_Middle;
    engine::Ref<engine::GameObject> parent_Front;
    engine::Ref<engine::GameObject> parent_Ingame;
    engine::Ref<engine::GameObject> parent_Effect;
    std::string pfEffectItem;
    std::string pfTouchEffect;

    // The manager, made on the scene object "EffectManager" on first use.
    static EffectManager* Instance();

    Effect_Touch* GetTouchEffectObj();
    Effect_Item* GetMoveIconObj();

    // Goods icons along curves into the top bar; each arrival pulses the goods' counter. Goods
    // without a counter are not flown.
    void ShowBezierMoveIconEffect(E_EFFECT_ORDER order, E_GOODS goodsType, engine::Vec2 startWorldPos,
                                  engine::Vec2 endWorldPos, int iconCount, float scale);
    void ShowBezierMoveIconEffect(E_EFFECT_ORDER order, const std::string& iconPath,
                                  engine::Vec2 startWorldPos, engine::Vec2 endWorldPos, int iconCount,
                                  float scale);
    // A burst that scatters, then flies; endCB rides on the icon that waits least.
    void ShowRangeMoveIconEffect(E_EFFECT_ORDER order, const std::string& iconPath,
                                 engine::Vec2 startWorldPos, engine::Vec2 endWorldPos, float range,
                                 int iconCount, float createSpeed, float rangeSpeed, float moveSpeed,
                                 std::function<void()> endCB);
    void ShowRangeMoveIconEffect(E_EFFECT_ORDER order, const engine::Sprite& icon, engine::Vec2 startWorldPos,
                                 engine::Vec2 endWorldPos, float range, int iconCount, float createSpeed,
                                 float rangeSpeed, float moveSpeed, float scale, std::function<void()> endCB);
    void ShowMoveIconEffect(E_EFFECT_ORDER order, const std::string& iconPath, engine::Vec2 startWorldPos,
                            engine::Vec2 endWorldPos, std::function<void()> endCB);
    void ShowMoveIconEffect(E_EFFECT_ORDER order, const engine::Sprite& icon, engine::Vec2 startWorldPos,
                            engine::Vec2 endWorldPos, float scale, std::function<void()> endCB);
    void ShowMoveUpIconEffect(E_EFFECT_ORDER order, const std::string& iconPath, const std::string& value,
                              engine::Vec2 startWorldPos, float scale);
    void ShowMoveUpIconEffect(E_EFFECT_ORDER order, E_GOODS goodsType, const std::string& value,
                              engine::Vec2 startWorldPos, float scale);

    // Every effect object ever made (busy while active).
    std::vector<Effect_Item*> MoveIconPool() const;
    std::vector<Effect_Touch*> TouchEffectPool() const;

    void OnDestroy() override;
    std::string TypeName() const override { return "EffectManager"; }

private:
    void TakeLayers();
    // The layer of an order: the scatter-and-fly launches put EFFECT on the HUD's effect layer,
    // every other launch on the front layer.
    engine::GameObject* Layer(E_EFFECT_ORDER order, bool scatter) const;
    Effect_Item* TakeIcon(engine::GameObject* layer);
    static engine::Vec2 ToLocal(engine::GameObject* layer, engine::Vec2 world);

    std::vector<engine::Ref<Effect_Item>> _poolMoveIcon;
    std::vector<engine::Ref<Effect_Touch>> _poolTouchEff;
};

}  // namespace game
