/*
 * Writes toasts and wait switches to one text log and recovers the toast keys by prefix; the wait
 * flag is separate and survives Clear.
 */
#include "game/services/RecordingServicesUi.h"

namespace game {

void RecordingServicesUi::ShowToast(const std::string& key) { requests_.push_back("toast " + key); }

void RecordingServicesUi::ShowWaitPopup(bool show) {
    waitShown_ = show;
    requests_.push_back(show ? "wait on" : "wait off");
}

std::vector<std::string> RecordingServicesUi::Toasts() const {
    std::vector<std::string> out;
    for (auto& r : requests_)
        if (r.rfind("toast ", 0) == 0) out.push_back(r.substr(6));
    return out;
}

}  // namespace game
