#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// Asks whether to watch a video for the mascot's cookies; the caller runs the video and pays.
class Popup_AdPombleCookie : public PopupBase {
public:
    static constexpr const char* kName = "Popup_WelshCookies";

    std::string spEventImg = "img_welshcookies_popup_seasonal";
    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Image> spIcon2;
    engine::Ref<engine::Text> lbCount;
    engine::Ref<engine::Text> lbDesc;
    engine::Ref<engine::GameObject> objVIPIcon;
    std::function<void()> yesCB;
    std::function<void()> noCB;

    void ShowPopup_AdPombleCookie(int count, std::function<void()> yes, std::function<void()> no);
    void RedrawInfo();
    void OnClick_Yes();
    void OnClick_No();
    std::string TypeName() const override { return "Popup_AdPombleCookie"; }

    static void RegisterTemplate();
};

}  // namespace game
