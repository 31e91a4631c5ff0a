#pragma once
#include "game/services/IServicesUi.h"

namespace game {

// Stands in for the pop-up manager until it is there: every request is logged.
class LoggingServicesUi : public IServicesUi {
public:
    void ShowToast(const std::string& key) override;
    void ShowWaitPopup(bool show) override;
};

}  // namespace game
