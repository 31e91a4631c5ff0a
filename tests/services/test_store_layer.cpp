// The real-money store layer over the payment plug-in's desktop stand-in: the catalogue start,
// price tables, restore, order look-up and login work; every purchase is refused.
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/platform/Device.h"
#include "game/services/CorvanePaymentAndroidMgr.h"
#include "game/services/CorvanePaymentMgr.h"
#include "game/services/CorvanePaymentPCStubMgr.h"
#include "game/services/StoreFacades.h"
#include "game/services/StoreTypes.h"
#include "game/services/standins/StorePluginStandIn.h"

namespace {

using game::CorvanePaymentAndroidMgr;
using game::CorvanePaymentMgr;
using game::GameIAPManager;
using game::StorePluginStandIn;

constexpr const char* kBridge = "com.telmora.ostrelbridge.OstrelBridge";

class StoreLayer : public services_test::ServicesFixture {
protected:
    void SetUp() override {
        StorePluginStandIn::Reset();
        ServicesFixture::SetUp();
    }
    void TearDown() override {
        engine::Device::SetInternetReachability(engine::NetworkReachability::ViaLAN);
        ServicesFixture::TearDown();
        StorePluginStandIn::Reset();
    }

    // The catalogue start, with the plug-in's answers delivered.
    void Start() {
        GameIAPManager::Init();
        Frames(2);
    }

    static std::vector<std::string> BridgeCalls() {
        std::vector<std::string> out;
        for (auto& c : engine::AndroidBridge::Calls())
            if (c.kind == "call" && c.className == kBridge) out.push_back(c.member);
        return out;
    }
    static int BridgeCalls(const std::string& m) {
        int n = 0;
        for (auto& c : BridgeCalls()) n += c == m;
        return n;
    }
};

TEST_F(StoreLayer, TheCatalogueStartRegistersTheSixProductsAndMergesThePlugInsPriceTable) {
    Start();
    EXPECT_EQ(BridgeCalls(), (std::vector<std::string>{"InitPlugin", "SetEnvironment", "GetPriceTable", "GetPriceTable"}));
    auto products = CorvanePaymentMgr::Instance()->GetProductDictionary();
    ASSERT_EQ(products.size(), 6u);
    auto& first = products.at("com.ferrowin.dunmeadow.item1");
    EXPECT_EQ(first.ProductName, "com.ferrowin.dunmeadow.item1");
    EXPECT_TRUE(first.Consumable);
    EXPECT_TRUE(products.count("com.ferrowin.dunmeadow.fixed1"));

    // Both answers reach the layer's own empty callback, so the catalogue keeps its prices.
    ASSERT_EQ(CorvanePaymentMgr::PriceDict.size(), 6u);
    EXPECT_EQ(CorvanePaymentMgr::GetLocalPrice("com.ferrowin.dunmeadow.item3").Price, "4.99");
    EXPECT_EQ(CorvanePaymentMgr::GetLocalPrice("com.ferrowin.dunmeadow.item3").CurrencyType, "USD");
    EXPECT_EQ(GameIAPManager::GetPriceLabelByIndex(0), "$0.99 $");

    // An explicit request updates the catalogue.
    bool done = false;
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
    for (const char* text : {"no table", "{not json}"}) {
        StorePluginStandIn::SetPriceTable(text);
        std::string got = "-";
        game::GameChannelFacade::RequestNetworkPrice([&](const std::string& t) { got = t; });
        Frames(1);
        EXPECT_EQ(got, text);
        EXPECT_EQ(CorvanePaymentMgr::PriceDict.size(), before);
    }
    EXPECT_TRUE(game::GProductPrice::ParseJsonData("[1,2]").empty());
    EXPECT_EQ(CorvanePaymentMgr::GetLocalPrice("unknown").ProductID, "null");
    EXPECT_EQ(CorvanePaymentMgr::GetLocalPrice("unknown").CurrencyType, "CNY");
}

// Every way in to a purchase fails with the refusal, logs it and never pays out, and nothing
// reaches the plug-in's payment.
TEST_F(StoreLayer, EveryPurchaseIsRefusedAndNeverReachesThePlugIn) {
    Start();
    engine::AndroidBridge::ClearCalls();
    int successes = 0;
    std::vector<std::string> fails;
    auto ok = [&](const game::IPaymentCallbackMsg&) { ++successes; };
    auto fail = [&](const game::IPaymentCallbackMsg& m) { fails.push_back(m.GetMsg()); };

    engine::LogCapture log;
    GameIAPManager::BuyItem(game::E_ITEMIAPType::item1, [&](const std::string&) { ++successes; },
                            [&](const std::string& m) { fails.push_back(m); });
    GameIAPManager::BuyItem("COM.FERROWIN.DUNMEADOW.ITEM2", [&](const std::string&) { ++successes; },
                            [&](const std::string& m) { fails.push_back(m); });
    game::GameChannelFacade::BuyItem(game::GameProducts::item3, true, ok, fail);
    CorvanePaymentMgr::Instance()->BuyProduct(game::GameProducts::item4, ok, fail);
    game::GameStorePurchaserOptions options{game::GameProducts::item5, ok, ok, fail};
    CorvanePaymentMgr::Instance()->BuyConsumable(options);
    CorvanePaymentAndroidMgr::Instance()->BuyConsumable(options);
    Advance(1);

    EXPECT_EQ(fails, std::vector<std::string>(6, game::kPurchaseClosedMsg));
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(BridgeCalls("PurchaseItem"), 0);
    EXPECT_EQ(BridgeCalls("GetNetworkAndIMEI"), 0);
    EXPECT_EQ(StorePluginStandIn::PurchaseOrders(), 0);
    EXPECT_EQ(log.Count("purchase refused"), 6);
    EXPECT_FALSE(CorvanePaymentAndroidMgr::Instance()->isPurchasing);

    // A success answer from the plug-in for an order nobody placed pays nothing either.
    fails.clear();
    auto* android = CorvanePaymentAndroidMgr::Instance();
    android->consumableDelegate = ok;
    android->failDelegate = fail;
    engine::AndroidBridge::SendMessage("CorvanePaymentAndroidMgr", "OnProcessPurchaseCallback",
                                       "com.ferrowin.dunmeadow.item1,9000,order-1");
    Frames(1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(fails, std::vector<std::string>{"com.ferrowin.dunmeadow.item1,9000,order-1"});
    EXPECT_FALSE(android->consumableDelegate);
}

TEST_F(StoreLayer, PurchaseErrorsBeforeTheRefusalKeepTheirMessages) {
    std::vector<std::string> fails;
    auto fail = [&](const game::IPaymentCallbackMsg& m) { fails.push_back(m.GetMsg()); };
    auto* mgr = CorvanePaymentMgr::Instance();
    mgr->BuyProduct(game::GameProducts::item1, nullptr, fail);
    game::GameChannelFacade::Init([] {});
    game::GameChannelFacade::SetAllProductsInfo({game::GameStoreProduct("pack", game::E_GameStoreConsumable::NonConsumable)});
    mgr->BuyProduct("other", nullptr, fail);
    mgr->BuyProduct("pack", nullptr, fail);
    EXPECT_EQ(fails, (std::vector<std::string>{"error: Please SetEnvironment first.", "error: please try AddProducts",
                                               game::kPurchaseClosedMsg}));

    std::vector<std::string> iapFails;
    GameIAPManager::BuyItem("nope", nullptr, [&](const std::string& m) { iapFails.push_back(m); });
    GameIAPManager::BuyItem(static_cast<game::E_ITEMIAPType>(9), nullptr,
                            [&](const std::string& m) { iapFails.push_back(m); });
    EXPECT_EQ(iapFails, (std::vector<std::string>{"IAPProdcutItem is null, check your productId: nope",
                                                  "[6001]错误的参数，当前商品已下架，请稍后重试。"}));
}

TEST_F(StoreLayer, RestoreListsTheOwnedProductsAfterHalfASecondAndSavesTheInventory) {
    Start();
    StorePluginStandIn::SetOwned({{game::GameProducts::item1, "true"}, {game::GameProducts::item2, "false"}});
    std::optional<std::vector<std::string>> got;
    GameIAPManager::RestorePurchase([&](const std::vector<std::string>& ids) { got = ids; });
    Advance(0.3);
    EXPECT_FALSE(got);
    EXPECT_EQ(BridgeCalls("RestorePurchase"), 0);
    Advance(0.5);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, std::vector<std::string>{game::GameProducts::item1});
    EXPECT_EQ(StorePluginStandIn::SaveInventoryCalls(), 1);

    // Offline the plug-in is not asked and the callback never runs.
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    got.reset();
    game::GameChannelFacade::RestorePurchase([&](const std::vector<std::string>& ids) { got = ids; });
    Advance(2);
    EXPECT_FALSE(got);
    EXPECT_EQ(BridgeCalls("RestorePurchase"), 1);
}

TEST_F(StoreLayer, OrderLookUpLoginAndSandboxGoThroughThePlugIn) {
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
    cfg.ReadConfig("\xEF\xBB\xBF{\"SUB_CHANNEL_ID\":\"sub\",\"ACTIVE_WXPAY\":false,\"USE_DEBUG_MODE\":true}");
    EXPECT_EQ(cfg.Config.SUB_CHANNEL_ID, "sub");
    EXPECT_FALSE(cfg.Config.ACTIVE_WXPAY);
    EXPECT_TRUE(cfg.Config.ACTIVE_ALIPAY);
    EXPECT_TRUE(cfg.Config.USE_DEBUG_MODE);
    cfg.ReadConfig("SUB_CHANNEL_ID");
    EXPECT_EQ(cfg.Config.SUB_CHANNEL_ID, "");
    EXPECT_TRUE(log.Contains("Load QAndroidConfigFile... ok"));
    EXPECT_TRUE(log.Contains("Load QAndroidConfigFile... failed"));
}

}  // namespace

namespace {

TEST_F(StoreLayer, TheEditorStubAnswersAtOnceAndRefusesPurchasesToo) {
    auto* stub = game::CorvanePaymentPCStubMgr::Instance();
    int inits = 0;
    stub->Init([&] { ++inits; });
    stub->Init([&] { ++inits; });
    EXPECT_EQ(inits, 1);
    stub->AddProducts(game::GameStoreProduct(game::GameProducts::item1, game::E_GameStoreConsumable::Consumable));
    std::string table;
    stub->GetPriceTable([&](const std::string& t) { table = t; });
    EXPECT_EQ(table, "{}");
    std::optional<std::vector<std::string>> restored;
    stub->RestorePurchases([&](const std::vector<std::string>& ids) { restored = ids; });
    ASSERT_TRUE(restored);
    EXPECT_TRUE(restored->empty());

    int successes = 0;
    std::string failed;
    stub->BuyConsumable({game::GameProducts::item1, [&](const game::IPaymentCallbackMsg&) { ++successes; }, nullptr,
                         [&](const game::IPaymentCallbackMsg& m) { failed = m.GetMsg(); }});
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failed, game::kPurchaseClosedMsg);
}

}  // namespace
