#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The piggy bank: shows how full it is and pays the gems out after a rewarded video.
class Popup_PiggyBank : public PopupBase {
public:
    static constexpr const char* kName = "Popup_PiggyBank";
    static constexpr float kGaugeWidth = 460;
    static constexpr float kMarkerY = -26;

    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Text> lbValue_Min;
    engine::Ref<engine::Text> lbValue_Max;
    engine::Ref<engine::Text> lbValue;
    engine::Ref<engine::Text> lbPrice;
    engine::Ref<engine::Image> spSticker;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Image> spGauge;

    void ShowPopup_PiggyBank();
    void OnClick_Buy();
    std::string TypeName() const override { return "Popup_PiggyBank"; }

    // The discount sticker for a bank holding this many gems.
    static std::string StickerOf(int value);
    // Anchored x of the minimum marker on the gauge.
    static float MarkerX(int min, int max);
    static void RegisterTemplate();

private:
    // Pays the bank; closes pop-up when it is still open (a finished video pays either way).
    static void Claim(Popup_PiggyBank* popup);
};

}  // namespace game
