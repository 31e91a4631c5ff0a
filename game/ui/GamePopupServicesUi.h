#pragma once
#include "game/services/IServicesUi.h"

namespace game {

// The platform services' toasts and wait overlay, shown by the scene's pop-up manager.
class GamePopupServicesUi : public IServicesUi {
public:
    // The toast of the localised text of key.
    void ShowToast(const std::string& key) override;
    void ShowWaitPopup(bool show) override;
};

}  // namespace game
