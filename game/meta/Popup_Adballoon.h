#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"
#include "game/ui/PopupBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Ads_Balloon;

// The balloon's offer: a video pays the gold the line makes in a fixed number of seconds. The
// field balloon stays paused while it is open.
class Popup_Adballoon : public PopupBase {
public:
    static constexpr const char* kName = "Popup_Adsfly";

    engine::Ref<engine::Text> txtAdGold;
    engine::Ref<engine::Text> lbDesc;
    engine::Ref<engine::Image> spRewardIcon;
    engine::Ref<Ads_Balloon> ads_Balloon_Popup;
    engine::Ref<engine::GameObject> objVIP_Icon;
    engine::Ref<Ads_Balloon> ad_Balloon;
    engine::BigInteger rewardGold;

    void ShowPopup_Adballoon(Ads_Balloon* balloon);
    void RedrawInfo();
    void OnClick_AdButton();
    void hidePopup() override;
    std::string TypeName() const override { return "Popup_Adballoon"; }

    static void RegisterTemplate();
};

}  // namespace game
