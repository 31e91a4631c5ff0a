/*
 * Grants each reward or interstitial show by running the success callback before returning; the
 * fail callback is ignored and a null success callback is skipped.
 */
#include "game/services/CorvanesAdPCStub.h"

#include "engine/core/Log.h"

namespace game {

void CorvanesAdPCStub::Init() { engine::Log::Warning("[CorvanesAdPCStub::Init] Init CorvanesAdPCStub"); }

void CorvanesAdPCStub::ShowRewardAd(Action successCallback, Action) {
    if (successCallback) successCallback();
}

void CorvanesAdPCStub::ShowInterstitial(Action successCallback, Action) {
    if (successCallback) successCallback();
}

}  // namespace game
