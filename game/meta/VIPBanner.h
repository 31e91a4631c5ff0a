#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The VIP strip under the video offers. VIP cannot be bought here, so the strip is inert and
// the callback it keeps (the host pop-up's redraw) never runs.
class VIPBanner : public engine::Behaviour {
public:
    engine::Ref<engine::Text> lbVIP_Gem;
    bool isDisable = false;
    std::function<void()> buyCB;
    std::string strSpot = "banner";

    void SetBuyCB(std::function<void()> cb) { buyCB = std::move(cb); }
    void SetDisable() {}
    void OnClick_VIP() {}
    std::string TypeName() const override { return "VIPBanner"; }
};

}  // namespace game
