/*
 * Declares an ad template whose banner and request operations do nothing, so only the two show
 * methods have an effect for the caller.
 */
#pragma once
#include "game/services/CorvanesAdTemplate.h"

namespace game {

// The editor's template: every show is granted at once.
class CorvanesAdPCStub : public CorvanesAdTemplate {
public:
    void Init() override;
    void SetBannerListener(ICorvanesAdBannerListener*) override {}
    void SetBannerLayout(CorvanesAdBannerGravity, int, int) override {}
    void RequestBanner() override {}
    void RequestInterstitial() override {}
    void RequestReward() override {}
    // Matches ShowRewardAd, which succeeds without any earlier RequestReward.
    bool IsVideoAdAvaliable() override { return true; }
    void ShowRewardAd(Action successCallback, Action failCallback) override;
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowInterstitial(Action successCallback, Action failCallback) override;
};

}  // namespace game
