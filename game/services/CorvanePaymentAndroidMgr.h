/*
 * Declares the store manager that sits between the IPaymentMgr interface and the Java bridge.
 * Requests enter through the overridden methods, and answers enter through the On...Callback
 * handlers, which Awake binds by name. The public delegates and flags hold the state between the
 * two, so one purchase and one restore can be pending at a time.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/AndroidBridge.h"
#include "game/services/StoreTypes.h"

namespace game {

// The platform store manager over the payment plug-in's bridge.
class CorvanePaymentAndroidMgr : public engine::Behaviour, public IPaymentMgr {
public:
    static constexpr const char* OBJECT_NAME = "CorvanePaymentAndroidMgr";

    struct AndroidConfig {
        static constexpr const char* MGR_CLASS_NAME = "com.telmora.ostrelbridge.OstrelBridge";
        struct QAndroidConfigFile {
            // The member names equal the JSON keys that Load reads, spelling included.
            std::string WXPAY_APP_ID, ALIPAY_APP_ID, SUB_CHANNEL_ID, PRUCHASE_BASE_UR;
            bool ACTIVE_ALIPAY = true;
            bool ACTIVE_WXPAY = true;
            bool USE_DEBUG_MODE = false;
            void Load(const std::string& json);
        };
        QAndroidConfigFile Config;
        void ReadConfig(const std::string& json) { Config.Load(json); }
    };

    static CorvanePaymentAndroidMgr* Instance();

    // Set by the first Init and not lowered again by this class.
    bool m_bInitialized = false;
    // True from BuyProduct until the purchase is answered; meanwhile BuyConsumable refuses others.
    bool isPurchasing = false;
    std::function<void()> onInitAction;
    std::shared_ptr<ILoginCallback> _cachedLoginCallback;
    std::string lastPaymentMethod;
    std::function<void(const std::string&)> onPriceTableGet;
    // These belong to the purchase in flight. They are set together and cleared together before
    // its callback runs.
    PaymentAction consumableDelegate, nonconsumableDelegate, failDelegate;
    // Used for one answer, then emptied; null means that no restore is waiting.
    std::function<void(const std::vector<std::string>&)> restoreDelegate;
    engine::AndroidJavaObject mBridgeInstance;

    virtual void OnProcessPurchaseCallback(const std::string& text);
    virtual void OnPurchaseFailedCallback(const std::string& text);
    virtual void OnRestoreCallback(const std::string& text);
    virtual void OnRequestPurchaseCallback(const std::string& text);
    virtual void OnPriceGetCallback(const std::string& text);

    void Init(std::function<void()> onInitCallback) override;
    void Login(std::shared_ptr<ILoginCallback> callback) override;
    void AddProducts(const GameStoreProduct& product) override;
    void SetEnvironment() override;
    void BuyConsumable(const GameStorePurchaserOptions& options) override;
    void RefreshRecipt() override {}
    void RestorePurchases(std::function<void(const std::vector<std::string>&)> callback) override;
    void EnablePaymentSandbox(bool value) override;
    void GetPriceTable(std::function<void(const std::string&)> callback) override;
    std::optional<RawPurchaseDetailInfo> FindRawPurchaseDetailInfoByCpOrderNo(const std::string& no) override;
    // Returns a copy, so changing the result registers nothing.
    ProductMap GetProductDictionary() override { return productDictionary; }

    // Call this through BuyConsumable, which does the busy check and stores the delegates; neither
    // happens here.
    void BuyProduct(const std::string& productId);
    static std::string OrderText(const GameStoreProduct& product);
    void SavePaymentState();
    void ShowSystemAlert(const std::string& title, const std::string& text);
    std::string Internal_ReadFromAssets(const std::string& fileName);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static engine::AndroidJavaObject NewBridge();
    // Returns the cached member itself, which may be empty, so test it before calling.
    engine::AndroidJavaObject& KeptBridge();
    void OnLoginAnswer(const std::string& text);
    void FailPurchase(const std::string& message);

    ProductMap productDictionary;
    // Shared by all instances and set by Instance, Awake or OnEnable, whichever comes first.
    static inline engine::Ref<CorvanePaymentAndroidMgr> s_instance;
};

}  // namespace game
