/*
 * Checks which ad implementation the manager gives to the banner, interstitial and reward slots,
 * and how each behaves when used. The choice depends on the platform and on a configuration asset,
 * so tests set both before first asking the manager for a slot. Further tests follow calls down to
 * the Android bridge, whose log shows the objects, methods and arguments used, and check that
 * initialising is not repeated and that one bridge object survives.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "ServicesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/services/CVADSDK.h"
#include "game/services/CorvanesAdMgr.h"
#include "game/services/CorvanesAdPCStub.h"
#include "game/services/CorvanesAdUnavailable.h"
#include "game/services/CorvanesCVADSDKAndroid.h"
#include "game/services/GameAdManager.h"

namespace services_test {
namespace {

using engine::LogCapture;
using game::CorvanesAdMgr;
using game::CorvanesAdPCStub;
using game::CorvanesAdTemplate;
using game::CorvanesAdUnavailable;
using game::CorvanesCVADSDKAndroid;
using game::GameAdManager;

// Names the concrete type by trying casts in turn. A null pointer fails each cast and gives "?",
// so a missing slot shows as a mismatch and not as a crash.
const char* Kind(CorvanesAdTemplate* t) {
    if (dynamic_cast<CorvanesAdPCStub*>(t)) return "stub";
    if (dynamic_cast<CorvanesCVADSDKAndroid*>(t)) return "android";
    if (dynamic_cast<CorvanesAdUnavailable*>(t)) return "unavailable";
    return "?";
}

constexpr const char* kAllCvad =
    R"({"AndroidBannerPlatform":1,"AndroidInstPlatform":1,"AndroidVideoPlatform":1})";

// The platform, the configuration asset (null: none) and the kind each slot gets.
struct SelectionCase {
    // Becomes the test's name suffix, so it must be unique and made of letters and digits.
    const char* name;
    const char* platform;
    // Null and "{}" are different cases: without the file the slots are unavailable, while an
    // empty object falls back to defaults that choose the plug-in.
    const char* config;
    const char* banner;
    const char* inst;
    const char* reward;
    bool warnsMissing;
};

class TemplateSelection : public ServicesFixture, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(TemplateSelection, EachSlotGetsItsKind) {
    const SelectionCase& c = GetParam();
    engine::Device::SetPlatform(c.platform);
    // The null case still switches to an empty assets directory, so that the shipped configuration
    // is not found in its place.
    if (c.config)
        UseAssets({{"CVAdConfigData.json", c.config}});
    else
        UseAssets({});
    // Starts before the manager is first touched, so a warning from its creation or from the first
    // getter is caught.
    LogCapture log;
    auto* mgr = CorvanesAdMgr::Instance();
    EXPECT_STREQ(Kind(mgr->GetBannerPlugin()), c.banner);
    EXPECT_STREQ(Kind(mgr->GetInstPlugin()), c.inst);
    EXPECT_STREQ(Kind(mgr->GetRewardPlugin()), c.reward);
    EXPECT_EQ(log.Contains("Ad config ScriptableCVADConfig not found"), c.warnsMissing);
}

// A text that does not parse, or one value of the wrong type, costs all three slots and warns as
// if the file were missing. A value of 0 turns off its own slot without a warning, and the slots
// left out keep their default. In the editor the missing file is not even mentioned.
INSTANTIATE_TEST_SUITE_P(
    Platforms, TemplateSelection,
    ::testing::Values(
        SelectionCase{"EditorIgnoresTheConfig", "editor", nullptr, "stub", "stub", "stub", false},
        SelectionCase{"DeviceWithConfig", "android", kAllCvad, "android", "android", "android", false},
        SelectionCase{"DefaultsNameThePlugin", "android", "{}", "android", "android", "android", false},
        SelectionCase{"DeviceWithoutConfig", "android", nullptr, "unavailable", "unavailable", "unavailable",
                      true},
        SelectionCase{"BrokenConfig", "android", "{\"AndroidBannerPlatform\":", "unavailable", "unavailable",
                      "unavailable", true},
        SelectionCase{"WrongType", "android", R"({"AndroidVideoPlatform":"1"})", "unavailable", "unavailable",
                      "unavailable", true},
        SelectionCase{"OneSlotOff", "android", R"({"AndroidVideoPlatform":0})", "android", "android",
                      "unavailable", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServicesFixture, ShippedConfigurationUsesThePluginForEverySlot) {
    // No assets directory of the test's own is set here, so the manager reads the configuration
    // that comes with the game.
    auto* mgr = CorvanesAdMgr::Instance();
    auto* banner = mgr->GetBannerPlugin();
    EXPECT_STREQ(Kind(banner), "android");
    // One component serves all three slots.
    EXPECT_EQ(mgr->GetInstPlugin(), banner);
    EXPECT_EQ(mgr->GetRewardPlugin(), banner);
    ASSERT_NE(CorvanesAdMgr::GetConfig(), nullptr);
    EXPECT_EQ(CorvanesAdMgr::GetConfig()->AdConfigureIDs.size(), 4u);
}

TEST_F(ServicesFixture, WithoutConfigurationEveryShowFailsAndNothingIsGranted) {
    // Has to come before Init, or the shipped configuration would be used.
    UseAssets({});
    GameAdManager::Instance()->Init();
    int granted = 0, failed = 0;
    LogCapture log;
    GameAdManager::Instance()->ShowVideo([&] { ++granted; }, [&] { ++failed; });
    EXPECT_EQ(failed, 1);  // at once: there is no video to wait for
    EXPECT_TRUE(log.Contains("[GameAdManager] Show video ad no fill"));
    Advance(3);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(quests->Total(game::E_QUEST_TYPE::ADS_SHOW), 0);
    // The overlay was raised and lifted once, although the failure came inside the call; an
    // overlay left up would block input.
    EXPECT_EQ(ui->Requests(), (std::vector<std::string>{"wait on", "wait off"}));
    EXPECT_TRUE(AdCalls().empty());
}

TEST_F(ServicesFixture, EditorStubGrantsInsideTheCall) {
    engine::Device::SetPlatform("editor");
    GameAdManager::Instance()->Init();
    std::vector<std::string> order;
    // Start-up requests are dropped, so the list checked below belongs to the one video.
    ui->Clear();
    GameAdManager::Instance()->ShowVideo(
        [&] {
            order.push_back("success");
            // The reward comes before the quest progress.
            EXPECT_EQ(quests->Total(game::E_QUEST_TYPE::ADS_SHOW), 0);
        },
        [&] { order.push_back("fail"); });
    // No frame has run since the call, so the action can only have been called from inside
    // ShowVideo.
    EXPECT_EQ(order, (std::vector<std::string>{"success"}));
    EXPECT_EQ(quests->Quests(),
              (std::vector<game::RecordingServicesGame::Quest>{{game::E_QUEST_TYPE::ADS_SHOW, 1, -1}}));
    EXPECT_EQ(ui->Requests(), (std::vector<std::string>{"wait on", "wait off"}));

    // A missing success action is skipped.
    auto* stub = CorvanesAdMgr::Instance()->GetInstPlugin();
    // Neither action may run: the success action is null, and a missing one must not be turned
    // into a failure. The size stays 1 from the video above.
    stub->ShowInterstitial(nullptr, [&] { order.push_back("fail"); });
    EXPECT_EQ(order.size(), 1u);
    EXPECT_TRUE(AdCalls().empty());
}

TEST_F(ServicesFixture, InitSetsTheSlotsUpOnce) {
    auto* mgr = CorvanesAdMgr::Instance();
    // A getter before Init picks without initialising.
    mgr->GetRewardPlugin();
    EXPECT_EQ(game::AdPluginStandIn::InitializeCalls(), 0);
    LogCapture log;
    mgr->Init();
    mgr->Init();
    EXPECT_EQ(mgr->gameObject()->name(), "CorvanesAdMgr");
    // One call, although there are three slots and Init ran twice: the slots share one component
    // and the second Init does nothing more.
    EXPECT_EQ(game::AdPluginStandIn::InitializeCalls(), 1);
    EXPECT_EQ(log.Count("ENABLE_AD_TEST is disabled"), 1);
    EXPECT_EQ(log.Count("ENABLE_AD_LOG is disabled"), 1);
}

TEST_F(ServicesFixture, EditorStubInitLogsOncePerSlot) {
    engine::Device::SetPlatform("editor");
    LogCapture log;
    CorvanesAdMgr::Instance()->Init();
    // Three lines, unlike the single plug-in initialisation on a device, because Init reaches the
    // stub once for each slot.
    EXPECT_EQ(Exactly(log, "[CorvanesAdPCStub::Init] Init CorvanesAdPCStub"), 3);
}

TEST_F(ServicesFixture, PluginCallsGoThroughGetInstance) {
    auto* android = CorvanesAdMgr::Instance()->GetBannerPlugin();
    // Fetching the component may already have used the bridge, so the log is emptied to leave just
    // the calls of SetBannerLayout.
    engine::AndroidBridge::ClearCalls();
    android->SetBannerLayout(game::CorvanesAdBannerGravity::TOP, 320, 50);
    const auto& calls = engine::AndroidBridge::Calls();
    // One layout call makes three entries: the class wrapper, the static GetInstance and the
    // method on the object it returns.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, "new");
    EXPECT_EQ(calls[0].className, game::CVADSDK::MGR_CLASS_NAME);
    EXPECT_EQ(calls[1].kind, "static");
    EXPECT_EQ(calls[1].member, "GetInstance");
    EXPECT_EQ(calls[2].member, "setBannerLayoutGravity");
    // TOP is passed on as 48; the width and height given above do not appear among the arguments.
    EXPECT_EQ(calls[2].ArgsText(), "48");

    engine::AndroidBridge::ClearCalls();
    android->ReportCustomEvent("level", std::nullopt);
    android->ReportCustomEvent("level", CorvanesAdTemplate::ValueMap{{"stage", "7"}, {"mode", "x"}});
    auto report = engine::AndroidBridge::CallsTo(game::CVADSDK::MGR_CLASS_NAME, "reportCustomEvent");
    ASSERT_EQ(report.size(), 2u);
    // Missing values are sent as an empty second argument, so the method still receives two.
    EXPECT_EQ(report[0].ArgsText(), "level, ");
    // The keys come out in alphabetical order, "mode" before "stage", although they were given the
    // other way round.
    EXPECT_EQ(report[1].ArgsText(), R"(level, {"mode":"x","stage":"7"})");
}

TEST_F(ServicesFixture, DuplicateBridgeObjectRemovesItself) {
    auto* live = game::CVADSDK::Instance();
    // Takes the same object name as the live bridge, which is the name plug-in messages are
    // addressed to.
    auto* other = engine::GameObject::Create("CVADOstrelMgr");
    other->AddComponent<game::CVADSDK>();
    // The duplicate is gone after a frame, so the count is taken after it.
    Frames(1);
    EXPECT_EQ(game::CVADSDK::Instance(), live);
    int bridges = 0;
    // Looks through the roots of the loaded scenes and not just at Instance(), which would still
    // return the live one if the duplicate had stayed.
    for (auto* root : engine::SceneManager::AllRoots())
        if (root->GetComponent<game::CVADSDK>()) ++bridges;
    EXPECT_EQ(bridges, 1);
}

}  // namespace
}  // namespace services_test
