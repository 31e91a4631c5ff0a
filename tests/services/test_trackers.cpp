#include <gtest/gtest.h>
#include <filesystem>
#include <algorithm>

#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/storage/Files.h"
#include "game/services/AddonBroadcast.h"
#include "game/services/CorvanesSystem.h"
#include "game/services/CorvanesTrackerMgr.h"
#include "game/services/CorvanesTrackerTD.h"
#include "game/services/standins/TrackerPluginStandIn.h"

namespace services_test {
namespace {

using engine::LogCapture;
using engine::OrderedJson;
using game::ADAnalyticsType;
using game::AddonBroadcast;
using game::CorvanesSystem;
using game::CorvanesTrackerMgr;
using game::CorvanesTrackerTD;
using game::TrackerPluginStandIn;

// Writes down what reaches it, in order.
class NoteTracker : public game::CorvanesTrackerTemplate {
public:
    // The list is not owned and must outlive the tracker. With a null list the tracker accepts
    // every call and writes nothing.
    explicit NoteTracker(std::vector<std::string>* notes = nullptr) : notes_(notes) {}
    void Init() override { Note("Init"); }
    // A fixed answer that differs from the default shows that the broadcaster asked a tracker. The
    // call is not noted, so it does not disturb the expected list.
    std::string GetChannelID() override { return "note"; }
    void SetChargeRecordEnabled(bool v) override { Note(std::string("Charge ") + (v ? "on" : "off")); }
    void RecordUser() override { Note("User"); }
    void RecordServer(const std::string& s) override { Note("Server " + s); }
    void OnRecordPurchaseRequest(const std::string& o, const std::string& p, float, const std::string&,
                                 const std::string&) override {
        Note("Request " + o + " " + p);
    }
    void OnRecordPurchaseSuccess(const std::string& o, const std::string&, float, const std::string&,
                                 const std::string&) override {
        Note("Success " + o);
    }
    void OnRecordPurchaseFail(const std::string& o, const std::string&) override { Note("Fail " + o); }
    void OnRecordPurchaseSuccessOnly(const std::string& o, const std::string&, float, const std::string&,
                                     const std::string&) override {
        Note("SuccessOnly " + o);
    }
    void OnRecordAdEvent(ADAnalyticsType t, bool ok) override {
        // The kind is written as its number, so a failed VIDEO is noted as "Ad 2 failed".
        Note("Ad " + std::to_string(static_cast<int>(t)) + (ok ? " ok" : " failed"));
    }
    void OnRecordEvent(const std::string& name) override { Note("Event " + name); }

private:
    void Note(const std::string& s) {
        if (notes_) notes_->push_back(s);
    }
    std::vector<std::string>* notes_;
};

// RegisterAddon builds the tracker itself and passes no arguments, so the list has to come in
// through a static. It is read once, at construction, and must be set before the tracker is
// registered.
class SecondNoteTracker : public NoteTracker {
public:
    SecondNoteTracker() : NoteTracker(sink) {}
    static inline std::vector<std::string>* sink = nullptr;
};

class TrackersTest : public ServicesFixture {
protected:
    // Picks out the log lines for one plug-in call, in the order they were written. A line without
    // a "call" key reads as an empty name and is passed over, not treated as an error.
    std::vector<OrderedJson> Calls(const std::string& call) {
        std::vector<OrderedJson> out;
        for (auto& j : TrackerPluginStandIn::ReadLog())
            if (j.value("call", "") == call) out.push_back(j);
        return out;
    }
};

TEST_F(TrackersTest, FanOutForwardsEveryOperationInRegistrationOrder) {
    // Declared before the broadcaster, so the lists are destroyed after the trackers that point to
    // them.
    std::vector<std::string> first, second;
    AddonBroadcast fan;
    EXPECT_EQ(fan.GetChannelID(), "pellam8");  // nobody registered
    fan.addons.push_back(std::make_unique<NoteTracker>(&first));
    SecondNoteTracker::sink = &second;
    fan.RegisterAddon<SecondNoteTracker>();
    fan.RegisterAddon<SecondNoteTracker>();
    // One tracker was added by hand and one was registered. Registering the same type again adds
    // nothing, or each event would be reported twice.
    ASSERT_EQ(fan.addons.size(), 2u);
    fan.addons.push_back(nullptr);  // an empty entry is skipped

    LogCapture log;
    fan.Init();
    fan.SetChargeRecordEnabled(true);
    fan.RecordUser();
    fan.RecordServer("s1");
    fan.OnRecordPurchaseRequest("o1", "p1", 1.f, "CNY", "wx");
    fan.OnRecordPurchaseSuccess("o1", "p1", 1.f, "CNY", "wx");
    fan.OnRecordPurchaseFail("o2", "p1");
    fan.OnRecordPurchaseSuccessOnly("o3", "p1", 1.f, "CNY", "wx");
    fan.OnRecordAdEvent(ADAnalyticsType::VIDEO, false);
    fan.OnRecordEvent("StageClear3");
    const std::vector<std::string> expected{"Init",          "Charge on",        "User",    "Server s1",
                                            "Request o1 p1", "Success o1",       "Fail o2", "SuccessOnly o3",
                                            "Ad 2 failed",   "Event StageClear3"};
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
    EXPECT_EQ(Exactly(log, "OnRecordEvent: StageClear3"), 1);  // once, whatever the number of trackers
    EXPECT_EQ(fan.GetChannelID(), "note");
    // The static points at a local of this test. Clearing it keeps a tracker built later from
    // writing to a list that no longer exists.
    SecondNoteTracker::sink = nullptr;
}

TEST_F(TrackersTest, ManagerRegistersTheAnalyticsTrackerOnce) {
    auto* plugin = CorvanesTrackerMgr::Instance()->GetPlugin();
    // Nothing was registered by this test: the manager puts the analytics tracker in itself.
    // Registering that type again must leave the count at one.
    ASSERT_EQ(plugin->addons.size(), 1u);
    EXPECT_NE(dynamic_cast<CorvanesTrackerTD*>(plugin->addons[0].get()), nullptr);
    plugin->RegisterAddon<CorvanesTrackerTD>();
    EXPECT_EQ(plugin->addons.size(), 1u);
    EXPECT_EQ(CorvanesTrackerMgr::Instance()->GetPlugin(), plugin);
    // Before Init the channel is the default.
    EXPECT_EQ(CorvanesTrackerMgr::Instance()->GetChannelID(), "pellam8");
}

TEST_F(TrackersTest, StartUpOnTheDeviceOpensTheSessionAndRegistersTheAccount) {
    CorvanesSystem::InitAllSystem();
    CorvanesSystem::InitAllSystem();  // acts once
    auto* mgr = CorvanesTrackerMgr::Instance();
    EXPECT_EQ(mgr->gameObject()->name(), "CorvanesTrackerMgr");
    EXPECT_EQ(mgr->GetChannelID(), "pellam8");  // the shipped file's channel
    auto log = TrackerPluginStandIn::ReadLog();
    std::vector<std::string> calls;
    for (auto& j : log) calls.push_back(j.value("call", ""));
    // Exception reports are switched on before the session opens, and the account is registered
    // after it. The second InitAllSystem would show up here as further entries.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"setExceptionReportEnabled", "startSession", "registerAccount"}));
    // The fixed positions follow from the list above: entry 1 is the session, entry 2 the account.
    EXPECT_EQ(log[1].value("appId", ""), "marrowfield3-desktop");
    auto* td = dynamic_cast<CorvanesTrackerTD*>(mgr->GetPlugin()->addons[0].get());
    ASSERT_NE(td, nullptr);
    // rfind with position 0 only matches at the start, so this is a prefix test. The id is the 7
    // letters of "android" followed by 8 more characters.
    EXPECT_EQ(td->userId.rfind("android", 0), 0u);
    EXPECT_EQ(td->userId.size(), 7u + 8u);
    EXPECT_EQ(log[2].value("account", ""), td->userId);
    EXPECT_EQ(log[2].value("type", ""), "anonymous");
    EXPECT_EQ(log[2].value("name", ""), "anonymous");
    EXPECT_TRUE(td->enableChargeRecord);

    mgr->GetPlugin()->OnRecordEvent("StageClear3");
    mgr->GetPlugin()->OnRecordEvent("Video_ShopItem");
    auto events = TrackerPluginStandIn::ReadEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].value("event", ""), "StageClear3");
    // An event without parameters leaves the key out altogether instead of writing an empty
    // object.
    EXPECT_FALSE(events[0].contains("params"));
    EXPECT_EQ(events[1].value("event", ""), "Video_ShopItem");
}

// The packaged tracker file (null: missing) and what start-up makes of it.
struct ConfCase {
    const char* name;
    // Null means the file is not packaged at all, which is a different case from a file with
    // unusable text.
    const char* file;
    bool session;
    const char* channel;
};

class TrackerConfig : public TrackersTest, public ::testing::WithParamInterface<ConfCase> {};

TEST_P(TrackerConfig, NoAppIdNoSessionAndTheDefaultChannel) {
    const ConfCase& c = GetParam();
    // The assets have to be in place before InitAllSystem, which is when the file matters.
    if (c.file)
        UseAssets({{"TDConf.json", c.file}});
    else
        UseAssets({});
    LogCapture log;
    CorvanesSystem::InitAllSystem();
    EXPECT_EQ(Calls("startSession").size(), c.session ? 1u : 0u);
    EXPECT_EQ(CorvanesTrackerMgr::Instance()->GetChannelID(), c.channel);
    // A start without a session must say so in the log, and a start with one must not.
    EXPECT_EQ(log.Contains("the analytics session is not started"), !c.session);
}

// The channel counts only together with an app id: "store7" is ignored in NoAppId and EmptyAppId
// and used in Full. With an app id but no channel the session starts under the default.
INSTANTIATE_TEST_SUITE_P(
    Files, TrackerConfig,
    ::testing::Values(
        ConfCase{"Missing", nullptr, false, "pellam8"},
        ConfCase{"NoBraces", "AnalyticsAppID=x", false, "pellam8"},
        ConfCase{"Broken", "{ \"AnalyticsAppID\": }", false, "pellam8"},
        ConfCase{"NoAppId", R"({"AnalyticsChannelID":"store7"})", false, "pellam8"},
        ConfCase{"EmptyAppId", R"({"AnalyticsAppID":"","AnalyticsChannelID":"store7"})", false, "pellam8"},
        ConfCase{"Full", R"({"AnalyticsAppID":"a1","AnalyticsChannelID":"store7"})", true, "store7"},
        ConfCase{"NoChannel", R"({"AnalyticsAppID":"a1"})", true, "pellam8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackersTest, OffTheDeviceNothingStartsAndNothingIsLogged) {
    for (const char* platform : {"editor", "windows"}) {
        // Set before the start, because InitAllSystem acts once and decides by the platform it
        // finds.
        engine::Device::SetPlatform(platform);
        CorvanesSystem::InitAllSystem();
        auto* plugin = CorvanesTrackerMgr::Instance()->GetPlugin();
        EXPECT_EQ(plugin->GetChannelID(), "pellam8") << platform;
        plugin->OnRecordEvent("StageClear1");
        plugin->OnRecordPurchaseRequest("o1", "p1", 1.f, "CNY", "wx");
        plugin->OnRecordPurchaseSuccess("o1", "p1", 1.f, "CNY", "wx");
        EXPECT_TRUE(TrackerPluginStandIn::ReadLog().empty()) << platform;
        // The second platform needs a fresh engine, since the start would otherwise be skipped as
        // already done. The last round boots again too, so the fixture's tear-down finds a running
        // engine.
        engine::Engine::Shutdown(false);
        engine::SettingsStore::Close();
        Boot();
    }
}

// A game played for months must not fill the disk with its analytics log.
TEST_F(TrackersTest, TheAnalyticsLogRotatesAtOneMegabyteKeepingOnePreviousFile) {
    const std::string path = TrackerPluginStandIn::LogPath();
    const std::string old = R"({"call":"onEvent","event":"old"})" "\n";
    // Filled until one more short line would pass the limit. The space left is smaller than that
    // line, and the ad event below carries a label and parameters as well, so it cannot fit and
    // forces the rotation.
    std::string nearlyFull;
    while (nearlyFull.size() + old.size() <= TrackerPluginStandIn::kMaxLogBytes) nearlyFull += old;
    ASSERT_TRUE(engine::Files::WriteAtomic(path, nearlyFull));
    // A previous file already exists, so the rotation has to replace it, not fail or add to it.
    ASSERT_TRUE(engine::Files::WriteAtomic(TrackerPluginStandIn::PreviousLogPath(), "older\n"));

    CorvanesTrackerTD td;
    td.OnRecordAdEvent(ADAnalyticsType::VIDEO, true);
    EXPECT_EQ(engine::Files::ReadText(TrackerPluginStandIn::PreviousLogPath()).value_or(""), nearlyFull)
        << "the full log became the previous one, and the one before is gone";
    const auto fresh = engine::Files::ReadText(path).value_or("");
    // The new file starts with the event that caused the rotation and holds nothing else.
    EXPECT_EQ(std::count(fresh.begin(), fresh.end(), '\n'), 1);
    EXPECT_LE(std::filesystem::file_size(path), TrackerPluginStandIn::kMaxLogBytes);
    auto events = TrackerPluginStandIn::ReadEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().value("event", ""), "adevent") << "both files read back, in order";
    EXPECT_EQ(events.front().value("event", ""), "old");
}

TEST_F(TrackersTest, AdEventsCarryTheirLabelAndOneNumber) {
    // Built directly, without the manager and without Init. Events are written even so, and the
    // log holds only what this test causes.
    CorvanesTrackerTD td;
    td.OnRecordAdEvent(ADAnalyticsType::VIDEO, true);
    td.OnRecordAdEvent(ADAnalyticsType::VIDEO, false);
    td.OnRecordAdEvent(ADAnalyticsType::INST, false);
    td.OnRecordAdEvent(ADAnalyticsType::BANNER, true);
    // A kind without a label writes nothing, which is why five calls give four events.
    td.OnRecordAdEvent(static_cast<ADAnalyticsType>(7), true);
    auto events = TrackerPluginStandIn::ReadEvents();
    ASSERT_EQ(events.size(), 4u);
    for (auto& e : events) EXPECT_EQ(e.value("event", ""), "adevent");
    EXPECT_EQ(events[0]["label"], "video");
    EXPECT_EQ(events[0]["params"].dump(), R"({"ad_video_show_success":1})");
    // A failed video gets a key of its own with the value 1, while a failed inst keeps the success
    // key with the value 0. Anyone adding up these numbers has to treat the two kinds differently.
    EXPECT_EQ(events[1]["params"].dump(), R"({"ad_video_show_fail":1})");
    EXPECT_EQ(events[2]["label"], "inst");
    EXPECT_EQ(events[2]["params"].dump(), R"({"ad_inst_show_success":0})");
    EXPECT_EQ(events[3]["label"], "banner");
    EXPECT_EQ(events[3]["params"].dump(), R"({"ad_banner_show_success":1})");
}

struct BucketCase {
    float price;
    const char* bucket;
};

class PriceBuckets : public TrackersTest, public ::testing::WithParamInterface<BucketCase> {};

TEST_P(PriceBuckets, PaidOrderReportsItsBucket) {
    const BucketCase& c = GetParam();
    CorvanesTrackerTD td;
    // The request has to come first, because a payment for an order that was never requested is
    // not reported. The request itself adds no event, so one event remains in total.
    td.OnRecordPurchaseRequest("o1", "gem_pack", c.price, "CNY", "alipay");
    td.OnRecordPurchaseSuccess("o1", "gem_pack", c.price, "CNY", "alipay");
    auto events = TrackerPluginStandIn::ReadEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].value("event", ""), "iapevent");
    EXPECT_EQ(events[0].value("label", ""), "gem_pack");
    EXPECT_EQ(events[0]["params"].dump(),
              OrderedJson({{"价格(元)", c.bucket}, {"货币单位", "CNY"}, {"支付方式", "alipay"}}).dump());
}

// Each lower bound belongs to its own bucket: 9.99 gives "0~10" and 10 gives "10~30". From 1000 on
// the bucket has no upper end.
INSTANTIATE_TEST_SUITE_P(Prices, PriceBuckets,
                         ::testing::Values(BucketCase{0.f, "0~10"}, BucketCase{9.99f, "0~10"},
                                           BucketCase{10.f, "10~30"}, BucketCase{29.99f, "10~30"},
                                           BucketCase{30.f, "30~50"}, BucketCase{50.f, "50~100"},
                                           BucketCase{100.f, "100~300"}, BucketCase{300.f, "300~500"},
                                           BucketCase{499.99f, "300~500"}, BucketCase{500.f, "500~1000"},
                                           BucketCase{999.99f, "500~1000"}, BucketCase{1000.f, "1000以上"}));

TEST_F(TrackersTest, OrdersArePaidOnceAndTheLatestRequestWins) {
    CorvanesTrackerTD td;
    // Gives the tracker its user id, which the paid order below has to carry as its account.
    td.RecordUser();
    LogCapture log;
    td.OnRecordPurchaseRequest("o1", "pack_a", 4.99f, "CNY", "wx");
    // The same order number again replaces the stored product and price. Both requests still reach
    // the plug-in, so placeOrder is counted twice.
    td.OnRecordPurchaseRequest("o1", "pack_b", 12.5f, "CNY", "wx");
    td.OnRecordPurchaseSuccess("o1", "pack_b", 12.5f, "CNY", "wx");
    td.OnRecordPurchaseSuccess("o1", "pack_b", 12.5f, "CNY", "wx");  // reported already
    td.OnRecordPurchaseSuccess("o9", "pack_c", 1.f, "CNY", "wx");    // never requested
    EXPECT_EQ(TrackerPluginStandIn::ReadEvents().size(), 1u);
    auto paid = Calls("payOrder");
    ASSERT_EQ(paid.size(), 1u);
    // The total is in hundredths: 12.5 from the second request becomes 1250. The first request's
    // 4.99 would have given 499.
    EXPECT_EQ(paid[0]["order"]["total"], 1250);
    EXPECT_EQ(paid[0]["order"]["items"][0]["id"], "pack_b");
    EXPECT_EQ(paid[0]["order"]["items"][0]["category"], "iap");
    EXPECT_EQ(paid[0]["account"], td.userId);
    EXPECT_EQ(Calls("placeOrder").size(), 2u);
    // The line is logged for every call, including the repeated one and the unknown order, so it
    // does not show that a payment was reported.
    EXPECT_EQ(Exactly(log, "TD::OnRecordPurchaseSuccsee()"), 3);

    // Switched off, purchases are not reported at all.
    td.SetChargeRecordEnabled(false);
    td.OnRecordPurchaseRequest("o2", "pack_a", 4.99f, "CNY", "wx");
    // Still the two requests from before; the one made while switched off was not passed on.
    EXPECT_EQ(Calls("placeOrder").size(), 2u);
}

}  // namespace
}  // namespace services_test
