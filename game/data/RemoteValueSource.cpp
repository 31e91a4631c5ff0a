/*
 * Holds one process-wide set of three optional callbacks and forwards remote-value queries to
 * them. Each query tests just its own callback, so a partly filled source works, with false, 0.0
 * or an empty string answered for the rest.
 */
#include "game/data/RemoteValueSource.h"

#include "engine/core/ProcessState.h"

namespace game {
namespace {
RemoteValueSource::Source& Get() {
    static RemoteValueSource::Source source;
    // This initializer runs once, so the reset is registered on first use and not again on later
    // calls.
    static const bool registered = [] {
        engine::ProcessState::Register("game.RemoteValueSource", [] { Get() = {}; });
        return true;
    }();
    (void)registered;
    return source;
}
}  // namespace

bool RemoteValueSource::IsRemoteConfig(const std::string& key) {
    auto& s = Get();
    return s.isRemoteConfig ? s.isRemoteConfig(key) : false;
}

double RemoteValueSource::GetRemoteValue(const std::string& key) {
    auto& s = Get();
    return s.getRemoteValue ? s.getRemoteValue(key) : 0.0;
}

std::string RemoteValueSource::GetRemoteValueStr(const std::string& key) {
    auto& s = Get();
    return s.getRemoteValueStr ? s.getRemoteValueStr(key) : std::string();
}

void RemoteValueSource::SetSource(Source source) { Get() = std::move(source); }
void RemoteValueSource::ClearSource() { Get() = {}; }

}  // namespace game
