/*
 * Answers the region query and records opened links through two static bridge methods. Both reach
 * the shared state at call time, so a region set after Register still takes effect. Region walks
 * from the test value down to the default, and an empty string counts as not set at each step.
 */
#include "game/services/standins/PortalPluginStandIns.h"

#include "engine/core/ProcessState.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/storage/SettingsStore.h"
#include "game/agekit/AntiAddictionKit.h"
#include "game/services/SimpleWebview.h"

namespace game {

namespace {
// Kept outside State so that Reset, which also runs as the process-state reset, does not clear it.
std::string g_commandLineRegion;

struct State {
    std::string region;  // set by a test; wins over everything
    std::vector<std::string> links;
};
State& S() {
    static State s;
    static const bool registered = [] {
        engine::ProcessState::Register("game.PortalPluginStandIns", [] { PortalPluginStandIns::Reset(); });
        return true;
    }();
    (void)registered;
    return s;
}
}  // namespace

void PortalPluginStandIns::Register() {
    S();
    if (!engine::AndroidBridge::Has(agekit::RegionDection::kPluginClass)) {
        engine::BridgeClass region;
        region.statics[agekit::RegionDection::kMethod] = [](const engine::BridgeArgs&) -> engine::BridgeValue {
            return PortalPluginStandIns::Region();
        };
        engine::AndroidBridge::RegisterClass(agekit::RegionDection::kPluginClass, std::move(region));
    }
    if (!engine::AndroidBridge::Has(SimpleWebview::kPaymentClass)) {
        engine::BridgeClass payment;
        payment.statics[SimpleWebview::kOpenMethod] = [](const engine::BridgeArgs& a) -> engine::BridgeValue {
            // The link is only stored; nothing is opened.
            S().links.push_back(engine::BridgeArg<std::string>(a, 0));
            return {};
        };
        engine::AndroidBridge::RegisterClass(SimpleWebview::kPaymentClass, std::move(payment));
    }
}

void PortalPluginStandIns::SetRegion(const std::string& code) { S().region = code; }

void PortalPluginStandIns::SetCommandLineRegion(const std::string& code) { g_commandLineRegion = code; }

std::string PortalPluginStandIns::Region() {
    // With a test value "KR" and a command line "US" the answer is "KR"; after Reset it is "US".
    if (!S().region.empty()) return S().region;
    if (!g_commandLineRegion.empty()) return g_commandLineRegion;
    std::string saved = engine::SettingsStore::GetString(kRegionSetting, "");
    return saved.empty() ? kDefaultRegion : saved;
}

// Refers to the live list, so Reset empties what a caller still holds.
const std::vector<std::string>& PortalPluginStandIns::OpenedLinks() { return S().links; }

void PortalPluginStandIns::Reset() {
    auto& s = S();
    s.region.clear();
    s.links.clear();
}

}  // namespace game
