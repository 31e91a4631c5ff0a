/*
 * Repeats each tracking call on the registered trackers, in the order they were added. The
 * operations share one private loop, ForEach, and differ only in the call they pass to it;
 * GetChannelID is the exception, since it needs a single answer. With no trackers registered, the
 * forwarded calls do nothing.
 */
#include "game/services/AddonBroadcast.h"

#include "engine/core/Log.h"

namespace game {

// Defined here because only this file uses it. The size is read again on each pass, so a tracker
// added during the loop also receives the current call. Growth of the vector moves the owning
// pointers, not the trackers, so the reference handed to fn stays valid. Empty slots are skipped.
template <class Fn>
void AddonBroadcast::ForEach(Fn&& fn) {
    // By index: a tracker may register another while it is called.
    for (size_t i = 0; i < addons.size(); ++i)
        if (addons[i]) fn(*addons[i]);
}

void AddonBroadcast::Init() {
    ForEach([](CorvanesTrackerTemplate& t) { t.Init(); });
}

std::string AddonBroadcast::GetChannelID() {
    // Only the first slot counts: if it is empty, the default is returned even when a later slot
    // holds a tracker.
    if (addons.empty() || !addons.front()) return DEFAULT_CHANNEL_ID;
    return addons.front()->GetChannelID();
}

void AddonBroadcast::SetChargeRecordEnabled(bool value) {
    ForEach([&](CorvanesTrackerTemplate& t) { t.SetChargeRecordEnabled(value); });
}

void AddonBroadcast::RecordUser() {
    ForEach([](CorvanesTrackerTemplate& t) { t.RecordUser(); });
}

void AddonBroadcast::RecordServer(const std::string& serverName) {
    ForEach([&](CorvanesTrackerTemplate& t) { t.RecordServer(serverName); });
}

void AddonBroadcast::OnRecordPurchaseRequest(const std::string& orderId, const std::string& productId,
                                             float price, const std::string& currencyType,
                                             const std::string& paymentMethod) {
    ForEach([&](CorvanesTrackerTemplate& t) {
        t.OnRecordPurchaseRequest(orderId, productId, price, currencyType, paymentMethod);
    });
}

void AddonBroadcast::OnRecordPurchaseSuccess(const std::string& orderId, const std::string& productId,
                                             float price, const std::string& currencyType,
                                             const std::string& paymentMethod) {
    ForEach([&](CorvanesTrackerTemplate& t) {
        t.OnRecordPurchaseSuccess(orderId, productId, price, currencyType, paymentMethod);
    });
}

void AddonBroadcast::OnRecordPurchaseFail(const std::string& orderId, const std::string& productId) {
    ForEach([&](CorvanesTrackerTemplate& t) { t.OnRecordPurchaseFail(orderId, productId); });
}

void AddonBroadcast::OnRecordPurchaseSuccessOnly(const std::string& orderId, const std::string& productId,
                                                 float price, const std::string& currencyType,
                                                 const std::string& paymentMethod) {
    ForEach([&](CorvanesTrackerTemplate& t) {
        t.OnRecordPurchaseSuccessOnly(orderId, productId, price, currencyType, paymentMethod);
    });
}

void AddonBroadcast::OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) {
    ForEach([&](CorvanesTrackerTemplate& t) { t.OnRecordAdEvent(adType, isSuccess); });
}

void AddonBroadcast::OnRecordEvent(const std::string& EventName) {
    // Logged outside the loop, so the line appears once for three trackers, and also when there
    // are none.
    engine::Log::Info("OnRecordEvent: " + EventName);
    ForEach([&](CorvanesTrackerTemplate& t) { t.OnRecordEvent(EventName); });
}

}  // namespace game
