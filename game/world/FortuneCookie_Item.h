#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/RewardData.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class IFortuneBoard;
class PopupBase;

// One cookie of the fortune board: closed, opening (its animation, the board's queue held), or
// open with the reward it gave until the board refreshes.
class FortuneCookie_Item : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/FortuneCookie_Item";
    static constexpr const char* kIdleCookie = "IdleFortuneCookie";
    static constexpr const char* kOpen = "OpenFortuneCookies";
    static constexpr const char* kIdleRewards = "IdleRewards";

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> spRewardIcon;
    engine::Ref<engine::Image> spRewardIcon_Card;
    engine::Ref<engine::Image> spRewardIcon_CardBG;
    engine::Ref<engine::Text> lbValue;
    engine::Ref<engine::GameObject> objReward;
    engine::Ref<engine::GameObject> objReward_Card;
    int order = 0;
    RewardData rewardData;
    // The board pop-up; it answers as an IFortuneBoard.
    engine::Ref<PopupBase> popup_Fortune;

    void SetFortuneCookie(int order, PopupBase* popup);
    int GetOrder() const { return order; }
    void OnClick_CookieOpen();
    void EndOpenAni();
    void PlayOpenSound();
    void DrawRewardIcon(const RewardData& rData);

    void Awake() override;
    std::string TypeName() const override { return "FortuneCookie_Item"; }
    static void RegisterTemplate();

private:
    IFortuneBoard* Board() const;
    void FlyReward();
};

}  // namespace game
