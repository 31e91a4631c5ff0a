/*
 * Declares the singleton that callers use for the store and that itself implements IPaymentMgr by
 * delegation. Init connects the platform manager, SetEnvironment permits buying, and the
 * BuyProduct overloads run purchases as routines under a shared wait overlay.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/SingletonMono.h"
#include "game/services/StoreTypes.h"

namespace engine {
class GameObject;
}

namespace game {

// The store layer's front: registered products, the price table and the platform manager.
// Nothing in the game starts it; no screen sells for real money.
class CorvanePaymentMgr : public SingletonMono<CorvanePaymentMgr>, public IPaymentMgr {
public:
    static constexpr const char* WAIT_RESOURCE = "UI/_Corvanes_ModelWait";

    // Null until Init, then the Android manager's instance; not owned here. The forwarding methods
    // test it first.
    IPaymentMgr* platformPayMgr = nullptr;
    bool isInit = false;
    engine::Ref<engine::GameObject> m_modelWait;
    bool bIsEnvSet = false;
    // Filled only while platformPayMgr is null; GetProductDictionary does not read it.
    ProductMap ProductDictionary;
    // Prices by product id, written by the Android manager's OnPriceGetCallback and shared without
    // an instance.
    static inline std::map<std::string, GProductPrice> PriceDict;

    void Init(std::function<void()> onInitAction) override;
    void Wait(bool on);
    void Login(std::shared_ptr<ILoginCallback> callback) override;
    void AddProducts(const GameStoreProduct& product) override;
    void SetEnvironment() override;
    void BuyConsumable(const GameStorePurchaserOptions& options) override;
    void RefreshRecipt() override;
    void RestorePurchases(std::function<void(const std::vector<std::string>&)> callback) override;
    void EnablePaymentSandbox(bool value) override;
    void GetPriceTable(std::function<void(const std::string&)> callback) override;
    std::optional<RawPurchaseDetailInfo> FindRawPurchaseDetailInfoByCpOrderNo(const std::string& no) override;
    ProductMap GetProductDictionary() override;

    // Checks the environment and the product before starting; the overload below leaves the
    // product check to the platform manager.
    void BuyProduct(const std::string& productID, PaymentAction successCallback, PaymentAction failCallback);
    void BuyProduct(const GameStorePurchaserOptions& options);

    static GProductPrice GetLocalPrice(const std::string& productId);
    static std::string GetCurrencyTag(const std::string& code);

    void OnSingletonInit() override;

private:
    engine::Routine CBuyItemAsync(GameStorePurchaserOptions options, double time);
    PaymentAction HidingAfter(PaymentAction action);
    void WaitDone();
    // Purchases that still hold the overlay; raised in CBuyItemAsync and lowered in WaitDone.
    int waitHolders_ = 0;
    engine::Routine CRestore(std::function<void(const std::vector<std::string>&)> callback);
};

}  // namespace game
