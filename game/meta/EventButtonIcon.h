#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/UiEnums.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class EventPeriodInfo;

// The HUD's event button: announces, opens, leaves and exchanges the timed event, one face at
// a time, with the countdown of the coming or running event.
class EventButtonIcon : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> objEnter;
    engine::Ref<engine::GameObject> objPre;
    engine::Ref<engine::GameObject> objReward;
    engine::Ref<engine::GameObject> objExit;
    engine::Ref<engine::Image> spIcon_Enter;
    engine::Ref<engine::Image> spIcon_Pre;
    engine::Ref<engine::Image> spIcon_Reward;
    engine::Ref<engine::Image> spIcon_Exit;
    engine::Ref<engine::Image> spInner_Enter;
    engine::Ref<engine::Image> spInner_Pre;
    engine::Ref<engine::Text> lbTimer_Enter;
    engine::Ref<engine::Text> lbTimer_Pre;

    E_EVENT_TYPE eventType = E_EVENT_TYPE::NONE;
    // The running or coming event by number (0: none); the table row is looked up when needed.
    int eventIdx = 0;
    int64_t remainTime = 0;
    bool isTimer = false;
    bool isStageLock = false;
    float timer = 0;

    void InitInfo();
    void RedrawInfo();
    void DrawButton();
    void SetEventIcon();
    void RedrawTimer();
    void OnClick_Event();
    const EventPeriodInfo* EventInfo() const;

    void Update() override;
    std::string TypeName() const override { return "EventButtonIcon"; }

    // Puts the four faces on the HUD's button and binds its tap.
    static EventButtonIcon* Build(engine::GameObject* button);
    // The HUD's button, or null.
    static EventButtonIcon* Find();
};

}  // namespace game
