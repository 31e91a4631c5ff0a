#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The next-stage pop-up, shown through the queue after a stage clear: the new stage's item and
// number, and an animation whose events start a tutorial and close it.
class Popup_NextStage : public PopupBase {
public:
    static constexpr const char* kName = "Popup_NextStage";

    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Text> lbStage;
    engine::Ref<engine::Text> lbName;
    engine::Ref<engine::Button> btnOpen;
    engine::Ref<engine::Animator> animator;
    int stage = 0;

    void ShowPopup_NextStage(int newStage);
    void OnClick_Next();
    void AnimationEvent(const std::string& eventKey);

    std::string TypeName() const override { return "Popup_NextStage"; }
    static void RegisterTemplate();
};

}  // namespace game
