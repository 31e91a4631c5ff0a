/*
 * Forwards ad operations to the shared CVADSDK instance and turns two incoming messages into game
 * pause and resume. Awake binds the messages, and Init starts the plug-in once.
 */
#include "game/services/CorvanesCVADSDKAndroid.h"

#include "game/services/CVADSDK.h"
#include "game/services/CorvanesSystem.h"

namespace game {

void CorvanesCVADSDKAndroid::Awake() {
    OnMessage("SEND_GAME_PAUSE", [this](const std::string&) { SEND_GAME_PAUSE(); });
    OnMessage("SEND_GAME_LIVE", [this](const std::string&) { SEND_GAME_LIVE(); });
}

void CorvanesCVADSDKAndroid::Init() {
    // CorvanesAdMgr::Init calls this for each slot, and slots may share this component. With all
    // three on it, the second and third calls stop here and the plug-in is initialised once.
    if (m_bInitialized) return;
    m_bInitialized = true;
    CVADSDK::Instance()->Initialize();
}

void CorvanesCVADSDKAndroid::SetBannerLayout(CorvanesAdBannerGravity gravity, int, int) {
    // Anything other than TOP goes to the bottom; the two size arguments are ignored.
    CVADSDK::Instance()->SetBannerLayoutGravity(gravity == CorvanesAdBannerGravity::TOP
                                                    ? CVADSDK::CVADBannerGravity::TOP
                                                    : CVADSDK::CVADBannerGravity::BOTTOM);
}

void CorvanesCVADSDKAndroid::ShowRewardAd(Action successCallback, Action failCallback) {
    // The callbacks are moved on, so the outcome is reported by the bridge and not by this method.
    CVADSDK::Instance()->ShowVideoAd(std::move(successCallback), std::move(failCallback));
}

void CorvanesCVADSDKAndroid::ShowBanner() { CVADSDK::Instance()->ShowBannerAd(); }

void CorvanesCVADSDKAndroid::HideBanner() { CVADSDK::Instance()->HideBannerAd(); }

void CorvanesCVADSDKAndroid::ShowInterstitial(Action successCallback, Action failCallback) {
    CVADSDK::Instance()->ShowInterstitialAd(std::move(successCallback), std::move(failCallback));
}

void CorvanesCVADSDKAndroid::ReportCustomEvent(const std::string& eventId,
                                               const std::optional<ValueMap>& valueMap) {
    CVADSDK::Instance()->ReportCustomEvent(eventId, valueMap);
}

// Pairs with SEND_GAME_LIVE, which restores the time scale that this pause keeps.
void CorvanesCVADSDKAndroid::SEND_GAME_PAUSE() { CorvanesSystem::SetGamePauseActive(true); }

void CorvanesCVADSDKAndroid::SEND_GAME_LIVE() { CorvanesSystem::SetGamePauseActive(false); }

}  // namespace game
