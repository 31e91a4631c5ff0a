/*
 * Checks how the localization manager picks a language, loads its texts from a JSON file and
 * answers look-ups. The choice depends on the stored language code, the device language and the
 * file, and each test sets these before its first call to the manager. The manager is a single
 * shared instance, so process state and settings are cleared around every test.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempAssets.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/SettingsStore.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/LocalizationManager.h"
#include "game/data/TableText.h"

namespace {

using engine::SettingsStore;
using game::GameTypeProvider;
using game::LocalizationManager;

// Besides normal entries, the list holds the odd ones the look-up rules need: a missing language,
// a repeated key, an empty key, no key at all and a number in place of text.
const char* kTexts = R"([
  {"key": "str_cookie", "ko": "쿠키", "en": "Cookie", "ja": "クッキー"},
  {"key": "str_event_cookie", "ko": "사탕", "en": "Candy", "ja": "キャンディ"},
  {"key": "str_two", "ko": "{cookie}와 {cookie}", "en": "{cookie} and {cookie} x{0}", "ja": "{cookie}と{cookie}"},
  {"key": "str_only_ko", "ko": "한국어"},
  {"key": "str_dup", "en": "first"},
  {"key": "str_dup", "en": "second"},
  {"key": "", "en": "no key"},
  {"en": "no key member"},
  {"key": "str_number", "en": 5}
])";

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        SettingsStore::DeleteAll();
        // The lambda reads the member when it is called, so the device language can be changed
        // after set-up.
        LocalizationManager::SetDeviceLanguageSource([this] { return device; });
    }
    void TearDown() override {
        engine::ProcessState::ResetAll();
        SettingsStore::DeleteAll();
    }
    static LocalizationManager& L() { return LocalizationManager::Instance(); }

    // Holds no localization file until a test writes one, which is how the missing-file tests get
    // their situation.
    services_test::TempAssets assets;
    std::string device = "ja";
};

struct LangCase {
    const char* stored;  // null: never stored
    const char* device;
    const char* lang;
    const char* storedAfter;  // null: still absent
};

// A stored code wins over the device. An unsupported one, stored or from the device, falls back to
// "en", and that fallback is written to the settings. A supported device language is used without
// being stored. An empty stored code counts as no choice: with device "ko" the result is "ko" and
// the setting stays empty.
TEST_F(LocalizationTest, LanguageChoice) {
    assets.Write("Data/Localization.json", kTexts);
    const LangCase cases[] = {
        {nullptr, "ja", "ja", nullptr}, {nullptr, "ko", "ko", nullptr}, {nullptr, "fr", "en", "en"},
        {nullptr, "", "en", "en"},      {"ko", "fr", "ko", "ko"},       {"ja", "ko", "ja", "ja"},
        {"en", "ja", "en", "en"},       {"de", "ko", "en", "en"},       {"", "ko", "ko", ""},
    };
    const char* cookie[] = {"쿠키", "Cookie", "クッキー"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("stored=") + (c.stored ? c.stored : "(none)") + " device=" + c.device);
        // Each row has to start like a fresh launch; texts already loaded by the row before would
        // make a new initialisation do nothing.
        engine::ProcessState::ResetAll();
        SettingsStore::DeleteAll();
        LocalizationManager::SetDeviceLanguageSource([&c] { return std::string(c.device); });
        // Null leaves the key absent, which is a different case from storing an empty string.
        if (c.stored) SettingsStore::SetString("LangCode", c.stored);

        L().InitLanguage();
        EXPECT_EQ(L().GetLanguage(), c.lang);
        EXPECT_TRUE(L().IsLoad());
        const std::string lang = c.lang;
        // The expected words are listed in the order ko, en, ja, and this picks the matching one.
        EXPECT_EQ(L().GetLocal("str_cookie"), cookie[lang == "ko" ? 0 : lang == "en" ? 1 : 2]);
        EXPECT_EQ(SettingsStore::HasKey("LangCode"), c.storedAfter != nullptr);
        if (c.storedAfter) {
            EXPECT_EQ(SettingsStore::GetString("LangCode"), c.storedAfter);
        }
    }
}

TEST_F(LocalizationTest, LookUpRules) {
    assets.Write("Data/Localization.json", kTexts);
    SettingsStore::SetString("LangCode", "en");
    // The first look-up makes the language choice itself.
    EXPECT_EQ(L().GetLocal("str_cookie"), "Cookie");
    EXPECT_TRUE(L().IsLoad());
    // An unknown key gives the marker text "NONE", which tells it apart from a known key that has
    // no text in this language.
    EXPECT_EQ(L().GetLocal("str_missing"), "NONE");
    EXPECT_EQ(L().GetLocal("str_only_ko"), "");  // an element without the language: an empty label
    EXPECT_EQ(L().GetLocal("str_dup"), "second");
    // The file does contain an element with an empty key, but its text must not be reachable.
    EXPECT_EQ(L().GetLocal(""), "NONE");
    EXPECT_EQ(L().GetLocal("str_number"), "5");
    // Table records read their names through the same texts.
    EXPECT_EQ(game::TableText::Get("str_cookie"), "Cookie");
}

// The placeholder is filled in at each look-up and not at load time, so the same loaded text
// changes with the game type. Every occurrence is replaced, while {0} stays for later formatting.
TEST_F(LocalizationTest, CookiePlaceholderFollowsTheStageKind) {
    assets.Write("Data/Localization.json", kTexts);
    L().InitLocalizationData("en");
    int gameType = 0;
    // The source refers to a local variable, so changing that variable is enough to switch the
    // kind. It is cleared again before the variable goes out of scope.
    GameTypeProvider::SetSource([&gameType] { return gameType; });
    EXPECT_EQ(L().GetLocal("str_two"), "Cookie and Cookie x{0}");
    // Type 3 takes the word from str_event_cookie instead of str_cookie.
    gameType = 3;
    EXPECT_EQ(L().GetLocal("str_two"), "Candy and Candy x{0}");
    GameTypeProvider::ClearSource();  // no game scene: the main stage
    EXPECT_EQ(L().GetLocal("str_two"), "Cookie and Cookie x{0}");
}

// The word's own key is missing from this file; the placeholder must vanish and not turn into
// "NONE".
TEST_F(LocalizationTest, CookiePlaceholderWithoutItsTextBecomesEmpty) {
    assets.Write("Data/Localization.json", R"([{"key": "a", "en": "[{cookie}]"}])");
    L().InitLocalizationData("en");
    EXPECT_EQ(L().GetLocal("a"), "[]");
}

TEST_F(LocalizationTest, MissingFileIsTriedOncePerChoiceAndLoggedOnce) {
    SettingsStore::SetString("LangCode", "en");
    engine::LogCapture log;
    L().InitLanguage();
    EXPECT_FALSE(L().IsLoad());
    EXPECT_EQ(L().GetLanguage(), "en");  // kept although the load failed
    // The failed attempt is remembered, so repeated look-ups neither try the file again nor add to
    // the log.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(L().GetLocal("str_cookie"), "NONE");
    EXPECT_EQ(log.Count("Data Load Fail _ Data/Localization"), 1);

    // The file turning up later is not read by look-ups, only by the next choice.
    assets.Write("Data/Localization.json", kTexts);
    EXPECT_EQ(L().GetLocal("str_cookie"), "NONE");
    L().ReloadLocalizationData("ko");
    EXPECT_EQ(L().GetLocal("str_cookie"), "쿠키");
    EXPECT_EQ(log.Count("Data Load Fail _ Data/Localization"), 1);
}

TEST_F(LocalizationTest, LookUpBeforeAnyLoadWithNoFileLogsOnce) {
    engine::LogCapture log;
    // With no initialisation call before it, the first look-up makes the one load attempt and logs
    // it; the second adds nothing.
    EXPECT_EQ(L().GetLocal("a"), "NONE");
    EXPECT_EQ(L().GetLocal("b"), "NONE");
    EXPECT_EQ(log.Count("Data Load Fail _ Data/Localization"), 1);
}

TEST_F(LocalizationTest, MalformedFileIsALoadFailure) {
    // Valid JSON, but the top level must be an array. It is reported with the same message as a
    // missing file.
    assets.Write("Data/Localization.json", R"({"key": "not an array"})");
    engine::LogCapture log;
    L().InitLocalizationData("en");
    EXPECT_FALSE(L().IsLoad());
    EXPECT_EQ(log.Count("Data Load Fail _ Data/Localization"), 1);
}

TEST_F(LocalizationTest, InitIsIgnoredOnceLoadedAndReloadSwitchesLanguage) {
    assets.Write("Data/Localization.json", kTexts);
    L().InitLocalizationData("ko");
    L().InitLocalizationData("en");  // already loaded: nothing happens
    EXPECT_EQ(L().GetLanguage(), "ko");
    EXPECT_EQ(L().GetLocal("str_only_ko"), "한국어");

    // Reload works even though texts are already loaded, which is what lets the language change
    // while running.
    L().ReloadLocalizationData("en");
    EXPECT_EQ(L().GetLanguage(), "en");
    EXPECT_EQ(L().GetLocal("str_cookie"), "Cookie");
    EXPECT_EQ(L().GetLocal("str_only_ko"), "");  // every key of the file gets the new language
}

}  // namespace
