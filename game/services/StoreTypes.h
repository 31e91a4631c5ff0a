/*
 * Defines the data and interfaces shared by the store code: catalogue rows, price and purchase
 * records, and the abstract payment manager with its callbacks. Catalogue rows and price tables
 * refer to a product by the same id string, which is how a new price finds its row. Requests on
 * IPaymentMgr return nothing and take callbacks where an answer is expected, while its two queries
 * return their result directly. Prices stay text in these types, so no rounding takes place in
 * them.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// IAPProductstTable::GetItem finds a row by comparing this value, not by using it as an index, so
// the order of the rows is free.
enum class E_ITEMIAPType { item1 = 0, item2 = 1, item3 = 2, item4 = 3, item5 = 4, item6 = 5 };

struct IAPProdcutItem {
    E_ITEMIAPType GameIAPType = E_ITEMIAPType::item1;
    std::string IconPath;
    std::string PurchaseID;
    bool IsConsumable = true;
    std::string ItemName;
    std::string ItemDesc;
    std::string Price;
    std::string LocalizedPrice;
    // The default is a currency code, while the built-in rows store the sign "$"; GetCurrencyTag
    // accepts either.
    std::string CurrencyType = "CNY";
};

// Declared ahead because IAPProductstTable names the type in a signature before its definition
// further down.
struct GProductPrice;

// The fixed real-money catalogue.
class IAPProductstTable {
public:
    // Returns the one live vector by reference, so a change made through it is seen by later
    // lookups.
    static std::vector<IAPProdcutItem>& Data();
    // The pointer leads into Data() and is null when no row matches; it becomes invalid once the
    // vector is replaced or reallocated.
    static IAPProdcutItem* GetItem(E_ITEMIAPType type);
    static IAPProdcutItem* GetItem(const std::string& key);  // ignoring case
    static void UpdatePrice(const std::map<std::string, GProductPrice>& priceTable);
    static std::string GetCurrencyTag(const std::string& code);
};

struct GameProducts {
    static constexpr const char* item1 = "com.ferrowin.dunmeadow.item1";
    static constexpr const char* item2 = "com.ferrowin.dunmeadow.item2";
    static constexpr const char* item3 = "com.ferrowin.dunmeadow.item3";
    static constexpr const char* item4 = "com.ferrowin.dunmeadow.item4";
    static constexpr const char* item5 = "com.ferrowin.dunmeadow.item5";
    // This id ends in fixed1 although its constant is item6, so ids cannot be built from the
    // constant names.
    static constexpr const char* item6 = "com.ferrowin.dunmeadow.fixed1";
    static bool IsNoncosumable(const std::string& id);
};

enum class E_GameStoreConsumable { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct GameStoreProduct {
    std::string ProductID, ProductName, ProductDesc;
    bool Consumable = false;
    GameStoreProduct() = default;
    GameStoreProduct(std::string id, E_GameStoreConsumable kind);
    GameStoreProduct(std::string id, std::string name, std::string desc, E_GameStoreConsumable kind);
};

class IPaymentCallbackMsg {
public:
    virtual ~IPaymentCallbackMsg() = default;
    virtual std::string GetMsg() const = 0;
};

class PaymentCallbackMsg : public IPaymentCallbackMsg {
public:
    PaymentCallbackMsg() = default;
    explicit PaymentCallbackMsg(std::string msg) : tMsg(std::move(msg)) {}
    std::string GetMsg() const override { return tMsg; }
    std::string tMsg;
};

using PaymentAction = std::function<void(const IPaymentCallbackMsg&)>;

struct GameStorePurchaserOptions {
    std::string product;
    // The message arrives by const reference, so a delegate that needs the text later has to copy
    // it during the call.
    PaymentAction consumableDelegate, nonconsumableDelegate, failDelegate;
};

struct GProductPrice {
    std::string ProductID, Price, LocalizedPrice, CurrencyType;
    GProductPrice() = default;
    GProductPrice(std::string productId, std::string price, std::string currencyType);
    // Gives a filled record with id "null", price "0" and currency "CNY", so an emptiness test
    // does not recognise it.
    static GProductPrice GetDefaultPrice();
    // An unreadable text logs why and gives an empty table.
    static std::map<std::string, GProductPrice> ParseJsonData(const std::string& text);
};

struct RawPurchaseDetailInfo {
    std::string ChannelId, ProductId, CpOrderNumber, ChannelRawPrice, ChannelRawCurrency,
        ChannelRawTransaction, ChannelRawSku, ChannelRawPurchaseData, ChannelRawSignature;
    // The keys equal the field names letter for letter. The JSON constructor reads through them,
    // so changing a key's text changes which JSON member is read.
    static inline const std::string KEY_ChannelId = "ChannelId";
    static inline const std::string KEY_ProductId = "ProductId";
    static inline const std::string KEY_CpOrderNumber = "CpOrderNumber";
    static inline const std::string KEY_ChannelRawPrice = "ChannelRawPrice";
    static inline const std::string KEY_ChannelRawCurrency = "ChannelRawCurrency";
    static inline const std::string KEY_ChannelRawTransaction = "ChannelRawTransaction";
    static inline const std::string KEY_ChannelRawSku = "ChannelRawSku";
    static inline const std::string KEY_ChannelRawPurchaseData = "ChannelRawPurchaseData";
    static inline const std::string KEY_ChannelRawSignature = "ChannelRawSignature";
    RawPurchaseDetailInfo() = default;
    explicit RawPurchaseDetailInfo(const std::string& json);
};

struct GamepayConst {
    static constexpr int REQUEST_TYPE_ALIPAY = 0;
    static constexpr int REQUEST_TYPE_WXPAY = 1;
    // Result codes are strings that StorePluginStandIn places in its comma-separated answers, so a
    // code must not contain a comma.
    static constexpr const char* RESULT_CODE_SUCCESS = "9000";
    static constexpr const char* RESULT_CODE_PAYING = "8000";
    static constexpr const char* RESULT_CODE_FAIL = "4000";
    static constexpr const char* RESULT_CODE_CANCEL = "6001";
    static constexpr const char* RESULT_CODE_NETWORK_ERR = "6002";
    static constexpr const char* RESULT_CODE_UNKNOWN = "6004";
    static constexpr const char* RESULT_CODE_ALLUNKNOWN = "0000";
    static constexpr const char* UNKNOWN = "unknown";
    static constexpr const char* REQUEST_STATE_PURCHASE = "dopurchase";
    static constexpr const char* REQUEST_STATE_RESTORE = "restorepurchase";
    static constexpr const char* REQUEST_PAYMETHOD_ALIPAY = "alipay";
    static constexpr const char* REQUEST_PAYMETHOD_WXPAY = "wxpay";
};

class ILoginCallback {
public:
    virtual ~ILoginCallback() = default;
    virtual void OnLoginComplete(const std::string& msg) = 0;
    virtual void OnLoginFailed(const std::string& error) = 0;
};

using ProductMap = std::map<std::string, GameStoreProduct>;

class IPaymentMgr {
public:
    virtual ~IPaymentMgr() = default;
    virtual void Init(std::function<void()> onInitCallback) = 0;
    // Shared ownership lets an implementation keep the callback alive until a late answer arrives.
    virtual void Login(std::shared_ptr<ILoginCallback> callback) = 0;
    virtual void AddProducts(const GameStoreProduct& product) = 0;
    virtual void SetEnvironment() = 0;
    virtual void BuyConsumable(const GameStorePurchaserOptions& options) = 0;
    virtual void RefreshRecipt() = 0;
    virtual void RestorePurchases(std::function<void(const std::vector<std::string>&)> callback) = 0;
    virtual void EnablePaymentSandbox(bool value) = 0;
    virtual void GetPriceTable(std::function<void(const std::string&)> callback) = 0;
    // The optional result can separate an order that was not found from one whose fields are
    // empty.
    virtual std::optional<RawPurchaseDetailInfo> FindRawPurchaseDetailInfoByCpOrderNo(const std::string& no) = 0;
    // Returned by value, so adding or removing entries in the result does not alter the manager's
    // own products.
    virtual ProductMap GetProductDictionary() = 0;
};

// This edition sells nothing for real money: every purchase request ends here, is logged and
// fails with this text.
inline constexpr const char* kPurchaseBusyMsg = "error: a purchase is in progress";
inline constexpr const char* kPurchaseUnsupportedMsg = "not supported";

}  // namespace game
