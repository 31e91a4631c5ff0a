#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LayerInfoCard;
class LayerObjectInfo;
class RailLayerEnd;
class RailLayerStart;
class RailObject;

// A floor's information: name, icon, gold per item, cycle time, total card bonus, and one row
// per card of its kind where card levels are bought.
class Popup_LayerInfo : public PopupBase {
public:
    static constexpr const char* kName = "Popup_LayerInfo";

    std::vector<engine::Ref<LayerInfoCard>> layerInfoCards;
    engine::Ref<engine::Text> lbTitle;
    engine::Ref<engine::Text> lbTotalBonus;
    engine::Ref<engine::Text> lbProfit;
    engine::Ref<engine::Text> lbSpeed;
    engine::Ref<engine::Image> spGoldIcon_1;
    engine::Ref<engine::Image> spGoldIcon_2;
    engine::Ref<engine::Image> spIcon;
    engine::Ref<RailLayerStart> railLayerStart;
    engine::Ref<RailObject> railObject;
    engine::Ref<RailLayerEnd> railLayerEnd;
    const LayerObjectInfo* layerInfo = nullptr;
    std::vector<int> newCardList;

    // NewCardList may be null: no card is marked new.
    void ShowPopup_LayerInfo(RailLayerStart* railData, const std::vector<int>* NewCardList);
    void ShowPopup_LayerInfo(RailObject* railData, const std::vector<int>* NewCardList);
    void ShowPopup_LayerInfo(RailLayerEnd* railData, const std::vector<int>* NewCardList);
    void RedrawValue();
    void OnClick_Debug_CardGet(int order);
    void hidePopup() override;

    std::string TypeName() const override { return "Popup_LayerInfo"; }
    static void RegisterTemplate();

private:
    void Show(const LayerObjectInfo* info, const std::vector<int>* NewCardList);
    bool lifted_ = false;
};

}  // namespace game
