#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The event-stage warning before a level-up raises a floor's automation requirement.
class Popup_NonAuto : public PopupBase {
public:
    static constexpr const char* kName = "Popup_Non-Auto";

    engine::Ref<engine::Text> lbLevel_Now;
    engine::Ref<engine::Text> lbLevel_Next;
    std::function<void()> yesCB;

    void ShowPopup_NonAuto(int nowCardLevel, int nowCardTotalLevel, int nextCardTotalLevel,
                           std::function<void()> yescb);
    // Yes: the level-up goes on; any other close runs nothing.
    void OnClick_Upgrade();

    std::string TypeName() const override { return "Popup_NonAuto"; }
    static void RegisterTemplate();
};

}  // namespace game
