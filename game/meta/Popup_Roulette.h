#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class RouletteInfo;

// The roulette: a wheel of segments 45 degrees apart; a spin, paid with a rewarded video, picks a
// row by weight and turns the wheel to it.
class Popup_Roulette : public PopupBase {
public:
    static constexpr const char* kName = "Popup_Roulette";
    static constexpr float kSegmentDegrees = 45.f;
    static constexpr float kSpinSeconds = 10.f;

    engine::Ref<engine::Text> lbGoods;
    engine::Ref<engine::Text> lbReqGoods;
    engine::Ref<engine::Button> btnSpin;
    engine::Ref<engine::Button> btnSkip;
    engine::Ref<engine::Text> lbReward;
    std::vector<engine::Ref<engine::Text>> lbRewardList;
    engine::Ref<engine::GameObject> objRoulette;
    engine::Ref<engine::GameObject> objSkip;
    engine::Ref<engine::GameObject> objNpc;

    bool isSpin = false;
    engine::BigInteger spinPrice;
    engine::BigInteger userGold;
    float totalPercent = 0;
    float pickPercent = 0;
    float spinRotate = 0;
    int pickIdx = 0;
    float degree = 1440;
    // The picked card is paid when the wheel stops, or when the pop-up closes before that.
    bool pendingGrant = false;
    std::vector<const RouletteInfo*> list;

    void ShowPopup_Roulette();
    void SetRoulette();
    void ReDrawValue();
    void OnClickSpin();
    // r drawn uniformly in [0, total].
    void PickReward();
    void PickReward(float r);
    void RouletteSpin();
    void NpcMovement();
    void OnClickSkip();
    void Complete();
    void hidePopup() override;
    void CheckRoulette();
    void AddSpinValue();

    // The wheel's resting angle for a row idx.
    static float SegmentAngle(int idx) { return kSegmentDegrees - idx * kSegmentDegrees; }
    // One copy of the card through the payout, and its reveal: the payout reveals a first copy
    // itself, a further copy is revealed here. Nothing for an idx that is no card.
    static void GrantCard(int cardIdx);

    std::string TypeName() const override { return "Popup_Roulette"; }
    static void RegisterTemplate();
};

}  // namespace game
