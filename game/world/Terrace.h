#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class BottomUI;
class HUDTopUI;

// The terrace view that replaces the field: its own top and bottom bars, and an exit button that
// shows the item of the main stage's line.
class Terrace : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "GameUI/Terrace";

    engine::Ref<engine::GameObject> parent_Top;
    engine::Ref<engine::GameObject> parent_Bottom;
    engine::Ref<HUDTopUI> topUI;
    engine::Ref<BottomUI> bottomUI;
    engine::Ref<engine::Button> btnExit;

    void InitTerrace();
    void OnClick_Back();
    // The item sprite of a finished line of the main stage being played ("" without its rows).
    static std::string ExitIconName();

    void Awake() override;
    std::string TypeName() const override { return "Terrace"; }
    static void RegisterTemplate();
};

}  // namespace game
