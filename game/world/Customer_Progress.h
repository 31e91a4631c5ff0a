#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/AbilityInfo.h"
#include "game/data/AbilityLevelInfo.h"
#include "game/data/GameEnums.h"
#include "game/data/RewardData.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class TweenScale;

// A special guest's ability widget: fills over the ability's cool time, pulses when ready, and a
// tap then pays the ability's reward and starts the cool time again.
class Customer_Progress : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "LayerObj/UI/Customer_Progress";

    engine::Ref<engine::Image> spProgress;
    engine::Ref<engine::GameObject> objProgress_Full;
    engine::Ref<TweenScale> twScale;
    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Text> lbValue;
    engine::Ref<engine::GameObject> objTimer;
    engine::Ref<engine::Text> lbTime;
    // Copies of the rows: the widget may outlive a table reload.
    std::optional<AbilityInfo> info;
    std::optional<AbilityLevelInfo> levelInfo;
    int cardIdx = -1;
    int remainTime = 0;
    float timer = 0;

    void SetAbility(int cardIdx, E_ABILITY type);
    void RedrawTimer();
    void OnClick_Info();
    void ShowTimer();

    // The rewards one collection of this ability pays at this level (cards drawn afresh).
    static std::vector<RewardData> MakeRewardList(E_ABILITY type, int amount);

    void Awake() override;
    void Update() override;
    std::string TypeName() const override { return "Customer_Progress"; }
    static void RegisterTemplate();

private:
    void FlyRewards(E_ABILITY type, const std::vector<RewardData>& rewards, int amount);
};

}  // namespace game
