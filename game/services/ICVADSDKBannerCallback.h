#pragma once
#include <string>

namespace game {

// The ad plug-in's banner notices. Nothing in the game listens to them.
class ICVADSDKBannerCallback {
public:
    virtual ~ICVADSDKBannerCallback() = default;
    virtual void onBannerLoaded(const std::string& pStr) = 0;
    virtual void onBannerShow(const std::string& pStr) = 0;
    virtual void onBannerClose(const std::string& pStr) = 0;
    virtual void onBannerError(const std::string& pStr) = 0;
};

}  // namespace game
