/*
 * Checks the bundle id and the store, review and privacy links that GameConsts builds from it. The
 * inputs are process-wide: the engine's platform string and two replaceable source callbacks, so
 * the fixture resets the state around each test. A link is worked out when asked for, from
 * whatever platform and edition are set at that moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/ProcessState.h"
#include "game/data/GameConsts.h"

namespace {

using game::GameConsts;

class GameConstsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ProcessState::ResetAll(); }
    void TearDown() override {
        // The link test ends on "editor", so the platform is put back for the tests that run next.
        engine::Application::SetPlatform("android");
        engine::ProcessState::ResetAll();
    }
};

TEST_F(GameConstsTest, BundleIdIsReadOnceFromThePlatform) {
    int reads = 0;
    GameConsts::SetBundleIdSource([&reads] {
        ++reads;
        return std::string("com.test.app");
    });
    EXPECT_EQ(GameConsts::BUNDLE_ID(), "com.test.app");
    EXPECT_EQ(GameConsts::BUNDLE_ID(), "com.test.app");
    // Two requests cost one read, so the first answer is kept.
    EXPECT_EQ(reads, 1);
    // Setting a source also drops the kept id, otherwise "com.test.app" would come back here. An
    // empty id falls back to the default.
    GameConsts::SetBundleIdSource([] { return std::string(); });
    EXPECT_EQ(GameConsts::BUNDLE_ID(), GameConsts::kDefaultBundleId);
}

TEST_F(GameConstsTest, LinksByPlatformAndEdition) {
    GameConsts::SetBundleIdSource([] { return std::string("com.test.app"); });
    // The two android rows differ only in the edition, and only the privacy link changes with it.
    // The editor row gets the publisher site for all three links.
    const struct {
        const char* platform;
        bool isCn;
        std::string info, review, privacy;
    } cases[] = {
        {"android", true, "market://details?id=com.test.app", "market://details?id=com.test.app",
         GameConsts::kPublisherSite + "/PrivacyPolicy.html"},
        {"android", false, "market://details?id=com.test.app", "market://details?id=com.test.app",
         GameConsts::kMakerSite + "/cn/privacypolicy.html"},
        {"ios", true, GameConsts::kAppStoreAppPage + GameConsts::IOS_APPSTORE_APP_ID,
         GameConsts::kAppStoreReviewPage + "?id=" + GameConsts::IOS_APPSTORE_APP_ID +
             "&pageNumber=0&sortOrdering=2&mt=8",
         GameConsts::kIosPrivacyPolicy},
        {"editor", true, GameConsts::kPublisherSite, GameConsts::kPublisherSite, GameConsts::kPublisherSite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + (c.isCn ? " cn" : ""));
        engine::Application::SetPlatform(c.platform);
        // The callback refers to the current row, so it is set anew on each pass.
        GameConsts::SetIsCnSource([&c] { return c.isCn; });
        EXPECT_EQ(GameConsts::GAME_INFO_URL(), c.info);
        EXPECT_EQ(GameConsts::GAME_REVIEW_URL(), c.review);
        EXPECT_EQ(GameConsts::GAME_PP_URL(), c.privacy);
    }
    EXPECT_EQ(GameConsts::OpenCadpa, 1001);
}

}  // namespace
