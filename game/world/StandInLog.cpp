/*
 * Keeps one map of call counts by name, shared by both methods; a callback given to ProcessState
 * empties it.
 */
#include "game/world/StandInLog.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace game {
namespace {
std::map<std::string, int>& Calls() {
    static std::map<std::string, int> calls;
    static const bool registered = [] {
        engine::ProcessState::Register("game.StandInLog", [] { Calls().clear(); });
        return true;
    }();
    (void)registered;
    return calls;
}
}  // namespace

void StandInLog::Call(const std::string& entryPoint) {
    // A new name starts at 0, so the first call logs and later ones just count.
    if (Calls()[entryPoint]++ == 0) engine::Log::Info(entryPoint + ": not built yet, nothing done");
}

int StandInLog::Count(const std::string& entryPoint) {
    auto it = Calls().find(entryPoint);
    return it == Calls().end() ? 0 : it->second;
}

}  // namespace game
