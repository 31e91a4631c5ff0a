/*
 * Imitates the payment plug-in on the Android bridge: a call lands in a handler of the shared
 * instance, which answers with messages to the payment manager's object or with a return value.
 * One State holds the price table, the scripted outcome and the records that can be read back.
 * Without a script the plug-in reports that payment is impossible, and a purchase requested anyway
 * fails. Register has to run before the class is asked for.
 */
#include "game/services/standins/StorePluginStandIn.h"

#include <memory>

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Json.h"
#include "engine/testing/Host.h"
#include "game/services/CorvanePaymentAndroidMgr.h"
#include "game/services/StoreTypes.h"

namespace game {

using engine::AndroidBridge;
using engine::BridgeArgs;
using engine::BridgeObject;
using engine::BridgeType;
using engine::BridgeValue;

namespace {

struct State {
    // Filled from the catalogue when the State is made, so later price changes in the catalogue do
    // not reach this text. DefaultPriceTable must not call S(), which is still under construction
    // on first use.
    std::string priceTable = StorePluginStandIn::DefaultPriceTable();
    StorePluginStandIn::Answer next = StorePluginStandIn::Answer::CannotPay;
    std::string lastOrder;
    std::map<std::string, std::string> owned;
    // Purchase details by order number, filled through SetOrder alone; a scripted purchase adds
    // nothing here.
    std::map<std::string, std::string> orders;
    int saveInventory = 0;
    int purchaseOrders = 0;
    engine::BridgeObjectRef instance;
};

State& S() {
    static State s;
    return s;
}

constexpr const char* kClass = CorvanePaymentAndroidMgr::AndroidConfig::MGR_CLASS_NAME;

void Answer(const std::string& method, const std::string& text) {
    AndroidBridge::SendMessage(CorvanePaymentAndroidMgr::OBJECT_NAME, method, text);
}

engine::BridgeObjectRef MakeInstance() {
    auto obj = std::make_shared<BridgeObject>();
    obj->className = kClass;
    auto method = [&](const std::string& name, engine::BridgeSignature sig,
                      std::function<BridgeValue(const BridgeArgs&)> fn) {
        obj->signatures[name] = std::move(sig);
        obj->methods[name] = [fn = std::move(fn)](BridgeObject&, const BridgeArgs& a) { return fn(a); };
    };
    method("InitPlugin", {}, [](const BridgeArgs&) { return BridgeValue{}; });
    method("SetEnvironment", {}, [](const BridgeArgs&) { return BridgeValue{}; });
    method("Login", {}, [](const BridgeArgs&) {
        Answer("OnLoginComplete", "");
        return BridgeValue{};
    });
    method("GetPriceTable", {}, [](const BridgeArgs&) {
        Answer("OnPriceGetCallback", S().priceTable);
        return BridgeValue{};
    });
    method("GetNetworkAndIMEI", {}, [](const BridgeArgs&) {
        // True only while an answer other than CannotPay is waiting, so the query has to come
        // before PurchaseItem, which uses the answer up.
        return BridgeValue{S().next != StorePluginStandIn::Answer::CannotPay};
    });
    method("PurchaseItem", {BridgeType::String}, [](const BridgeArgs& a) {
        auto& s = S();
        s.lastOrder = engine::BridgeArg<std::string>(a, 0);
        // The product is the text before the first comma. Without a comma, find gives npos and
        // substr takes the whole text.
        const std::string product = s.lastOrder.substr(0, s.lastOrder.find(','));
        const std::string order = "desktop-order-" + std::to_string(++s.purchaseOrders);
        // Copied and then put back before the messages are sent, so an answer scripted in response
        // to one of them is not overwritten.
        auto answer = s.next;
        s.next = StorePluginStandIn::Answer::CannotPay;  // each script line answers one purchase
        switch (answer) {
            case StorePluginStandIn::Answer::Success:
                // For product p and the first order the two texts are "desktop-order-1,p,,desktop"
                // and "p,9000,desktop-order-1". The request message leads with the order and the
                // process message with the product; the empty third field keeps "desktop" in
                // fourth place.
                Answer("OnRequestPurchaseCallback", order + "," + product + ",," + "desktop");
                Answer("OnProcessPurchaseCallback", product + "," + GamepayConst::RESULT_CODE_SUCCESS + "," + order);
                break;
            case StorePluginStandIn::Answer::Cancel:
                Answer("OnProcessPurchaseCallback", product + "," + GamepayConst::RESULT_CODE_CANCEL + "," + order);
                break;
            // Covers Fail and CannotPay alike: both answer through the failure method with code
            // 4000.
            default:
                Answer("OnPurchaseFailedCallback", product + "," + GamepayConst::RESULT_CODE_FAIL + "," + order);
        }
        return BridgeValue{};
    });
    method("RestorePurchase", {}, [](const BridgeArgs&) {
        engine::OrderedJson j = engine::OrderedJson::object();
        for (auto& [id, v] : S().owned) j[id] = v;
        Answer("OnRestoreCallback", engine::DumpJson(j));
        return BridgeValue{};
    });
    method("SaveInventory", {}, [](const BridgeArgs&) {
        ++S().saveInventory;
        return BridgeValue{};
    });
    method("ReadTextFileFromAssets", {BridgeType::String}, [](const BridgeArgs&) { return BridgeValue{std::string()}; });
    method("FindRawPurchaseDetailInfoByCpOrder", {BridgeType::String}, [](const BridgeArgs& a) {
        auto it = S().orders.find(engine::BridgeArg<std::string>(a, 0));
        // An unknown order gives empty text, which RawPurchaseDetailInfo turns into a record with
        // empty fields.
        return BridgeValue{it != S().orders.end() ? it->second : std::string()};
    });
    method("ShowAlartDialog", {BridgeType::String, BridgeType::String}, [](const BridgeArgs&) { return BridgeValue{}; });
    method("EnablePaymentSandbox", {BridgeType::Bool}, [](const BridgeArgs&) { return BridgeValue{}; });
    return obj;
}

bool Command(const std::vector<std::string>& args, std::string& error) {
    static const std::map<std::string, StorePluginStandIn::Answer> answers = {
        {"success", StorePluginStandIn::Answer::Success},
        {"fail", StorePluginStandIn::Answer::Fail},
        {"cancel", StorePluginStandIn::Answer::Cancel}};
    // A wrong word count or first word also yields end(), so the one test below covers each kind
    // of bad input.
    auto it = args.size() == 2 && args[0] == "next" ? answers.find(args[1]) : answers.end();
    if (it == answers.end()) {
        error = "commands: next success|fail|cancel";
        return false;
    }
    StorePluginStandIn::ScriptNext(it->second);
    return true;
}

}  // namespace

std::string StorePluginStandIn::DefaultPriceTable() {
    engine::OrderedJson j = engine::OrderedJson::object();
    for (auto& row : IAPProductstTable::Data()) {
        engine::OrderedJson p = engine::OrderedJson::object();
        p["ProductID"] = row.PurchaseID;
        p["Price"] = row.Price;
        p["LocalizedPrice"] = row.LocalizedPrice;
        // The built-in rows hold the sign "$", while this table gives a code; GetCurrencyTag
        // answers "$" for both.
        p["CurrencyType"] = "USD";
        j[row.PurchaseID] = std::move(p);
    }
    return engine::DumpJson(j);
}

void StorePluginStandIn::Register() {
    static const bool once = [] {
        engine::testing::Host::RegisterPluginCommand("store", Command);
        return true;
    }();
    (void)once;
    if (AndroidBridge::Has(kClass)) return;
    engine::BridgeClass cls;
    cls.constructorChecked = true;
    cls.constructor = [](const BridgeArgs&) {
        auto obj = std::make_shared<BridgeObject>();
        obj->className = kClass;
        return obj;
    };
    cls.signatures["GetInstance"] = {};
    cls.statics["GetInstance"] = [](const BridgeArgs&) -> BridgeValue {
        if (!S().instance) S().instance = MakeInstance();
        return S().instance;
    };
    AndroidBridge::RegisterClass(kClass, std::move(cls));
}

void StorePluginStandIn::SetPriceTable(std::string json) { S().priceTable = std::move(json); }
void StorePluginStandIn::SetOwned(std::map<std::string, std::string> owned) { S().owned = std::move(owned); }
void StorePluginStandIn::SetOrder(const std::string& cpOrderNo, std::string json) { S().orders[cpOrderNo] = std::move(json); }
int StorePluginStandIn::SaveInventoryCalls() { return S().saveInventory; }
int StorePluginStandIn::PurchaseOrders() { return S().purchaseOrders; }
std::string StorePluginStandIn::LastOrder() { return S().lastOrder; }
void StorePluginStandIn::ScriptNext(Answer answer) { S().next = answer; }

// Drops the instance too and builds the price table anew from the catalogue, so the next
// GetInstance makes a new object. One handed out earlier still works, since its handlers look up
// S() on each call.
void StorePluginStandIn::Reset() { S() = State(); }

}  // namespace game
