/*
 * Passes the player records' pop-up requests on to the live GamePopup. The manager is looked up
 * afresh on every call, so no pointer is kept across a scene change. A request made while there is
 * none is logged under its own name and dropped, not saved for later.
 */
#include "game/ui/GamePopupHooks.h"

#include <string>

#include "engine/core/Log.h"
#include "game/ui/GamePopup.h"

namespace game {
namespace {
// Null means the miss is already logged, so callers just test the result. For StartPopupQueue the
// log line reads "GamePopup.StartPopupQueue : no pop-up manager in the scene".
GamePopup* Manager(const char* call) {
    GamePopup* manager = GamePopup::Instance();
    if (!manager) engine::Log::Info(std::string("GamePopup.") + call + " : no pop-up manager in the scene");
    return manager;
}
}  // namespace

void GamePopupHooks::ShowPopup_PiggyBank() {
    if (auto* m = Manager("ShowPopup_PiggyBank")) m->ShowPopup_PiggyBank();
}

void GamePopupHooks::ShowPopup_NewCard(int cardIdx) {
    if (auto* m = Manager("ShowPopup_NewCard")) m->ShowPopup_NewCard(cardIdx);
}

void GamePopupHooks::ShowPopup_CardUpAniReady(int cardIdx, int beValue, int afValue) {
    if (auto* m = Manager("ShowPopup_CardUpAniReady")) m->ShowPopup_CardUpAniReady(cardIdx, beValue, afValue);
}

void GamePopupHooks::ShowPopup_CardUpAni(int cardIdx, int beValue, int afValue) {
    if (auto* m = Manager("ShowPopup_CardUpAni")) m->ShowPopup_CardUpAni(cardIdx, beValue, afValue);
}

void GamePopupHooks::ShowPopup_RewardGiftBox(const std::vector<PopupRewardData>& giftBoxes,
                                             std::function<void()> endCallback, bool isAdUpgrade) {
    // The callback is moved on only once a manager is found; otherwise it ends here without having
    // run.
    if (auto* m = Manager("ShowPopup_RewardGiftBox"))
        m->ShowPopup_RewardGiftBox(giftBoxes, std::move(endCallback), isAdUpgrade);
}

void GamePopupHooks::ShowPopup_RewardDim(const std::vector<RewardData>& rewards) {
    if (auto* m = Manager("ShowPopup_RewardDim")) m->ShowPopup_RewardDim(rewards);
}

void GamePopupHooks::ShowPopup_RewardDim_Multi(const std::vector<RewardData>& rewards) {
    if (auto* m = Manager("ShowPopup_RewardDim_Multi")) m->ShowPopup_RewardDim_Multi(rewards);
}

void GamePopupHooks::AddPopupQueueReady(std::function<void()> action) {
    if (auto* m = Manager("AddPopupQueueReady")) m->AddPopupQueueReady(std::move(action));
}

void GamePopupHooks::StartPopupQueue() {
    if (auto* m = Manager("StartPopupQueue")) m->StartPopupQueue();
}

}  // namespace game
