/*
 * Fronts the store for callers: it forwards requests to the platform manager and covers the screen
 * while a purchase waits. The order is Init, then AddProducts, then SetEnvironment, after which
 * BuyProduct accepts orders. A purchase runs as a routine that raises a hold count, wraps the
 * delegates so that an answer lowers it, and then hands the options to the platform manager.
 */
#include "game/services/CorvanePaymentMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Templates.h"
#include "game/services/CorvanePaymentAndroidMgr.h"

namespace game {

using engine::Log;

// PriceDict is static and outlives any one instance, so its clearing is registered with the
// process state, once.
void CorvanePaymentMgr::OnSingletonInit() {
    static const bool registered = [] {
        engine::ProcessState::Register("game.CorvanePaymentMgr.PriceDict", [] { PriceDict.clear(); });
        return true;
    }();
    (void)registered;
}

// Only the first call has an effect. The wait overlay comes from the template if there is one,
// otherwise from a plain UI object, and starts hidden.
void CorvanePaymentMgr::Init(std::function<void()> onInitAction) {
    if (isInit) return;
    isInit = true;
    engine::GameObject* wait = engine::Templates::Has(WAIT_RESOURCE)
                                   ? engine::Templates::Instantiate(WAIT_RESOURCE, gameObject())
                                   : engine::GameObject::CreateUI("_Corvanes_ModelWait", gameObject());
    if (wait) {
        wait->transform()->SetLocalPosition({0, 0, 0});
        wait->SetActive(false);
    }
    m_modelWait = wait;
    auto* android = CorvanePaymentAndroidMgr::Instance();
    android->Init(std::move(onInitAction));
    platformPayMgr = android;
}

void CorvanePaymentMgr::Wait(bool on) {
    if (auto* w = m_modelWait.get()) w->SetActive(on);
}

void CorvanePaymentMgr::Login(std::shared_ptr<ILoginCallback> callback) {
    if (platformPayMgr) platformPayMgr->Login(std::move(callback));
}

// With a platform manager the product goes to that manager's dictionary, which is also where
// BuyProduct looks. Products meant for sale are therefore added after Init.
void CorvanePaymentMgr::AddProducts(const GameStoreProduct& product) {
    if (platformPayMgr) {
        platformPayMgr->AddProducts(product);
        return;
    }
    if (ProductDictionary.count(product.ProductID)) return;
    ProductDictionary[product.ProductID] = product;
    Log::Info("[CorvanesPaymentAndroidMgr]add product " + product.ProductID);
}

void CorvanePaymentMgr::SetEnvironment() {
    // Opens the gate that BuyProduct checks, even when there is no platform manager.
    bIsEnvSet = true;
    if (!platformPayMgr) return;
    platformPayMgr->SetEnvironment();
    // The empty callback is enough, because the Android manager writes the prices into PriceDict
    // itself before calling it.
    platformPayMgr->GetPriceTable([](const std::string&) {});
}

// Goes straight to the platform manager, without the overlay or delay that BuyProduct adds.
void CorvanePaymentMgr::BuyConsumable(const GameStorePurchaserOptions& options) {
    if (platformPayMgr) platformPayMgr->BuyConsumable(options);
}

void CorvanePaymentMgr::RefreshRecipt() {
    if (platformPayMgr) platformPayMgr->RefreshRecipt();
}

void CorvanePaymentMgr::EnablePaymentSandbox(bool value) {
    if (platformPayMgr) platformPayMgr->EnablePaymentSandbox(value);
}

void CorvanePaymentMgr::GetPriceTable(std::function<void(const std::string&)> callback) {
    if (platformPayMgr) platformPayMgr->GetPriceTable(std::move(callback));
}

std::optional<RawPurchaseDetailInfo> CorvanePaymentMgr::FindRawPurchaseDetailInfoByCpOrderNo(const std::string& no) {
    if (!platformPayMgr) return std::nullopt;
    return platformPayMgr->FindRawPurchaseDetailInfoByCpOrderNo(no);
}

ProductMap CorvanePaymentMgr::GetProductDictionary() {
    return platformPayMgr ? platformPayMgr->GetProductDictionary() : ProductMap();
}

void CorvanePaymentMgr::BuyProduct(const std::string& productID, PaymentAction successCallback,
                                   PaymentAction failCallback) {
    if (!bIsEnvSet) {
        Log::Info("[CorvanesPaymentMgr] ERROR : Please SetEnvironment first.");
        if (failCallback) failCallback(PaymentCallbackMsg("error: Please SetEnvironment first."));
        return;
    }
    // GetProductDictionary returns a copy; it needs a name here so that the iterator stays valid.
    auto products = GetProductDictionary();
    auto it = products.find(productID);
    if (it == products.end()) {
        Log::Info("[CorvanesPaymentMgr] product_id: [" + productID + "] not exist, please try AddProducts()");
        if (failCallback) failCallback(PaymentCallbackMsg("error: please try AddProducts"));
        return;
    }
    // The success callback goes into the slot for the product's kind, the same one the Android
    // manager picks when the answer arrives. A non-consumable product fills nonconsumableDelegate
    // and leaves the other empty.
    GameStorePurchaserOptions options;
    options.product = productID;
    (it->second.Consumable ? options.consumableDelegate : options.nonconsumableDelegate) = std::move(successCallback);
    options.failDelegate = std::move(failCallback);
    BuyProduct(options);
}

void CorvanePaymentMgr::BuyProduct(const GameStorePurchaserOptions& options) {
    engine::Routines::Start(this, CBuyItemAsync(options, 0.2));
}

// Every purchase in flight holds the overlay; it goes when the last one has answered.
PaymentAction CorvanePaymentMgr::HidingAfter(PaymentAction action) {
    // The answer can come after this manager is gone. The reference then tests false, and WaitDone
    // is skipped while the caller's action still runs.
    engine::Ref<CorvanePaymentMgr> self(this);
    return [self, action = std::move(action)](const IPaymentCallbackMsg& msg) {
        if (action) action(msg);
        if (self) self->WaitDone();
    };
}

// With two holders the first answer makes the count 1 and the overlay stays; the second makes it 0
// and hides it. The first test keeps the count from going below zero.
void CorvanePaymentMgr::WaitDone() {
    if (waitHolders_ > 0 && --waitHolders_ == 0) Wait(false);
}

// options is taken by value because the routine outlives the caller's object across the wait. The
// environment check is repeated here for callers who use the options overload of BuyProduct
// directly.
engine::Routine CorvanePaymentMgr::CBuyItemAsync(GameStorePurchaserOptions options, double time) {
    if (!bIsEnvSet) {
        Log::Info("[CorvanesPaymentMgr] ERROR : Please SetEnvironment first.");
        if (options.failDelegate) options.failDelegate(PaymentCallbackMsg("error: Please SetEnvironment first."));
        co_return;
    }
    ++waitHolders_;
    Wait(true);
    // All three are wrapped, even empty ones, so whichever is called releases the hold. A purchase
    // refused as busy thus gives back its own hold and leaves the overlay to the first.
    options.consumableDelegate = HidingAfter(std::move(options.consumableDelegate));
    options.nonconsumableDelegate = HidingAfter(std::move(options.nonconsumableDelegate));
    options.failDelegate = HidingAfter(std::move(options.failDelegate));
    co_await engine::WaitForSecondsRealtime(time);
    if (platformPayMgr) {
        platformPayMgr->BuyConsumable(options);
        co_return;
    }
    // Without a platform manager nobody would ever answer, and the overlay would block the screen.
    Log::Warning("[CorvanesPaymentMgr] no platform store manager: " + options.product);
    // Callable without a null check, since the wrapper is never empty; it also releases the
    // overlay.
    options.failDelegate(PaymentCallbackMsg("Item not avaliable."));
}

void CorvanePaymentMgr::RestorePurchases(std::function<void(const std::vector<std::string>&)> callback) {
    RefreshRecipt();
    engine::Routines::Start(this, CRestore(std::move(callback)));
}

// The callback is held by value so that it survives the half-second wait. Without a platform
// manager it is not called.
engine::Routine CorvanePaymentMgr::CRestore(std::function<void(const std::vector<std::string>&)> callback) {
    co_await engine::WaitForSecondsRealtime(0.5);
    if (platformPayMgr) platformPayMgr->RestorePurchases(std::move(callback));
}

// An unknown id gives the default price, so a caller that must tell the difference checks
// PriceDict first.
GProductPrice CorvanePaymentMgr::GetLocalPrice(const std::string& productId) {
    auto it = PriceDict.find(productId);
    return it != PriceDict.end() ? it->second : GProductPrice::GetDefaultPrice();
}

std::string CorvanePaymentMgr::GetCurrencyTag(const std::string& code) { return IAPProductstTable::GetCurrencyTag(code); }

}  // namespace game
