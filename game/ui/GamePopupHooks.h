/*
 * Implements IPopupHooks as a stateless pass-through, so code that knows just the interface can
 * show pop-ups and fill or start the queue without including the manager's header.
 */
#pragma once
#include "game/data/IPopupHooks.h"

namespace game {

// The player records' way into the scene's pop-up manager; logged while no manager lives.
class GamePopupHooks : public IPopupHooks {
public:
    void ShowPopup_PiggyBank() override;
    void ShowPopup_NewCard(int cardIdx) override;
    void ShowPopup_CardUpAniReady(int cardIdx, int beValue, int afValue) override;
    void ShowPopup_CardUpAni(int cardIdx, int beValue, int afValue) override;
    void ShowPopup_RewardGiftBox(const std::vector<PopupRewardData>& giftBoxes,
                                 std::function<void()> endCallback, bool isAdUpgrade) override;
    void ShowPopup_RewardDim(const std::vector<RewardData>& rewards) override;
    void ShowPopup_RewardDim_Multi(const std::vector<RewardData>& rewards) override;
    // An action handed over while no manager lives is dropped; it does not run when one appears
    // later.
    void AddPopupQueueReady(std::function<void()> action) override;
    void StartPopupQueue() override;
};

}  // namespace game
