#pragma once
#include "game/services/CorvanesAdTemplate.h"

namespace game {

// The device template: every operation goes to the ad plug-in's bridge. Also receives the
// plug-in's game pause and live messages on the ad manager's object.
class CorvanesCVADSDKAndroid : public CorvanesAdTemplate {
public:
    void Init() override;
    void SetBannerListener(ICorvanesAdBannerListener*) override {}
    void SetBannerLayout(CorvanesAdBannerGravity gravity, int width, int height) override;
    void RequestBanner() override {}
    void RequestInterstitial() override {}
    void RequestReward() override {}
    bool IsVideoAdAvaliable() override { return true; }
    void ShowRewardAd(Action successCallback, Action failCallback) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial(Action successCallback, Action failCallback) override;
    void ReportCustomEvent(const std::string& eventId, const std::optional<ValueMap>& valueMap) override;

    void SEND_GAME_PAUSE();
    void SEND_GAME_LIVE();

    void Awake() override;

private:
    bool m_bInitialized = false;
};

}  // namespace game
