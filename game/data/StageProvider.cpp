/*
 * Answers stage numbers through two replaceable callbacks kept in one process-wide record. The
 * queries run the callbacks on each call, so nothing is cached here.
 */
#include "game/data/StageProvider.h"

#include "engine/core/ProcessState.h"

namespace game {
namespace {
struct Sources {
    std::function<int()> current;
    std::function<int()> saved;
};
Sources& Get() {
    static Sources sources;
    static const bool registered = [] {
        engine::ProcessState::Register("game.StageProvider", [] { Get() = Sources{}; });
        return true;
    }();
    (void)registered;
    return sources;
}
}  // namespace

int StageProvider::SavedStage() {
    auto& s = Get();
    return s.saved ? s.saved() : 1;
}

int StageProvider::CurrentStage() {
    auto& s = Get();
    // Falls back in two steps: with just a saved source that answers 7, the current stage is 7
    // too; with neither source it is 1.
    return s.current ? s.current() : SavedStage();
}

void StageProvider::SetCurrentStageSource(std::function<int()> source) { Get().current = std::move(source); }
void StageProvider::SetSavedStageSource(std::function<int()> source) { Get().saved = std::move(source); }
void StageProvider::ClearSources() { Get() = Sources{}; }

}  // namespace game
