#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class CardInfo;

// The advertising mascot, the card cookie and the balloon of the field. They come with the
// advertising feature; until then the stage build's calls are logged.
class AdManager : public engine::Behaviour {
public:
    void Init();
    void CreateAdCookie(int type, engine::GameObject* parent, const CardInfo* cardInfo);
    void CheckAdStartStage();
    void HideAdBallon();
    std::string TypeName() const override { return "AdManager"; }
};

}  // namespace game
