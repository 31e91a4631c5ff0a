// The real-money store layer over the payment plug-in's desktop stand-in: the catalogue start,
// price tables, the purchase state machine, restore, order look-up, login and the editor's
// fake store dialog. Nothing in the game starts the layer.
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/services/CorvanePaymentAndroidMgr.h"
#include "game/services/CorvanePaymentMgr.h"
#include "game/services/CorvanePaymentPCStubMgr.h"
#include "game/services/CorvanesTrackerMgr.h"
#include "game/services/FakeStoreDialog.h"
#include "game/services/StoreFacades.h"
#include "game/services/StoreTypes.h"
#include "game/services/standins/StorePluginStandIn.h"

namespace {

using game::CorvanePaymentAndroidMgr;
using game::CorvanePaymentMgr;
using game::GameIAPManager;
using game::StorePluginStandIn;

// BridgeCalls compares class names with this one, so calls the layer makes to other Java classes
// stay out of the expected lists.
constexpr const char* kBridge = "com.telmora.ostrelbridge.OstrelBridge";

// Base fixture for the store tests. It leaves the catalogue unstarted, because some tests check
// what the layer answers before any start; the others call Start themselves.
class StoreLayer : public services_test::ServicesFixture {
protected:
    void SetUp() override {
        StorePluginStandIn::Reset();
        ServicesFixture::SetUp();
        game::RegisterStoreTemplates();
    }
    void TearDown() override {
        // The restore test switches the network off through a static setting. It is put back here
        // because TearDown runs even when a failed ASSERT ends a test early.
        engine::Device::SetInternetReachability(engine::NetworkReachability::ViaLAN);
        ServicesFixture::TearDown();
        StorePluginStandIn::Reset();
    }

    // The catalogue start, with the plug-in's answers delivered.
    void Start() {
        // Init only sends its requests to the plug-in. The price tables come back as messages,
        // which need frames to be delivered, so checking right after Init would see an unfinished
        // start.
        GameIAPManager::Init();
        Frames(2);
    }

    // Gives the names of the Java methods called on the bridge, in call order. Records of another
    // kind are left out, so a whole-list comparison checks order, repeats and extra calls
    // together.
    static std::vector<std::string> BridgeCalls() {
        std::vector<std::string> out;
        for (auto& c : engine::AndroidBridge::Calls())
            if (c.kind == "call" && c.className == kBridge) out.push_back(c.member);
        return out;
    }
    static int BridgeCalls(const std::string& m) {
        int n = 0;
        // The comparison binds tighter than +=, so each match adds one. The temporary list stays
        // alive for the whole range-for.
        for (auto& c : BridgeCalls()) n += c == m;
        return n;
    }
};

TEST_F(StoreLayer, TheCatalogueStartRegistersTheSixProductsAndMergesThePlugInsPriceTable) {
    Start();
    // The plug-in is initialised before its environment is set, and the price table is asked for
    // twice after that. A changed order or a third request fails here.
    EXPECT_EQ(BridgeCalls(), (std::vector<std::string>{"InitPlugin", "SetEnvironment", "GetPriceTable", "GetPriceTable"}));
    auto products = CorvanePaymentMgr::Instance()->GetProductDictionary();
    ASSERT_EQ(products.size(), 6u);
    // at() throws when the id is missing, which ends the test with an error instead of adding an
    // empty product.
    auto& first = products.at("com.ferrowin.dunmeadow.item1");
    EXPECT_EQ(first.ProductName, "com.ferrowin.dunmeadow.item1");
    EXPECT_TRUE(first.Consumable);
    EXPECT_TRUE(products.count("com.ferrowin.dunmeadow.fixed1"));

    // Both answers reach the layer's own empty callback, so the catalogue keeps its prices.
    ASSERT_EQ(CorvanePaymentMgr::PriceDict.size(), 6u);
    // The price dictionary and the catalogue label are separate. Here the dictionary already gives
    // item3 as 4.99 USD, while the label of index 0 still ends in the catalogue's own "$"; it
    // becomes "USD" only after the explicit request below.
    EXPECT_EQ(CorvanePaymentMgr::GetLocalPrice("com.ferrowin.dunmeadow.item3").Price, "4.99");
    EXPECT_EQ(CorvanePaymentMgr::GetLocalPrice("com.ferrowin.dunmeadow.item3").CurrencyType, "USD");
    EXPECT_EQ(GameIAPManager::GetPriceLabelByIndex(0), "$0.99 $");

    // An explicit request updates the catalogue.
    bool done = false;
    // The callback does not run inside the request. It needs the next frame, and it captures a
    // local by reference, so the frame must pass before the test returns.
    GameIAPManager::RequestNetworkPrice([&] { done = true; });
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(GameIAPManager::GetPriceLabelByIndex(0), "$0.99 USD");

    // A second start does nothing.
    engine::AndroidBridge::ClearCalls();
    GameIAPManager::Init();
    EXPECT_TRUE(BridgeCalls().empty());
}

TEST_F(StoreLayer, PriceAnswersWithoutBracesOrUnreadableLeaveTheTableButStillAnswer) {
    Start();
    auto before = CorvanePaymentMgr::PriceDict.size();
    // The first text has no braces at all; the second has braces but cannot be parsed. In both
    // cases the callback still receives the raw text unchanged and the number of rows stays the
    // same.
    for (const char* text : {"no table", "{not json}"}) {
        StorePluginStandIn::SetPriceTable(text);
        // The starting "-" tells a callback that never ran from one that was handed an empty text.
        std::string got = "-";
        game::GameChannelFacade::RequestNetworkPrice([&](const std::string& t) { got = t; });
        Frames(1);
        EXPECT_EQ(got, text);
        EXPECT_EQ(CorvanePaymentMgr::PriceDict.size(), before);
    }
    // This is valid JSON, but an array instead of an object, and gives no rows.
    EXPECT_TRUE(game::GProductPrice::ParseJsonData("[1,2]").empty());
    // An unknown id gives a placeholder row, with the id "null" and the currency CNY, not an
    // error. Callers have to look at the id before they show the price.
    EXPECT_EQ(CorvanePaymentMgr::GetLocalPrice("unknown").ProductID, "null");
    EXPECT_EQ(CorvanePaymentMgr::GetLocalPrice("unknown").CurrencyType, "CNY");
}

// Records what the layer reports to the trackers.
struct RecordingTracker : game::CorvanesTrackerTemplate {
    // Not owned. It points at a member of the fixture, which outlives TearDown and so also the
    // tracker that the manager holds.
    std::vector<std::string>* log;
    explicit RecordingTracker(std::vector<std::string>* l) : log(l) {}
    void OnRecordPurchaseRequest(const std::string& order, const std::string& product, float price,
                                 const std::string& currency, const std::string& method) override {
        // The price is written in whole hundredths, so 0.99 appears as 99 and the expected text
        // does not depend on how a float is printed. The cast cuts off any remainder.
        log->push_back("request " + order + " " + product + " " + std::to_string(int(price * 100)) + " " + currency +
                       " " + method);
    }
    void OnRecordPurchaseSuccess(const std::string& order, const std::string& product, float price,
                                 const std::string& currency, const std::string& method) override {
        log->push_back("paid " + order + " " + product + " " + std::to_string(int(price * 100)) + " " + currency +
                       " " + method);
    }
};

class StorePurchase : public StoreLayer {
protected:
    void SetUp() override {
        StoreLayer::SetUp();
        // The tracker manager takes ownership of the recorder. It is added before the catalogue
        // start, so nothing reported from then on is missed.
        game::CorvanesTrackerMgr::Instance()->GetPlugin()->addons.push_back(
            std::make_unique<RecordingTracker>(&tracked));
        Start();
        // The start-up calls are dropped, so a later count of bridge calls covers the purchases
        // alone.
        engine::AndroidBridge::ClearCalls();
    }
    // A catalogue purchase of item1, answered by the stand-in as scripted.
    void Buy(const std::string& id = game::GameProducts::item1) {
        // Both outcomes go into one list with a prefix, so comparing the list shows which callback
        // ran, with what message, and that it ran once.
        GameIAPManager::BuyItem(id, [&](const std::string& p) { results.push_back("ok " + p); },
                                [&](const std::string& m) { results.push_back("fail " + m); });
    }
    // The wait overlay may not have been created yet. A null pointer counts as not shown.
    bool Overlay() {
        auto* w = CorvanePaymentMgr::Instance()->m_modelWait.get();
        return w && w->activeSelf();
    }
    std::vector<std::string> results, tracked;
};

TEST_F(StorePurchase, TheStandInsAnswersTakeThePurchaseThroughItsStates) {
    const std::string id = game::GameProducts::item1;
    struct Case {
        const char* script;
        StorePluginStandIn::Answer answer;
        std::string result;
        int orders;
    } cases[] = {
        {nullptr, {}, "fail Network Error", 0},  // by default the desktop cannot pay
        {"success", StorePluginStandIn::Answer::Success, "ok " + id, 1},
        {"fail", StorePluginStandIn::Answer::Fail, "fail " + id + ",4000,desktop-order-2", 2},
        {"cancel", StorePluginStandIn::Answer::Cancel, "fail " + id + ",6001,desktop-order-3", 3},
        {nullptr, {}, "fail Network Error", 3},  // one scripted answer answers one purchase
    };
    for (auto& c : cases) {
        results.clear();
        if (c.script) StorePluginStandIn::ScriptNext(c.answer);
        Buy();
        // Buy returns before any outcome is known. The overlay is up after 0.1 seconds, and by 0.3
        // seconds the answer has arrived and the overlay is gone.
        EXPECT_TRUE(results.empty());
        Advance(0.1);
        EXPECT_TRUE(Overlay()) << "the overlay holds the screen while the purchase waits";
        Advance(0.2);
        EXPECT_EQ(results, std::vector<std::string>{c.result}) << (c.script ? c.script : "default");
        EXPECT_FALSE(Overlay());
        // The flag has to drop after a failure or a cancel too. If it stayed set, the next round
        // of this loop would be refused as busy.
        EXPECT_FALSE(CorvanePaymentAndroidMgr::Instance()->isPurchasing);
        EXPECT_EQ(StorePluginStandIn::PurchaseOrders(), c.orders);
    }
    // Registered by the catalogue, a product's name and description are its id.
    EXPECT_EQ(StorePluginStandIn::LastOrder(), id + "," + id + "," + id + ",true,");
    // Only the paid order reaches the trackers as paid, with its local price and payment method.
    EXPECT_EQ(tracked, (std::vector<std::string>{"request desktop-order-1 " + id + " 99 USD desktop",
                                                 "paid desktop-order-1 " + id + " 99 USD desktop"}));
}

TEST_F(StorePurchase, OnlyASuccessStatusForARegisteredProductPays) {
    auto* android = CorvanePaymentAndroidMgr::Instance();
    const std::string id = game::GameProducts::item2;
    // An answer reads product, status, order number. The cases are a status other than 9000, a
    // missing order number, a product that is not registered, an empty text, and last a complete
    // answer, the only one that pays.
    for (const std::string& answer : std::vector<std::string>{id + ",8000,o1", id + ",9000", "com.other,9000,o2", "", id + ",9000,o3"}) {
        results.clear();
        // The waiting state is set by hand instead of through a purchase, so the test alone
        // decides the answer text. It is set again each round because handling an answer clears
        // both the flag and the delegates.
        android->isPurchasing = true;
        android->consumableDelegate = [&](const game::IPaymentCallbackMsg& m) { results.push_back("ok " + m.GetMsg()); };
        android->failDelegate = [&](const game::IPaymentCallbackMsg& m) { results.push_back("fail " + m.GetMsg()); };
        engine::AndroidBridge::SendMessage(CorvanePaymentAndroidMgr::OBJECT_NAME, "OnProcessPurchaseCallback", answer);
        Frames(1);
        bool paid = answer == id + ",9000,o3";
        // Whoever waits gets the whole answer text, on success and on failure alike.
        EXPECT_EQ(results, std::vector<std::string>{(paid ? "ok " : "fail ") + answer}) << answer;
        EXPECT_FALSE(android->isPurchasing);
        // Dropping the delegate together with the flag is what keeps the replay below from
        // granting the product a second time.
        EXPECT_FALSE(android->consumableDelegate);
    }
    // A replayed answer finds no delegate and pays nothing more.
    results.clear();
    engine::AndroidBridge::SendMessage(CorvanePaymentAndroidMgr::OBJECT_NAME, "OnProcessPurchaseCallback", id + ",9000,o3");
    Frames(1);
    EXPECT_TRUE(results.empty());
}

TEST_F(StorePurchase, ASecondPurchaseWhileOneIsInFlightIsRefusedAndTheFirstKeepsItsAnswer) {
    StorePluginStandIn::ScriptNext(StorePluginStandIn::Answer::Success);
    // Hold the plug-in's answer back, as a real store sheet would while the player decides.
    auto* android = CorvanePaymentAndroidMgr::Instance();
    // This goes straight to the platform manager, not through the catalogue, so the purchase is in
    // flight as soon as the call returns. No frame has run yet, so the answer is still waiting.
    android->BuyConsumable({game::GameProducts::item3,
                            [&](const game::IPaymentCallbackMsg&) { results.push_back("first ok"); }, nullptr,
                            [&](const game::IPaymentCallbackMsg& m) { results.push_back("first fail " + m.GetMsg()); }});
    EXPECT_TRUE(android->isPurchasing);
    android->BuyConsumable({game::GameProducts::item4,
                            [&](const game::IPaymentCallbackMsg&) { results.push_back("second ok"); }, nullptr,
                            [&](const game::IPaymentCallbackMsg& m) { results.push_back("second fail " + m.GetMsg()); }});
    // The refusal comes at once, without a frame, and goes to the second caller's own fail
    // delegate. The first caller's delegates must not be replaced, or its payment would be
    // credited to the second purchase.
    EXPECT_EQ(results, std::vector<std::string>{std::string("second fail ") + game::kPurchaseBusyMsg});
    Frames(1);
    EXPECT_EQ(results, (std::vector<std::string>{std::string("second fail ") + game::kPurchaseBusyMsg, "first ok"}));
    // The refused purchase never became an order at the plug-in.
    EXPECT_EQ(StorePluginStandIn::PurchaseOrders(), 1);

    // After a failure the next purchase is accepted.
    results.clear();
    // The first purchase used up the scripted answer, so this one gets the default failure. The
    // success scripted after it shows that the failure released the in-flight flag.
    Buy();
    Advance(0.3);
    EXPECT_EQ(results, std::vector<std::string>{"fail Network Error"});
    StorePluginStandIn::ScriptNext(StorePluginStandIn::Answer::Success);
    results.clear();
    Buy();
    Advance(0.3);
    EXPECT_EQ(results, std::vector<std::string>{"ok " + std::string(game::GameProducts::item1)});
}

TEST_F(StorePurchase, OffTheDeviceNothingIsGrantedWithoutPayment) {
    engine::Device::SetPlatform("editor");
    // A success is scripted on purpose. If the purchase reached the plug-in here it would be paid,
    // so the fail message shows that the layer itself stopped it.
    StorePluginStandIn::ScriptNext(StorePluginStandIn::Answer::Success);
    Buy();
    Advance(0.3);
    EXPECT_EQ(results, std::vector<std::string>{std::string("fail ") + game::kPurchaseUnsupportedMsg});
    EXPECT_EQ(BridgeCalls("PurchaseItem"), 0);
    EXPECT_FALSE(Overlay());
}

TEST_F(StoreLayer, PurchaseErrorsBeforeThePlatformKeepTheirMessages) {
    std::vector<std::string> fails;
    auto fail = [&](const game::IPaymentCallbackMsg& m) { fails.push_back(m.GetMsg()); };
    auto* mgr = CorvanePaymentMgr::Instance();
    // Nothing has been started yet, so this fails for want of an environment. After the facade's
    // Init the same path gets further and stops at "other", because only "pack" was registered.
    mgr->BuyProduct(game::GameProducts::item1, nullptr, fail);
    game::GameChannelFacade::Init([] {});
    game::GameChannelFacade::SetAllProductsInfo({game::GameStoreProduct("pack", game::E_GameStoreConsumable::NonConsumable)});
    mgr->BuyProduct("other", nullptr, fail);
    EXPECT_EQ(fails, (std::vector<std::string>{"error: Please SetEnvironment first.", "error: please try AddProducts"}));
    // A product the plug-in side never registered.
    fails.clear();
    StorePluginStandIn::ScriptNext(StorePluginStandIn::Answer::Success);
    // The overload that takes options gets past the product check that stopped "other" above. The
    // unknown id is rejected further on, despite the scripted success, and time must pass for the
    // answer.
    mgr->BuyProduct(game::GameStorePurchaserOptions{"unknown", nullptr, nullptr, fail});
    Advance(0.3);
    EXPECT_EQ(fails, std::vector<std::string>{"Item not avaliable."});

    std::vector<std::string> iapFails;
    // Both calls are refused at once, with no frame in between. An unknown id gets a message that
    // names it; a number outside the catalogue, here 9, gets a fixed text.
    GameIAPManager::BuyItem("nope", nullptr, [&](const std::string& m) { iapFails.push_back(m); });
    GameIAPManager::BuyItem(static_cast<game::E_ITEMIAPType>(9), nullptr,
                            [&](const std::string& m) { iapFails.push_back(m); });
    EXPECT_EQ(iapFails, (std::vector<std::string>{"IAPProdcutItem is null, check your productId: nope",
                                                  "[6001]错误的参数，当前商品已下架，请稍后重试。"}));
}

TEST_F(StoreLayer, RestoreListsTheOwnedProductsAfterHalfASecondAndSavesTheInventory) {
    Start();
    // Ownership is given as the text "true" or "false" for each product. Only item1 is "true", so
    // only item1 may be listed.
    StorePluginStandIn::SetOwned({{game::GameProducts::item1, "true"}, {game::GameProducts::item2, "false"}});
    // An empty optional means the callback never ran, which is different from a run with an empty
    // list.
    std::optional<std::vector<std::string>> got;
    GameIAPManager::RestorePurchase([&](const std::vector<std::string>& ids) { got = ids; });
    // At 0.3 seconds the plug-in has not even been asked. The next step brings the total to 0.8
    // seconds, past the half-second delay and the answer.
    Advance(0.3);
    EXPECT_FALSE(got);
    EXPECT_EQ(BridgeCalls("RestorePurchase"), 0);
    Advance(0.5);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, std::vector<std::string>{game::GameProducts::item1});
    EXPECT_EQ(StorePluginStandIn::SaveInventoryCalls(), 1);

    // A replayed answer runs neither the callback nor the save again.
    got.reset();
    // The replay again reports item1 as owned, so a callback that was still attached would fill
    // the list.
    engine::AndroidBridge::SendMessage(CorvanePaymentAndroidMgr::OBJECT_NAME, "OnRestoreCallback",
                                       R"({"com.ferrowin.dunmeadow.item1":"true"})");
    Frames(1);
    EXPECT_FALSE(got);
    EXPECT_EQ(StorePluginStandIn::SaveInventoryCalls(), 1);

    // Offline the plug-in is not asked and the callback never runs.
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    got.reset();
    game::GameChannelFacade::RestorePurchase([&](const std::vector<std::string>& ids) { got = ids; });
    // Two seconds are well past the delay, so a late request would show. The count of 1 below is
    // the earlier online restore.
    Advance(2);
    EXPECT_FALSE(got);
    EXPECT_EQ(BridgeCalls("RestorePurchase"), 1);
}

TEST_F(StoreLayer, OrderLookUpLoginAndSandboxGoThroughThePlugIn) {
    // Before the start the look-up gives an empty optional.
    EXPECT_FALSE(CorvanePaymentMgr::Instance()->FindRawPurchaseDetailInfoByCpOrderNo("o1"));
    Start();
    StorePluginStandIn::SetOrder("o1", R"({"ChannelId":"ch","ProductId":"p","CpOrderNumber":"o1",)"
                                       R"("ChannelRawPrice":"0.99","ChannelRawSignature":"sig"})");
    auto info = CorvanePaymentMgr::Instance()->FindRawPurchaseDetailInfoByCpOrderNo("o1");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->ChannelId, "ch");
    EXPECT_EQ(info->CpOrderNumber, "o1");
    EXPECT_EQ(info->ChannelRawPrice, "0.99");
    EXPECT_EQ(info->ChannelRawSignature, "sig");
    // After the start an order the plug-in does not know gives a filled result with empty fields.
    // Callers therefore have to check the product id, not just whether a result came back.
    EXPECT_EQ(CorvanePaymentMgr::Instance()->FindRawPurchaseDetailInfoByCpOrderNo("o2")->ProductId, "");

    int ok = 0, failed = 0;
    game::GameChannelFacade::Login([&](const std::string&) { ++ok; }, [&](const std::string&) { ++failed; });
    Frames(1);
    engine::AndroidBridge::SendMessage("CorvanePaymentAndroidMgr", "OnLoginComplete", "again");
    Frames(1);
    EXPECT_EQ(ok, 1);  // the waiting callback answers once
    EXPECT_EQ(failed, 0);

    engine::LogCapture log;
    CorvanePaymentMgr::Instance()->EnablePaymentSandbox(true);
    EXPECT_TRUE(log.Contains("Sandbox enabled :True"));
    EXPECT_EQ(BridgeCalls("EnablePaymentSandbox"), 1);
}

TEST_F(StoreLayer, CurrencySignsAndTheConfigFile) {
    struct Case {
        const char *code, *sign;
    } cases[] = {{"cny", "￥"}, {"JPY", "￥"}, {"kor", "₩"}, {"EUR", "€"}, {"USD", "$"}, {"", "$"}};
    for (auto& c : cases) EXPECT_EQ(GameIAPManager::GetCurrencyTag(c.code), c.sign) << c.code;

    CorvanePaymentAndroidMgr::AndroidConfig cfg;
    engine::LogCapture log;
    // The text starts with a UTF-8 byte order mark, which has to be skipped before the JSON is
    // parsed. ACTIVE_ALIPAY is absent, so it keeps its default of true.
    cfg.ReadConfig("\xEF\xBB\xBF{\"SUB_CHANNEL_ID\":\"sub\",\"ACTIVE_WXPAY\":false,\"USE_DEBUG_MODE\":true}");
    EXPECT_EQ(cfg.Config.SUB_CHANNEL_ID, "sub");
    EXPECT_FALSE(cfg.Config.ACTIVE_WXPAY);
    EXPECT_TRUE(cfg.Config.ACTIVE_ALIPAY);
    EXPECT_TRUE(cfg.Config.USE_DEBUG_MODE);
    cfg.ReadConfig("SUB_CHANNEL_ID");
    // A failed read does not keep the earlier values: "sub" is gone and the field is empty again.
    EXPECT_EQ(cfg.Config.SUB_CHANNEL_ID, "");
    EXPECT_TRUE(log.Contains("Load QAndroidConfigFile... ok"));
    EXPECT_TRUE(log.Contains("Load QAndroidConfigFile... failed"));
}

}  // namespace

namespace {

TEST_F(StoreLayer, TheEditorStubConfirmsPurchasesInTheFakeStoreDialog) {
    auto* stub = game::CorvanePaymentPCStubMgr::Instance();
    int inits = 0;
    stub->Init([&] { ++inits; });
    // A repeated Init is ignored together with its callback, so the second caller is not told
    // anything.
    stub->Init([&] { ++inits; });
    EXPECT_EQ(inits, 1);
    stub->AddProducts(game::GameStoreProduct(game::GameProducts::item1, game::E_GameStoreConsumable::Consumable));
    std::string table;
    // The stub answers inside the call. No frame is needed here or for the restore below.
    stub->GetPriceTable([&](const std::string& t) { table = t; });
    EXPECT_EQ(table, "{}");
    std::optional<std::vector<std::string>> restored;
    stub->RestorePurchases([&](const std::vector<std::string>& ids) { restored = ids; });
    ASSERT_TRUE(restored);
    EXPECT_TRUE(restored->empty());
    // Purchases in the editor are answered by the dialog, not by plug-in messages, so a message
    // arriving here counts as a programming error and throws.
    EXPECT_THROW(stub->OnProcessPurchaseCallback("x,9000,y"), std::logic_error);

    std::vector<std::string> results;
    auto buy = [&](const std::string& id) {
        // The dialog answers with an empty message, so OK records exactly "ok" and Cancel records
        // "fail " with its trailing space.
        stub->BuyConsumable({id, [&](const game::IPaymentCallbackMsg& m) { results.push_back("ok" + m.GetMsg()); },
                             nullptr, [&](const game::IPaymentCallbackMsg& m) { results.push_back("fail " + m.GetMsg()); }});
        Frames(1);
    };
    buy("nope");
    EXPECT_EQ(results, std::vector<std::string>{"fail product not found"});

    // OK pays once, even when tapped twice before the dialog goes; Cancel does not pay.
    for (const char* button : {"ButtonOK", "ButtonCancel"}) {
        results.clear();
        buy(game::GameProducts::item1);
        // Looked up anew in each round, because the dialog of the round before has been removed.
        auto* dialog = stub->gameObject()->Find("_Corvanes_FakeStoreDialog");
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->Find("DialogPanel/DialogMessage")->GetComponent<engine::Text>()->text,
                  std::string("Buy ") + game::GameProducts::item1 + " ?");
        auto* b = dialog->Find(std::string("DialogPanel/") + button)->GetComponent<engine::Button>();
        // Both taps fall in the same frame, while the button still exists. The second finds the
        // purchase already answered and adds nothing to the list.
        b->onClick.Invoke();
        b->onClick.Invoke();
        Frames(1);
        EXPECT_EQ(results, std::vector<std::string>{std::string(button) == "ButtonOK" ? "ok" : "fail "});
        EXPECT_FALSE(stub->gameObject()->Find("_Corvanes_FakeStoreDialog"));
        EXPECT_FALSE(stub->consumableDelegate);
    }
}

}  // namespace
