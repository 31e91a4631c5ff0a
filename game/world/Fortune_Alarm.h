#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

// The fortune cookie's bubble: a refresh sign when the board may be refreshed, else a ticket
// sign while tickets are held, else hidden.
class Fortune_Alarm : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "LayerObj/UI/Fortune_Alarm";
    enum State { HIDDEN = 0, REFRESH = 1, TICKET = 2 };

    engine::Ref<engine::GameObject> objParent;
    engine::Ref<engine::Image> spBG;
    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Image> spIcon_Cookie;
    int state = HIDDEN;
    float timer = 0;

    void RedrawTimer();
    void SetFortuneUI() { RedrawTimer(); }
    bool IsAlarm() const;
    void OnClick_Info();

    void Awake() override;
    void Update() override;
    std::string TypeName() const override { return "Fortune_Alarm"; }
    static void RegisterTemplate();
};

}  // namespace game
