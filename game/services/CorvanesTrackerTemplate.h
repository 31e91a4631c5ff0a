/*
 * Gives every tracker a do-nothing default for each reporting hook, so a concrete tracker
 * overrides just the calls its service understands and callers can invoke the others without
 * checking. GetChannelID is the one hook with a result, and it falls back to the default channel.
 * The purchase hooks carry an order id, which lets an implementation match a request with its
 * later success or failure.
 */
#pragma once
#include <string>

namespace game {

enum class ADAnalyticsType { BANNER = 0, INST = 1, VIDEO = 2 };

// Base of every tracker: an adapter to one outside measurement service. Does nothing by itself.
class CorvanesTrackerTemplate {
public:
    static constexpr const char* DEFAULT_CHANNEL_ID = "pellam8";

    // Virtual, so that deleting a tracker through a pointer to this base also runs the derived
    // destructor.
    virtual ~CorvanesTrackerTemplate() = default;
    virtual void Init() {}
    virtual std::string GetChannelID() { return DEFAULT_CHANNEL_ID; }
    virtual void SetChargeRecordEnabled(bool value) {}
    virtual void RecordUser() {}
    virtual void RecordServer(const std::string& serverName) {}
    virtual void OnRecordPurchaseRequest(const std::string& orderId, const std::string& productId,
                                         float price, const std::string& currencyType,
                                         const std::string& paymentMethod) {}
    virtual void OnRecordPurchaseSuccess(const std::string& orderId, const std::string& productId,
                                         float price, const std::string& currencyType,
                                         const std::string& paymentMethod) {}
    virtual void OnRecordPurchaseFail(const std::string& orderId, const std::string& productId) {}
    virtual void OnRecordPurchaseSuccessOnly(const std::string& orderId, const std::string& productId,
                                             float price, const std::string& currencyType,
                                             const std::string& paymentMethod) {}
    virtual void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) {}
    virtual void OnRecordEvent(const std::string& EventName) {}
};

}  // namespace game
