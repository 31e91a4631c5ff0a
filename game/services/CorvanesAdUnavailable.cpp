/*
 * Turns down reward and interstitial shows by logging a warning and running the fail callback
 * before returning. The success callback is left unnamed and unused, so no path through these
 * methods can grant a reward.
 */
#include "game/services/CorvanesAdUnavailable.h"

#include "engine/core/Log.h"

namespace game {

void CorvanesAdUnavailable::Init() {
    engine::Log::Warning("[CorvanesAdUnavailable::Init] no usable ad configuration, ads are off");
}

void CorvanesAdUnavailable::ShowRewardAd(Action, Action failCallback) {
    engine::Log::Warning("[CorvanesAdUnavailable] video refused: no usable ad configuration");
    if (failCallback) failCallback();
}

void CorvanesAdUnavailable::ShowInterstitial(Action, Action failCallback) {
    engine::Log::Warning("[CorvanesAdUnavailable] interstitial refused: no usable ad configuration");
    if (failCallback) failCallback();
}

}  // namespace game
