#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

// The balloon that drifts across the field in an endless cycle: a hidden wait, then a bobbing
// crossing; a tap opens its offer and holds the cycle until the offer closes.
class Ads_Balloon : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> list_Coins;
    engine::Ref<engine::GameObject> obj_CoinDrop_Normal;
    engine::Ref<engine::GameObject> obj_CoinDrop_Season;
    // The figure that shows and hides (the object itself when unset).
    engine::Ref<engine::GameObject> objBody;
    float coolTimer = 0;
    float ad_fly_cooltime = 0;
    float ad_fly_movetime = 0;
    engine::Vec3 startPos{-450, 0, 0};
    engine::Vec3 endPos{450, 0, 0};
    engine::SequencePtr ad_Sequence;

    void Init();
    void StartSequence();
    void AdBalloon_Play();
    void RedrawCoins();
    void OnClick_AdBalloon();
    void OnDestroy() override;
    std::string TypeName() const override { return "Ads_Balloon"; }

    // Builds the balloon figure (coins, coin drops) under root; the pop-up shows one too.
    static Ads_Balloon* BuildFigure(engine::GameObject* root);
    static void RegisterTemplate(const std::string& name);

private:
    void SetBodyShown(bool on);
};

}  // namespace game
