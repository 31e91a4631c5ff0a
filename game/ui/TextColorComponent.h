#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

// Gives a label (and its outline) named colours once the stage is built.
class TextColorComponent : public engine::Behaviour {
public:
    std::string color_key;
    std::string colorOutline_key;

    void SetChangeColor();
    void SetChangeColor(const std::string& key);
    void SetChangeColor(const std::string& key, const std::string& outlineKey);
    void SetChangeColor_Outline(const std::string& key);
    void SetChangeColorEditor() { SetChangeColor(); }

    // Named colour and outline colour on the label of obj; the label is redrawn. Shared with
    // the button-state form.
    static void ApplyNamedColors(engine::GameObject* obj, const std::string& key,
                                 const std::string& outlineKey);

    void Start() override;
    std::string TypeName() const override { return "TextColorComponent"; }

private:
    engine::Routine ApplyWhenLoaded();
};

}  // namespace game
