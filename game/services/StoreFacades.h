/*
 * Two sets of static calls through which the game logs in, asks for prices, buys and restores,
 * with the outcome of those requests handed back through callbacks. GameChannelFacade works on
 * product lists and ids given by its caller, while GameIAPManager also accepts the catalogue's
 * enum. Neither class has instance data, so no object is needed to call them.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/StoreTypes.h"

namespace game {

// The game's face of the store layer for products the caller names.
class GameChannelFacade {
public:
    // Adapts a pair of plain functions to ILoginCallback, so that a login started with lambdas can
    // travel through code that takes only the interface.
    class LoginCallback : public ILoginCallback {
    public:
        std::function<void(const std::string&)> onLoginSuccess, onLoginFail;
        void OnLoginComplete(const std::string& msg) override {
            // Calling an empty std::function throws std::bad_function_call, so an outcome nobody
            // listens for is dropped here instead.
            if (onLoginSuccess) onLoginSuccess(msg);
        }
        void OnLoginFailed(const std::string& error) override {
            if (onLoginFail) onLoginFail(error);
        }
    };

    static void Init(std::function<void()> onComplete);
    static void SetAllProductsInfo(const std::vector<GameStoreProduct>& products);
    static void Login(std::function<void(const std::string&)> onSuccess, std::function<void(const std::string&)> onFail);
    static void Login(std::shared_ptr<ILoginCallback> callback);
    static void RequestNetworkPrice(std::function<void(const std::string&)> onDoneAction);
    static void BuyItem(const std::string& productId, bool isConsumable, PaymentAction successCallback,
                        PaymentAction failCallback);
    static void RestorePurchase(std::function<void(const std::vector<std::string>&)> onDoneAction);
    static std::string GetCurrencyTag(const std::string& tag);
};

// The game's face of the store layer over the fixed catalogue.
class GameIAPManager {
public:
    // One flag for the whole process, since an inline static member has a single definition across
    // all translation units.
    static inline bool IsInitialized = false;

    static void Init();
    static void InitAllProducts();
    static void RequestNetworkPrice(std::function<void()> onDoneAction);
    static void UpdateItems() {}
    static void BuyItem(E_ITEMIAPType type, std::function<void(const std::string&)> onSuccess,
                        std::function<void(const std::string&)> onFail);
    static void BuyItem(const std::string& productId, std::function<void(const std::string&)> onSuccess,
                        std::function<void(const std::string&)> onFail);
    static void RestorePurchase(std::function<void(const std::vector<std::string>&)> onDoneAction);
    static std::string GetCurrencyTag(const std::string& tag);
    static std::string GetPriceLabelByIndex(int n);
};

}  // namespace game
