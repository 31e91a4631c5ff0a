#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The one- or two-button message pop-up ("Popup_Notice"), the exit confirmation among others.
class Popup_Notice : public PopupBase {
public:
    enum class E_BUTTON_TYPE { ONE = 0, TWO = 1 };

    static constexpr const char* kTemplate = "Popup/Popup_Notice";

    engine::Ref<engine::Text> lbTitle;
    engine::Ref<engine::Text> lbDesc;
    engine::Ref<engine::Button> btnYES;
    engine::Ref<engine::Button> btnNO;
    engine::Ref<engine::Text> lbBtnYes;
    engine::Ref<engine::Text> lbBtnNo;
    std::function<void()> yesCB;
    std::function<void()> noCB;

    void ShowPopup_Notice(const std::string& title, const std::string& desc, E_BUTTON_TYPE btnType,
                          std::function<void()> yes, std::function<void()> no, const std::string& strBtnYes,
                          const std::string& strBtnNo);
    void OnClick_Yes();
    void OnClick_No();

    void Awake() override;
    std::string TypeName() const override { return "Popup_Notice"; }

    // The template: a dim over the screen and a window with the title, the text and two buttons.
    static void RegisterTemplate();
};

}  // namespace game
