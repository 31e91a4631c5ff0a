/*
 * Hands out the HUD's operations from one shared slot and falls back to an object that only logs
 * while nothing is installed. Calls made in that time are not stored, so a HUD installed later
 * gets no replay of them.
 */
#include "game/data/IHudHooks.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace game {
namespace {

void Logged(const char* call) { engine::Log::Info(std::string(call) + " : no HUD yet"); }

class LoggingHudHooks : public IHudHooks {
public:
    void RedrawGoods() override { Logged("GameUI.RedrawGoods"); }
    void RedrawVIP() override { Logged("GameUI.RedrawVIP"); }
    void RedrawPiggyBank() override { Logged("Button_PiggyBank.RedrawInfo"); }
    void RedrawReddot(int, bool) override { Logged("BottomUI.RedrawReddot"); }
    void LoadTutorialData() override { Logged("TutorialManager.LoadData"); }
};

std::shared_ptr<IHudHooks>& Slot() {
    static std::shared_ptr<IHudHooks> slot;
    static const bool registered = [] {
        engine::ProcessState::Register("game.IHudHooks", [] { Slot().reset(); });
        return true;
    }();
    (void)registered;
    return slot;
}

}  // namespace

IHudHooks& IHudHooks::Get() {
    static LoggingHudHooks logging;
    auto& slot = Slot();
    return slot ? *slot : static_cast<IHudHooks&>(logging);
}

// Replaces the previous implementation; null empties the slot, and Get returns the logging object
// again.
void IHudHooks::Set(std::shared_ptr<IHudHooks> hooks) { Slot() = std::move(hooks); }

}  // namespace game
