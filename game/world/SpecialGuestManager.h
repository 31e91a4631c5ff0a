#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// The special guests standing on the end floor. They come with the special-guest feature.
class SpecialGuestManager : public engine::Behaviour {
public:
    void InitSpecialGuest();
    void RedrawPosAll();
    void RedrawSpecialGuest(int cardIdx);
    std::string TypeName() const override { return "SpecialGuestManager"; }
};

}  // namespace game
