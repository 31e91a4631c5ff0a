/*
 * Serves the field operations through one process-wide slot: Set fills it, and Get returns its
 * content or, while it is empty, an object that logs redraws and answers queries without a
 * production line. Callers therefore need no null check. A callback registered with ProcessState
 * empties the slot, which brings the logging object back.
 */
#include "game/data/IFieldHooks.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/data/LineFloorProvider.h"

namespace game {
namespace {

void Logged(const char* call) { engine::Log::Info(std::string(call) + " : no production line yet"); }

class LoggingFieldHooks : public IFieldHooks {
public:
    void RedrawRailOpenButton() override { Logged("RailOpenButton.RedrawRailOpenButton"); }
    void RedrawSlotPrice() override { Logged("LayerSlotOpenPriceInfo.RedrawSlotPrice"); }
    void RedrawAllSlotBtn() override { Logged("RailManager.RedrawAllSlotBtn"); }
    void RefreshLayerGold(int, bool) override { Logged("RailManager.RefreshLayerGold"); }
    int GetLayerCardTotalBonusValue(int) override { return 0; }
    void RedrawCardNpc(int) override { Logged("RailManager.RedrawCardNpc"); }
    void RedrawSpecialGuest(int) override { Logged("SpecialGuestManager.RedrawSpecialGuest"); }
    void RedrawLandmarkProgress() override { Logged("Landmark_Progress.SetLandmark"); }
    std::vector<int> GetNotAutoRailCardIdx() override { return {}; }
    std::vector<int> GetAllRailCardIdx() override { return {}; }
    // Counts positions from 0 until FloorIdxAt gives -1: five floors give 6, none gives 1. The
    // bound of 10000 ends the loop even if -1 never comes.
    int GetEndRailLayerOrder() override {
        // Without a line object the floor provider still tells how many middle floors there are.
        int count = 0;
        while (count < 10000 && LineFloorProvider::FloorIdxAt(count) != -1) ++count;
        return count + 1;
    }
    engine::BigInteger GetOfflineGold(int, bool) override { return {}; }
};

std::shared_ptr<IFieldHooks>& Slot() {
    static std::shared_ptr<IFieldHooks> slot;
    // Registers once, on first use. The callback calls Slot() itself, so it must run later, not
    // inside this initializer.
    static const bool registered = [] {
        engine::ProcessState::Register("game.IFieldHooks", [] { Slot().reset(); });
        return true;
    }();
    (void)registered;
    return slot;
}

}  // namespace

IFieldHooks& IFieldHooks::Get() {
    static LoggingFieldHooks logging;
    auto& slot = Slot();
    return slot ? *slot : static_cast<IFieldHooks&>(logging);
}

void IFieldHooks::Set(std::shared_ptr<IFieldHooks> hooks) { Slot() = std::move(hooks); }

}  // namespace game
