#pragma once
#include <map>
#include <string>

namespace game {

// The desktop stand-in of the payment plug-in's bridge class. It answers the price table,
// login, restore and order look-up like the device would; it can take no payment: a purchase
// order is answered with a failure and "GetNetworkAndIMEI" says the device cannot pay.
class StorePluginStandIn {
public:
    static void Register();  // idempotent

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
