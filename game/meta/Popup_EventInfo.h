#pragma once
#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Text;
}

namespace game {

// The exchange rules: how many cookies 100 leftover event cookies turn into, and the cap.
class Popup_EventInfo : public PopupBase {
public:
    static constexpr const char* kName = "Popup_Seasonal_Info";

    engine::Ref<engine::Text> lbValue_be;
    engine::Ref<engine::Text> lbValue_af;
    engine::Ref<engine::Text> lbDesc_1;
    engine::Ref<engine::Text> lbDesc_2;

    void ShowPopup_EventInfo();
    void OnClick_OK();
    static engine::BigInteger GetChangeValue();

    std::string TypeName() const override { return "Popup_EventInfo"; }
    static void RegisterTemplate();
};

// Asks before leaving the event stage for the main game.
class Popup_ExitEvent : public PopupBase {
public:
    static constexpr const char* kName = "Popup_ExitSeasonal";

    void ShowPopup_ExitEvent() {}
    void OnClick_Exit();

    std::string TypeName() const override { return "Popup_ExitEvent"; }
    static void RegisterTemplate();
};

}  // namespace game
