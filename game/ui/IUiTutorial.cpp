/*
 * Get returns the tutorial given to Set or a static base-class instance, and a process reset drops
 * the installed one. The defaults agree with each other: finished is true, playing is false and
 * the step is 0, so a caller waiting for a tutorial to end is not held up.
 */
#include "game/ui/IUiTutorial.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace game {
namespace {
std::shared_ptr<IUiTutorial>& Installed() {
    static std::shared_ptr<IUiTutorial> tutorial;
    static const bool registered = [] {
        engine::ProcessState::Register("game.IUiTutorial", [] { Installed().reset(); });
        return true;
    }();
    (void)registered;
    return tutorial;
}
}  // namespace

bool IUiTutorial::IsTutorial(int) { return true; }
bool IUiTutorial::IsPalyingTutorial(int) { return false; }
void IUiTutorial::ShowTutorial(int idx, int step) {
    engine::Log::Info("Tutorial: ShowTutorial(" + std::to_string(idx) + ", " + std::to_string(step) + ")");
}
void IUiTutorial::NextTutorial() { engine::Log::Info("Tutorial: NextTutorial()"); }
int IUiTutorial::CurrentStep() { return 0; }
void IUiTutorial::LoadData() { engine::Log::Info("Tutorial: LoadData()"); }

IUiTutorial& IUiTutorial::Get() {
    static IUiTutorial fallback;
    auto& tutorial = Installed();
    return tutorial ? *tutorial : fallback;
}

void IUiTutorial::Set(std::shared_ptr<IUiTutorial> tutorial) { Installed() = std::move(tutorial); }

// Get returns a usable object either way, so this is how a caller tells the two apart.
bool IUiTutorial::IsInstalled() { return Installed() != nullptr; }

}  // namespace game
