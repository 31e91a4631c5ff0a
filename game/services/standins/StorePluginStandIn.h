#pragma once
#include <map>
#include <string>

namespace game {

// The desktop stand-in of the payment plug-in's bridge class. It answers the price table,
// login, restore and order look-up like the device would. By default it cannot pay
// ("GetNetworkAndIMEI" is false); a script can set the answer of the next purchase order.
class StorePluginStandIn {
public:
    static void Register();  // idempotent

    enum class Answer { CannotPay, Success, Fail, Cancel };
    // The next purchase is paid, fails or is cancelled; after it the device cannot pay again.
    static void ScriptNext(Answer answer);
    static std::string LastOrder();

    // The text of the next price-table answers (a product-id keyed JSON object).
    static void SetPriceTable(std::string json);
    // Product id -> "true"/"false", as the restore answer gives it.
    static void SetOwned(std::map<std::string, std::string> owned);
    // Order number -> JSON text of its purchase details.
    static void SetOrder(const std::string& cpOrderNo, std::string json);
    static int SaveInventoryCalls();
    static int PurchaseOrders();

    static std::string DefaultPriceTable();
    static void Reset();
};

}  // namespace game
