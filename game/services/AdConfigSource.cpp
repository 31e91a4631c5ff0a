/*
 * Passes each configuration request to a replaceable static fetcher, or fails it synchronously
 * while none is installed.
 */
#include "game/services/AdConfigSource.h"

#include "engine/core/ProcessState.h"

namespace game {
namespace {
AdConfigSource::Fetcher& Installed() {
    static AdConfigSource::Fetcher fetcher;
    static const bool registered = [] {
        // Registered once, on first use; the reset empties the slot, so later fetches fail until
        // SetFetcher runs again.
        engine::ProcessState::Register("game.AdConfigSource", [] { Installed() = nullptr; });
        return true;
    }();
    (void)registered;
    return fetcher;
}
}  // namespace

void AdConfigSource::FetchPellamAdcInfo(const std::string& bundleId, const std::string& channelId,
                                        OnSuccess onSuccess, OnFail onFail) {
    // A copy, so replacing the fetcher during the call cannot destroy the running function.
    auto fetcher = Installed();
    if (!fetcher) {
        if (onFail) onFail("no advertising endpoint");
        return;
    }
    fetcher(bundleId, channelId, std::move(onSuccess), std::move(onFail));
}

void AdConfigSource::SetFetcher(Fetcher fetcher) { Installed() = std::move(fetcher); }

}  // namespace game
