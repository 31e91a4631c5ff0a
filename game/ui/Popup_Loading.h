#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
}  // namespace engine

namespace game {

// The loading overlay: a plain look for the main game, the event's colours and landmark for an
// event stage. It stays up two seconds after it is switched off.
class Popup_Loading : public engine::Behaviour {
public:
    static constexpr float kHideDelay = 2.f;

    engine::Ref<engine::Image> spEventBG;
    engine::Ref<engine::Image> spEventBG_Tile;
    engine::Ref<engine::GameObject> objNormal;
    engine::Ref<engine::GameObject> objSeasonal;
    engine::Ref<engine::SkeletonGraphic> skeleton_seasonal;
    engine::Ref<engine::GameObject> objLandmarkEff;

    void ShowPopup_Loading(int eventIdx);
    void HidePopup_Loading();

    void Awake() override;
    std::string TypeName() const override { return "Popup_Loading"; }
};

}  // namespace game
