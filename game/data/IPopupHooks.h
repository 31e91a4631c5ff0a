#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/data/PopupRewardData.h"
#include "game/data/RewardData.h"

namespace game {

// The pop-up manager's entry points that the player records call (GamePopup's operations of
// the same names). The pop-up manager installs its implementation; until then every call is
// logged and does nothing.
class IPopupHooks {
public:
    virtual ~IPopupHooks() = default;

    // Queued: shown when the pop-up queue reaches them.
    virtual void ShowPopup_PiggyBank() = 0;
    virtual void ShowPopup_NewCard(int cardIdx) = 0;
    // beValue, afValue: the total card bonus of the card's floor before and after.
    virtual void ShowPopup_CardUpAniReady(int cardIdx, int beValue, int afValue) = 0;
    virtual void ShowPopup_CardUpAni(int cardIdx, int beValue, int afValue) = 0;
    virtual void ShowPopup_RewardGiftBox(const std::vector<PopupRewardData>& giftBoxes,
                                         std::function<void()> endCallback, bool isAdUpgrade) = 0;
    virtual void ShowPopup_RewardDim(const std::vector<RewardData>& rewards) = 0;
    // The same with the template "Popup_RewardDim2".
    virtual void ShowPopup_RewardDim_Multi(const std::vector<RewardData>& rewards) = 0;
    // Appends the action and holds the queue until StartPopupQueue.
    virtual void AddPopupQueueReady(std::function<void()> action) = 0;
    virtual void StartPopupQueue() = 0;

    // The installed implementation, or the logging one. Back to the logging one on reset.
    static IPopupHooks& Get();
    static void Set(std::shared_ptr<IPopupHooks> hooks);
};

}  // namespace game
