#pragma once
#include "game/ui/PopupBase.h"

namespace game {

// The review request shown after a quest reward: the accept button sends the player to the
// store's review page.
class Popup_RateUs : public PopupBase {
public:
    static constexpr const char* kName = "Popup_RateUs";
    static constexpr const char* kTemplate = "Popup/Popup_RateUs";

    void ShowPopup_RateUs();
    void onClick_Sure();

    std::string TypeName() const override { return "Popup_RateUs"; }
    static void RegisterTemplate();
    static void BindShow();
};

}  // namespace game
