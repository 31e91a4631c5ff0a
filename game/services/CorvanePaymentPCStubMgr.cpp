/*
 * Acts as a store without a payment service: products are collected in a dictionary, and a
 * purchase looks its product up there and leaves the outcome to a dialog. AddProducts must come
 * before a purchase, since an unknown ID ends in the fail delegate. BuyConsumable parks the
 * caller's three delegates in members, and BuyProduct uses and then clears them, so they serve one
 * purchase. Instance, Awake, OnEnable and OnDestroy together keep one shared s_instance.
 */
#include "game/services/CorvanePaymentPCStubMgr.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Templates.h"
#include "game/services/FakeStoreDialog.h"

namespace game {

using engine::Log;

CorvanePaymentPCStubMgr* CorvanePaymentPCStubMgr::Instance() {
    // The static initialiser runs once, so the reset of s_instance is registered a single time
    // however often Instance is called.
    static const bool registered = [] {
        engine::ProcessState::Register("game.CorvanePaymentPCStubMgr", [] { s_instance.reset(); });
        return true;
    }();
    (void)registered;
    if (!s_instance) {
        auto* go = engine::GameObject::Create(OBJECT_NAME);
        engine::GameObject::DontDestroyOnLoad(go);
        s_instance = go->AddComponent<CorvanePaymentPCStubMgr>();
    }
    return s_instance.get();
}

void CorvanePaymentPCStubMgr::Awake() {
    // A second component gives way to the first by destroying its whole game object, not just
    // itself. Returning here keeps s_instance on the first.
    if (s_instance && s_instance.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    s_instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void CorvanePaymentPCStubMgr::OnEnable() {
    if (!s_instance) s_instance = this;
}

void CorvanePaymentPCStubMgr::OnDestroy() {
    // The comparison matters when a duplicate rejected by Awake is destroyed: it must not clear
    // the reference to the surviving instance.
    if (s_instance.get() == this) s_instance.reset();
}

void CorvanePaymentPCStubMgr::Init(std::function<void()> onInitCallback) {
    if (m_bInitialized) return;
    // Set before the callback runs, so a callback that calls Init again returns at once instead of
    // recursing.
    m_bInitialized = true;
    onInitAction = std::move(onInitCallback);
    if (onInitAction) onInitAction();
    Log::Warning("CorvanePaymentPCStubMgr::Init()");
}

void CorvanePaymentPCStubMgr::Login(std::shared_ptr<ILoginCallback> callback) {
    if (callback) callback->OnLoginComplete("");
}

void CorvanePaymentPCStubMgr::AddProducts(const GameStoreProduct& product) {
    // The first product registered under an ID wins; a repeat leaves the stored entry as it is.
    if (productDictionary.count(product.ProductID)) return;
    productDictionary[product.ProductID] = product;
    Log::Info("[CorvanePaymentPCStubMgr]add product " + product.ProductID);
}

void CorvanePaymentPCStubMgr::BuyConsumable(const GameStorePurchaserOptions& options) {
    consumableDelegate = options.consumableDelegate;
    nonconsumableDelegate = options.nonconsumableDelegate;
    failDelegate = options.failDelegate;
    BuyProduct(options.product);
}

void CorvanePaymentPCStubMgr::BuyProduct(const std::string& productId) {
    auto it = productDictionary.find(productId);
    // Holds its own copy of the chosen delegate, so clearing the members at the end does not touch
    // it. A product with Consumable set takes consumableDelegate, any other known product
    // nonconsumableDelegate.
    PaymentAction success;
    if (it != productDictionary.end()) success = it->second.Consumable ? consumableDelegate : nonconsumableDelegate;
    if (it == productDictionary.end()) {
        Log::Info(std::string("错误") + ":" + "暂时无法购买指定的商品");
        if (failDelegate) failDelegate(PaymentCallbackMsg("product not found"));
    } else if (success) {
        auto* dialog = engine::Templates::Instantiate(FakeStoreDialog::kTemplate, gameObject());
        if (auto* d = dialog ? dialog->GetComponent<FakeStoreDialog>() : nullptr)
            d->ButItem(productId, std::move(success), failDelegate);
    }
    // Drops the delegates on every path, so a later purchase cannot call back into the previous
    // caller.
    consumableDelegate = nonconsumableDelegate = failDelegate = nullptr;
}

namespace {
[[noreturn]] void NotImplemented(const char* what) {
    throw std::logic_error(std::string("CorvanePaymentPCStubMgr::") + what + " is not implemented");
}
}  // namespace

void CorvanePaymentPCStubMgr::OnProcessPurchaseCallback(const std::string&) { NotImplemented("OnProcessPurchaseCallback"); }
void CorvanePaymentPCStubMgr::OnPurchaseFailedCallback(const std::string&) { NotImplemented("OnPurchaseFailedCallback"); }
void CorvanePaymentPCStubMgr::OnRestoreCallback(const std::string&) { NotImplemented("OnRestoreCallback"); }
void CorvanePaymentPCStubMgr::OnRequestPurchaseCallback(const std::string&) { NotImplemented("OnRequestPurchaseCallback"); }
void CorvanePaymentPCStubMgr::OnPriceGetCallback(const std::string&) { NotImplemented("OnPriceGetCallback"); }

void CorvanePaymentPCStubMgr::RestorePurchases(std::function<void(const std::vector<std::string>&)> callback) {
    Log::Warning("RestorePurchasesore ");
    // The empty list tells the caller that nothing was restored, before this method returns.
    if (callback) callback({});
}

void CorvanePaymentPCStubMgr::EnablePaymentSandbox(bool value) {
    Log::Info(std::string("Sandbox enabled :") + (value ? "True" : "False"));
}

void CorvanePaymentPCStubMgr::GetPriceTable(std::function<void(const std::string&)> callback) {
    // An empty JSON object, so a caller that parses the text gets a valid table without prices.
    if (callback) callback("{}");
}

}  // namespace game
