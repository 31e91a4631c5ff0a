/*
 * Reports accounts, ad results and purchases to an analytics SDK through Java bridge calls.
 * InitAndroid reads the configuration, starts the session and then records user and server. A
 * purchase takes two steps: the request creates an order and keeps its handle in orderCache, and
 * the success looks that handle up by order ID to report the payment. Custom events pass through
 * TrackEvent, which sends nothing unless the platform is Android.
 */
#include "game/services/CorvanesTrackerTD.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Json.h"
#include "game/services/CVCoreUtils.h"

namespace game {

using engine::AndroidJavaClass;
using engine::AndroidJavaObject;
using engine::Log;

namespace {

// The SDK lives on the device only.
bool OnDevice() { return engine::Device::platform() == "android"; }

AndroidJavaClass Sdk() { return AndroidJavaClass(CorvanesTrackerTD::SDK_CLASS); }

// Fetched anew on each call, so no reference to an old activity is kept.
AndroidJavaObject Activity() {
    return AndroidJavaClass(engine::AndroidBridge::kPlayerClass)
        .GetStatic<AndroidJavaObject>("currentActivity");
}

// Rounds to the nearest cent, because a float price often lies just below its decimal value:
// 19.99f times 100 is about 1998.99998, which a plain cast would cut to 1998 instead of 1999.
int Cents(float price) { return static_cast<int>(std::lround(static_cast<double>(price) * 100.0)); }

// Label and parameters are optional: a null pointer becomes an empty bridge value, and parameters
// travel as JSON text.
void TrackEvent(const std::string& name, const std::string* label, const engine::OrderedJson* params) {
    if (!OnDevice()) return;
    engine::BridgeValue labelValue = label ? engine::BridgeValue(*label) : engine::BridgeValue();
    engine::BridgeValue paramsValue =
        params ? engine::BridgeValue(engine::DumpJson(*params)) : engine::BridgeValue();
    Sdk().CallStatic("onEvent", name, labelValue, paramsValue);
}

}  // namespace

std::string CorvanesTrackerTD::GetChannelID() {
    // The configured channel is returned only once the session has started, so callers get the
    // default before that, and also when the configuration names no channel.
    if (!mConfig || !sessionStarted_ || mConfig->Config.AnalyticsChannelID.empty()) return DEFAULT_CHANNEL_ID;
    return mConfig->Config.AnalyticsChannelID;
}

void CorvanesTrackerTD::InitAndroid() {
    if (m_bInitialized || engine::Device::isEditor() || engine::Device::platform() != "android") return;
    // Set before the configuration is read, so a missing app ID is not retried: later calls return
    // at the first line.
    m_bInitialized = true;
    mConfig = std::make_unique<QTDConfig>();
    mConfig->ReadConfig(CVCoreUtils::ReadTextFileFromAssets(QTDConfig::FILE_NAME));
    // Goes to the SDK before the session starts, and even when there is no app ID to start one
    // with.
    Sdk().CallStatic("setExceptionReportEnabled", true);
    const auto& conf = mConfig->Config;
    if (conf.AnalyticsAppID.empty()) {
        Log::Error("TD: no AnalyticsAppID in TDConf.json, the analytics session is not started");
        return;
    }
    Sdk().CallStatic("startSession", Activity(), conf.AnalyticsAppID, conf.AnalyticsChannelID);
    // From here GetChannelID may return the configured channel. The user and server records
    // follow, since they belong to a started session.
    sessionStarted_ = true;
    RecordUser();
    RecordServer(conf.AnalyticsChannelID);
}

void CorvanesTrackerTD::RecordUser_Android() {
    // Kept on any platform; placeOrder and payOrder pass the same ID later, so it must be set
    // before the first purchase.
    userId = "android" + CVCoreUtils::GetDeviceCRC();
    if (OnDevice()) Sdk().CallStatic("registerAccount", userId, "anonymous", "anonymous");
}

void CorvanesTrackerTD::OnRecordEvent(const std::string& EventName) {
    TrackEvent(EventName, nullptr, nullptr);
}

// A video result picks one of two keys, while the other kinds use one key with 1 or 0. A failed
// video sends {"ad_video_show_fail":1}, a failed interstitial {"ad_inst_show_success":0}. Other
// types send nothing.
void CorvanesTrackerTD::OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) {
    std::string label;
    engine::OrderedJson params = engine::OrderedJson::object();
    switch (adType) {
        case ADAnalyticsType::VIDEO:
            label = "video";
            params[isSuccess ? "ad_video_show_success" : "ad_video_show_fail"] = 1;
            break;
        case ADAnalyticsType::INST:
            label = "inst";
            params["ad_inst_show_success"] = isSuccess ? 1 : 0;
            break;
        case ADAnalyticsType::BANNER:
            label = "banner";
            params["ad_banner_show_success"] = isSuccess ? 1 : 0;
            break;
        default:
            return;
    }
    TrackEvent("adevent", &label, &params);
}

// Gate for all four purchase records. iOS passes as well, but the SDK calls behind it need
// Android, so there an order is cached with an empty handle and the rest is logging.
bool CorvanesTrackerTD::HandlesPurchases() const {
    const std::string platform = engine::Device::platform();
    return enableChargeRecord && !engine::Device::isEditor() && (platform == "android" || platform == "ios");
}

void CorvanesTrackerTD::OnRecordPurchaseRequest(const std::string& orderId, const std::string& productId,
                                                float price, const std::string& currencyType,
                                                const std::string& paymentMethod) {
    if (!HandlesPurchases()) return;
    int unitPrice = Cents(price);
    AndroidJavaObject order;
    if (OnDevice()) {
        order = Sdk().CallStatic<AndroidJavaObject>("createOrder", orderId, unitPrice, currencyType);
        // The handle may be empty if the SDK returned no order, so it is tested before each use.
        // The single item carries the full price with a quantity of 1.
        if (order) order.Call("addItem", productId, "iap", productId, unitPrice, 1);
    }
    // Stored even when empty. A second request with the same order ID replaces the earlier handle.
    orderCache[orderId] = order;
    if (OnDevice() && order) Sdk().CallStatic("placeOrder", userId, order);
    Log::Warning("TD::OnRecordPurchaseRequest()");
}

void CorvanesTrackerTD::OnRecordPurchaseSuccess(const std::string& orderId, const std::string& productId,
                                                float price, const std::string& currencyType,
                                                const std::string& paymentMethod) {
    if (!HandlesPurchases()) return;
    // A success whose order was not requested in this run finds no entry and reports no payment.
    if (auto it = orderCache.find(orderId); it != orderCache.end()) {
        if (it->second) {
            RecordCustomPrices(orderId, productId, price, currencyType, paymentMethod);
            if (OnDevice()) Sdk().CallStatic("payOrder", userId, paymentMethod, it->second);
        }
        // Emptying the handle makes a repeated success for this order skip the block above, so the
        // payment is not reported twice.
        it->second = AndroidJavaObject();
    }
    Log::Warning("TD::OnRecordPurchaseSuccsee()");
}

// Leaves orderCache untouched, so a success that arrives later for the same order is still
// reported.
void CorvanesTrackerTD::OnRecordPurchaseFail(const std::string&, const std::string&) {
    if (!HandlesPurchases()) return;
    Log::Warning("TD::OnRecordPurchaseFail()");
}

void CorvanesTrackerTD::OnRecordPurchaseSuccessOnly(const std::string&, const std::string&, float,
                                                    const std::string&, const std::string&) {
    if (!HandlesPurchases()) return;
    Log::Warning("TD::OnRecordPurchaseSuccessOnly()");
}

std::string CorvanesTrackerTD::PriceBucket(float price) {
    int cents = Cents(price);
    if (cents < 1000) return "0~10";
    if (cents < 3000) return "10~30";
    if (cents < 5000) return "30~50";
    if (cents < 10000) return "50~100";
    if (cents < 30000) return "100~300";
    if (cents < 50000) return "300~500";
    if (cents > 99999) return "1000以上";
    return "500~1000";
}

// Sends the price as a range instead of the exact amount, with the product ID as the event's
// label. The order ID is not part of the event.
void CorvanesTrackerTD::RecordCustomPrices(const std::string&, const std::string& productId, float price,
                                           const std::string& currencyType,
                                           const std::string& paymentMethod) {
    engine::OrderedJson params = engine::OrderedJson::object();
    params["价格(元)"] = PriceBucket(price);
    params["货币单位"] = currencyType;
    params["支付方式"] = paymentMethod;
    TrackEvent("iapevent", &productId, &params);
}

}  // namespace game
