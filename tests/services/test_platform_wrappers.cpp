// The game-services, review, locale and local-notification wrappers, and their installation
// in the real game behind the settings pop-ups.
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Notifications.h"
#include "game/data/GameConsts.h"
#include "game/data/LocalizationManager.h"
#include "engine/widgets/Text.h"
#include "game/services/Kes_GPGS.h"
#include "game/services/Kes_Native.h"
#include "game/services/Kes_Review.h"
#include "game/services/PlatformWrappers.h"
#include "game/ui/GamePopup.h"
#include "game/ui/ISettingsServices.h"
#include "game/ui/Popup_RateUs.h"
#include "game/ui/Popup_Setting.h"
#include "game/world/Kes_LocalPush.h"
#include "world/WorldTestSupport.h"

namespace {

// Debug override, notification list and game-services state are static and outlive a test, so each
// test sets what it reads and the tear-down clears what it may have left.
class PlatformWrappers : public services_test::ServicesFixture {
protected:
    void TearDown() override {
        // An empty optional lifts the override; false would instead force a non-debug build on the
        // tests that follow.
        engine::Device::SetDebugBuild(std::nullopt);
        engine::Notifications::Clear();
        ServicesFixture::TearDown();
    }
};

TEST_F(PlatformWrappers, TheUserIdIsTheEditorKeyInDebugAndTheSignedInPlayersIdOtherwise) {
    struct Case {
        bool debug;
        const char* stored;
        bool signedIn;
        const char* id;
    } cases[] = {
        {true, "", false, "Ostrel_Editor"},
        {true, "dev-42", false, "dev-42"},
        {true, "", true, "Ostrel_Editor"},
        {false, "dev-42", false, "-"},
        {false, "dev-42", true, "player-9"},
    };
    // The player id is set in every row, signed in or not, so the "-" of the fourth row shows that
    // a known id is not used until Authenticate has run. In the third row the debug build wins
    // over the sign-in: the result is the editor key, not "player-9".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        engine::Device::SetDebugBuild(c.debug);
        engine::SettingsStore::SetString("Editor_UserId", c.stored);
        engine::GameServices::Reset();
        engine::GameServices::SetPlayerId("player-9");
        if (c.signedIn) engine::GameServices::Authenticate();
        EXPECT_EQ(game::Kes_GPGS::Instance().UserId(), c.id);
        EXPECT_EQ(game::Kes_GPGS::Instance().IsGPGS_Login(), c.signedIn);
    }
    engine::Device::SetDebugBuild(true);
    engine::SettingsStore::SetString("Editor_UserId", "");
    // The stored key was just emptied, which in the table gives "Ostrel_Editor", so "bench-key"
    // can only come from SetEditorKey.
    game::Kes_GPGS::Instance().SetEditorKey("bench-key");
    EXPECT_EQ(game::Kes_GPGS::Instance().UserId(), "bench-key");
}

TEST_F(PlatformWrappers, SignInStartsThePlatformsSignInAndReportsNothing) {
    // Holding the sign-in keeps it pending after Login returns, which lets the test look at the
    // state between the request and its completion.
    engine::GameServices::SetHoldAuthentication(true);
    int called = 0;
    auto& gpgs = game::Kes_GPGS::Instance();
    gpgs.Login([&] { ++called; });
    EXPECT_EQ(engine::GameServices::AuthenticateCalls(), 1);
    EXPECT_FALSE(gpgs.IsGPGS_Login());
    engine::GameServices::CompleteAuthentication();
    EXPECT_TRUE(gpgs.IsGPGS_Login());
    // Read after the completion, the moment at which a callback would have been due.
    EXPECT_EQ(called, 0) << "callers look at IsGPGS_Login on their next request";
    gpgs.LogOut();
    EXPECT_TRUE(gpgs.IsGPGS_Login()) << "signing out does nothing";
    EXPECT_TRUE(gpgs.IsFirebaseLogin());
}

TEST_F(PlatformWrappers, TheReviewOpensTheStorePageFromOneReviewManager) {
    game::Kes_Review* review = game::Kes_Review::Instance();
    EXPECT_EQ(review->gameObject()->name(), "ReviewManager");
    EXPECT_EQ(game::Kes_Review::Instance(), review);
    const size_t before = engine::Device::OpenedURLs().size();  // the device's record outlives a test
    review->ShowReview();
    ASSERT_EQ(engine::Device::OpenedURLs().size(), before + 1);
    EXPECT_EQ(engine::Device::OpenedURLs().back(), game::GameConsts::GAME_REVIEW_URL());
}

TEST_F(PlatformWrappers, TheLocaleIsJapaneseAndSaysSo) {
    // The capture has to exist before the call, or the line under test would be missed.
    engine::LogCapture log;
    EXPECT_EQ(game::Kes_Native::getLocaleCode(), "ja");
    EXPECT_EQ(services_test::Exactly(log, "cur Locale is ja"), 1);
}

// The desktop device's language is the system locale's, read as LC_ALL, LC_MESSAGES, LANG.
TEST(DesktopLanguage, ComesFromTheSystemLocale) {
    // The first three fields stand in order of precedence. A null pointer means the variable is
    // unset and "" means set but empty; both fall through to the next one, so {"", "ko_KR.UTF-8",
    // "ja_JP.UTF-8"} gives "ko".
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* code;
    } cases[] = {
        {nullptr, nullptr, "ko_KR.UTF-8", "ko"},  {nullptr, nullptr, "ja_JP.UTF-8", "ja"},
        {nullptr, nullptr, "en_GB.UTF-8", "en"},  {nullptr, nullptr, "fr_FR.UTF-8", "en"},
        {nullptr, nullptr, "zh_TW", "en"},        {nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "en"},        {"ja_JP.UTF-8", "ko_KR.UTF-8", "en_US", "ja"},
        {"", "ko_KR.UTF-8", "ja_JP.UTF-8", "ko"}, {nullptr, "", "ja_JP.UTF-8", "ja"},
    };
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Copies, because a pointer from getenv may not survive the setenv calls below. An empty
    // optional records that the variable was unset, which differs from set to "".
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i)
        if (const char* v = std::getenv(vars[i])) saved[i] = v;
    const engine::SystemLanguage before = engine::Device::systemLanguage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const char* values[] = {c.all, c.messages, c.lang};
        // Null values are actively unset, otherwise the locale of the machine running the test
        // would leak into the row.
        for (int i = 0; i < 3; ++i)
            if (values[i])
                setenv(vars[i], values[i], 1);
            else
                unsetenv(vars[i]);
        // Two steps are covered at once: environment to device language, then device language to
        // the game's code. French shows the fallback to "en".
        engine::Device::SetSystemLanguage(engine::Device::LanguageFromEnvironment());
        EXPECT_EQ(game::DesktopLanguageCode(), c.code);
    }
    // The checks in the loop above are EXPECTs, so a failing row still reaches this restoration.
    for (int i = 0; i < 3; ++i)
        if (saved[i])
            setenv(vars[i], saved[i]->c_str(), 1);
        else
            unsetenv(vars[i]);
    engine::Device::SetSystemLanguage(before);
}

TEST_F(PlatformWrappers, EveryKindIsScheduledUnderItsOwnIdOnTheChannelOfItsType) {
    game::Kes_LocalPush::Init();
    ASSERT_TRUE(engine::Notifications::Channel("high_id"));
    ASSERT_TRUE(engine::Notifications::Channel("default_id"));
    EXPECT_EQ(engine::Notifications::Channel("high_id")->name, "High Channel");
    EXPECT_EQ(engine::Notifications::Channel("default_id")->importance, 3);
    EXPECT_EQ(engine::Notifications::Channel("default_id")->description, "Generic notifications");
    // Kind doubles as the source of type and delay: kind 4 has type 1, a delay of 240 and the one
    // empty intent text.
    for (int kind = 1; kind <= 10; ++kind) {
        const int type = kind % 3;  // 0, 1 and 2 all come up
        game::Kes_LocalPush::SendNotification(type, static_cast<game::E_LOCALPUSH>(kind), "t", "x", 60 * kind,
                                              kind == 4 ? "" : "open");
    }
    ASSERT_EQ(engine::Notifications::Scheduled().size(), 10u);
    for (int kind = 1; kind <= 10; ++kind) {
        SCOPED_TRACE(kind);
        // The notification's id is the number of its kind, so ten kinds give ten separate entries.
        const auto* n = engine::Notifications::Find(kind);
        ASSERT_TRUE(n);
        // Type 0 goes to the default channel, types 1 and 2 to the high one; kinds 3, 6 and 9 are
        // therefore the default ones.
        EXPECT_EQ(n->channelId, kind % 3 == 0 ? "default_id" : "high_id");
        EXPECT_EQ(n->delaySeconds, 60 * kind);
        EXPECT_EQ(n->smallIcon, "icon_small");
        EXPECT_EQ(n->largeIcon, "icon_big");
        EXPECT_EQ(n->intentData, kind == 4 ? "" : "open");
    }
    game::Kes_LocalPush::RemoveAllNotification();
    EXPECT_TRUE(engine::Notifications::Scheduled().empty());
}

// In the real game the settings pop-ups reach the wrappers, not the logging default.
// A debug build for the scope, whatever way the test leaves.
struct DebugBuild {
    DebugBuild() { engine::Device::SetDebugBuild(true); }
    ~DebugBuild() { engine::Device::SetDebugBuild(std::nullopt); }
};

TEST(PlatformWrappersInGame, TheSettingsPopupsReachTheWrappers) {
    // Declared first and so destroyed last: the game is still in a debug build while it is torn
    // down.
    DebugBuild debug;
    world_test::Assets assets;
    world_test::GameOptions korean;
    korean.deviceLanguage = engine::SystemLanguage::Korean;
    world_test::Game g(korean);
    g.WaitLoading();
    // The cast gives null for any other implementation, such as the logging default.
    EXPECT_NE(dynamic_cast<game::PlatformSettingsServices*>(&game::ISettingsServices::Get()), nullptr);
    // A fresh game speaks the device's language and leaves the choice unstored.
    EXPECT_EQ(game::LocalizationManager::Instance().GetLanguage(), "ko");
    EXPECT_FALSE(engine::SettingsStore::HasKey("LangCode"));

    auto* popups = game::GamePopup::Instance();
    popups->ShowPopup_Setting();
    auto* s = popups->FindPopup<game::Popup_Setting>();
    ASSERT_NE(s, nullptr);
    // The text depends on the debug build and on no editor key being stored.
    EXPECT_EQ(s->lbID->text, "User ID : Ostrel_Editor");
    popups->HideAllPopup(nullptr);
    g.Frames(1);

    popups->ShowPopup_RateUs();
    auto* rate = popups->FindPopup<game::Popup_RateUs>();
    ASSERT_NE(rate, nullptr);
    rate->onClick_Sure();
    EXPECT_EQ(engine::Device::OpenedURLs().back(), game::GameConsts::GAME_REVIEW_URL());
    // Finding this object in the running game shows that the click went through Kes_Review, which
    // creates it.
    EXPECT_NE(g.host().Find("ReviewManager"), nullptr);
}

}  // namespace
