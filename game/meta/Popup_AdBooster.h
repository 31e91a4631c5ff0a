/*
 * Declares the booster pop-up and the state it keeps between redraws: the widgets set by the
 * template, the limits from the define table, and a pointer to the buff being extended.
 */
#pragma once
#include <cstdint>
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

class BuffData;

// The income booster: each video extends the booster buff of the record being played.
class Popup_AdBooster : public PopupBase {
public:
    static constexpr const char* kName = "Popup_Booster";

    engine::Ref<engine::Text> lbRemainingTime;
    engine::Ref<engine::Text> lbDesc;
    engine::Ref<engine::GameObject> objVIP_Icon;
    engine::Ref<engine::Image> spBar;
    engine::Ref<engine::GameObject> OnAdvertise;
    engine::Ref<engine::GameObject> OffAdvertise;
    // Not owned. Null until InitAdBooster sets it, and fetched again by Extend; SetBuffTime does
    // nothing while it is null.
    BuffData* buffData = nullptr;
    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Image> spBanner_Active;
    engine::Ref<engine::Image> spIcon_Active;
    engine::Ref<engine::Image> spBanner_DeActive;
    engine::Ref<engine::Image> spIcon_DeActive;
    // Sprite names for the two banners, used when the game type is not 0.
    std::string spEventBoost_On = "img_booster_banner_on_seasonal";
    std::string spEventBoost_Off = "img_booster_banner_off_seasonal";
    int ad_boost_profit_value = 0;
    // In seconds: how far ahead of now an extended buff may end, and below it the time one video
    // adds.
    int ad_boost_max_time = 0;
    int ad_boost_add_time = 0;
    float remainTime = 0;
    // Seconds gathered since the last timed redraw.
    float tick = 0;
    int64_t currentTime = 0;
    // Absolute end time in seconds as of the last redraw, 0 if there was no buff.
    int64_t buffEndTime = 0;

    void ShowPopup_AdBooster();
    void SetAdBooster();
    void InitAdBooster();
    void RedrawInfo();
    void RedrawValue();
    void SetBuffTime();
    void OnClick_AdBooster(bool isTutorial);
    void Update() override;
    std::string TypeName() const override { return "Popup_AdBooster"; }

    static void RegisterTemplate();

private:
    void Extend();
};

}  // namespace game
