#pragma once
#include <memory>
#include <string>

namespace game {

// What the platform services ask of the pop-up manager: the wait overlay and toasts. The
// pop-up manager installs its own implementation at boot; until then the calls are logged.
class IServicesUi {
public:
    virtual ~IServicesUi() = default;
    virtual void ShowToast(const std::string& key) = 0;
    virtual void ShowWaitPopup(bool show) = 0;

    // The installed implementation, or the logging one. Back to the logging one on reset.
    static IServicesUi& Get();
    static void Set(std::shared_ptr<IServicesUi> ui);
};

}  // namespace game
