/*
 * Exercises the engine's platform layer on a desktop: calls into Java-style plug-in classes faked
 * with lambdas, queued messages to game objects, device facts, notifications, sign-in and screen
 * capture. That layer keeps its state in process-wide statics, so the fixture resets it around
 * each test and gives the test a new temporary data directory. Tests act through the public static
 * calls, then check returned values, recorded lists of what was asked, or captured log lines. A
 * message takes two steps, a send and a later delivery. Process resets inside a test stand for a
 * reboot and show which state is dropped and which stays.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

struct PlatformTest : ::testing::Test {
    std::string dir;
    void SetUp() override {
        Engine::Shutdown(false);
        AndroidBridge::ClearAll();
        Device::Reset();
        Notifications::Clear();
        GameServices::Reset();
        ScreenCapture::SetCapturer(nullptr);
        ScreenCapture::ClearCaptures();
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/mf_platform_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        Files::SetDataDirectory(dir);
    }
    void TearDown() override {
        // A Receiver left from the test still points at that test's local log, which is gone by
        // now, so no message may be delivered from here on.
        SceneManager::UnloadAll(false);
        Engine::Shutdown(false);
        AndroidBridge::ClearAll();
        Device::Reset();
        Files::SetDataDirectory("");
        std::filesystem::remove_all(dir);
    }
};

// A utility plug-in: statics with and without declared signatures, a counter object.
void RegisterUtil() {
    BridgeClass util;
    // No signature is declared for this one, so arguments of a wrong type get as far as BridgeArg,
    // which raises the error. Its index counts from 0: add(1, "two") fails on argument 1.
    util.statics["add"] = [](const BridgeArgs& a) -> BridgeValue {
        return BridgeArg<int>(a, 0) + BridgeArg<int>(a, 1);
    };
    util.statics["readTextFileFromAssets"] = [](const BridgeArgs& a) -> BridgeValue {
        // A Java null arrives as an empty reference and still passes as an Object, so it has to be
        // tested before className is read.
        auto activity = BridgeArg<BridgeObjectRef>(a, 0);
        return (activity ? activity->className : "no activity") + ":" + BridgeArg<std::string>(a, 1);
    };
    // With a signature the bridge itself can refuse a call whose arguments do not fit, and its
    // message lists the expected types.
    util.signatures["readTextFileFromAssets"] = {BridgeType::Object, BridgeType::String};
    util.statics["getTimestamp"] = [](const BridgeArgs&) -> BridgeValue {
        return 7;
    };  // an int widens to long
    util.statics["crash"] = [](const BridgeArgs&) -> BridgeValue {
        throw AndroidJavaException("java.lang.IllegalStateException: not ready");
    };
    // The empty value plays the part of void: a caller who asks for an int gets an error that
    // names null as the result.
    util.statics["nothing"] = [](const BridgeArgs&) -> BridgeValue { return {}; };
    util.staticFields["VERSION"] = std::string("1.2");
    util.constructor = [](const BridgeArgs& a) {
        auto obj = std::make_shared<BridgeObject>();
        // Both branches give an int, and "inc" depends on that: std::get<int> throws if the field
        // holds another type.
        obj->fields["count"] = a.empty() ? 0 : BridgeArg<int>(a, 0);
        // The object comes in as self instead of being captured. A lambda stored in the object
        // that held its shared_ptr would form a cycle, and the object would never be freed.
        obj->methods["inc"] = [](BridgeObject& self, const BridgeArgs& args) -> BridgeValue {
            int by = args.empty() ? 1 : BridgeArg<int>(args, 0);
            int now = std::get<int>(self.fields["count"]) + by;
            self.fields["count"] = now;
            return now;
        };
        return obj;
    };
    util.statics["GetInstance"] = [](const BridgeArgs&) -> BridgeValue {
        // A function-local static is built on the first call and shared by later ones. It belongs
        // to the lambda's code and not to the registered class, so registering the class again
        // gives the same instance.
        static BridgeObjectRef instance = [] {
            auto o = std::make_shared<BridgeObject>();
            o->className = "com.test.Util$Instance";
            o->methods["isReady"] = [](BridgeObject&, const BridgeArgs&) -> BridgeValue { return true; };
            return o;
        }();
        return instance;
    };
    AndroidBridge::RegisterClass("com.test.Util", std::move(util));
}

// A component that writes each message it takes to a log owned by the test. Set log before the
// first delivery, because the handler uses the pointer unchecked; tag tells apart two receivers on
// one object.
struct Receiver : Behaviour {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Take(const std::string& method, std::function<void(const std::string&)> extra = {}) {
        // The handler copies method and extra but reaches log and tag through this. They are
        // therefore read at delivery and may be set after Take, while the receiver must still
        // exist when the message comes.
        OnMessage(method, [this, method, extra](const std::string& text) {
            log->push_back(tag + "." + method + "(" + text + ")");
            // An empty std::function throws when called, so the default has to be skipped. The
            // entry is already in the log here, so whatever extra does comes after it.
            if (extra) extra(text);
        });
    }
};

}  // namespace

// ---- Bridge calls ----

TEST_F(PlatformTest, StaticAndInstanceCallsCarryTypedValues) {
    RegisterUtil();
    AndroidJavaClass util("com.test.Util");
    EXPECT_EQ(util.CallStatic<int>("add", 2, 3), 5);
    EXPECT_EQ(util.CallStatic<int64_t>("getTimestamp"), 7);
    EXPECT_EQ(util.GetStatic<std::string>("VERSION"), "1.2");
    util.SetStatic("VERSION", "2.0");
    EXPECT_EQ(util.GetStatic<std::string>("VERSION"), "2.0");

    // The test never registers this class: the bridge provides it, and it is still there after the
    // ClearAll in SetUp.
    AndroidJavaClass player(AndroidBridge::kPlayerClass);
    auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
    ASSERT_TRUE(activity.valid());
    EXPECT_EQ(activity.className(), AndroidBridge::kActivityClass);
    // The wrapper reaches the lambda as a BridgeObjectRef, whose class name becomes the part
    // before the colon.
    EXPECT_EQ(util.CallStatic<std::string>("readTextFileFromAssets", activity, "GameConf.json"),
              "android.app.Activity:GameConf.json");
    EXPECT_EQ(util.CallStatic<std::string>("readTextFileFromAssets", nullptr, "x"), "no activity:x");

    // The 10 goes to the constructor lambda as the starting count: inc gives 11, inc by 4 gives
    // 15, and after Set puts 1 there the next inc gives 2.
    AndroidJavaObject counter("com.test.Util", 10);
    ASSERT_TRUE(counter.valid());
    EXPECT_EQ(counter.Call<int>("inc"), 11);
    EXPECT_EQ(counter.Call<int>("inc", 4), 15);
    EXPECT_EQ(counter.Get<int>("count"), 15);
    counter.Set("count", 1);
    EXPECT_EQ(counter.Call<int>("inc"), 2);

    // The plug-in pattern: make an object, ask its class for the instance, call on that.
    AndroidJavaObject maker("com.test.Util");
    auto instance = maker.CallStatic<AndroidJavaObject>("GetInstance");
    EXPECT_TRUE(instance.Call<bool>("isReady"));
    EXPECT_FALSE(instance.failed());
    instance.Call("isReady");  // a result may be ignored

    // The bridge records arguments as text: an object by its class name, a null reference as
    // "null".
    auto calls = AndroidBridge::CallsTo("com.test.Util", "readTextFileFromAssets");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, "static");
    EXPECT_EQ(calls[0].ArgsText(), "android.app.Activity, GameConf.json");
    EXPECT_EQ(calls[1].ArgsText(), "null, x");
    auto incs = AndroidBridge::CallsTo("com.test.Util", "inc");
    // Calls are kept in order, so index 1 is the inc that was given 4; the other two had no
    // argument.
    ASSERT_EQ(incs.size(), 3u);
    EXPECT_EQ(incs[1].kind, "call");
    EXPECT_EQ(incs[1].args, (std::vector<std::string>{"4"}));
    // Checks the whole record, so a call that failed quietly and gave a default above would still
    // show up here.
    for (auto& c : AndroidBridge::Calls()) EXPECT_TRUE(c.ok) << c.member << ": " << c.error;
}

TEST_F(PlatformTest, FailedCallsAreLoggedAndGiveDefaults) {
    RegisterUtil();
    // One row per way to fail. The lambda makes the call, checks the default it gives and reports
    // the wrapper's failed state; logged is a part of the message that must appear.
    struct Case {
        const char* what;
        std::function<void(bool& failed)> call;
        const char* logged;
    };
    AndroidJavaClass util("com.test.Util");
    AndroidJavaClass missing("com.test.Missing");
    std::vector<Case> cases = {
        {"unknown class",
         [&](bool& f) {
             EXPECT_EQ(missing.CallStatic<std::string>("anything", 1), "");
             f = missing.failed();
         },
         "java.lang.ClassNotFoundException: com.test.Missing"},
        {"unknown static method",
         [&](bool& f) {
             // The message describes the method by the types passed, so the String argument shows
             // up in its text although no such method exists.
             EXPECT_EQ(util.CallStatic<int>("nope", "a"), 0);
             f = util.failed();
         },
         "no static method 'nope(String)' in class com.test.Util"},
        {"declared signature refuses the arguments",
         [&](bool& f) {
             EXPECT_EQ(util.CallStatic<std::string>("readTextFileFromAssets", "GameConf.json"), "");
             f = util.failed();
         },
         "it takes (Object, String)"},
        {"method checks its own argument types",
         [&](bool& f) {
             EXPECT_EQ(util.CallStatic<int>("add", 1, "two"), 0);
             f = util.failed();
         },
         "argument 1 is String, not int"},
        {"result of another type",
         [&](bool& f) {
             // add gives 3, which would be true if ints were converted to bool. Getting false
             // shows that the default came back.
             EXPECT_FALSE(util.CallStatic<bool>("add", 1, 2));
             f = util.failed();
         },
         "gives int, not boolean"},
        {"void method asked for a value",
         [&](bool& f) {
             EXPECT_EQ(util.CallStatic<int>("nothing"), 0);
             f = util.failed();
         },
         "gives null, not int"},
        {"plug-in raises",
         [&](bool& f) {
             EXPECT_EQ(util.CallStatic<std::string>("crash"), "");
             f = util.failed();
         },
         "java.lang.IllegalStateException: not ready"},
        {"unknown instance method",
         [&](bool& f) {
             AndroidJavaObject obj("com.test.Util");
             EXPECT_EQ(obj.Call<int>("dec"), 0);
             f = obj.failed();
         },
         "no non-static method 'dec()'"},
        {"object of an unknown class",
         [&](bool& f) {
             AndroidJavaObject obj("com.test.Missing");
             // The failed construction is read before the next line makes a second failing call,
             // and it is that second call which logs the expected text.
             f = obj.failed() && !obj.valid();
             EXPECT_FALSE(obj.Call<bool>("isReady"));  // on null: logged, false
         },
         "called on a null object"},
        {"unknown field",
         [&](bool& f) {
             EXPECT_EQ(util.GetStatic<int>("MISSING"), 0);
             f = util.failed();
         },
         "no static field 'MISSING'"},
    };
    for (auto& c : cases) {
        // A new capture for each row, so text logged by an earlier row cannot satisfy this one.
        LogCapture log;
        bool failed = false;
        c.call(failed);
        EXPECT_TRUE(failed) << c.what;
        EXPECT_TRUE(log.Contains("AndroidJavaException: ")) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        EXPECT_FALSE(AndroidBridge::LastError().empty()) << c.what;
        ASSERT_FALSE(AndroidBridge::Calls().empty());
        EXPECT_FALSE(AndroidBridge::Calls().back().ok) << c.what;
    }
    // The class still works after the failures, and a call that succeeds clears the last error.
    EXPECT_EQ(util.CallStatic<int>("add", 1, 1), 2);
    EXPECT_TRUE(AndroidBridge::LastError().empty());
}

// ---- Messages ----

TEST_F(PlatformTest, MessagesArriveInOrderAndThoseSentDuringDeliveryWaitAFrame) {
    std::vector<std::string> log;
    auto* mgr = GameObject::Create("AdMgr");
    auto* first = mgr->AddComponent<Receiver>();
    auto* second = mgr->AddComponent<Receiver>();
    first->log = second->log = &log;
    first->tag = "first";
    second->tag = "second";
    // This handler sends while delivery is running. The new message joins the queue for the next
    // delivery, which keeps handlers that answer each other from looping within one frame.
    first->Take("onClose", [](const std::string& text) {
        if (text == "1") SendMessage("AdMgr", "onReward", "late");
    });
    second->Take("onClose");  // never reached: the first receiver takes it
    second->Take("onReward");

    // The free function and the bridge's own feed one queue, so the mixed sends below must come
    // out in the order they were made.
    AndroidBridge::SendMessage("AdMgr", "onReward", "a");
    SendMessage("AdMgr", "onClose", "1");
    AndroidBridge::SendMessage("AdMgr", "onReward", "b");
    EXPECT_TRUE(log.empty());  // nothing before the message phase
    AndroidBridge::DeliverMessages();
    // The first receiver has no handler for onReward, so the search goes on to the second. For
    // onClose it stops at the first.
    EXPECT_EQ(log,
              (std::vector<std::string>{"second.onReward(a)", "first.onClose(1)", "second.onReward(b)"}));
    EXPECT_EQ(AndroidBridge::PendingMessages(), 1u);
    AndroidBridge::DeliverMessages();
    EXPECT_EQ(log.back(), "second.onReward(late)");
    // Three sent by the test and one by the handler; the record keeps them after delivery.
    EXPECT_EQ(AndroidBridge::SentMessages().size(), 4u);
}

TEST_F(PlatformTest, MessagesFindSurvivingObjectsAndLogMissingReceivers) {
    std::vector<std::string> log;
    SceneManager::RegisterScene(0, "A", [](Scene&) {});
    SceneManager::RegisterScene(1, "B", [](Scene&) {});
    SceneManager::LoadSceneNow(0);
    auto* keeper = GameObject::Create("PaymentMgr");
    // Without this the object would go away with scene A, and the message below would find nobody.
    GameObject::DontDestroyOnLoad(keeper);
    auto* r = keeper->AddComponent<Receiver>();
    r->log = &log;
    r->tag = "pay";
    r->Take("OnLoginComplete");
    SceneManager::LoadScene(1);
    // The load asked for above needs a frame to happen. The objects below are created after it, so
    // the scene change does not remove them.
    Engine::Frame(1.f / 60);

    auto* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<Receiver>();
    // An inactive object counts as not found, even though it has a receiver component.
    hidden->SetActive(false);
    // Active, with a Receiver that never called Take: the object is found but nothing handles the
    // message, which gives the other log text. Its log pointer stays null and is never used.
    GameObject::Create("Mute")->AddComponent<Receiver>();

    LogCapture captured;
    SendMessage("PaymentMgr", "OnLoginComplete", "ok");
    SendMessage("Mute", "OnWhatever", "");
    SendMessage("Hidden", "OnWhatever", "");
    SendMessage("Nobody", "OnWhatever", "");
    AndroidBridge::DeliverMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"pay.OnLoginComplete(ok)"}));
    EXPECT_TRUE(captured.Contains("SendMessage OnWhatever has no receiver!"));
    EXPECT_TRUE(captured.Contains("SendMessage: object Hidden not found!"));
    EXPECT_TRUE(captured.Contains("SendMessage: object Nobody not found!"));
    // The fixture does not clear the scene registry itself, so the test removes the scenes it
    // added.
    SceneManager::ClearRegistry();
}

TEST_F(PlatformTest, MessagesFromAnotherThreadAreDeliveredOnTheMainThread) {
    std::vector<std::string> log;
    auto* r = GameObject::Create("Tracker")->AddComponent<Receiver>();
    r->log = &log;
    r->tag = "t";
    r->Take("OnEvent");
    // The other thread only queues. The handlers run inside DeliverMessages on the test's thread,
    // so the log vector needs no lock.
    std::thread plugin([] {
        for (int i = 0; i < 50; ++i) SendMessage("Tracker", "OnEvent", std::to_string(i));
    });
    // Joining first makes sure all 50 messages are queued, so a single delivery must hand over
    // every one in sending order.
    plugin.join();
    AndroidBridge::DeliverMessages();
    ASSERT_EQ(log.size(), 50u);
    EXPECT_EQ(log.front(), "t.OnEvent(0)");
    EXPECT_EQ(log.back(), "t.OnEvent(49)");
}

TEST_F(PlatformTest, ARebootDropsMessagesInFlightButKeepsPlugins) {
    RegisterUtil();
    // No object has this name, which does not matter: the message is dropped by the reset before
    // anyone looks for it.
    SendMessage("Gone", "OnAnything", "");
    ProcessState::ResetAll();
    EXPECT_EQ(AndroidBridge::PendingMessages(), 0u);
    EXPECT_TRUE(AndroidBridge::Has("com.test.Util"));
    EXPECT_NE(AndroidBridge::CurrentActivity(), nullptr);
}

// ---- Device ----

TEST_F(PlatformTest, LanguageFromLocale) {
    struct Case {
        const char* locale;
        SystemLanguage want;
    };
    // Only the language part counts, whether a dash or an underscore follows it, except for
    // Chinese, where the region picks the script. The plain "C" locale falls back to English,
    // while an unlisted code such as xx gives Unknown.
    for (auto [locale, want] : std::vector<Case>{{"ko_KR.UTF-8", SystemLanguage::Korean},
                                                 {"ja_JP", SystemLanguage::Japanese},
                                                 {"en_US.UTF-8", SystemLanguage::English},
                                                 {"C", SystemLanguage::English},
                                                 {"", SystemLanguage::English},
                                                 {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                                                 {"zh_TW", SystemLanguage::ChineseTraditional},
                                                 {"pt-BR", SystemLanguage::Portuguese},
                                                 {"xx_YY", SystemLanguage::Unknown}})
        EXPECT_EQ(Device::LanguageFromLocale(locale), want) << locale;
    EXPECT_STREQ(SystemLanguageName(SystemLanguage::Korean), "Korean");
    EXPECT_STREQ(SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    Device::SetSystemLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(Device::systemLanguageName(), "Japanese");
}

TEST_F(PlatformTest, DeviceIdStaysInTheDataDirectory) {
    // The first request creates the id and saves it in the data directory; the file must hold
    // exactly the value returned.
    std::string id = Device::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Files::ReadText(Files::Join(dir, "device_id")).value_or(""), id);
    ProcessState::ResetAll();  // a reboot reads it again
    EXPECT_EQ(Device::deviceUniqueIdentifier(), id);

    // Seven characters cannot be an id of 32. After the reset the file is read again, refused with
    // a log line, and a new id is made.
    ASSERT_TRUE(Files::WriteAtomic(Files::Join(dir, "device_id"), "garbage"));
    ProcessState::ResetAll();
    LogCapture log;
    std::string fresh = Device::deviceUniqueIdentifier();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_TRUE(log.Contains("device id"));
}

// Two installations share a cloud server: each must sign in as its own player, and a restart
// must keep the player.
TEST_F(PlatformTest, GameServicesPlayerIdIsPerInstallation) {
    GameServices::Authenticate();
    const std::string first = GameServices::PlayerId();
    EXPECT_EQ(first.size(), std::string("desktop-").size() + 32);
    // The player id has a 32-character tail of its own and must not expose the device id.
    EXPECT_EQ(first.find(Device::deviceUniqueIdentifier()), std::string::npos);
    ProcessState::ResetAll();
    GameServices::Authenticate();
    EXPECT_EQ(GameServices::PlayerId(), first);

    char tmpl[] = "/tmp/mf_platform_other_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    // Another data directory plus a reset acts as a second installation, with no saved ids to
    // find.
    Files::SetDataDirectory(tmpl);
    ProcessState::ResetAll();
    GameServices::Authenticate();
    const std::string second = GameServices::PlayerId();
    // Go back to the test's own directory before the other one is deleted, so that Files is not
    // left pointing at a removed folder.
    Files::SetDataDirectory(dir);
    std::filesystem::remove_all(tmpl);
    EXPECT_THAT(second, ::testing::StartsWith("desktop-"));
    EXPECT_NE(second, first);
}

TEST_F(PlatformTest, DeviceFactsAndRecords) {
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::ViaLAN);
    Device::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::NotReachable);

    std::string platform = Device::platform();
    Device::SetPlatform("editor");
    EXPECT_TRUE(Device::isEditor());
    Device::SetPlatform(platform);

#ifdef MF_DEBUG_BUILD
    EXPECT_TRUE(Device::isDebugBuild());
#else
    EXPECT_FALSE(Device::isDebugBuild());
#endif
    // The setter wins over the value that the build gave.
    Device::SetDebugBuild(false);
    EXPECT_FALSE(Device::isDebugBuild());

    Device::SetScreenSize(720, 1280);
    EXPECT_EQ(Device::screenWidth(), 720);
    // The safe area follows the screen size that was set: here it covers the full height.
    EXPECT_FLOAT_EQ(Device::safeArea().height, 1280.f);
    EXPECT_EQ(Device::version(), Application::version());

    Device::OpenURL("https://example.com/terms/en");
    Device::SetClipboard("player-1");
    EXPECT_EQ(Device::GetClipboard(), "player-1");
    // Quitting is only requested and counted, so the test process runs on.
    Device::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    ProcessState::ResetAll();  // what the device saw stays
    EXPECT_EQ(Device::OpenedURLs(), (std::vector<std::string>{"https://example.com/terms/en"}));
    EXPECT_EQ(Device::ClipboardWrites(), (std::vector<std::string>{"player-1"}));
    EXPECT_EQ(Device::QuitCount(), 1);
}

// ---- Notifications and game services ----

TEST_F(PlatformTest, NotificationsReplaceByIdAndOutliveAReboot) {
    // With the clock fixed, the fire time can be compared exactly; a real clock could move to the
    // next second between Schedule and the check.
    Clock::SetFixed(Clock::TicksFromCivil(2026, 1, 1));
    Notifications::RegisterChannel("high_id", "High Channel", 4, "Generic notifications");
    Notifications::RegisterChannel("default_id", "Default Channel", 3, "Generic notifications");
    EXPECT_EQ(Notifications::Schedule("high_id", "T", "come back", 3600, "icon_small", "icon_big", "", 1), 1);
    Notifications::Schedule("default_id", "T2", "box", 30, "icon_small", "icon_big", "", 2);
    // Id 1 is used again, so this replaces the first notification: four calls leave three entries,
    // and the fire time is 60 seconds ahead instead of 3600.
    Notifications::Schedule("high_id", "T3", "again", 60, "icon_small", "icon_big", "data", 1);
    // With no id given the engine picks one, which must not collide with the 1 and 2 already
    // taken.
    int own = Notifications::Schedule("default_id", "T4", "own id", 5);
    EXPECT_GT(own, 2);
    ASSERT_EQ(Notifications::Scheduled().size(), 3u);
    const auto* n = Notifications::Find(1);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->text, "again");
    EXPECT_EQ(n->intentData, "data");
    EXPECT_EQ(n->fireTimeUtcSeconds, Clock::UtcNowSeconds() + 60);

    ProcessState::ResetAll();  // the device keeps them
    EXPECT_EQ(Notifications::Scheduled().size(), 3u);
    EXPECT_EQ(Notifications::Channel("high_id")->importance, 4);
    Notifications::CancelAll();
    EXPECT_TRUE(Notifications::Scheduled().empty());

    LogCapture log;
    Notifications::Schedule("nope", "t", "x", 1);
    EXPECT_TRUE(log.Contains("channel 'nope' is not registered"));
    // The clock is shared by the process and the fixture does not restore it.
    Clock::SetReal();
}

TEST_F(PlatformTest, GameServicesSignInAsScripted) {
    EXPECT_FALSE(GameServices::IsAuthenticated());
    EXPECT_EQ(GameServices::PlayerId(), "");
    std::vector<bool> answers;
    // Without a hold the answer comes before Authenticate returns, so the next lines can check it
    // at once.
    GameServices::Authenticate([&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(GameServices::IsAuthenticated());
    EXPECT_THAT(GameServices::PlayerId(), ::testing::StartsWith("desktop-"));

    GameServices::SignOut();
    GameServices::SetAuthenticationResult(false);
    // Holding splits the request from its answer: the second callback stays silent until
    // CompleteAuthentication, then gets the scripted false.
    GameServices::SetHoldAuthentication(true);
    GameServices::Authenticate([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers.size(), 1u);  // held
    GameServices::CompleteAuthentication();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(GameServices::IsAuthenticated());
    // The held request counts as a call, completing it does not.
    EXPECT_EQ(GameServices::AuthenticateCalls(), 2);

    GameServices::RequestReview();
    GameServices::Share("text", "/data/datas/screencapture.jpg");
    EXPECT_EQ(GameServices::ReviewRequests(), 1);
    ASSERT_EQ(GameServices::Shares().size(), 1u);
    EXPECT_EQ(GameServices::Shares()[0].imagePath, "/data/datas/screencapture.jpg");
}

// ---- Screen capture ----

namespace {
// Reads four bytes, highest first, the order PNG uses: 00 00 00 40 gives 64. The first byte is
// widened to unsigned before the shift, because a value of 0x80 or more moved up 24 bits would not
// fit a signed int.
uint32_t Be32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
}  // namespace

TEST_F(PlatformTest, HeadlessCaptureWritesAGreyPictureOfTheScreenSize) {
    Screen::SetSize(64, 36);
    std::string png = Files::Join(dir, "shot.png");
    ASSERT_TRUE(ScreenCapture::CaptureToFile(png));
    auto bytes = Files::ReadBytes(png);
    ASSERT_TRUE(bytes.has_value());
    const std::vector<uint8_t>& b = *bytes;
    // 33 bytes are the 8-byte signature and the whole IHDR chunk: 4 for length, 4 for type, 13 of
    // data, 4 for the CRC. This keeps the fixed offsets below inside the buffer.
    ASSERT_GT(b.size(), 33u);
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 16), "IHDR");
    // Width follows the signature, the chunk length and the chunk type, 8 + 4 + 4 = 16; height is
    // the next four bytes.
    EXPECT_EQ(Be32(&b[16]), 64u);
    EXPECT_EQ(Be32(&b[20]), 36u);

    // Every chunk's CRC holds and the pixels inflate to grey rows.
    std::vector<uint8_t> idat;
    size_t pos = 8;
    std::vector<std::string> types;
    // A chunk has 12 bytes besides its data: length, type and CRC. With fewer left there is no
    // further chunk to read.
    while (pos + 12 <= b.size()) {
        uint32_t len = Be32(&b[pos]);
        // The length comes from the file, so it is checked before the CRC and the data are read at
        // offsets built from it.
        ASSERT_LE(pos + 12 + len, b.size());
        std::string type(b.begin() + pos + 4, b.begin() + pos + 8);
        types.push_back(type);
        // A PNG CRC covers the type and the data but not the length, hence the start at pos + 4
        // and the size len + 4. The inner call with Z_NULL gives zlib's starting value.
        uLong crc = crc32(crc32(0L, Z_NULL, 0), &b[pos + 4], len + 4);
        EXPECT_EQ(Be32(&b[pos + 8 + len]), crc) << type;
        if (type == "IDAT") idat.insert(idat.end(), b.begin() + pos + 8, b.begin() + pos + 8 + len);
        // IHDR has 13 bytes of data, so the first step goes from 8 to 33.
        pos += 12 + len;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // Each row is one filter byte and 64 pixels of three bytes, 193 in all; 36 rows make 6948
    // bytes.
    std::vector<uint8_t> raw((64 * 3 + 1) * 36);
    // uncompress reads this as the room available and writes back the size produced, so the check
    // afterwards shows that the picture fills the buffer exactly.
    uLongf rawLen = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawLen, idat.data(), idat.size()), Z_OK);
    EXPECT_EQ(rawLen, raw.size());
    // The row's filter byte, 0 for no filter, so the bytes after it are plain colour values and
    // can be compared directly.
    EXPECT_EQ(raw[0], 0);
    EXPECT_EQ(raw[1], 128);
    EXPECT_EQ(raw.back(), 128);

    // A share file is a JPEG.
    std::string jpg = Files::Join(dir, "screencapture.jpg");
    // Only the file name differs from the PNG case: the extension selects the format.
    ASSERT_TRUE(ScreenCapture::CaptureToFile(jpg));
    auto j = Files::ReadBytes(jpg).value_or(std::vector<uint8_t>{});
    // A failed read gives an empty vector, so the size is checked before indexing from the end. A
    // JPEG opens with FF D8 and closes with FF D9.
    ASSERT_GT(j.size(), 4u);
    EXPECT_EQ(j[0], 0xFF);
    EXPECT_EQ(j[1], 0xD8);
    EXPECT_EQ(j[j.size() - 2], 0xFF);
    EXPECT_EQ(j[j.size() - 1], 0xD9);

    // A missing directory fails and says so.
    LogCapture log;
    EXPECT_FALSE(ScreenCapture::CaptureToFile(Files::Join(dir, "no/such/dir/shot.png")));
    EXPECT_FALSE(log.Lines().empty());
}

TEST_F(PlatformTest, CaptureGoesToTheFrontEndsCapturer) {
    std::vector<std::string> asked;
    ScreenCapture::SetCapturer([&](const std::string& path) {
        asked.push_back(path);
        // Reports success without writing a file, so the missing file below shows that the
        // built-in writer did not run as well.
        return true;
    });
    std::string path = Files::Join(dir, "shot.png");
    EXPECT_TRUE(ScreenCapture::CaptureToFile(path));
    EXPECT_EQ(asked, (std::vector<std::string>{path}));
    EXPECT_FALSE(Files::Exists(path));
    // The path is recorded as a capture even though the capturer did the work.
    EXPECT_EQ(ScreenCapture::Captures(), (std::vector<std::string>{path}));
}
