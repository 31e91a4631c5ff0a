#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ShopInfo;

enum class E_TIMEWARP_IMG { NOPROFIT = 0, OFFLINE = 1, TIMEWARP_1 = 2, TIMEWARP_2 = 3, TIMEWARP_3 = 4 };

// Gold made while away, collected once or doubled with a video; the same window sells the
// shop's time warps for gems.
class Popup_Offline : public PopupBase {
public:
    static constexpr const char* kName = "Popup_Offline";

    // Picture names by E_TIMEWARP_IMG, for the main stage and for event stages.
    std::array<std::string, 5> arrSpIcon;
    std::array<std::string, 5> arrSpIcon_Event;
    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Image> spIcon_2;
    engine::Ref<engine::Text> lbTitle;
    engine::Ref<engine::Text> lbDesc;
    engine::Ref<engine::Text> lbTime;
    engine::Ref<engine::Text> lbValue;
    engine::Ref<engine::Text> lbPrice;
    engine::Ref<engine::Button> btnGet;
    engine::Ref<engine::Button> btnGetAds;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::GameObject> objVIP_Icon;
    engine::Ref<engine::GameObject> objAds_Icon;
    engine::BigInteger endLayer_Gold;
    engine::BigInteger offline_Gold;
    int offline_Time = 0;
    bool isPenalty = false;
    bool isOffline = false;
    const ShopInfo* shopInfo = nullptr;

    // leaveSec: the leave time (UTC seconds) the absence was measured from; 0 reads the saved one.
    void ShowPopup_Offline(int time, int64_t leaveSec = 0);
    void ShopPopup_ShopTimeWarp(const ShopInfo* info);
    void Tutorial_Buy();
    void OnClick_GetOffline();
    void OnClick_GetOffline_Ads();
    void OnClick_Buy();
    void OnClick_Dim();
    void RedrawVip();
    void SetRewardGold(bool ads);
    void hidePopup() override;

    std::string TypeName() const override { return "Popup_Offline"; }
    static void RegisterTemplate();

private:
    void SetPicture(E_TIMEWARP_IMG img);
    void SetTexts(const std::string& titleKey, const std::string& descKey);
    bool lifted_ = false;
};

}  // namespace game
