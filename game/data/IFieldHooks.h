#pragma once
#include <memory>
#include <vector>

#include "engine/platform/BigInteger.h"

namespace game {

// What the player records ask of the production line and the field: redraws after a gold or
// card change, the card bonus and cards of the floors, the end floor's order, the landmark's
// progress widget, and the line's gold over a time (offline earnings). The game scene installs
// its implementation; until then redraws are logged and do nothing, the line has no floors,
// bonuses and gold are 0.
class IFieldHooks {
public:
    virtual ~IFieldHooks() = default;

    // After every gold change, in this order (UserStageData.SetGold).
    virtual void RedrawRailOpenButton() = 0;  // RailOpenButton.RedrawRailOpenButton
    virtual void RedrawSlotPrice() = 0;       // LayerSlotOpenPriceInfo.RedrawSlotPrice
    virtual void RedrawAllSlotBtn() = 0;      // RailManager.RedrawAllSlotBtn

    // RailManager.RefreshLayerGold: the card's floor recomputes its bonus.
    virtual void RefreshLayerGold(int cardIdx, bool drawBtn) = 0;
    // The total card bonus of the floor of kind layerIdx (1000 the start floor, 9999 the end
    // floor, else the first middle floor of that kind); 0 when the line has no such floor.
    virtual int GetLayerCardTotalBonusValue(int layerIdx) = 0;
    virtual void RedrawCardNpc(int cardIdx) = 0;       // RailManager.RedrawCardNpc
    virtual void RedrawSpecialGuest(int cardIdx) = 0;  // SpecialGuestManager.RedrawSpecialGuest
    virtual void RedrawLandmarkProgress() = 0;         // Landmark_Progress.SetLandmark

    // RailManager.GetNotAutoRailCardIdx and GetAllRailCardIdx.
    virtual std::vector<int> GetNotAutoRailCardIdx() = 0;
    virtual std::vector<int> GetAllRailCardIdx() = 0;
    // The end floor's order on the line (the middle floors' count + 1): quest target 99.
    virtual int GetEndRailLayerOrder() = 0;

    // UserData.GetOfflineGold: the line's gold over timeSec seconds.
    virtual engine::BigInteger GetOfflineGold(int timeSec, bool autoPenalty) = 0;

    static IFieldHooks& Get();
    static void Set(std::shared_ptr<IFieldHooks> hooks);
};

}  // namespace game
