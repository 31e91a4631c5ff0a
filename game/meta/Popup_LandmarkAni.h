#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/PopupBase.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The landmark change: the camera goes to the field's landmark, which is lifted over the HUD
// and turns into the new one, then everything is put back.
class Popup_LandmarkAni : public PopupBase {
public:
    static constexpr const char* kName = "Popup_LandmarkAni";
    static constexpr float kDelaySeconds = 1.f;

    int changeIdx = 0;
    engine::Ref<engine::GameObject> initParent;
    engine::Ref<engine::SpriteRenderer> landmarkRenderer;
    std::string initSortingLayer;

    void ShowPopup_LandmarkAni(int idx);
    void StartLandmarkFocus();
    void hidePopup() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "Popup_LandmarkAni"; }

    static void RegisterTemplate();

private:
    engine::Routine SetDelay();
    // The landmark back under its parent with its sorting layer, when it was lifted.
    void RestoreLandmark();

    engine::Ref<engine::GameObject> lifted_;
};

}  // namespace game
