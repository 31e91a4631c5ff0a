/*
 * Checks the rules the ad manager applies around the plug-in: what the removal flag switches off,
 * what needs Init first, how the interstitial interval is measured, which remote values are
 * accepted and how long a hidden banner stays away. The remote configuration is replaced by a
 * fetcher that keeps its callbacks, so a test runs Init and then plays the server's part by
 * calling onSuccess or onFail itself. Settings go through the real store, which lets a test
 * restart the engine and see what was kept.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ServicesTestSupport.h"
#include "engine/core/Time.h"
#include "game/framework/XPlayerPrefs.h"
#include "game/services/AdConfigSource.h"
#include "game/services/GameAdManager.h"

namespace services_test {
namespace {

using engine::LogCapture;
using game::AdConfigSource;
using game::AdPluginStandIn;
using game::E_QUEST_TYPE;
using game::GameAdManager;
using game::XPlayerPrefs;

class AdPolicyTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Installed before a test calls Init, because Init starts the fetch. Nothing is answered
        // here: the callbacks are kept so the test decides when and with what.
        AdConfigSource::SetFetcher([this](const std::string& bundle, const std::string& channel,
                                          AdConfigSource::OnSuccess ok, AdConfigSource::OnFail fail) {
            ++fetches;
            fetchedBundle = bundle;
            fetchedChannel = channel;
            onSuccess = std::move(ok);
            onFail = std::move(fail);
        });
    }
    GameAdManager* Ads() { return GameAdManager::Instance(); }

    int fetches = 0;
    std::string fetchedBundle, fetchedChannel;
    // Empty until a fetch has been made, and calling an empty std::function throws; that is why
    // tests run Init before using them.
    AdConfigSource::OnSuccess onSuccess;
    AdConfigSource::OnFail onFail;
};

// "cv_ad_remove" as stored (nullopt: never stored) and whether ads count as removed.
struct RemovedCase {
    std::optional<int> stored;
    bool removed;
};

class AdsRemovedMatrix : public AdPolicyTest, public ::testing::WithParamInterface<RemovedCase> {};

TEST_P(AdsRemovedMatrix, BannerInterstitialAndPluginFollowTheFlagButVideosStay) {
    const auto [stored, removed] = GetParam();
    // A missing value leaves the key out of the store, which is a different case from a stored 0.
    if (stored) XPlayerPrefs::SetInt("cv_ad_remove", *stored);
    Ads()->Init();
    // The public field and the method are both read, so they must agree.
    EXPECT_EQ(Ads()->isAdRemoved, removed);
    EXPECT_EQ(Ads()->IsAdRemoved(), removed);

    // Start-up: plug-in, remote configuration and banner layout only while ads are shown.
    EXPECT_EQ(AdPluginStandIn::InitializeCalls(), removed ? 0 : 1);
    EXPECT_EQ(fetches, removed ? 0 : 1);
    EXPECT_EQ(AdPluginStandIn::BannerGravity(), removed ? 0 : 87);

    Ads()->ShowBanner();
    EXPECT_EQ(AdPluginStandIn::BannerShown(), !removed);
    Ads()->ShowInterstitial();
    EXPECT_EQ(AdCalls("showInterstitialAd"), removed ? 0 : 1);
    Advance(3);

    // A rewarded video is there either way.
    int granted = 0;
    Ads()->ShowVideo([&] { ++granted; }, [] { FAIL() << "the video did not fail"; });
    // The whole list since start-up is compared, so this also shows that Init, the banner and the
    // interstitial made no overlay request.
    EXPECT_EQ(ui->Requests(), (std::vector<std::string>{"wait on"})) << "input waits for the video";
    // 150 frames, enough for the video to play and its close to be delivered.
    Advance(2.5);
    EXPECT_EQ(ui->Requests(), (std::vector<std::string>{"wait on", "wait off"}));
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(quests->Total(E_QUEST_TYPE::ADS_SHOW), 1);

    // The banner goes whether or not ads are removed.
    Ads()->ShowBanner();
    Ads()->RemoveBanner();
    EXPECT_FALSE(AdPluginStandIn::BannerShown());
}

// Just the value 1 counts as removed; 2 is treated like 0 or a missing key.
INSTANTIATE_TEST_SUITE_P(Stored, AdsRemovedMatrix,
                         ::testing::Values(RemovedCase{std::nullopt, false}, RemovedCase{0, false},
                                           RemovedCase{1, true}, RemovedCase{2, false}));

TEST_F(AdPolicyTest, SetAdRemoveIsSavedAtOnceAndSurvivesARestart) {
    Ads()->Init();
    Ads()->SetAdRemove(true);
    EXPECT_TRUE(Ads()->isAdRemoved);
    engine::Engine::Shutdown(false);  // killed: only what was saved stays
    // Closing the store and letting Boot reopen the same file means the flag can come from nowhere
    // but disk. Boot also replaces ui and quests, so pointers taken earlier would refer to the old
    // recorders.
    engine::SettingsStore::Close();
    Boot();
    EXPECT_TRUE(GameAdManager::Instance()->IsAdRemoved());
    GameAdManager::Instance()->ShowBanner();
    EXPECT_FALSE(AdPluginStandIn::BannerShown());
}

TEST_F(AdPolicyTest, CallsBeforeInit) {
    LogCapture log;
    Ads()->RequestAds();
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [](auto& l) {
        return l.first == engine::LogLevel::Error && l.second == "GameAdManager is not init, return";
    }));
    Ads()->ShowInterstitial();
    // The count includes the line from RequestAds above, so each of the two calls has logged it
    // once.
    EXPECT_EQ(Exactly(log, "GameAdManager is not init, return"), 2);
    EXPECT_EQ(AdCalls("showInterstitialAd"), 0);
    EXPECT_EQ(fetches, 0);

    // The banner and videos do not wait for Init.
    Ads()->ShowBanner();
    EXPECT_TRUE(AdPluginStandIn::BannerShown());
    bool granted = false;
    // The failure action is left empty, which is allowed here as the video succeeds.
    Ads()->ShowVideo([&] { granted = true; }, {});
    Advance(2.5);
    EXPECT_TRUE(granted);
}

TEST_F(AdPolicyTest, EveryInterstitialCallShowsOne) {
    Ads()->Init();
    LogCapture log;
    // Two calls in the same frame both reach the plug-in: ShowInterstitial does not apply the
    // interval itself. CheckInterstitialTime is a separate question for the caller.
    Ads()->ShowInterstitial();
    Ads()->ShowInterstitial();
    EXPECT_EQ(AdCalls("showInterstitialAd"), 2);
    EXPECT_EQ(Exactly(log, "Show Interstitial ad"), 2);
}

TEST_F(AdPolicyTest, InterstitialIntervalAtItsBoundary) {
    // Stored interval absent: 60 s. The gate opens only once strictly more has passed.
    engine::Engine::Frame(60.f);
    EXPECT_FALSE(Ads()->CheckInterstitialTime());
    engine::Engine::Frame(0.5f);
    EXPECT_TRUE(Ads()->CheckInterstitialTime());
    // A check that passes starts the interval again, so asking has a side effect: the same
    // question a moment later gets false.
    EXPECT_FALSE(Ads()->CheckInterstitialTime());
    engine::Engine::Frame(60.f);
    EXPECT_FALSE(Ads()->CheckInterstitialTime());
    // Counted from the last passed check: 60 s is not enough, 60.25 s is.
    engine::Engine::Frame(0.25f);
    EXPECT_TRUE(Ads()->CheckInterstitialTime());

    // A stored interval replaces the default; game time scale does not matter.
    XPlayerPrefs::SetInt("inst_interval", 2);
    engine::Time::SetTimeScale(0);
    // With a stored interval of 2, exactly 2 s is refused and 2.5 s passes. The time scale is 0,
    // so a count in scaled time would stand still and fail the last check.
    engine::Engine::Frame(2.f);
    EXPECT_FALSE(Ads()->CheckInterstitialTime());
    engine::Engine::Frame(0.5f);
    EXPECT_TRUE(Ads()->CheckInterstitialTime());
}

// Remote values as the portal sends them, and what they leave behind.
struct RemoteCase {
    // Text and not numbers, because parsing is part of what is tested.
    std::string rate, interval;
    int counter;                        // InstCounter afterwards
    std::optional<int> storedInterval;  // "inst_interval" in the store afterwards
    std::string logged;                 // the counts in the log line, "" for no line
};

class RemoteConfigValues : public AdPolicyTest, public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteConfigValues, OnlyPositiveNumbersReplaceTheDefaults) {
    const RemoteCase& c = GetParam();
    Ads()->Init();
    ASSERT_EQ(fetches, 1);
    EXPECT_EQ(fetchedBundle, game::IServicesGame::kDefaultBundleId);
    EXPECT_EQ(fetchedChannel, "pellam8");

    LogCapture log;
    // The last member is the fcm flag. It is taken over even when both numbers are rejected: the
    // "0", "0" row still expects false, although the flag is true without an answer.
    AdConfigSource::Info info{c.rate, c.interval, false};
    onSuccess(&info);
    EXPECT_EQ(GameAdManager::InstCounter(), c.counter);
    EXPECT_FALSE(Ads()->fcm);
    if (c.storedInterval) {
        EXPECT_EQ(XPlayerPrefs::GetInt("inst_interval", -1), *c.storedInterval);
        EXPECT_EQ(GameAdManager::inst_interval, *c.storedInterval);
    } else {
        EXPECT_FALSE(XPlayerPrefs::HasKey("inst_interval"));
        // 180 is the field's own default. It differs from the 60 s that CheckInterstitialTime uses
        // when the key is not stored.
        EXPECT_EQ(GameAdManager::inst_interval, 180);
    }
    if (c.logged.empty()) {
        EXPECT_FALSE(log.Contains("[FetchAdConfig]"));
    } else {
        EXPECT_EQ(Exactly(log, "[FetchAdConfig] fetch adc info, " + c.logged + ", bundleID:" +
                                   game::IServicesGame::kDefaultBundleId + ", channelID:pellam8"),
                  1);
    }
}

// The rate and the interval are judged separately. "1x" is refused as a whole and not read as 1,
// while " 8" with its leading space gives 8. The log line depends on the rate: "45" alone is
// stored without a line, and " 8" alone logs an interval of 0 although inst_interval keeps 180.
INSTANTIATE_TEST_SUITE_P(
    Values, RemoteConfigValues,
    ::testing::Values(RemoteCase{"3", "90", 3, 90, "inst count :3, inst interval :90"},
                      RemoteCase{"0", "0", 5, std::nullopt, ""}, RemoteCase{"abc", "1x", 5, std::nullopt, ""},
                      RemoteCase{"-2", "-30", 5, std::nullopt, ""}, RemoteCase{"", "45", 5, 45, ""},
                      RemoteCase{" 8", "", 8, std::nullopt, "inst count :8, inst interval :0"}));

TEST_F(AdPolicyTest, RemoteConfigurationFailureAndEmptyAnswerChangeNothing) {
    Ads()->Init();
    LogCapture log;
    // A null answer means the server had nothing to say; it must be accepted without touching a
    // value or the store.
    onSuccess(nullptr);
    onFail("timeout");
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [](auto& l) {
        return l.first == engine::LogLevel::Error && l.second == "[FetchAdConfig] ERROR timeout";
    }));
    EXPECT_EQ(GameAdManager::InstCounter(), 5);
    EXPECT_EQ(GameAdManager::inst_interval, 180);
    EXPECT_TRUE(Ads()->fcm);
    EXPECT_FALSE(XPlayerPrefs::HasKey("inst_interval"));
}

TEST_F(AdPolicyTest, RemoteValuesGoBackToTheirDefaultsOnANewRun) {
    Ads()->Init();
    AdConfigSource::Info info{"9", "30", true};
    onSuccess(&info);
    EXPECT_EQ(GameAdManager::InstCounter(), 9);
    // These values are static and would otherwise leak into the next run. They are read right
    // after the shutdown, so the reset is not the work of a later Init.
    engine::Engine::Shutdown(false);
    EXPECT_EQ(GameAdManager::InstCounter(), 5);
    EXPECT_EQ(GameAdManager::inst_interval, 180);
}

TEST_F(AdPolicyTest, HideBannerForSecondsKeepsItAwayOneSecondLonger) {
    Ads()->Init();
    Ads()->ShowBanner();
    ASSERT_TRUE(AdPluginStandIn::BannerShown());
    Ads()->HideBannerForSeconds(10);
    EXPECT_TRUE(AdPluginStandIn::BannerShown());  // hidden from the next frame on
    Frames(1);
    EXPECT_FALSE(AdPluginStandIn::BannerShown());
    // 10.9 s is 654 frames, 655 with the one above, just short of the 660 frames that make 11 s.
    // The next 0.2 s brings the total to 667, and the banner is back.
    Advance(10.9);
    EXPECT_FALSE(AdPluginStandIn::BannerShown());
    Advance(0.2);
    EXPECT_TRUE(AdPluginStandIn::BannerShown());
}

TEST_F(AdPolicyTest, HiddenBannerStaysHiddenWhenAdsAreRemovedMeanwhile) {
    Ads()->Init();
    Ads()->ShowBanner();
    Ads()->HideBannerForSeconds(3);
    Advance(1);
    Ads()->SetAdRemove(true);
    // The banner would be due again about 4 s after the hide, and 6 s have passed by now. The
    // single showBannerAd call is the one made at the start.
    Advance(5);
    EXPECT_FALSE(AdPluginStandIn::BannerShown());
    EXPECT_EQ(AdCalls("showBannerAd"), 1);
}

}  // namespace
}  // namespace services_test
