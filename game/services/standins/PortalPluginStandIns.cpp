#include "game/services/standins/PortalPluginStandIns.h"

#include "engine/core/ProcessState.h"
#include "engine/platform/AndroidBridge.h"
#include "game/agekit/AntiAddictionKit.h"
#include "game/services/SimpleWebview.h"

namespace game {

namespace {
struct State {
    std::string region = PortalPluginStandIns::kDefaultRegion;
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
            return S().region;
        };
        engine::AndroidBridge::RegisterClass(agekit::RegionDection::kPluginClass, std::move(region));
    }
    if (!engine::AndroidBridge::Has(SimpleWebview::kPaymentClass)) {
        engine::BridgeClass payment;
        payment.statics[SimpleWebview::kOpenMethod] = [](const engine::BridgeArgs& a) -> engine::BridgeValue {
            S().links.push_back(engine::BridgeArg<std::string>(a, 0));
            return {};
        };
        engine::AndroidBridge::RegisterClass(SimpleWebview::kPaymentClass, std::move(payment));
    }
}

void PortalPluginStandIns::SetRegion(const std::string& code) { S().region = code; }

const std::vector<std::string>& PortalPluginStandIns::OpenedLinks() { return S().links; }

void PortalPluginStandIns::Reset() {
    auto& s = S();
    s.region = kDefaultRegion;
    s.links.clear();
}

}  // namespace game
