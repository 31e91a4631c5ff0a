/*
 * Writes toast keys and the wait popup's on and off switches to the log and draws nothing itself.
 */
#include "game/services/LoggingServicesUi.h"

#include "engine/core/Log.h"

namespace game {

void LoggingServicesUi::ShowToast(const std::string& key) { engine::Log::Info("[ServicesUi] toast " + key); }

void LoggingServicesUi::ShowWaitPopup(bool show) {
    engine::Log::Info(std::string("[ServicesUi] wait popup ") + (show ? "on" : "off"));
}

}  // namespace game
