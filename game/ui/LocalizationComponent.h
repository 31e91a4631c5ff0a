#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// Puts the text of a localisation key on the label of its object, once the texts are loaded.
class LocalizationComponent : public engine::Behaviour {
public:
    std::string key;

    void SetLocalize();
    void SetLocalizeEditor();
    bool IsLocalSet() const { return isLocalSet; }

    void Start() override;
    void OnEnable() override;
    std::string TypeName() const override { return "LocalizationComponent"; }

private:
    engine::Routine LocalizeWhenLoaded();
    bool isLocalSet = false;
};

}  // namespace game
