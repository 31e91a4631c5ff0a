#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The piggy bank's HUD button: the gems held, a picture by fill level and a shine once it can
// be claimed. Shown from the Define stage on, counted on the record being played.
class Button_PiggyBank : public engine::Behaviour {
public:
    static constexpr const char* kTweenId = "piggyIcon";
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kFadeOutDelay = 0.7f;

    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Text> lbGem;
    engine::Ref<engine::GameObject> shiny;
    engine::Ref<engine::Image> objEffectIcon;

    void RedrawInfo();
    void ActiveEffectIcon(bool active, bool ani);
    void OnClick_PiggyBank();
    std::string TypeName() const override { return "Button_PiggyBank"; }

    // The HUD's button, when the HUD is up.
    static Button_PiggyBank* Current();
    // Puts the button's parts on the HUD's piggy button object.
    static Button_PiggyBank* Build(engine::GameObject* button);
};

}  // namespace game
