#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// The fortune cookie on the end floor. Its alarm and board come with the fortune feature.
class FortuneCookie : public engine::Behaviour {
public:
    void SetFortuneCookie();
    void RedrawUIPos();
    bool IsAlarm() const { return false; }
    std::string TypeName() const override { return "FortuneCookie"; }
};

}  // namespace game
