#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class LayerLevelUpButton;

// The short show after a floor is automated: the camera goes to the floor, the mascot plays
// over its icon, then the HUD comes back and the pop-up closes.
class Popup_LayerAutoAni : public PopupBase {
public:
    static constexpr const char* kName = "Popup_LayerAutoAni";
    // Longest the show waits for the mascot's end event before cleaning up by itself.
    static constexpr double kEndTimeout = 6.0;

    engine::Ref<engine::GameObject> objAutoMate;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> effectCanvas;
    engine::Ref<engine::GameObject> objLayerIcon;
    engine::Ref<LayerLevelUpButton> layerLevelUpButton;

    void ShowPopup_LayerAutoAni(int layerOrder, LayerLevelUpButton* button);
    void AnimationEvent(const std::string& eventKey);
    bool IsEnded() const { return ended_; }

    std::string TypeName() const override { return "Popup_LayerAutoAni"; }
    static void RegisterTemplate();

private:
    void OnCameraArrived();
    engine::Routine StartShowRoutine();
    engine::Routine TimeoutRoutine();
    void EndShow();
    bool ended_ = false;
};

}  // namespace game
