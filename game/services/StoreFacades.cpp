/*
 * Gives game code two ways into the one CorvanePaymentMgr. GameChannelFacade forwards calls with
 * products and flags supplied by the caller, while GameIAPManager takes them from
 * IAPProductstTable and also writes fetched prices back into it. Setup runs in order: Init on the
 * manager, AddProducts for each product, then SetEnvironment. Purchases are described by
 * GameStorePurchaserOptions, with one success delegate chosen by whether the product is
 * consumable.
 */
#include "game/services/StoreFacades.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/services/CorvanePaymentMgr.h"

namespace game {

using engine::Log;

void GameChannelFacade::Init(std::function<void()> onComplete) { CorvanePaymentMgr::Instance()->Init(std::move(onComplete)); }

// SetEnvironment comes after the last product is added, the same order as in InitAllProducts;
// starting the manager is left to Init.
void GameChannelFacade::SetAllProductsInfo(const std::vector<GameStoreProduct>& products) {
    auto* mgr = CorvanePaymentMgr::Instance();
    for (auto& p : products) mgr->AddProducts(p);
    mgr->SetEnvironment();
}

void GameChannelFacade::Login(std::function<void(const std::string&)> onSuccess,
                              std::function<void(const std::string&)> onFail) {
    // Wraps the two functions in a callback object so that both Login forms share one path.
    auto cb = std::make_shared<LoginCallback>();
    cb->onLoginSuccess = std::move(onSuccess);
    cb->onLoginFail = std::move(onFail);
    Login(std::move(cb));
}

void GameChannelFacade::Login(std::shared_ptr<ILoginCallback> callback) {
    CorvanePaymentMgr::Instance()->Login(std::move(callback));
}

void GameChannelFacade::RequestNetworkPrice(std::function<void(const std::string&)> onDoneAction) {
    CorvanePaymentMgr::Instance()->GetPriceTable(std::move(onDoneAction));
}

void GameChannelFacade::BuyItem(const std::string& productId, bool isConsumable, PaymentAction successCallback,
                                PaymentAction failCallback) {
    GameStorePurchaserOptions options;
    // Only the delegate matching isConsumable is filled, and the flag is the caller's word: it is
    // not compared with the product table.
    options.product = productId;
    (isConsumable ? options.consumableDelegate : options.nonconsumableDelegate) = std::move(successCallback);
    options.failDelegate = std::move(failCallback);
    CorvanePaymentMgr::Instance()->BuyProduct(options);
}

void GameChannelFacade::RestorePurchase(std::function<void(const std::vector<std::string>&)> onDoneAction) {
    CorvanePaymentMgr::Instance()->RestorePurchases(std::move(onDoneAction));
}

std::string GameChannelFacade::GetCurrencyTag(const std::string& tag) { return CorvanePaymentMgr::GetCurrencyTag(tag); }

void GameIAPManager::Init() {
    // The static makes the registration happen once, however often Init is called. The registered
    // hook clears IsInitialized, so the next Init after it sets the products up again.
    static const bool registered = [] {
        engine::ProcessState::Register("game.GameIAPManager", [] { IsInitialized = false; });
        return true;
    }();
    (void)registered;
    if (IsInitialized) return;
    // Set before the work starts, so an Init call made from within InitAllProducts returns at
    // once.
    IsInitialized = true;
    InitAllProducts();
}

void GameIAPManager::InitAllProducts() {
    auto* mgr = CorvanePaymentMgr::Instance();
    // The completion callback asks for the prices and then runs UpdateItems, so items are
    // refreshed only after the table holds the new prices.
    mgr->Init([] { RequestNetworkPrice(UpdateItems); });
    for (auto& row : IAPProductstTable::Data())
        mgr->AddProducts(GameStoreProduct(row.PurchaseID, row.IsConsumable ? E_GameStoreConsumable::Consumable
                                                                           : E_GameStoreConsumable::NonConsumable));
    mgr->SetEnvironment();
}

void GameIAPManager::RequestNetworkPrice(std::function<void()> onDoneAction) {
    CorvanePaymentMgr::Instance()->GetPriceTable([onDoneAction = std::move(onDoneAction)](const std::string&) {
        // The table is updated before onDoneAction runs, so the callback already reads the new
        // prices. The text passed by the manager is not used.
        IAPProductstTable::UpdatePrice(CorvanePaymentMgr::PriceDict);
        if (onDoneAction) onDoneAction();
    });
}

void GameIAPManager::BuyItem(E_ITEMIAPType type, std::function<void(const std::string&)> onSuccess,
                             std::function<void(const std::string&)> onFail) {
    auto* row = IAPProductstTable::GetItem(type);
    // A type without a row fails at once through onFail, and the payment manager is not called.
    if (!row) {
        if (onFail) onFail("[6001]错误的参数，当前商品已下架，请稍后重试。");
        return;
    }
    BuyItem(row->PurchaseID, std::move(onSuccess), std::move(onFail));
}

void GameIAPManager::BuyItem(const std::string& productId, std::function<void(const std::string&)> onSuccess,
                             std::function<void(const std::string&)> onFail) {
    Log::Info("GameIAPManager::BuyItem()," + productId);
    // Only products in the table can be bought here, and the row, not the caller, decides whether
    // the purchase is consumable.
    auto* row = IAPProductstTable::GetItem(productId);
    if (!row) {
        if (onFail) onFail("IAPProdcutItem is null, check your productId: " + productId);
        return;
    }
    GameStorePurchaserOptions options;
    options.product = row->PurchaseID;
    // Success reports the product id the caller asked for, not the manager's message; failure
    // passes on the message text.
    PaymentAction success = [onSuccess, productId](const IPaymentCallbackMsg&) {
        if (onSuccess) onSuccess(productId);
    };
    (row->IsConsumable ? options.consumableDelegate : options.nonconsumableDelegate) = std::move(success);
    options.failDelegate = [onFail](const IPaymentCallbackMsg& msg) {
        if (onFail) onFail(msg.GetMsg());
    };
    CorvanePaymentMgr::Instance()->BuyProduct(options);
}

void GameIAPManager::RestorePurchase(std::function<void(const std::vector<std::string>&)> onDoneAction) {
    CorvanePaymentMgr::Instance()->RestorePurchases(std::move(onDoneAction));
}

std::string GameIAPManager::GetCurrencyTag(const std::string& tag) { return CorvanePaymentMgr::GetCurrencyTag(tag); }

std::string GameIAPManager::GetPriceLabelByIndex(int n) {
    auto& data = IAPProductstTable::Data();
    // An index outside the table gives an empty label.
    if (n < 0 || n >= static_cast<int>(data.size())) return {};
    auto& row = data[n];
    // If the tag for "USD" is "$", a price of "0.99" reads "$0.99 USD".
    return GetCurrencyTag(row.CurrencyType) + row.Price + " " + row.CurrencyType;
}

}  // namespace game
