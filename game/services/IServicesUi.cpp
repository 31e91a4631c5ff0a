/*
 * Holds the installed pop-up services in a function-local shared pointer and answers with a
 * logging object when it is empty, so services can call Get at any time.
 */
#include "game/services/IServicesUi.h"

#include "engine/core/ProcessState.h"
#include "game/services/LoggingServicesUi.h"

namespace game {
namespace {
std::shared_ptr<IServicesUi>& Installed() {
    static std::shared_ptr<IServicesUi> ui;
    static const bool registered = [] {
        engine::ProcessState::Register("game.IServicesUi", [] { Installed().reset(); });
        return true;
    }();
    (void)registered;
    return ui;
}
}  // namespace

IServicesUi& IServicesUi::Get() {
    static LoggingServicesUi fallback;
    auto& ui = Installed();
    return ui ? *ui : fallback;
}

// Passing null uninstalls the current implementation and brings the logging one back.
void IServicesUi::Set(std::shared_ptr<IServicesUi> ui) { Installed() = std::move(ui); }

}  // namespace game
