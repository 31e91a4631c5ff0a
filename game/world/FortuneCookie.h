#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class Fortune_Alarm;

// The fortune cookie on the end floor, with its alarm widget in the in-field widget layer. A tap
// on either opens the fortune board.
class FortuneCookie : public engine::Behaviour {
public:
    std::string pfAlarmUI;
    engine::Ref<Fortune_Alarm> alarmUI;

    void SetFortuneCookie();
    void RedrawUIPos();
    bool IsAlarm() const;
    // Tickets from the landmark have landed on the cookie.
    void PulseArrival();

    void OnDestroy() override;
    std::string TypeName() const override { return "FortuneCookie"; }

    // The cookie of the end floor's template, with its art and tap target under parent.
    static FortuneCookie* Create(engine::GameObject* parent);
    // The alarm widget, the board's cells and its odds rows.
    static void RegisterTemplates();
};

}  // namespace game
