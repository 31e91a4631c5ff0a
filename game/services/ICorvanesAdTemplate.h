/*
 * Sets the contract between the ad policy and an ad plug-in: request an ad in advance, ask whether
 * a video is ready, then show it with one callback for success and one for failure. All operations
 * are pure virtual, so a concrete template has to define each one.
 */
#pragma once
#include <functional>

#include "game/services/CorvanesAdBannerGravity.h"

namespace game {

// A forward declaration is enough, since the listener is passed only by pointer.
class ICorvanesAdBannerListener;

// The operations every ad template offers to the ad policy, in slot order.
class ICorvanesAdTemplate {
public:
    using Action = std::function<void()>;

    virtual ~ICorvanesAdTemplate() = default;
    virtual void Init() = 0;
    virtual void SetBannerListener(ICorvanesAdBannerListener* adBannerListener) = 0;
    virtual void SetBannerLayout(CorvanesAdBannerGravity gravity, int width, int height) = 0;
    virtual void RequestBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void RequestReward() = 0;
    virtual bool IsVideoAdAvaliable() = 0;
    virtual void ShowRewardAd(Action successCallback, Action failCallback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace game
