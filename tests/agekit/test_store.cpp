/*
 * Checks how the kit keeps its values on disk and how user records and dates are built on top of
 * that. Values go through SharedPreferences into one file sealed by KitCipher, and UserService
 * stores each user there as a text under a key made from the token. A Host with a set clock stands
 * in for the running game; restarting it, or quitting, changing files and booting again, forces
 * the next read to come from disk. Loading happens at the first read after a boot, so the order of
 * boot, log capture and read matters in the damage tests.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/testing/Host.h"
#include "game/agekit/JavaDate.h"
#include "game/agekit/KitCipher.h"
#include "game/agekit/SharedPreferences.h"
#include "game/agekit/UserService.h"

namespace {

using agekit::SharedPreferences;
using agekit::UserService;
using agekit::cvaddiction::UserData;

const std::string kToken = "0123456789abcdef0123456789abcdef";

// Options for a host whose clock starts at the given moment, so that saved time stamps can be
// checked to the millisecond.
engine::testing::HostOptions At(const char* iso) {
    engine::testing::HostOptions o;
    int64_t ticks = 0;
    engine::Clock::ParseIso8601(iso, ticks);
    o.clockTicks = ticks;
    return o;
}

class KitStore : public ::testing::Test {
protected:
    KitStore() : host(At("2026-03-04T10:00:00Z")) { host.Boot(); }
    // The file as it lies on disk, still sealed. A missing file reads as empty text.
    std::string Raw() { return engine::Files::ReadText(SharedPreferences::SaveFilePath()).value_or(""); }
    // The same file unsealed. The placeholder makes a file that cannot be opened show up as a
    // plain mismatch in a comparison.
    std::string Plain() { return agekit::KitCipher::Open(Raw()).value_or("<unreadable>"); }
    engine::testing::Host host;
};

TEST_F(KitStore, ValuesSurviveARestartAndTheFileHoldsNoTokenInTheClear) {
    SharedPreferences::SetString("aak.userToken", kToken);
    SharedPreferences::SetInt("n", 7);
    SharedPreferences::SetFloat("f", 1.5f);
    SharedPreferences::SetBool("b", true);
    // No save call comes before this: the setters have already written the file.
    const std::string raw = Raw();
    EXPECT_EQ(raw.find(kToken), std::string::npos);
    // The member names must not show either, which proves that the whole model is sealed and not
    // just the values.
    EXPECT_EQ(raw.find("StringData"), std::string::npos);
    // One list for each kind of value, in a fixed order, each entry a Key and Value pair.
    EXPECT_EQ(
        Plain(),
        "{\"StringData\":[{\"Key\":\"aak.userToken\",\"Value\":\"" + kToken +
            "\"}],\"IntData\":[{\"Key\":\"n\",\"Value\":7}],\"FloatData\":[{\"Key\":\"f\",\"Value\":1.5}],"
            "\"BoolData\":[{\"Key\":\"b\",\"Value\":true}]}");
    struct stat st {};
    ASSERT_EQ(::stat(agekit::KitCipher::KeyPath().c_str(), &st), 0);
    // The mask strips the file type bits from the mode. What remains lets the owner read and write
    // the key and gives nobody else access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Without the restart the reads below could be served from memory and would prove nothing
    // about the file.
    host.Restart();
    EXPECT_EQ(SharedPreferences::GetString("aak.userToken", ""), kToken);
    EXPECT_EQ(SharedPreferences::GetInt("n", 0), 7);
    EXPECT_FLOAT_EQ(SharedPreferences::GetFloat("f", 0), 1.5f);
    EXPECT_TRUE(SharedPreferences::GetBool("b", false));
    EXPECT_FALSE(SharedPreferences::DoesTempSaveFileExist());
}

TEST_F(KitStore, ReadsIgnoreLetterCaseButKeysAndWritesDoNot) {
    SharedPreferences::SetString("aak.userToken", "first");
    EXPECT_EQ(SharedPreferences::GetString("AAK.USERTOKEN", ""), "first");
    EXPECT_FALSE(SharedPreferences::HasKey("AAK.USERTOKEN"));
    EXPECT_TRUE(SharedPreferences::HasKey("aak.userToken"));
    // HasKey compares exactly, so this adds a second entry instead of changing the first. Reads
    // ignore case and take the first match in order, so "second" is stored but both spellings
    // still return "first".
    SharedPreferences::SetString("AAK.USERTOKEN", "second");
    EXPECT_EQ(SharedPreferences::Keys(), (std::vector<std::string>{"aak.userToken", "AAK.USERTOKEN"}));
    EXPECT_EQ(SharedPreferences::GetString("aak.userToken", ""), "first");
    EXPECT_EQ(SharedPreferences::GetString("AAK.USERTOKEN", ""), "first");
    // Another kind is never consulted, and a missing text with a null default is none.
    EXPECT_EQ(SharedPreferences::GetInt("aak.userToken", -1), -1);
    EXPECT_FALSE(SharedPreferences::GetString("nothing", std::nullopt).has_value());
}

TEST_F(KitStore, KeysDeletesAndDeleteAll) {
    SharedPreferences::SetInt("k", 1);
    SharedPreferences::SetFloat("f", 2);
    SharedPreferences::SetBool("b", true);
    SharedPreferences::SetString("s", "x");
    SharedPreferences::SetString("k", "text under an int's key");
    // Listed by kind as strings, bools, floats and ints, which is not the order used in the file.
    // The key "k" appears twice because it exists as a text and as an int.
    EXPECT_EQ(SharedPreferences::Keys(), (std::vector<std::string>{"s", "k", "b", "f", "k"}));
    EXPECT_TRUE(SharedPreferences::HasKeyForInt("k"));
    EXPECT_FALSE(SharedPreferences::HasKeyForBool("k"));
    // Removes the int alone; the text under the same key stays until DeleteKey.
    SharedPreferences::DeleteInt("k");
    EXPECT_TRUE(SharedPreferences::HasKeyForString("k"));
    SharedPreferences::DeleteKey("k");
    EXPECT_FALSE(SharedPreferences::HasKey("k"));
    SharedPreferences::DeleteAll();
    EXPECT_TRUE(SharedPreferences::Keys().empty());
    // Deleting everything leaves a valid model with four empty lists, not an empty file.
    EXPECT_EQ(Plain(), "{\"StringData\":[],\"IntData\":[],\"FloatData\":[],\"BoolData\":[]}");
}

TEST_F(KitStore, AMissingFileIsTakenFromTheTemporaryCopyElseMadeEmpty) {
    SharedPreferences::SetString("aak.userToken", kToken);
    // The game must be down before the file is moved, so that the next boot starts from what is on
    // disk.
    host.Quit();
    // A write cut off after the old file went and before the copy took its place.
    ASSERT_TRUE(
        engine::Files::Move(SharedPreferences::SaveFilePath(), SharedPreferences::TempSaveFilePath()));
    host.Boot();
    // This first read finds no save file, loads the temporary copy and puts it in the file's
    // place.
    EXPECT_EQ(UserService::getLastestToken(), kToken);
    EXPECT_TRUE(SharedPreferences::DoesSaveFileExist());
    EXPECT_FALSE(SharedPreferences::DoesTempSaveFileExist());

    host.Quit();
    ASSERT_TRUE(engine::Files::Delete(SharedPreferences::SaveFilePath()));
    host.Boot();
    // Booting does not create the file. The read in the next line does, as the check after it
    // shows.
    EXPECT_FALSE(SharedPreferences::DoesSaveFileExist());
    EXPECT_EQ(UserService::getLastestToken(), "");
    EXPECT_TRUE(SharedPreferences::DoesSaveFileExist());
}

TEST_F(KitStore, AnUnreadableFileIsLoggedAndReplacedByAnEmptyStore) {
    struct Case {
        const char* name;
        // Runs between Quit and Boot, while the game does not have the store open.
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"garbage",
         [] { engine::Files::WriteAtomic(SharedPreferences::SaveFilePath(), "not a store at all"); }},
        {"empty file", [] { engine::Files::WriteAtomic(SharedPreferences::SaveFilePath(), ""); }},
        {"altered",
         [this] {
             std::string raw = Raw();
             // Picks a letter that differs from the one already there, so the text is changed
             // whatever it held.
             raw[raw.size() / 2] = raw[raw.size() / 2] == 'A' ? 'B' : 'A';
             engine::Files::WriteAtomic(SharedPreferences::SaveFilePath(), raw);
         }},
        {"another installation's key", [] { engine::Files::Delete(agekit::KitCipher::KeyPath()); }},
        {"sealed text that is not a model",
         [] {
             // Seals properly with the current key, so opening succeeds and only the reading of
             // the model can fail: the content is an array where an object is expected.
             engine::Files::WriteAtomic(SharedPreferences::SaveFilePath(), *agekit::KitCipher::Seal("[1,2]"));
         }},
    };
    // Number of damaged files set aside so far, which is also the suffix of the latest one:
    // ".damaged-1" after the first case, ".damaged-5" after the last.
    int kept = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a readable store that holds a token, so the empty token read below
        // shows that the old content is gone.
        SharedPreferences::SetString("aak.userToken", kToken);
        host.Quit();
        c.damage();
        // Has to be read before the store is loaded, since loading puts a new file in its place.
        const auto damaged = engine::Files::ReadText(SharedPreferences::SaveFilePath());
        host.Boot();
        // Early enough, because the file is not opened until the read in the next line.
        engine::LogCapture log;
        EXPECT_EQ(UserService::getLastestToken(), "");
        EXPECT_TRUE(log.Contains("SAVE FILE IN WRONG FORMAT, CREATING NEW SAVE FILE : "));
        EXPECT_EQ(Plain(), "{\"StringData\":[],\"IntData\":[],\"FloatData\":[],\"BoolData\":[]}");
        // The damaged file is kept beside the new one, as it was.
        ++kept;
        EXPECT_EQ(engine::Files::ReadText(SharedPreferences::SaveFilePath() + ".damaged-" + std::to_string(kept)),
                  damaged);
    }
    // A damaged key is kept too: it alone can read what it sealed.
    host.Quit();
    ASSERT_TRUE(engine::Files::WriteAtomic(agekit::KitCipher::KeyPath(), "not a key"));
    host.Boot();
    EXPECT_EQ(UserService::getLastestToken(), "");
    // Key copies are numbered apart from those of the store: five store files have been set aside
    // by now, yet this is the first key.
    EXPECT_EQ(engine::Files::ReadText(agekit::KitCipher::KeyPath() + ".damaged-1"), "not a key");
}

TEST_F(KitStore, OverwritingTheFileDropsTheCache) {
    SharedPreferences::SetInt("n", 1);
    SharedPreferences::OverwriteLocalSaveFile(
        "{\"StringData\":[],\"IntData\":[{\"Key\":\"n\",\"Value\":2}],\"FloatData\":[],\"BoolData\":[]}");
    // A cached value would still be 1.
    EXPECT_EQ(SharedPreferences::GetInt("n", 0), 2);
    // Returns the text as it lies on disk, with no further step in between.
    EXPECT_EQ(SharedPreferences::GetSaveFileAsJson(), Raw());
}

TEST_F(KitStore, UserRecordsKeepTheirFieldsInOrderAndAreStampedWhenSaved) {
    UserData user(kToken);
    user.setAccountType(2);
    user.setAge(15);
    user.updateOnlineTime(30);
    // Online time adds up: 30 and 12 give the 42 seen in the stored record.
    user.updateOnlineTime(12);
    user.updatePayMonthNum(3);
    user.updateTimestamp();
    EXPECT_EQ(user.getLastLoginDay(), 303);  // a Wednesday in March
    int64_t ticks = 0;
    engine::Clock::ParseIso8601("2026-03-04T10:00:00Z", ticks);
    // A tick is 100 nanoseconds, so 6,000 of them are 0.6 ms. Cutting off instead of rounding
    // would give a stamp ending in 000 and not 001.
    engine::Clock::SetFixed(ticks + 6'000);  // 0.6 ms rounds up
    UserService::saveUser(user);
    const int64_t now = 1772618400001;
    // Saving also stamps the caller's own object, so it matches what was stored.
    EXPECT_EQ(user.getSaveTimeStamp(), now);
    // Compared as exact text, because the order of the fields is part of the format.
    EXPECT_EQ(SharedPreferences::GetString("aak.user." + kToken, ""),
              "{\"token\": \"" + kToken +
                  "\",\"accountType\": 2,\"onlineTime\": 42,\"payMonthNum\": 3,"
                  "\"saveTimeStamp\": " +
                  std::to_string(now) + ",\"lastLoginDay\": 303,\"age\": 15}");
    UserService::setCurrentToken(kToken);

    host.Restart();
    EXPECT_EQ(UserService::getLastestToken(), kToken);
    auto back = UserService::getUserData(kToken);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->getUserToken(), kToken);
    EXPECT_EQ(back->getAccountType(), 2);
    EXPECT_EQ(back->getAge(), 15);
    EXPECT_EQ(back->getOnlineTime(), 42);
    EXPECT_EQ(back->getPayMonthNum(), 3);
    EXPECT_EQ(back->getSaveTimeStamp(), now);
    EXPECT_EQ(back->getLastLoginDay(), 303);
}

TEST_F(KitStore, RecordsThatCannotBeReadAreNone) {
    engine::LogCapture log;
    // In turn: an empty token, a token with no record, an empty text, a text that is not an
    // object, and a number no int can hold. All of them give no value instead of a partly filled
    // record.
    EXPECT_FALSE(UserService::getUserData("").has_value());
    EXPECT_FALSE(UserService::getUserData(kToken).has_value());
    SharedPreferences::SetString("aak.user.a", "");
    EXPECT_FALSE(UserService::getUserData("a").has_value());
    SharedPreferences::SetString("aak.user.b", "[1]");
    EXPECT_FALSE(UserService::getUserData("b").has_value());
    SharedPreferences::SetString("aak.user.c", "{\"age\": 1e30}");
    EXPECT_FALSE(UserService::getUserData("c").has_value());
    // Without a token the record comes back with an empty one, which no login accepts.
    SharedPreferences::SetString("aak.user.d", "{\"accountType\": 4}");
    auto d = UserService::getUserData("d");
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->getUserToken(), "");
    EXPECT_EQ(d->getAccountType(), 4);
    EXPECT_FALSE(UserService::validateToken(d->getUserToken()));
}

TEST_F(KitStore, ARecordWithoutATokenIsNotWritten) {
    // Makes sure there is a file to compare with before the saves that should do nothing.
    SharedPreferences::SetInt("n", 1);
    const std::string before = Raw();
    UserData nobody("");
    UserService::saveUser(nobody);
    UserService::saveUser(nullptr);
    EXPECT_EQ(Raw(), before);  // every write seals anew, so equal text means nothing was written
}

TEST_F(KitStore, TheQuitListenerIsOneAndWritesTheStoreOnEveryFocusChange) {
    SharedPreferences::SetInt("n", 1);
    auto* first = engine::GameObject::Create("PrefsListener");
    first->AddComponent<agekit::SharedPreferencesQuitListener>();
    auto* second = engine::GameObject::Create("PrefsListener2");
    second->AddComponent<agekit::SharedPreferencesQuitListener>();
    // The raw pointer would dangle once the object is destroyed; the Ref turns false instead.
    engine::Ref<engine::GameObject> secondRef(second);
    // The surplus listener's object is gone only after a frame has run.
    host.Frames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(agekit::SharedPreferencesQuitListener::Instance->gameObject(), first);

    std::string before = Raw();
    host.Focus(false);
    host.Frames(1);
    // The values have not changed, but each write seals anew, so different text proves that a
    // write took place.
    EXPECT_NE(Raw(), before);
    // Taken again after the first write; compared with the older text, the second check would pass
    // without any new write.
    before = Raw();
    host.Focus(true);
    host.Frames(1);
    EXPECT_NE(Raw(), before);
    EXPECT_EQ(SharedPreferences::GetInt("n", 0), 1);
}

TEST(KitUsers, BandsByAgeAndTokenChecks) {
    // The pairs sit on both sides of the limits at 8, 16 and 18. Age 0 has a band of its own,
    // while a negative age falls into band 1.
    const std::pair<int, int> bands[] = {{0, 0},  {-3, 1}, {7, 1},  {8, 2}, {15, 2},
                                         {16, 3}, {17, 3}, {18, 4}, {60, 4}};
    for (auto [age, band] : bands) EXPECT_EQ(UserService::getUserTypeByAge(age), band) << age;
    EXPECT_TRUE(UserService::validateToken(kToken));
    EXPECT_FALSE(UserService::validateToken(""));
    // One character more or one fewer than the 32 of a valid token is refused.
    EXPECT_FALSE(UserService::validateToken(kToken + "0"));
    EXPECT_FALSE(UserService::validateToken(kToken.substr(1)));
}

TEST(KitTime, MillisecondsOfUniversalAndLocalDates) {
    engine::testing::Host host(At("2026-03-04T12:30:00Z"));
    host.Boot();
    int64_t ticks = 0;
    engine::Clock::ParseIso8601("2026-03-04T12:30:00Z", ticks);
    engine::Clock::SetFixed(ticks);
    // With a zero offset local and universal time would agree, and a missing conversion would go
    // unnoticed.
    engine::Clock::SetLocalOffset(8 * 3600);
    const int64_t utcMs = 1772627400000;  // 2026-03-04 12:30:00 UTC
    EXPECT_EQ(agekit::JavaDate::GetSystemCurrentTimeMillis(), utcMs);
    EXPECT_EQ(agekit::JavaDate::GetJavaTimeStampMilliSeconds(agekit::JavaDate::UtcNow()), utcMs);
    // Marked as local by the second member: 20:30 less the offset of eight hours is 12:30
    // universal time, the same moment as above.
    const agekit::KitDate local{engine::Clock::TicksFromCivil(2026, 3, 4, 20, 30), true};
    EXPECT_EQ(agekit::JavaDate::GetJavaTimeStampMilliSeconds(local), utcMs);
    EXPECT_EQ(
        agekit::JavaDate::GetJavaTimeStampMilliSeconds(agekit::JavaDate::FromUnixTimestamp({}, 1772627400)),
        utcMs);
    // Seconds since midnight: 20 * 3600 + 30 * 60 = 73,800. The next line gives 8 * 3600 + 5 * 60
    // = 29,100, so leading zeros do no harm.
    EXPECT_EQ(agekit::TimeUtil::getTimeByClock("20:30"), 73800);
    EXPECT_EQ(agekit::TimeUtil::getTimeByClock("08:05"), 29100);
    EXPECT_EQ(agekit::TimeUtil::getTimeByClock(""), 0);
    // Only leading zeros are dropped: "0" becomes empty, while "10" keeps its last digit.
    EXPECT_EQ(agekit::TimeUtil::dripZero("0"), "");
    EXPECT_EQ(agekit::TimeUtil::dripZero("10"), "10");
    // The offset belongs to the clock and not to this host, so it is cleared for the tests that
    // follow.
    engine::Clock::ClearLocalOffset();
}

}  // namespace
