// The portal start-up, its advertising endpoint and the cross-promotion panel, on the real game
// booted headless against a loopback portal.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "engine/testing/Host.h"
#include "game/agekit/AntiAddictionKit.h"
#include "game/framework/XPlayerPrefs.h"
#include "game/services/GameAdManager.h"
#include "game/services/PellamAdAdc.h"
#include "game/services/PellamRec.h"
#include "game/services/SimpleWebview.h"
#include "game/services/standins/PortalPluginStandIns.h"
#include "game/services/standins/UtilityPluginStandIn.h"
#include "game/world/Boot.h"
#include "services/PortalServer.h"

namespace {

using game::GViewButton;
using game::PellamAdAdc;
using game::PellamAdMsgParser;
using game::PellamRec;
using game::SimpleWebview;
using game::XPlayerPrefs;
using services_test::PortalServer;

// The game on a copy of the shipped assets whose edition switches the test sets, on the device.
class PortalTest : public ::testing::Test {
protected:
    // Each test works on its own copy because Conf overwrites GameConf.json; the shipped assets
    // stay as they are.
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "mf-portal-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the writable buffer, and
        // afterwards pattern holds the real directory name. A failure here is fatal and the test
        // body is skipped.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        assets_ = pattern;
        std::filesystem::copy(MF_ASSETS_DIR, assets_, std::filesystem::copy_options::recursive);
        engine::Files::SetAssetsDirectory(assets_);
        platform_ = engine::Device::platform();
        engine::Device::SetPlatform("android");
        engine::AndroidBridge::ClearAll();
    }
    // The order matters: the game goes first, while the portal it may be talking to and the assets
    // it reads still exist. Platform and reachability are put back here too, so a test that leaves
    // early through an ASSERT cannot pass them on.
    void TearDown() override {
        host.reset();
        server.reset();
        engine::AndroidBridge::ClearAll();
        engine::Device::SetPlatform(platform_);
        engine::Device::SetInternetReachability(engine::NetworkReachability::ViaLAN);
        engine::Files::SetAssetsDirectory("");
        std::error_code ec;
        // The error_code overload does not throw, so a leftover file cannot turn the clean-up into
        // a test failure.
        std::filesystem::remove_all(assets_, ec);
    }

    // Replaces the whole file. The arguments come in the opposite order to the keys: Conf(true,
    // false) writes {"ShowPellamAd":false,"ShowFcm":true}. Every test here calls it before the
    // boot.
    void Conf(bool showFcm, bool showPellamAd) {
        std::ofstream(assets_ + "/GameConf.json")
            << R"({"ShowPellamAd":)" << (showPellamAd ? "true" : "false") << R"(,"ShowFcm":)"
            << (showFcm ? "true" : "false") << "}";
    }

    // Boots with the given stored start count (none: a fresh player).
    void Boot(std::optional<int> startTimes = std::nullopt) {
        engine::testing::HostOptions o;
        o.boot = [] { game::Boot(); };
        // The count is written and saved before the game's own start-up code runs, so it looks
        // like the remains of earlier sessions. The hook holds its own copy of the number because
        // Boot's parameter is gone by the time of any later run.
        o.beforeBoot = [startTimes] {
            if (startTimes) {
                XPlayerPrefs::SetInt(PellamRec::KEY_APPSTART_TIMES, *startTimes);
                XPlayerPrefs::Save();
            }
        };
        host.emplace(o);
        host->Boot();
    }

    // Frames until pred holds, for answers that arrive over the loopback.
    bool Pump(const std::function<bool()>& pred, double wallSeconds = 5) {
        // The deadline is wall-clock time, since answers over the loopback arrive in real time
        // however many frames the host runs. The condition is tested first, so one that already
        // holds costs no frame and cannot time out.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            host->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Gives the object that carries the panel component, or null when there is none. It may still
    // return one that is being destroyed; PanelTest::View filters that out.
    static engine::GameObject* Panel() {
        for (auto* root : engine::SceneManager::AllRoots())
            if (auto* view = root->GetComponentInChildren<SimpleWebview>(true)) return view->gameObject();
        return nullptr;
    }
    // Counts the holders by name and not the panels: a holder stays after its panel has closed, so
    // this also shows whether a panel was ever opened.
    static int Holders() {
        int n = 0;
        for (auto* root : engine::SceneManager::AllRoots())
            if (root->name() == SimpleWebview::kHolderName) ++n;
        return n;
    }
    // A missing key reads as 0, so a fresh player and a stored 0 look the same.
    static int StoredStarts() { return XPlayerPrefs::GetInt(PellamRec::KEY_APPSTART_TIMES, 0); }

    std::string assets_, platform_;
    // Empty unless the test emplaces it. Tests that watch start-up downloads do so before Boot, so
    // that the portal is already there to answer.
    std::optional<PortalServer> server;
    std::optional<engine::testing::Host> host;
};

// ---- the start-up

struct CountCase {
    // 0 stands for a player with nothing stored; the test then writes no key at all.
    int stored;
    int next;
    bool panel;
};

class StartCountTest : public PortalTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(StartCountTest, EachCountedStartShowsWhatItsNumberCalls) {
    const auto c = GetParam();
    Conf(true, true);
    Boot(c.stored == 0 ? std::nullopt : std::optional<int>(c.stored));
    // Stops half a second short of both waits together; the further second below crosses the mark,
    // which pins the moment of counting from both sides.
    host->Advance(PellamRec::kFcmDelaySeconds + PellamRec::kRateDelaySeconds - 0.5);
    EXPECT_EQ(StoredStarts(), c.stored) << "counted before the kit's login and the wait";
    host->Advance(1);
    EXPECT_TRUE(agekit::AntiAddictionKit::isInitialized());
    EXPECT_EQ(StoredStarts(), c.next);
    // The session's own number is not capped, while the stored one stops at 100: with 100 stored,
    // this is 101 and the store keeps 100.
    EXPECT_EQ(PellamRec::app_start_times, c.stored + 1);
    EXPECT_EQ(Holders(), c.panel ? 1 : 0);
}

// The panel shows on starts 3, 5, 8 and 100 and not on 1, 2, 6 and 7. The last row is the 101st
// start, which still shows it although the stored count no longer moves.
INSTANTIATE_TEST_SUITE_P(Counts, StartCountTest,
                         ::testing::Values(CountCase{0, 1, false}, CountCase{1, 2, false}, CountCase{2, 3, true},
                                           CountCase{4, 5, true}, CountCase{5, 6, false}, CountCase{6, 7, false},
                                           CountCase{7, 8, true}, CountCase{99, 100, true},
                                           CountCase{100, 100, true}));

TEST_F(PortalTest, WithoutTheKitSwitchNothingIsCountedAndTheKitNeverStarts) {
    Conf(false, true);
    // With 4 stored, a counted start would be number 5, which shows the panel, so the missing
    // holder below has meaning.
    Boot(4);
    host->Advance(20);
    EXPECT_FALSE(agekit::AntiAddictionKit::isInitialized());
    EXPECT_EQ(StoredStarts(), 4);
    EXPECT_EQ(Holders(), 0);
}

TEST_F(PortalTest, WithoutThePanelSwitchAPanelCountShowsNothingButIsStored) {
    Conf(true, false);
    // The next start is number 3, a panel number, so here the switch alone keeps the panel away.
    Boot(2);
    host->Advance(10);
    EXPECT_EQ(StoredStarts(), 3);
    EXPECT_EQ(Holders(), 0);
}

TEST_F(PortalTest, WithoutNetworkTheStartIsNotCounted) {
    Conf(true, true);
    Boot(2);
    // Cut after the boot and before the waits have run out, so reachability is looked at when the
    // count falls due and not only at the start.
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    host->Advance(10);
    EXPECT_EQ(StoredStarts(), 2);
    EXPECT_EQ(Holders(), 0);
}

TEST_F(PortalTest, AFreshPlayerOutsideTheRatedRegionPlaysOnWithNoKitDialog) {
    Conf(true, true);
    Boot();
    host->Advance(10);
    EXPECT_TRUE(agekit::AntiAddictionKit::isInitialized());
    EXPECT_EQ(StoredStarts(), 1);
    auto* kit = engine::GameObject::FindGlobal("AAKCanvas");
    // The kit's canvas need not exist at all; if it does, its dialog and alert layers must be
    // empty and its shadow off.
    if (kit) {
        for (const char* layer : {"LayerDialogView", "LayerAlertView"})
            if (auto* obj = kit->Find(layer)) {
                EXPECT_EQ(obj->childCount(), 0) << layer;
            }
        if (auto* shadow = kit->Find("ShadowLayer")) {
            EXPECT_FALSE(shadow->activeSelf());
        }
    }
}

TEST_F(PortalTest, ASecondStartUpObjectRemovesItselfAndLeavesTheFirstOnesSchedule) {
    Conf(true, true);
    Boot();
    auto* first = PellamRec::Instance();
    ASSERT_NE(first, nullptr);
    host->Advance(1);
    // Added while the first object's waits are still running. Had it cancelled them, the count
    // below would be 0; had it started its own, 2.
    auto* second = engine::GameObject::Create("PellamRec2")->AddComponent<PellamRec>();
    EXPECT_TRUE(second->gameObject()->IsDestroying());
    host->Advance(12);
    EXPECT_EQ(PellamRec::Instance(), first);
    EXPECT_EQ(StoredStarts(), 1) << "one kit start, one count";
}

TEST_F(PortalTest, TheStartUpSurvivesTheSceneChangeAndQuitsWhenTheKitAsks) {
    Conf(true, true);
    Boot();
    host->Advance(3);  // the splash has given way to the game scene
    ASSERT_NE(PellamRec::Instance(), nullptr);
    host->Advance(PellamRec::kFcmDelaySeconds);
    const int before = game::UtilityPluginStandIn::QuitRequests();
    agekit::AntiAddictionCore::getInstance().handleExit();
    EXPECT_EQ(game::UtilityPluginStandIn::QuitRequests(), before + 1);
}

TEST_F(PortalTest, TheRefocusLogIsWrittenOnceAtTheSecondRefocus) {
    Conf(false, true);
    Boot();
    engine::LogCapture log;
    host->Pause();
    host->Resume();
    EXPECT_EQ(log.Count("OnGameRefocused"), 0);
    // One refocus has passed without a line. The first round of this loop is the second refocus
    // and writes it; the third and fourth must add nothing.
    for (int i = 0; i < 3; ++i) {
        host->Pause();
        host->Resume();
    }
    EXPECT_EQ(log.Count("OnGameRefocused"), 1);
}

// ---- the remote event calendar

const std::string kGoodCalendar =
    R"([{"game_type":"1","pre_period_start":"2026-01-01","period_start":"2026-01-08","period_end":"2026-02-01"}])";

// Balanced brackets keep the text well-formed, so only its depth can be refused. A depth of 2
// gives [{"game_type":"1","idx":[[]]}].
std::string DeepCalendar(int depth) {
    return R"([{"game_type":"1","idx":)" + std::string(depth, '[') + std::string(depth, ']') + "}]";
}

TEST_F(PortalTest, OnlyACleanCalendarReplacesTheStoredOneAndAFailedDownloadKeepsIt) {
    // The kit switch is off, so the calendar download does not depend on it.
    Conf(false, true);
    server.emplace();
    server->Answer(PellamRec::kEventPeriodPath, kGoodCalendar);
    Boot();
    ASSERT_TRUE(Pump([] { return XPlayerPrefs::HasKey(PellamRec::KEY_EVENT_PERIOD); }));
    EXPECT_EQ(XPlayerPrefs::GetString(PellamRec::KEY_EVENT_PERIOD), kGoodCalendar);

    struct Refused {
        const char* what;
        std::string body;
        int status;
        // The test server would spend seconds compressing 60 MB of JSON.
        std::string type = "application/json";
    };
    const std::vector<Refused> refused = {
        {"an error status", "error page", 500},
        {"junk", "not a table", 200},
        {"a bad row", R"([{"game_type":"1","period_start":"someday"}])", 200},
        {"100000 levels deep", DeepCalendar(100000), 200},
        {"60 MB", "[" + std::string(60u << 20, ' ') + "]", 200, "application/octet-stream"},
    };
    // Starts at 1 for the accepted download above; each restart adds one more request to wait for.
    int downloads = 1;
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        server->Answer(PellamRec::kEventPeriodPath, r.body, r.status, r.type);
        // A restart runs the start-up again on the same store, so the good calendar from the first
        // boot is what a refused one would overwrite.
        host->Restart();
        ++downloads;
        // Both halves are needed: the request count shows that the server was asked, the pending
        // count that the answer is no longer under way. With the first alone, the check could run
        // while the 60 MB body is still travelling, which is also why the limit is 30 seconds.
        ASSERT_TRUE(Pump([&] {
            return server->RequestsTo(PellamRec::kEventPeriodPath) >= downloads && engine::Http::PendingCount() == 0;
        }, 30));
        host->Frames(10);
        EXPECT_EQ(XPlayerPrefs::GetString(PellamRec::KEY_EVENT_PERIOD), kGoodCalendar);
    }
    // The limit is 65,536 bytes. The deep calendar alone has over 200,000 characters and the large
    // one over 62 million, so a copy of either left in the store would break it.
    const auto saved = std::filesystem::file_size(XPlayerPrefs::GetSavePath());
    EXPECT_LT(saved, 64u << 10) << "the store file stays small";
}

// A store written before downloads were checked may hold such a calendar: the game starts, says
// so, and drops it, so the next start does not read it again.
TEST_F(PortalTest, ARefusedStoredCalendarIsDroppedAtStartUp) {
    Conf(false, true);
    engine::testing::HostOptions o;
    o.boot = [] { game::Boot(); };
    o.beforeBoot = [] {
        // Seeds once only. Without this guard, a run of the hook at the restart would put the
        // refused calendar back and the last check would fail.
        if (XPlayerPrefs::HasKey("seeded")) return;
        XPlayerPrefs::SetString(PellamRec::KEY_EVENT_PERIOD, DeepCalendar(100000));
        XPlayerPrefs::SetInt("seeded", 1);
        XPlayerPrefs::Save();
    };
    // Created before the host, so that lines written during the boot are caught as well.
    engine::LogCapture log;
    host.emplace(o);
    host->Boot();
    host->Advance(3);
    EXPECT_TRUE(log.Contains("nested deeper than 128 levels"));
    EXPECT_TRUE(log.Contains("the refused calendar is deleted from the store"));
    EXPECT_FALSE(XPlayerPrefs::HasKey(PellamRec::KEY_EVENT_PERIOD));

    // From here on only lines of the second start count. It must find nothing stored and so have
    // nothing to refuse.
    log.Clear();
    host->Restart();
    host->Advance(3);
    EXPECT_FALSE(log.Contains("downloaded calendar"));
    EXPECT_FALSE(XPlayerPrefs::HasKey(PellamRec::KEY_EVENT_PERIOD));
}

TEST_F(PortalTest, TheAdPolicyReadsItsValuesFromTheEndpoint) {
    Conf(false, true);
    server.emplace();
    // The numbers come as strings and the body ends in a line break and a semicolon, which have to
    // be trimmed before it parses.
    server->Answer("/ads/", R"({"CFG_SHOW_RATE":"9","inst_interval":"45","Fcm":false})" "\r\n;");
    Boot();
    ASSERT_TRUE(Pump([] { return game::GameAdManager::InstCounter() == 9; }));
    EXPECT_EQ(game::GameAdManager::inst_interval, 45);
    EXPECT_FALSE(game::GameAdManager::Instance()->fcm);
    auto reqs = server->Requests();
    bool policy = false;
    // The panel's list is requested from the same path but with v=2, so a missing v= marks the
    // policy request. The rfind from position 0 tests for a prefix.
    for (auto& r : reqs)
        if (r.rfind("/ads/", 0) == 0 && r.find("v=") == std::string::npos && r.find("p=android") != std::string::npos &&
            r.find("f=json") != std::string::npos && r.find("b=") != std::string::npos)
            policy = true;
    EXPECT_TRUE(policy);
}

// ---- the endpoint's text

struct BodyCase {
    const char* name;
    std::string body;
    int status;
    // "ok", "fail" or "status"
    const char* outcome;
};

class BodyTest : public PortalTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(BodyTest, TheBodyIsTrimmedAtItsEndOnly) {
    const auto c = GetParam();
    Conf(false, true);
    server.emplace();
    Boot();
    server->Answer("/doc", c.body, c.status);
    // "none" means that no callback has run yet; each of the three writes its own word, so the
    // result also tells which one was called.
    std::string got = "none";
    std::string text;
    PellamAdAdc::HTTPReqJson(
        server->Base() + "/doc",
        [&](const std::string& t) {
            got = "ok";
            text = t;
        },
        [&](const std::string& e) {
            got = "fail";
            text = e;
        },
        [&](long) { got = "status"; });
    ASSERT_TRUE(Pump([&] { return got != "none"; }));
    EXPECT_EQ(got, c.outcome);
    if (got == "ok") {
        EXPECT_EQ(text, R"({"a":1})");
    }
    if (got == "fail") {
        EXPECT_EQ(text, "not a valid json");
    }
}

// Line breaks, semicolons, spaces and commas are dropped from the end, while a leading space or
// byte order mark stays and makes the text fail. With status 500 even a good body goes to the
// status callback.
INSTANTIATE_TEST_SUITE_P(
    Bodies, BodyTest,
    ::testing::Values(BodyCase{"TrailingCrLfSemicolon", "{\"a\":1}\r\n;", 200, "ok"},
                      BodyCase{"TrailingSpacesAndCommas", "{\"a\":1} ,, \n", 200, "ok"},
                      BodyCase{"LeadingSpace", " {\"a\":1}", 200, "fail"},
                      BodyCase{"ByteOrderMark", "\xEF\xBB\xBF{\"a\":1}", 200, "fail"},
                      BodyCase{"NotAnObject", "[1]", 200, "fail"},
                      BodyCase{"ServerError", "{\"a\":1}", 500, "status"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortalTest, WithNoPortalAddressEveryRequestFailsAtOnce) {
    Conf(false, true);
    Boot();
    std::string error;
    // No frame runs between the call and the checks, so the error has to arrive inside the call
    // itself, with no request left pending.
    PellamAdAdc::FetchPellamAdcInfo("com.x", "ch", [](const game::WebAdInfo&) { FAIL(); },
                                    [&](const std::string& e) { error = e; });
    EXPECT_NE(error.find("Request Finished with Error!"), std::string::npos);
    EXPECT_EQ(engine::Http::PendingCount(), 0);
}

TEST(PortalDocument, KeysMatchInAnyCaseAndMissingOnesKeepTheirDefaults) {
    auto info = PellamAdMsgParser::ParseJson(
        R"({"items":[{"LINK":"market://a","image":"https://p/1.png"}],"INST_INTERVAL":"30","other":1})");
    ASSERT_EQ(info.Items.size(), 1u);
    EXPECT_EQ(info.Items[0].Link, "market://a");
    EXPECT_EQ(info.Items[0].Image, "https://p/1.png");
    EXPECT_EQ(info.inst_interval, "30");
    EXPECT_EQ(info.cfg_show_rate, "0");
    EXPECT_EQ(info.Layout, "layout_normal");
    EXPECT_TRUE(info.fcm);
    // Text that is no JSON object at all gives an empty list, whereas an object that breaks off
    // throws, so callers have to be ready for both.
    EXPECT_TRUE(PellamAdMsgParser::ParseJson("<html>").Items.empty());
    EXPECT_THROW(PellamAdMsgParser::ParseJson("{\"Items\":"), std::exception);
}

TEST(PortalDocument, TheOlderListTakesLinkAndPictureOfEachAnchor) {
    auto info = PellamAdMsgParser::ParseHtml(
        "<a href=\"https://a\">\r\n<img src=\"/i/1.png\"></a><a href=\"https://b\">no picture</a>");
    // The second anchor has no picture and is dropped. The first one's picture path is relative
    // and gets the portal address in front.
    ASSERT_EQ(info.Items.size(), 1u);
    EXPECT_EQ(info.Items[0].Link, "https://a");
    EXPECT_EQ(info.Items[0].Image, PellamAdAdc::WebServer() + "/i/1.png");
}

TEST(PortalDocument, AddressesCarryTheQueryInItsOrder) {
    // The address ends in a slash, yet the results have just one before "ads".
    engine::Http::SetSetting(PellamAdAdc::kWebServerSetting, "https://portal.example/");
    EXPECT_EQ(PellamAdAdc::PanelUrl("android", "com.a.b", 2, "ch1"),
              "https://portal.example/ads/?p=android&b=com.a.b&f=json&v=2&c=ch1");
    EXPECT_EQ(PellamAdAdc::PolicyUrl("IOS", "com.a.b", "ch1"), "https://portal.example/ads/?p=ios&b=com.a.b&f=json&c=ch1");
    // Only "IOS", in lower case, comes through as ios here; "linux" is sent as android.
    EXPECT_EQ(PellamAdAdc::PolicyUrl("linux", "p", "c"), "https://portal.example/ads/?p=android&b=p&f=json&c=c");
    // The setting outlives this test, so it is cleared for those that expect no portal address.
    engine::Http::SetSetting(PellamAdAdc::kWebServerSetting, "");
}

// ---- the panel

TEST_F(PortalTest, PicturesAreScaledTo800WideInWholePixels) {
    Conf(false, true);
    Boot();
    struct Size {
        int w, h, outH;
    };
    // Height is h * 800 / w with the fraction cut: 333 * 800 / 1000 = 266.4 gives 266. A width of
    // 0 gives height 0.
    for (auto s : {Size{400, 300, 600}, Size{1000, 333, 266}, Size{0, 50, 0}}) {
        auto* obj = engine::GameObject::CreateUI("Item");
        auto* button = obj->AddComponent<GViewButton>();
        engine::ImageData tex;
        tex.w = s.w;
        tex.h = s.h;
        button->SetWebData(tex, "https://x");
        EXPECT_EQ(obj->rectTransform()->sizeDelta().x, 800);
        EXPECT_EQ(obj->rectTransform()->sizeDelta().y, s.outH) << s.w << "x" << s.h;
        EXPECT_EQ(button->pUrl, "https://x");
        engine::GameObject::Destroy(obj);
    }
}

TEST(PortalLinks, OnlyLinksOfTheKnownSchemesOpen) {
    for (const char* yes : {"MARKET://details?id=a", "https://a", "http://a", "itms-apps://a", "itms://a", "weixin://a"})
        EXPECT_TRUE(GViewButton::IsOpenableLink(yes)) << yes;
    // The scheme has to be on the list: "tel:123" and an empty link are refused, while case does
    // not matter, as MARKET above shows.
    for (const char* no : {"ftp://a", "tel:123", "", "file:///a"}) EXPECT_FALSE(GViewButton::IsOpenableLink(no)) << no;
}

class PanelTest : public PortalTest {
protected:
    // The list holds items of the given links; pictures i.png, the first 400 x 300, the second
    // 1000 x 333, a third that fails.
    void Open(const std::vector<std::string>& links, bool boot = true) {
        // Pass false to reuse a game that already runs; the server must then exist, because its
        // address goes into the list below. The three seconds take the game past the splash.
        if (boot) {
            Conf(false, true);
            server.emplace();
            server->Picture("/p/0.png", 400, 300);
            server->Picture("/p/1.png", 1000, 333);
            Boot();
            host->Advance(3);
        }
        std::string items;
        for (size_t i = 0; i < links.size(); ++i)
            items += std::string(i ? "," : "") + R"({"Link":")" + links[i] + R"(","Image":")" + server->Base() + "/p/" +
                     std::to_string(i) + R"(.png"})";
        server->Answer("/ads/", R"({"Items":[)" + items + "]}");
        SimpleWebview::ShowWebviewInformation("com.x", "ch", "android", [this] { ++closes; });
    }
    // Null both when there is no panel and when the panel found is already being destroyed, so
    // tests do not touch a dying one.
    SimpleWebview* View() {
        auto* p = Panel();
        return p && !p->IsDestroying() ? p->GetComponent<SimpleWebview>() : nullptr;
    }
    // Null while the panel or the list entry does not exist yet, which lets a Pump condition ask
    // for an item before the list has arrived.
    GViewButton* Item(int i) {
        auto* v = View();
        return v && i < static_cast<int>(v->viewButtons.size()) ? v->viewButtons[i].get() : nullptr;
    }
    int closes = 0;
};

TEST_F(PanelTest, EachPictureArrivesInItsButtonAndAFailedOneStaysHidden) {
    Open({"market://one", "https://two", "https://three"});
    // Item(1) is tested first: if it exists, so does Item(0), which is then used without a check
    // of its own.
    ASSERT_TRUE(Pump([this] { return Item(1) && Item(1)->gameObject()->activeSelf() && Item(0)->gameObject()->activeSelf(); }));
    EXPECT_EQ(Item(0)->gameObject()->name(), "[WebBtn]market://one");
    EXPECT_EQ(Item(0)->gameObject()->rectTransform()->sizeDelta().y, 600);
    EXPECT_EQ(Item(1)->gameObject()->rectTransform()->sizeDelta().y, 266);
    host->Frames(30);
    // The button of the failed picture stays in the list, inactive, so the positions of the others
    // do not shift.
    EXPECT_FALSE(Item(2)->gameObject()->activeSelf());
    int panelQueries = 0;
    for (auto& r : server->Requests())
        if (r.find("v=2") != std::string::npos && r.find("b=com.x") != std::string::npos &&
            r.find("c=ch") != std::string::npos && r.find("p=android") != std::string::npos)
            ++panelQueries;
    EXPECT_EQ(panelQueries, 1);
}

TEST_F(PanelTest, TheCloseButtonWaitsForTheDelayAndClosesOnce) {
    Open({"market://one"});
    ASSERT_TRUE(Pump([this] { return View() && !View()->viewButtons.empty(); }));
    EXPECT_FALSE(View()->isClickable);
    // A click during the delay is ignored: no close action runs and the panel remains.
    View()->OnCloseButton_Clicked();
    EXPECT_EQ(closes, 0);
    ASSERT_NE(View(), nullptr);
    host->Frames(15);
    ASSERT_TRUE(View()->isClickable);
    // The tap goes through the host by object name, unlike the direct call above, so the button's
    // wiring is tested too.
    EXPECT_TRUE(host->Tap("CloseButton"));
    EXPECT_EQ(closes, 1);
    host->Frames(2);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Holders(), 1) << "the holder stays";
}

TEST_F(PanelTest, ATapOpensTheLinkOnceAndTapsTooCloseAreDropped) {
    Open({"MARKET://details?id=a", "ftp://nothing"});
    // Both pictures: they may arrive in either order.
    ASSERT_TRUE(Pump([this] {
        return Item(1) && Item(1)->gameObject()->activeSelf() && Item(0)->gameObject()->activeSelf();
    }));
    host->Frames(15);
    engine::PointerEventData e;
    host->Advance(1);
    // The clicks fall at 0, 0.3, 0.6 and 1.2 seconds, and only the first and the last open a link.
    // The one at 0.6 is on the ftp item, whose scheme would not open in any case.
    Item(0)->OnPointerClick(e);
    host->Advance(0.3);
    Item(0)->OnPointerClick(e);
    host->Advance(0.3);
    Item(1)->OnPointerClick(e);
    ASSERT_EQ(game::PortalPluginStandIns::OpenedLinks().size(), 1u);
    EXPECT_EQ(game::PortalPluginStandIns::OpenedLinks()[0], "MARKET://details?id=a");
    host->Advance(0.6);
    Item(0)->OnPointerClick(e);
    EXPECT_EQ(game::PortalPluginStandIns::OpenedLinks().size(), 2u);
}

TEST_F(PanelTest, AnEmptyListOrAMissingNetworkClosesAtOnce) {
    Open({});
    ASSERT_TRUE(Pump([this] { return closes == 1; }));
    host->Frames(2);
    EXPECT_EQ(Panel(), nullptr);

    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Open({"https://a"}, false);
    // Checked without a Pump: with no network the close action runs inside the call, whereas the
    // empty list above first has to arrive.
    EXPECT_EQ(closes, 2);
    engine::Device::SetInternetReachability(engine::NetworkReachability::ViaLAN);

    server->Answer("/ads/", "{}", 503);
    SimpleWebview::ShowWebviewInformation("com.x", "ch", "android", [this] { ++closes; });
    ASSERT_TRUE(Pump([this] { return closes == 3; }));
}

TEST_F(PanelTest, OversizedOrDeepListsCloseThePanelBeforeAnyPictureIsFetched) {
    // 5,000 items are over the size cap; 51 small ones are over the item cap.
    for (int count : {5000, static_cast<int>(SimpleWebview::kMaxItems) + 1}) {
        SCOPED_TRACE(count);
        const int before = closes;
        engine::LogCapture log;
        Open(std::vector<std::string>(static_cast<size_t>(count), "market://x"), closes == 0);
        ASSERT_TRUE(Pump([&] { return closes == before + 1; }));
        host->Frames(2);
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_TRUE(log.Contains(count == 5000 ? "size limit" : "more than 50"));
        EXPECT_EQ(server->RequestsTo("/p/"), 0);
    }
    // A small list nested too deep for the parser.
    engine::LogCapture log;
    // The text is only about 2,000 characters long, far below the size of the 5,000-item list, so
    // it is the depth that gets it refused.
    server->Answer("/ads/", R"({"Items":)" + std::string(1000, '[') + std::string(1000, ']') + "}");
    SimpleWebview::ShowWebviewInformation("com.x", "ch", "android", [this] { ++closes; });
    ASSERT_TRUE(Pump([this] { return closes == 3; }));
    EXPECT_TRUE(log.Contains("nested deeper than 128 levels"));

    // Exactly the maximum is accepted, the other side of the limit tested above. Most of these
    // pictures fail, but their buttons still count.
    Open(std::vector<std::string>(SimpleWebview::kMaxItems, "market://x"), false);
    ASSERT_TRUE(Pump([this] { return View() && View()->viewButtons.size() == SimpleWebview::kMaxItems; }));
}

TEST_F(PanelTest, APictureTooBigToDecodeLeavesItsButtonHidden) {
    Conf(false, true);
    server.emplace();
    server->Picture("/p/0.png", 400, 300);
    // One pixel over the side limit but only 2 high, so the refusal comes from the side length and
    // not from the amount of image data.
    server->Picture("/p/1.png", engine::Http::kMaxImageSide + 1, 2);
    Boot();
    host->Advance(3);
    // Open is told not to boot because its own set-up would register an ordinary picture under
    // /p/1.png.
    Open({"market://one", "market://two"}, false);
    ASSERT_TRUE(Pump([this] { return Item(0) && Item(0)->gameObject()->activeSelf(); }));
    // Waits until the big picture has really been requested; otherwise its button could be hidden
    // merely because nothing had been asked for yet.
    ASSERT_TRUE(Pump([this] { return server->RequestsTo("/p/1.png") == 1; }));
    host->Frames(30);
    EXPECT_FALSE(Item(1)->gameObject()->activeSelf());
    EXPECT_NE(View(), nullptr) << "the panel still shows";
}

TEST_F(PanelTest, WithThePanelSwitchOffTheCloseActionRunsAndNothingIsMade) {
    Conf(false, false);
    Boot();
    SimpleWebview::ShowWebviewInformation("com.x", "ch", "android", [this] { ++closes; });
    // No frame runs before this check, so the close action is called directly and a caller waiting
    // for it goes on. Not even the holder is created.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Holders(), 0);
}

}  // namespace
