/*
 * Routes pop-up requests to the installed implementation, or to an object that logs the
 * operation's name and drops its arguments. The choice is made on each Get, so a later Set takes
 * effect at the next call.
 */
#include "game/data/IPopupHooks.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace game {
namespace {

void Logged(const char* call) {
    engine::Log::Info(std::string("GamePopup.") + call + " : no pop-up manager yet");
}

class LoggingPopupHooks : public IPopupHooks {
public:
    void ShowPopup_PiggyBank() override { Logged("ShowPopup_PiggyBank"); }
    void ShowPopup_NewCard(int) override { Logged("ShowPopup_NewCard"); }
    void ShowPopup_CardUpAniReady(int, int, int) override { Logged("ShowPopup_CardUpAniReady"); }
    void ShowPopup_CardUpAni(int, int, int) override { Logged("ShowPopup_CardUpAni"); }
    // The end callback is neither kept nor run here, so steps that a caller puts into it do not
    // happen.
    void ShowPopup_RewardGiftBox(const std::vector<PopupRewardData>&, std::function<void()>, bool) override {
        Logged("ShowPopup_RewardGiftBox");
    }
    void ShowPopup_RewardDim(const std::vector<RewardData>&) override { Logged("ShowPopup_RewardDim"); }
    void ShowPopup_RewardDim_Multi(const std::vector<RewardData>&) override {
        Logged("ShowPopup_RewardDim_Multi");
    }
    // The action is dropped, not queued: a later StartPopupQueue has nothing to run.
    void AddPopupQueueReady(std::function<void()>) override { Logged("AddPopupQueueReady"); }
    void StartPopupQueue() override { Logged("StartPopupQueue"); }
};

std::shared_ptr<IPopupHooks>& Slot() {
    static std::shared_ptr<IPopupHooks> slot;
    static const bool registered = [] {
        engine::ProcessState::Register("game.IPopupHooks", [] { Slot().reset(); });
        return true;
    }();
    (void)registered;
    return slot;
}

}  // namespace

// The reference is valid only while the slot or another shared_ptr keeps the implementation alive,
// so fetch it again after Set or a reset.
IPopupHooks& IPopupHooks::Get() {
    static LoggingPopupHooks logging;
    auto& slot = Slot();
    return slot ? *slot : static_cast<IPopupHooks&>(logging);
}

void IPopupHooks::Set(std::shared_ptr<IPopupHooks> hooks) { Slot() = std::move(hooks); }

}  // namespace game
