/*
 * Carries store requests to a Java bridge object and turns the text messages that come back into
 * callbacks. Awake binds each message name to a handler, so a request and its answer are separate
 * steps joined by stored delegates. A purchase runs from BuyConsumable through BuyProduct to the
 * bridge, with isPurchasing held until a result or failure message arrives. Products must be added
 * before they are bought, since both the request and its answer look them up in productDictionary.
 * Prices received here are written to CorvanePaymentMgr::PriceDict, which the tracker reports read
 * back.
 */
#include "game/services/CorvanePaymentAndroidMgr.h"

#include <cstdlib>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Device.h"
#include "engine/platform/Json.h"
#include "game/services/CorvanePaymentMgr.h"
#include "game/services/CorvanesTrackerMgr.h"

namespace game {

using engine::Log;

namespace {

// Empty fields in the middle are kept, but a trailing comma adds none: "a,,b" gives three fields,
// "a,b," gives two and "" gives none. The handlers' field-count checks depend on this.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(text);
    while (std::getline(in, field, ',')) out.push_back(field);
    return out;
}

// A cheap filter ahead of the parser. It checks neither order nor balance, so "}{" passes and the
// parser has to decide.
bool HasBraces(const std::string& text) {
    return text.find('{') != std::string::npos && text.find('}') != std::string::npos;
}

// Reads the leading number and ignores what follows: "6.5 X" gives 6.5. Text that does not start
// with a number, such as "X6.5", leaves end at the start and gives 0.
float PriceNumber(const std::string& text) {
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    return (text.empty() || end == text.c_str()) ? 0.f : v;
}

// The tracker takes the price as a number, so a price text without a leading number is reported as
// 0.
void OnRecordPurchaseRequest(const std::string& orderId, const std::string& productId, const std::string& price,
                             const std::string& currency, const std::string& paymentMethod) {
    CorvanesTrackerMgr::Instance()->GetPlugin()->OnRecordPurchaseRequest(orderId, productId, PriceNumber(price),
                                                                         currency, paymentMethod);
}

}  // namespace

// Replaces the whole configuration. Text that is not a JSON object resets every field to its
// default, so nothing from an earlier load survives a failed one.
void CorvanePaymentAndroidMgr::AndroidConfig::QAndroidConfigFile::Load(const std::string& json) {
    std::string text = json;
    // The UTF-8 byte order mark. It is stripped in loops at both ends, so repeated marks go too
    // and do not reach the parser.
    const std::string bom = "\xEF\xBB\xBF";
    while (text.rfind(bom, 0) == 0) text.erase(0, bom.size());
    while (text.size() >= 3 && text.compare(text.size() - 3, 3, bom) == 0) text.erase(text.size() - 3);
    // Text without braces counts as a failure without being parsed. "[{}]" passes this filter but
    // is then turned down because its root is an array.
    auto j = HasBraces(text) ? engine::ParseJson(text) : std::nullopt;
    if (!j || !j->is_object()) {
        *this = QAndroidConfigFile();
        Log::Info("Load QAndroidConfigFile... failed");
        return;
    }
    WXPAY_APP_ID = engine::JsonGetString(*j, "WXPAY_APP_ID");
    ALIPAY_APP_ID = engine::JsonGetString(*j, "ALIPAY_APP_ID");
    SUB_CHANNEL_ID = engine::JsonGetString(*j, "SUB_CHANNEL_ID");
    PRUCHASE_BASE_UR = engine::JsonGetString(*j, "PRUCHASE_BASE_UR");
    // The fallbacks for missing flags equal the initialisers in the struct. Keep the two in step,
    // or an absent key and a failed load would give different settings.
    ACTIVE_ALIPAY = j->value("ACTIVE_ALIPAY", true);
    ACTIVE_WXPAY = j->value("ACTIVE_WXPAY", true);
    USE_DEBUG_MODE = j->value("USE_DEBUG_MODE", false);
    Log::Info("Load QAndroidConfigFile... ok");
}

// Creates the persistent object on first use, and again if the instance has been cleared since.
// The reset hook is a function-local static, so it is registered once however often the object is
// recreated.
CorvanePaymentAndroidMgr* CorvanePaymentAndroidMgr::Instance() {
    static const bool registered = [] {
        engine::ProcessState::Register("game.CorvanePaymentAndroidMgr", [] { s_instance.reset(); });
        return true;
    }();
    (void)registered;
    if (!s_instance) {
        auto* go = engine::GameObject::Create(OBJECT_NAME);
        engine::GameObject::DontDestroyOnLoad(go);
        s_instance = go->AddComponent<CorvanePaymentAndroidMgr>();
    }
    return s_instance.get();
}

void CorvanePaymentAndroidMgr::Awake() {
    // A duplicate destroys its own object and returns before binding any handler, which leaves the
    // first instance in charge.
    if (s_instance && s_instance.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    s_instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // The strings are the message names the handlers are bound to. Renaming a method leaves the
    // binding intact, while changing a string breaks it for whoever sends that name.
    OnMessage("OnProcessPurchaseCallback", [this](const std::string& t) { OnProcessPurchaseCallback(t); });
    OnMessage("OnPurchaseFailedCallback", [this](const std::string& t) { OnPurchaseFailedCallback(t); });
    OnMessage("OnRestoreCallback", [this](const std::string& t) { OnRestoreCallback(t); });
    OnMessage("OnRequestPurchaseCallback", [this](const std::string& t) { OnRequestPurchaseCallback(t); });
    OnMessage("OnPriceGetCallback", [this](const std::string& t) { OnPriceGetCallback(t); });
    OnMessage("OnLoginComplete", [this](const std::string& t) { OnLoginAnswer(t); });
    OnMessage("OnLoginFailed", [this](const std::string& t) {
        // The member is emptied before the callback runs, so a callback that calls Login again
        // keeps its new registration.
        auto cb = std::move(_cachedLoginCallback);
        _cachedLoginCallback.reset();
        if (cb) cb->OnLoginFailed(t);
    });
}

// Fills the slot only when it is empty, for instance after the reset hook has cleared it. It does
// not displace a live instance.
void CorvanePaymentAndroidMgr::OnEnable() {
    if (!s_instance) s_instance = this;
}

// The comparison matters for duplicates: one destroyed by Awake must not clear the reference to
// the surviving instance.
void CorvanePaymentAndroidMgr::OnDestroy() {
    if (s_instance.get() == this) s_instance.reset();
}

// Asks Java for the bridge on each call. The result is empty when the class cannot be reached, so
// callers test it before use.
engine::AndroidJavaObject CorvanePaymentAndroidMgr::NewBridge() {
    engine::AndroidJavaObject cls(AndroidConfig::MGR_CLASS_NAME);
    if (!cls) return {};
    return cls.CallStatic<engine::AndroidJavaObject>("GetInstance");
}

// Caches the bridge after the first successful fetch. A failed fetch leaves the member empty, and
// the next call tries again.
engine::AndroidJavaObject& CorvanePaymentAndroidMgr::KeptBridge() {
    if (!mBridgeInstance) mBridgeInstance = NewBridge();
    return mBridgeInstance;
}

// The first call wins; later ones return at once and drop their callback. The callback is only
// stored here and runs from SetEnvironment.
void CorvanePaymentAndroidMgr::Init(std::function<void()> onInitCallback) {
    if (m_bInitialized) return;
    m_bInitialized = true;
    mBridgeInstance = NewBridge();
    if (mBridgeInstance) mBridgeInstance.Call("InitPlugin");
    onInitAction = std::move(onInitCallback);
}

// One login callback is held at a time, so a later call replaces one that is still unanswered.
void CorvanePaymentAndroidMgr::Login(std::shared_ptr<ILoginCallback> callback) {
    _cachedLoginCallback = std::move(callback);
    if (auto& b = KeptBridge()) b.Call("Login");
}

void CorvanePaymentAndroidMgr::OnLoginAnswer(const std::string& text) {
    auto cb = std::move(_cachedLoginCallback);
    _cachedLoginCallback.reset();
    if (cb) cb->OnLoginComplete(text);
}

// The first registration of a ProductID stands. Adding the same id again with another name or kind
// changes nothing.
void CorvanePaymentAndroidMgr::AddProducts(const GameStoreProduct& product) {
    if (productDictionary.count(product.ProductID)) return;
    productDictionary[product.ProductID] = product;
    Log::Info("[CorvanesPaymentAndroidMgr]add product " + product.ProductID);
}

void CorvanePaymentAndroidMgr::SetEnvironment() {
    if (auto& b = KeptBridge()) b.Call("SetEnvironment");
    // Runs on each SetEnvironment call, with or without a bridge, because the action is not
    // cleared afterwards.
    if (onInitAction) onInitAction();
}

void CorvanePaymentAndroidMgr::GetPriceTable(std::function<void(const std::string&)> callback) {
    // The callback stays set after an answer, so later price messages reach it too until another
    // request replaces it.
    onPriceTableGet = std::move(callback);
    if (auto b = NewBridge()) b.Call("GetPriceTable");
}

void CorvanePaymentAndroidMgr::BuyConsumable(const GameStorePurchaserOptions& options) {
    // A second purchase must not take over the answer of the one in flight: it is refused.
    if (isPurchasing) {
        Log::Warning("[CorvanePaymentAndroidMgr] a purchase is in progress, refused: " + options.product);
        if (options.failDelegate) options.failDelegate(PaymentCallbackMsg(kPurchaseBusyMsg));
        return;
    }
    // The delegates must be stored before BuyProduct, which can fail before it returns and then
    // reports through failDelegate.
    consumableDelegate = options.consumableDelegate;
    nonconsumableDelegate = options.nonconsumableDelegate;
    failDelegate = options.failDelegate;
    BuyProduct(options.product);
}

// The common end of a failed purchase. Delegates and flag are cleared before the callback runs, so
// the callback may start a new purchase without being refused or having its delegates wiped. A
// repeated failure message finds no delegate and calls nothing.
void CorvanePaymentAndroidMgr::FailPurchase(const std::string& message) {
    auto fail = std::move(failDelegate);
    consumableDelegate = nonconsumableDelegate = failDelegate = nullptr;
    isPurchasing = false;
    if (fail) fail(PaymentCallbackMsg(message));
}

// Checks platform, then bridge and network, then product. Each failed check ends in FailPurchase,
// which also lowers isPurchasing.
void CorvanePaymentAndroidMgr::BuyProduct(const std::string& productId) {
    isPurchasing = true;
    // Off the device there is no payment at all, so nothing may be granted there.
    if (engine::Device::platform() != "android") {
        Log::Warning("[CorvanePaymentAndroidMgr] purchases are not supported on " + engine::Device::platform());
        FailPurchase(kPurchaseUnsupportedMsg);
        return;
    }
    auto bridge = NewBridge();
    if (!bridge || !bridge.Call<bool>("GetNetworkAndIMEI")) {
        FailPurchase("Network Error");
        return;
    }
    auto it = productDictionary.find(productId);
    if (it == productDictionary.end()) {
        FailPurchase("Item not avaliable.");
        return;
    }
    const auto& product = it->second;
    Log::Info("product=" + product.ProductID);
    Log::Info(std::string("product.isConsumable=") + (product.Consumable ? "True" : "False"));
    // The call returns no result, so isPurchasing stays true here until OnProcessPurchaseCallback
    // or FailPurchase lowers it.
    bridge.Call("PurchaseItem", OrderText(product));
}

// Builds the order line with a closing comma: id "gem1", name "Gems", description "60 gems",
// consumable, gives "gem1,Gems,60 gems,true,". Nothing is escaped, so the texts must not contain
// commas.
std::string CorvanePaymentAndroidMgr::OrderText(const GameStoreProduct& product) {
    return product.ProductID + "," + product.ProductName + "," + product.ProductDesc + "," +
           (product.Consumable ? "true" : "false") + ",";
}

void CorvanePaymentAndroidMgr::RestorePurchases(std::function<void(const std::vector<std::string>&)> callback) {
    // The old delegate is dropped even when the network check then stops the request, so a late
    // answer cannot reach an outdated callback. In that case the new callback is not called.
    restoreDelegate = nullptr;
    if (engine::Device::internetReachability() == engine::NetworkReachability::NotReachable) return;
    Log::Warning("RestorePurchases ");
    restoreDelegate = std::move(callback);
    if (auto b = NewBridge()) b.Call("RestorePurchase");
}

void CorvanePaymentAndroidMgr::EnablePaymentSandbox(bool value) {
    Log::Info(std::string("Sandbox enabled :") + (value ? "True" : "False"));
    if (auto& b = KeptBridge()) b.Call("EnablePaymentSandbox", value);
}

// nullopt means there is no bridge. Whatever text the bridge returns is wrapped, so a value alone
// does not prove that the order was found.
std::optional<RawPurchaseDetailInfo> CorvanePaymentAndroidMgr::FindRawPurchaseDetailInfoByCpOrderNo(
    const std::string& no) {
    auto& b = KeptBridge();
    if (!b) return std::nullopt;
    return RawPurchaseDetailInfo(b.Call<std::string>("FindRawPurchaseDetailInfoByCpOrder", no));
}

void CorvanePaymentAndroidMgr::SavePaymentState() {
    if (auto b = NewBridge()) b.Call("SaveInventory");
}

void CorvanePaymentAndroidMgr::ShowSystemAlert(const std::string& title, const std::string& text) {
    Log::Info(title + ":" + text);
    if (auto& b = KeptBridge()) b.Call("ShowAlartDialog", title, text);
}

std::string CorvanePaymentAndroidMgr::Internal_ReadFromAssets(const std::string& fileName) {
    auto b = NewBridge();
    if (!b) return {};
    std::string text = b.Call<std::string>("ReadTextFileFromAssets", fileName);
    Log::Info(text);
    return text;
}

// Expects the product id, the result code and a third field for the tracker, separated by commas.
// Two fields, an unknown product or another code makes it a failure that carries the whole text.
void CorvanePaymentAndroidMgr::OnProcessPurchaseCallback(const std::string& text) {
    isPurchasing = false;
    Log::Warning("OnProcessPurchaseCallback" + text);
    auto f = SplitCommas(text);
    auto it = f.size() >= 3 ? productDictionary.find(f[0]) : productDictionary.end();
    // Fewer than three fields already gave end() above, so the short-circuit keeps f[1] from being
    // read out of range.
    if (it == productDictionary.end() || f[1] != GamepayConst::RESULT_CODE_SUCCESS) {
        FailPurchase(text);
        return;
    }
    const auto& product = it->second;
    // A success is reported only with a price from the table, so the default price from
    // GetLocalPrice is not recorded as revenue.
    if (CorvanePaymentMgr::PriceDict.count(product.ProductID)) {
        auto price = CorvanePaymentMgr::GetLocalPrice(product.ProductID);
        CorvanesTrackerMgr::Instance()->GetPlugin()->OnRecordPurchaseSuccess(
            f[2], product.ProductID, PriceNumber(price.Price), price.CurrencyType, lastPaymentMethod);
    }
    // The product's kind picks the delegate. A purchase that set only the other kind's delegate
    // ends as a failure below.
    auto success = product.Consumable ? consumableDelegate : nonconsumableDelegate;
    if (!success) {
        FailPurchase(text);
        return;
    }
    // success is a copy, so the members can be cleared first, and a purchase started inside it
    // keeps its own delegates.
    consumableDelegate = nonconsumableDelegate = failDelegate = nullptr;
    success(PaymentCallbackMsg(text));
}

void CorvanePaymentAndroidMgr::OnPurchaseFailedCallback(const std::string& text) {
    Log::Warning("OnPurchaseFailedCallback");
    FailPurchase(text);
}

// Reads order, product and, as the fourth field, payment method; the third is not used.
// "A9,gem1,x,card" stores "card", while "A9,gem1,x," splits into three fields and is ignored. The
// stored method is reused when the purchase succeeds.
void CorvanePaymentAndroidMgr::OnRequestPurchaseCallback(const std::string& text) {
    auto f = SplitCommas(text);
    if (f.size() < 4) return;
    lastPaymentMethod = f[3];
    auto price = CorvanePaymentMgr::GetLocalPrice(f[1]);
    OnRecordPurchaseRequest(f[0], f[1], price.Price, price.CurrencyType, lastPaymentMethod);
}

// Merges the prices by id, leaving entries that the message does not mention. The table is updated
// before the callback runs, so the callback can already look prices up, and it gets the raw text
// even when there was nothing to parse.
void CorvanePaymentAndroidMgr::OnPriceGetCallback(const std::string& text) {
    if (HasBraces(text)) {
        for (auto& [id, price] : GProductPrice::ParseJsonData(text)) CorvanePaymentMgr::PriceDict[id] = price;
    }
    if (onPriceTableGet) onPriceTableGet(text);
}

// Collects the ids whose value is the string "true", in the order of the text:
// {"a":"true","b":"false","c":true} gives just "a", because c holds a JSON boolean. Unusable text
// gives an empty list, which is still delivered.
void CorvanePaymentAndroidMgr::OnRestoreCallback(const std::string& text) {
    std::vector<std::string> ids;
    if (HasBraces(text)) {
        auto j = engine::ParseOrderedJson(text);
        if (j && j->is_object())
            for (auto& [id, v] : j->items())
                if (v.is_string() && v.get<std::string>() == "true") ids.push_back(id);
    }
    if (!restoreDelegate) {
        Log::Info("OnRestoreCallback delegate is null");
        return;
    }
    // One request, one answer: a replayed answer must not run the callback or save again.
    auto callback = std::move(restoreDelegate);
    restoreDelegate = nullptr;
    callback(ids);
    SavePaymentState();
}

}  // namespace game
