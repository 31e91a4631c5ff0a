#pragma once
#include <string>

namespace game {

// Banner notices. Accepted by SetBannerListener; no template keeps or calls one.
class ICorvanesAdBannerListener {
public:
    virtual ~ICorvanesAdBannerListener() = default;
    virtual void OnBannerLoaded(const std::string& result) = 0;
    virtual void OnBannerFailed(const std::string& result) = 0;
    virtual void OnBannerClosed(const std::string& result) = 0;
    virtual void OnBannerClicked(const std::string& result) = 0;
};

}  // namespace game
