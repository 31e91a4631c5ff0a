#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/platform/AndroidBridge.h"
#include "game/services/CorvanesTrackerTemplate.h"
#include "game/services/QTDConfig.h"

namespace game {

// The tracker of the app-analytics service, whose SDK is reached through the Android bridge.
// The session starts only with an app id from "TDConf.json"; without one nothing is started
// (logged) and the channel id stays at its default.
class CorvanesTrackerTD : public CorvanesTrackerTemplate {
public:
    // The analytics SDK's Android class.
    static constexpr const char* SDK_CLASS = "com.appanalytics.sdk.AnalyticsAgent";

    bool m_bInitialized = false;
    // Purchase reports are handled only while it is true.
    bool enableChargeRecord = true;
    std::unique_ptr<QTDConfig> mConfig;
    std::string userId = "0";
    // Orders placed and not yet reported paid; an invalid handle once paid.
    std::map<std::string, engine::AndroidJavaObject> orderCache;

    void Init() override { InitAndroid(); }
    std::string GetChannelID() override;
    void SetChargeRecordEnabled(bool value) override { enableChargeRecord = value; }
    void RecordUser() override { RecordUser_Android(); }
    void RecordServer(const std::string& subChannelID) override { RecordServer_Android(subChannelID); }
    void OnRecordPurchaseRequest(const std::string& orderId, const std::string& productId, float price,
                                 const std::string& currencyType, const std::string& paymentMethod) override;
    void OnRecordPurchaseSuccess(const std::string& orderId, const std::string& productId, float price,
                                 const std::string& currencyType, const std::string& paymentMethod) override;
    void OnRecordPurchaseFail(const std::string& orderId, const std::string& productId) override;
    void OnRecordPurchaseSuccessOnly(const std::string& orderId, const std::string& productId, float price,
                                     const std::string& currencyType,
                                     const std::string& paymentMethod) override;
    void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override;
    void OnRecordEvent(const std::string& EventName) override;

    void InitAndroid();
    void RecordUser_Android();
    void RecordServer_Android(const std::string& subChannelID) {}
    // The "iapevent" with the price bucket of a paid order.
    void RecordCustomPrices(const std::string& orderId, const std::string& productId, float price,
                            const std::string& currencyType, const std::string& paymentMethod);

    // "0~10" ... "1000以上" for a price in the currency's main unit.
    static std::string PriceBucket(float price);

private:
    bool HandlesPurchases() const;
    bool sessionStarted_ = false;
};

}  // namespace game
