#pragma once
#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The older options pop-up: sound switches without sounds of their own and the game-services
// sign-in. The manager can open it (GamePopup.ShowPopup_Option); nothing in the game does.
class Popup_Option : public PopupBase {
public:
    static constexpr const char* kName = "Popup_Option";
    static constexpr const char* kTemplate = "Popup/Popup_Option";

    engine::Ref<engine::Text> lbVersion;
    engine::Ref<engine::Text> lbID;
    engine::Ref<engine::Text> lbGPGS;
    engine::Ref<engine::Button> btnBGM;
    engine::Ref<engine::Button> btnSFX;

    void ShowPopup_Option();
    void OnClick_Sound(engine::Button* btn);
    void OnClick_GPGS();
    void RedrawGPGS();
    void RedrawSound() {}

    std::string TypeName() const override { return "Popup_Option"; }
    static void RegisterTemplate();
    static void BindShow();
};

}  // namespace game
