#pragma once
#include "game/services/CorvanesAdTemplate.h"

namespace game {

// A device slot whose ad configuration is missing or names no ad platform: it has no video and
// refuses every show, so nothing is granted that was not watched.
class CorvanesAdUnavailable : public CorvanesAdTemplate {
public:
    void Init() override;
    void SetBannerListener(ICorvanesAdBannerListener*) override {}
    void SetBannerLayout(CorvanesAdBannerGravity, int, int) override {}
    void RequestBanner() override {}
    void RequestInterstitial() override {}
    void RequestReward() override {}
    bool IsVideoAdAvaliable() override { return false; }
    void ShowRewardAd(Action successCallback, Action failCallback) override;
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowInterstitial(Action successCallback, Action failCallback) override;
};

}  // namespace game
