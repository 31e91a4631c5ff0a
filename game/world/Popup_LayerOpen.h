#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class RailObject;

// The new-floor pop-up, shown through the queue after a floor is bought: the room preview, the
// floor's name and icon, and the item it receives and passes on.
class Popup_LayerOpen : public PopupBase {
public:
    static constexpr const char* kName = "Popup_New_Layer_renew";

    engine::Ref<engine::Text> lbDrinkName;
    engine::Ref<engine::GameObject> objDim;
    engine::Ref<engine::Image> spLayerIcon;
    engine::Ref<engine::Image> spDrink;
    engine::Ref<engine::Image> spNextDrink;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> parent_Layout;
    engine::Ref<RailObject> railObject;
    std::string atlas_Drink;

    void ShowPopup_LayerOpen(RailObject* floor);
    void RedrawValue();
    void AnimationEvent(const std::string& eventKey);

    std::string TypeName() const override { return "Popup_LayerOpen"; }
    static void RegisterTemplate();
};

}  // namespace game
