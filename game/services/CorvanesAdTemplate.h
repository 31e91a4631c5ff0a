#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/services/ICorvanesAdTemplate.h"

namespace game {

// Base of the ad templates: a component of the ad manager's object serving one or more slots.
class CorvanesAdTemplate : public engine::Behaviour, public ICorvanesAdTemplate {
public:
    using ValueMap = std::map<std::string, std::string>;

    virtual void ShowInterstitial(Action successCallback, Action failCallback) = 0;
    // nullopt stands for a missing map.
    virtual void ReportCustomEvent(const std::string& eventId, const std::optional<ValueMap>& valueMap) {}

    void SetBannerAvaliable(bool value) { couldShowBanner = value; }
    void SetInterstitialAvaliable(bool value) { couldShowInterstitial = value; }
    bool CouldShowBanner() const { return couldShowBanner; }
    bool CouldShowInterstitial() const { return couldShowInterstitial; }

protected:
    bool couldShowBanner = true;
    bool couldShowInterstitial = true;
};

}  // namespace game
