#pragma once
#include <string>
#include <vector>

#include "game/services/IServicesUi.h"

namespace game {

// Keeps every request in order ("toast KEY", "wait on", "wait off"), for tests and scripted runs.
class RecordingServicesUi : public IServicesUi {
public:
    void ShowToast(const std::string& key) override;
    void ShowWaitPopup(bool show) override;

    const std::vector<std::string>& Requests() const { return requests_; }
    std::vector<std::string> Toasts() const;
    bool WaitShown() const { return waitShown_; }
    void Clear() { requests_.clear(); }

private:
    std::vector<std::string> requests_;
    bool waitShown_ = false;
};

}  // namespace game
