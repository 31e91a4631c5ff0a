#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The stage-clear pop-up: the stage's reward box and the confirm that moves on to the next stage.
class Popup_StageClear : public PopupBase {
public:
    static constexpr const char* kName = "Popup_StageClear";

    engine::Ref<engine::Text> lbStage;
    engine::Ref<engine::Image> spRewardBox;
    engine::Ref<engine::Button> btn_OK;
    engine::Ref<engine::Button> btn_Cancel;

    void ShowPopup_StageClear();
    void OnClick_Clear();

    std::string TypeName() const override { return "Popup_StageClear"; }
    // The template "Popup/Popup_StageClear" and the pop-up manager's show operation.
    static void RegisterTemplate();
};

}  // namespace game
