#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class SpecialGuest;

// The special guests standing on the end floor, in hierarchy order.
class SpecialGuestManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<SpecialGuest>> list;

    void InitSpecialGuest();
    void RedrawPosAll();
    std::vector<SpecialGuest*> GetSpecialGuestList() const;
    SpecialGuest* GetSpecialGuest(int cardIdx) const;
    // The first guest whose ability is ready, or null.
    SpecialGuest* GetSpecialGuest_Complete() const;
    void RedrawSpecialGuest(int cardIdx);
    std::string TypeName() const override { return "SpecialGuestManager"; }
};

}  // namespace game
