/*
 * Builds the store and privacy links for the running platform from fixed addresses and two
 * installable sources. The bundle id is asked for once and cached, while the edition switch is
 * asked again on each use. Platforms other than android and ios get the publisher's site.
 */
#include "game/data/GameConsts.h"

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/ProcessState.h"

namespace game {
namespace {

struct State {
    std::optional<std::string> bundleId;
    std::function<std::string()> bundleIdSource;
    std::function<bool()> isCnSource;
};

State& S() {
    static State state;
    // The static initialiser registers the reset once, on first access. A reset assigns a fresh
    // State, dropping the cached id and both sources.
    static const bool registered = [] {
        engine::ProcessState::Register("game.GameConsts", [] { S() = State{}; });
        return true;
    }();
    (void)registered;
    return state;
}

bool IsCn() { return S().isCnSource ? S().isCnSource() : true; }

}  // namespace

const std::string& GameConsts::BUNDLE_ID() {
    auto& state = S();
    if (!state.bundleId) {
        std::string id = state.bundleIdSource ? state.bundleIdSource() : std::string();
        // The fallback is cached too, so a source that first returns an empty id is not asked
        // again until it is installed anew.
        state.bundleId = id.empty() ? kDefaultBundleId : id;
    }
    // The reference points into the cache; do not hold it across SetBundleIdSource or a reset.
    return *state.bundleId;
}

void GameConsts::SetBundleIdSource(std::function<std::string()> source) {
    S().bundleIdSource = std::move(source);
    // Without this, an id cached earlier would hide the new source.
    S().bundleId.reset();
}

void GameConsts::SetIsCnSource(std::function<bool()> source) { S().isCnSource = std::move(source); }

std::string GameConsts::GAME_INFO_URL() {
    const std::string platform = engine::Application::platform();
    if (platform == "android") return "market://details?id=" + BUNDLE_ID();
    if (platform == "ios") return kAppStoreAppPage + IOS_APPSTORE_APP_ID;
    return kPublisherSite;
}

std::string GameConsts::GAME_REVIEW_URL() {
    const std::string platform = engine::Application::platform();
    if (platform == "android") return "market://details?id=" + BUNDLE_ID();
    if (platform == "ios")
        return kAppStoreReviewPage + "?id=" + IOS_APPSTORE_APP_ID + "&pageNumber=0&sortOrdering=2&mt=8";
    return kPublisherSite;
}

std::string GameConsts::GAME_PP_URL() {
    const std::string platform = engine::Application::platform();
    if (platform == "android")
        return IsCn() ? kPublisherSite + "/PrivacyPolicy.html" : kMakerSite + "/cn/privacypolicy.html";
    if (platform == "ios") return kIosPrivacyPolicy;
    return kPublisherSite;
}

}  // namespace game
