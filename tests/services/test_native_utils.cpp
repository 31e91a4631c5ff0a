#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/net/ImageDecode.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/testing/Host.h"
#include "game/framework/GameEventMgr.h"
#include "game/services/CVCoreUtils.h"
#include "game/services/CorvanesAdMgr.h"
#include "game/services/CorvanesNativeShare.h"
#include "game/services/CorvanesSystem.h"

namespace services_test {
namespace {

using engine::LogCapture;
using game::CorvanesSystem;
using game::CVCoreUtils;
using game::UtilityPluginStandIn;

using NativeUtilsTest = ServicesFixture;

// "GameConf.json" as packaged (null: missing) and the switches it gives.
struct ConfCase {
    // Becomes the suffix of the test's name, so it has to be unique in the list and made of
    // letters and digits.
    const char* name;
    const char* file;
    bool ShowPellamAd, ShowExternalLinks, ShowContact, ShowFcm, EnableIap, IsCn;
};

class GameConfDefaults : public NativeUtilsTest, public ::testing::WithParamInterface<ConfCase> {};

TEST_P(GameConfDefaults, MissingKeysKeepTheirDefaultsAndBadFilesGiveAll) {
    const ConfCase& c = GetParam();
    // A null file means the package has no such entry at all, which differs from an entry with
    // empty content; an empty asset list stands for it.
    if (c.file)
        UseAssets({{"GameConf.json", c.file}});
    else
        UseAssets({});
    auto conf = CVCoreUtils::GetGameConf();
    EXPECT_EQ(conf.ShowPellamAd, c.ShowPellamAd);
    EXPECT_EQ(conf.ShowExternalLinks, c.ShowExternalLinks);
    EXPECT_EQ(conf.ShowContact, c.ShowContact);
    EXPECT_EQ(conf.ShowFcm, c.ShowFcm);
    EXPECT_EQ(conf.EnableIap, c.EnableIap);
    EXPECT_EQ(conf.IsCn, c.IsCn);
}

// The defaults are true, true, true, false, false, true. One value of the wrong type discards the
// whole file: in WrongType the valid ShowFcm stays false as well. A leading UTF-8 byte order mark
// is skipped and unknown keys are ignored, so WithMark changes IsCn alone.
INSTANTIATE_TEST_SUITE_P(
    Files, GameConfDefaults,
    ::testing::Values(
        ConfCase{"Missing", nullptr, true, true, true, false, false, true},
        ConfCase{"Empty", "", true, true, true, false, false, true},
        ConfCase{"Null", "null", true, true, true, false, false, true},
        ConfCase{"Broken", "{\"ShowFcm\": tru", true, true, true, false, false, true},
        ConfCase{"NotAnObject", "[true]", true, true, true, false, false, true},
        ConfCase{"WrongType", R"({"ShowFcm":true,"IsCn":"no"})", true, true, true, false, false, true},
        ConfCase{"OnlyFcm", R"({"ShowFcm":true})", true, true, true, true, false, true},
        ConfCase{"WithMark", "\xEF\xBB\xBF{\"IsCn\":false,\"Other\":1}", true, true, true, false, false,
                 false},
        ConfCase{"All",
                 R"({"ShowPellamAd":false,"ShowExternalLinks":false,"ShowContact":false,"ShowFcm":true,)"
                 R"("EnableIap":true,"IsCn":false})",
                 false, false, false, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NativeUtilsTest, GameConfIsReadAnewAndFromTheDeviceOnly) {
    UseAssets({{"GameConf.json", R"({"ShowFcm":true})"}});
    EXPECT_TRUE(CVCoreUtils::GetGameConf().ShowFcm);
    // The same file name with new content must give the new value, so a result cached by the first
    // call would fail here.
    UseAssets({{"GameConf.json", R"({"ShowFcm":false})"}});
    EXPECT_FALSE(CVCoreUtils::GetGameConf().ShowFcm);
    // The editor has no Android runtime: the defaults, so the kit does not start there.
    UseAssets({{"GameConf.json", R"({"ShowFcm":true,"IsCn":false})"}});
    engine::Device::SetPlatform("editor");
    auto conf = CVCoreUtils::GetGameConf();
    EXPECT_FALSE(conf.ShowFcm);
    EXPECT_TRUE(conf.IsCn);
}

TEST_F(NativeUtilsTest, ShareTextForms) {
    // An empty title drops the bracketed first line altogether, leaving the two texts joined by a
    // space.
    CVCoreUtils::SocialShare("", "a", "b", "/x.jpg");
    CVCoreUtils::SocialShare("t", "a", "b", "/x.jpg");
    const auto& shares = engine::GameServices::Shares();
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0].text, "a b");
    EXPECT_EQ(shares[1].text, "【t】\na b");
    EXPECT_EQ(shares[1].imagePath, "/x.jpg");
}

TEST_F(NativeUtilsTest, Md5AndBase64) {
    EXPECT_EQ(CVCoreUtils::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(CVCoreUtils::GetMD5Hash("a27"), "07ae153a4f9e087201edbdd5a4c12d5e");  // leading zero kept
    using E = CVCoreUtils::Encrypter;
    // The two Korean letters take three bytes each in UTF-8 and " ok" adds three, so nine bytes
    // become twelve characters without padding.
    EXPECT_EQ(E::Base64Encode("한글 ok"), "7ZWc6riAIG9r");
    EXPECT_EQ(E::Base64Decode("7ZWc6riAIG9r"), "한글 ok");
    // Two failures are kept apart: input that is not Base64 gives no value, while valid Base64
    // whose bytes are not text gives the input back.
    EXPECT_EQ(E::Base64Decode("not base64!"), std::nullopt);
    EXPECT_EQ(E::Base64Decode("/w=="), "/w==");  // one byte 0xFF: not text, given back
    // The plug-in's own Base64, and its fallback.
    EXPECT_EQ(CVCoreUtils::EncodeBase64("abc"), "YWJj");
    EXPECT_EQ(CVCoreUtils::DecodeBase64("YWJj"), "abc");
    // The plug-in's decoder reports bad input as an empty string, unlike Encrypter, which returns
    // no value.
    EXPECT_EQ(CVCoreUtils::DecodeBase64("%%"), "");
}

TEST_F(NativeUtilsTest, Base64InOtherTextEncodings) {
    using E = CVCoreUtils::Encrypter;
    using T = CVCoreUtils::TextEncoding;
    struct Case {
        T encoding;
        const char* text;
        const char* base64;  // nullptr: the encoding cannot hold the text, which comes back as is
    } cases[] = {
        {T::UTF8, "한글 ok", "7ZWc6riAIG9r"},
        {T::UTF16LE, "A한", "QQBc1Q=="},
        {T::UTF16BE, "A한", "AEHVXA=="},
        {T::UTF16BE, "\xF0\x9F\x8D\xB0", "2DzfcA=="},  // a surrogate pair
        {T::Latin1, "caf\xC3\xA9", "Y2Fm6Q=="},
        {T::ASCII, "abc", "YWJj"},
        {T::ASCII, "caf\xC3\xA9", nullptr},
        {T::Latin1, "한", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // When the encoding cannot hold the text, the encoder returns the plain text. There is
        // then no Base64 to decode, so the round trip is skipped.
        if (!c.base64) {
            EXPECT_EQ(E::Base64Encode(c.encoding, c.text), c.text);
            continue;
        }
        EXPECT_EQ(E::Base64Encode(c.encoding, c.text), c.base64);
        EXPECT_EQ(E::Base64Decode(c.encoding, c.base64), c.text);
    }
    EXPECT_EQ(E::Base64Decode(T::UTF16LE, "not base64!"), std::nullopt);
    // Decodes to the single byte 0x41, half of a UTF-16 unit, so the input comes back unchanged.
    EXPECT_EQ(E::Base64Decode(T::UTF16LE, "QQ=="), "QQ==") << "an odd byte count is no UTF-16";
    // The bytes D8 3C are the first half of the surrogate pair in the table above; without the
    // second half they form no character.
    EXPECT_EQ(E::Base64Decode(T::UTF16BE, "2Dw="), "2Dw=") << "a lone surrogate is no text";
    EXPECT_EQ(E::Base64Decode(T::ASCII, "/w=="), "/w==");
    // Latin-1 has a character for the byte 0xFF, which is two bytes in UTF-8. ASCII stops at 0x7F,
    // so on the line before the same input is handed back.
    EXPECT_EQ(E::Base64Decode(T::Latin1, "/w=="), "\xC3\xBF");
}

TEST_F(NativeUtilsTest, JoiningTheGroupAsksTheActivityAndAnyFailureIsFalse) {
    EXPECT_FALSE(CVCoreUtils::JoinQQGroup()) << "the stand-in activity has no such method";
    auto activity = engine::AndroidBridge::CurrentActivity();
    ASSERT_NE(activity, nullptr);
    activity->methods["joinQQGroup"] = [](engine::BridgeObject&, const engine::BridgeArgs&) -> engine::BridgeValue {
        return true;
    };
    EXPECT_TRUE(CVCoreUtils::JoinQQGroup());
    // The return type has to be spelled out, since a body that only throws would otherwise be
    // deduced as returning void.
    activity->methods["joinQQGroup"] = [](engine::BridgeObject&, const engine::BridgeArgs&) -> engine::BridgeValue {
        throw engine::AndroidJavaException("no QQ");
    };
    // The Java exception is turned into false inside JoinQQGroup and must not reach the caller.
    EXPECT_FALSE(CVCoreUtils::JoinQQGroup());
    activity->methods.erase("joinQQGroup");
}

TEST_F(NativeUtilsTest, DeviceFactsAndTheirFallbacks) {
    EXPECT_EQ(CVCoreUtils::GetAppVersion(), engine::Device::version());
    EXPECT_EQ(CVCoreUtils::GetDeviceCRC().size(), 8u);
    EXPECT_EQ(CVCoreUtils::IsDebugVersion(), engine::Device::isDebugBuild());
    EXPECT_EQ(CVCoreUtils::ReadTextFileFromAssets("no_such_file.json"), "");
    UseAssets({{"GameConf.json", "x"}});
    EXPECT_EQ(CVCoreUtils::ReadTextFileFromAssets("GameConf"), "");  // exact names only
    EXPECT_EQ(CVCoreUtils::ReadTextFileFromAssets("../GameConf.json"), "");
    EXPECT_EQ(CVCoreUtils::ReadTextFileFromAssets("GameConf.json"), "x");

    // Comes last because the checks above need the class. Without it the text facts become
    // "unknown", the debug flag false and the encoder's result empty.
    engine::AndroidBridge::Unregister(CVCoreUtils::JAVA_CLASS);
    EXPECT_EQ(CVCoreUtils::GetDeviceCRC(), "unknown");
    EXPECT_EQ(CVCoreUtils::GetAppName(), "unknown");
    EXPECT_EQ(CVCoreUtils::GetAppVersion(), "unknown");
    EXPECT_FALSE(CVCoreUtils::IsDebugVersion());
    EXPECT_EQ(CVCoreUtils::EncodeBase64("abc"), "");
}

TEST_F(NativeUtilsTest, DialogsCommandsAndQuit) {
    CVCoreUtils::ShowAlertDialog("Title", "Body");
    // A command without text is recorded as having no value, so the receiver can tell it from one
    // that carries an empty string.
    CVCoreUtils::BroadcastCommand(1001, std::nullopt);
    CVCoreUtils::BroadcastCommand(1002, std::string("open"));
    EXPECT_EQ(UtilityPluginStandIn::Dialogs(),
              (std::vector<UtilityPluginStandIn::Dialog>{{"Title", "Body"}}));
    EXPECT_EQ(UtilityPluginStandIn::Broadcasts(),
              (std::vector<UtilityPluginStandIn::Broadcast>{{1001, std::nullopt}, {1002, "open"}}));
    UtilityPluginStandIn::SetAppsOnDevice({"com.example.app"});
    EXPECT_TRUE(CVCoreUtils::IsAppOnDevice("com.example.app"));
    EXPECT_FALSE(CVCoreUtils::IsAppOnDevice("com.example.other"));
    // One call has to reach both sides: the plug-in counts a quit request and the engine's own
    // quit flag is set.
    CVCoreUtils::ExecApplicationQuit();
    EXPECT_EQ(UtilityPluginStandIn::QuitRequests(), 1);
    EXPECT_TRUE(engine::Application::QuitRequested());

    // In the editor the dialog is only logged.
    engine::Device::SetPlatform("editor");
    LogCapture log;
    CVCoreUtils::ShowAlertDialog("T", "D");
    EXPECT_EQ(Exactly(log, "[T]D"), 1);
    // Still the one dialog from the start of the test, so the editor path did not reach the
    // plug-in.
    EXPECT_EQ(UtilityPluginStandIn::Dialogs().size(), 1u);
}

// Counts the bus events the framework's sound pausers listen to.
int g_pauses = 0, g_lives = 0;
// A plain function cannot capture anything, hence the counters at file scope. The test sets them
// to zero first, so repeated runs in one process start afresh.
void OnPause(int, const game::EventParams&) { ++g_pauses; }
void OnLive(int, const game::EventParams&) { ++g_lives; }

TEST_F(NativeUtilsTest, PluginPauseAndLiveGiveTheGameItsTimeScaleBack) {
    g_pauses = g_lives = 0;
    auto* bus = game::GameEventMgr::Instance();
    bus->Subscribe(game::TGlobalEvents::PAUSE_GAME, game::OnEvent(&OnPause),
                   game::TEventLayer::LayerEnum::AUDIO_EVT);
    bus->Subscribe(game::TGlobalEvents::LIVE_GAME, game::OnEvent(&OnLive),
                   game::TEventLayer::LayerEnum::AUDIO_EVT);
    game::CorvanesAdMgr::Instance()->Init();
    // A scale other than 1 shows whether the game gets back its own value or merely the normal
    // one.
    engine::Time::SetTimeScale(0.5f);

    // The plug-in pauses twice before it lets the game go on.
    for (int i = 0; i < 2; ++i) engine::AndroidBridge::SendMessage("CorvanesAdMgr", "SEND_GAME_PAUSE", "");
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_TRUE(CorvanesSystem::IsGamePause());
    // Both pause messages are passed on to the bus, even though the second finds the game already
    // paused.
    EXPECT_EQ(g_pauses, 2);
    engine::AndroidBridge::SendMessage("CorvanesAdMgr", "SEND_GAME_LIVE", "");
    Frames(1);
    // The second pause arrived when the scale was already 0, and it must not overwrite the
    // remembered 0.5. A single live message ends both pauses, so they are not counted against each
    // other.
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(CorvanesSystem::IsGamePause());
    EXPECT_EQ(g_lives, 1);
}

TEST_F(NativeUtilsTest, LiveWithoutPauseRestoresTheStartScale) {
    engine::Time::SetTimeScale(0.25f);
    // No pause has stored a scale, so the result is 1 and not the 0.25 that was in force.
    CorvanesSystem::SetGamePauseActive(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(NativeUtilsTest, ScreenshotShareWritesTheFileThenHandsItOver) {
    LogCapture log;
    auto* share = game::CorvanesNativeShare::Instance();
    share->ShareScreenShot("t", "desc", "https://example.org");
    EXPECT_TRUE(log.Contains("create temp screenshot directory"));
    const std::string path = DataDir() + "/datas/screencapture.jpg";
    EXPECT_EQ(game::CorvanesNativeShare::ShareFilePath(), path);
    // Lets the capture reach the disk; the file has to exist before its path is handed to the
    // share call.
    Frames(2);
    EXPECT_TRUE(engine::Files::Exists(path));
    EXPECT_TRUE(engine::GameServices::Shares().empty());  // 0.2 s of real time still to go
    // With the frames already run, 0.3 seconds is enough to pass the 0.2 second delay.
    Advance(0.3);
    ASSERT_EQ(engine::GameServices::Shares().size(), 1u);
    EXPECT_EQ(engine::GameServices::Shares()[0].text, "【t】\ndesc https://example.org");
    EXPECT_EQ(engine::GameServices::Shares()[0].imagePath, path);
}

TEST_F(NativeUtilsTest, PictureShareReplacesTheFile) {
    // Two pixels in one row, one red and one blue, with four bytes each for red, green, blue and
    // alpha: 2 x 1 x 4 = 8 bytes.
    engine::ImageData picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    auto* share = game::CorvanesNativeShare::Instance();
    share->ShareTexture("", "a", "b", &picture);
    Advance(0.5);
    auto bytes = engine::Files::ReadBytes(game::CorvanesNativeShare::ShareFilePath());
    ASSERT_TRUE(bytes);
    auto decoded = engine::DecodeImage(std::span<const uint8_t>(*bytes));
    ASSERT_TRUE(decoded);
    // JPEG compression need not keep exact colours, so the size identifies the picture instead of
    // its pixels.
    EXPECT_EQ(decoded->w, 2);
    EXPECT_EQ(decoded->h, 1);
    ASSERT_EQ(engine::GameServices::Shares().size(), 1u);
    EXPECT_EQ(engine::GameServices::Shares()[0].text, "a b");

    // In the editor the file is written, but no share dialog opens.
    engine::Device::SetPlatform("editor");
    share->ShareScreenShot("", "a", "b");
    Advance(0.5);
    EXPECT_EQ(engine::GameServices::Shares().size(), 1u);
}

TEST(PluginCommand, ScriptLinesDecideTheNextAnswers) {
    // This test has no fixture, so it shuts down whatever engine state an earlier test left before
    // it boots its own host.
    engine::Engine::Shutdown(false);
    game::AdPluginStandIn::Reset();
    {
        engine::testing::HostOptions options;
        options.boot = [] {
            game::RegisterPluginStandIns();
            engine::SceneManager::RegisterScene(0, "Empty", [](engine::Scene&) {});
            engine::SceneManager::LoadSceneNow(0);
        };
        engine::testing::Host host(options);
        host.Boot();
        std::string err;
        EXPECT_EQ(engine::testing::RunScript(host, "plugin ads next fail\nplugin ads next twice\n", err), 0)
            << err;
        // Each accepted line queues one scripted answer, and no ad has used any yet, so both are
        // left.
        EXPECT_EQ(game::AdPluginStandIn::ScriptedLeft(), 2);
        err.clear();
        // An unknown outcome ends the script with code 2 and a message that names the line. The
        // text is cleared beforehand so that the message can only come from this run.
        EXPECT_EQ(engine::testing::RunScript(host, "plugin ads next maybe\n", err), 2);
        EXPECT_NE(err.find("line 1"), std::string::npos);
        // A rejected script leaves the host usable, so a later valid command still succeeds.
        EXPECT_EQ(engine::testing::RunScript(host, "plugin ads duration 0.5\n", err), 0);
    }
    game::AdPluginStandIn::Reset();
}

}  // namespace
}  // namespace services_test
