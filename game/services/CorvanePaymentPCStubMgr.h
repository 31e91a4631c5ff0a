/*
 * Declares a payment manager that is both an engine component and an IPaymentMgr, so game code can
 * use it through the interface while the engine drives its life cycle. Operations with nothing to
 * do here have empty bodies, and the others answer through the callbacks they are given. The
 * product dictionary belongs to the instance, while the reference to the current instance is
 * static.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/StoreTypes.h"

namespace game {

// The editor's store manager: answers at once without a plug-in; a purchase is confirmed in
// the fake store dialog.
class CorvanePaymentPCStubMgr : public engine::Behaviour, public IPaymentMgr {
public:
    static constexpr const char* OBJECT_NAME = "CorvanePaymentPCStubMgr";
    static CorvanePaymentPCStubMgr* Instance();

    bool m_bInitialized = false;
    std::function<void()> onInitAction;
    // Filled by BuyConsumable and emptied at the end of BuyProduct; between purchases all three
    // are null.
    PaymentAction consumableDelegate, nonconsumableDelegate, failDelegate;

    // The plug-in's answers never reach the editor: each raises a logic error.
    virtual void OnProcessPurchaseCallback(const std::string& text);
    virtual void OnPurchaseFailedCallback(const std::string& text);
    virtual void OnRestoreCallback(const std::string& text);
    virtual void OnRequestPurchaseCallback(const std::string& text);
    virtual void OnPriceGetCallback(const std::string& text);

    void Init(std::function<void()> onInitCallback) override;
    void Login(std::shared_ptr<ILoginCallback> callback) override;
    void AddProducts(const GameStoreProduct& product) override;
    void SetEnvironment() override {}
    void BuyConsumable(const GameStorePurchaserOptions& options) override;
    void RefreshRecipt() override {}
    void RestorePurchases(std::function<void(const std::vector<std::string>&)> callback) override;
    void EnablePaymentSandbox(bool value) override;
    void GetPriceTable(std::function<void(const std::string&)> callback) override;
    // No raw purchase details are kept, so a lookup finds nothing for any order number.
    std::optional<RawPurchaseDetailInfo> FindRawPurchaseDetailInfoByCpOrderNo(const std::string&) override {
        return std::nullopt;
    }
    // Returned by value: changing the result does not register a product, which takes AddProducts.
    ProductMap GetProductDictionary() override { return productDictionary; }
    void BuyProduct(const std::string& productId);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    ProductMap productDictionary;
    // Set by Instance, Awake or OnEnable, whichever comes first.
    static inline engine::Ref<CorvanePaymentPCStubMgr> s_instance;
};

}  // namespace game
