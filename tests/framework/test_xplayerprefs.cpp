/*
 * Checks the XPlayerPrefs store from outside: setters change memory, Save writes an image file and
 * a Base64 copy of it in SettingsStore, and Relaunch drops the memory so that the next access
 * loads again. The image is SAVEDATA, a CRC-32 at offset 8, the payload length at 12 and JSON from
 * 16 on. Loading happens on first access, so a test that damages the file does so after Relaunch
 * and before it reads a value. The later tests cover saves set off by pause, focus loss, quit and
 * a real process kill.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "FrameworkTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Crypto.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"
#include "engine/testing/Host.h"
#include "game/framework/FrameworkStandIns.h"
#include "game/framework/XPlayerPrefs.h"
#include "game/framework/XPlayerPrefsAppListener.h"
#include "game/framework/XPlayerPrefsSaveModel.h"

namespace framework_test {
namespace {

using engine::Application;
using engine::Crypto;
using engine::Files;
using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;
using engine::Vec2;
using engine::Vec3;
using game::XPlayerPrefs;
using game::XPlayerPrefsSaveModel;

// SettingsStore key of the copy, which is consulted when the file turns out to be damaged.
constexpr const char* kBackupKey = "xplayerprefs.sav_bkdata";
// Logged when Save succeeds, also when it finds the contents equal to those last written; counting
// it tells such saves from skipped and failed ones.
constexpr const char* kSaved = "XPlayerPref Data saved.";
constexpr const char* kEmptyPayload =
    R"({"strPool":{},"floatPool":{},"intPool":{},"boolPool":{},"vector2Pool":{},"vector3Pool":{},"IsLoaded":false})";

// Reads a little-endian header field whatever the byte order of the machine: bytes 3C 00 00 00
// give 60. The cast to uint8_t keeps a byte above 7F from being sign-extended over the higher
// bits. Four bytes must exist from the given offset.
int32_t Int32At(const std::string& b, size_t at) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
    return static_cast<int32_t>(u);
}

// Counterpart of Int32At that overwrites four bytes in place: -1 becomes FF FF FF FF. It does not
// lengthen the string.
void PutInt32At(std::string& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
}

// Builds an image whose CRC and length fit the payload, so a test can show a payload being refused
// for its content alone.
std::string Image(std::string_view payload) {
    auto img = XPlayerPrefsSaveModel::BuildImage(static_cast<int32_t>(Crypto::Crc32(payload)), payload);
    return std::string(img.begin(), img.end());
}

bool LoggedError(const LogCapture& log) {
    for (auto& [level, line] : log.Lines())
        if (level == LogLevel::Error) return true;
    return false;
}

// Reaches the file directly, past the store, so the tests see what is on disk and not what the
// store holds in memory.
class XPlayerPrefsTest : public FrameworkFixture {
protected:
    std::string SavePath() const { return Files::Join(DataDir(), "xplayerprefs.sav"); }
    bool FileExists() const { return Files::Exists(SavePath()); }
    // A missing file reads as an empty string, which FilePayload then reports as an unreadable
    // image.
    std::string FileBytes() const { return Files::ReadText(SavePath()).value_or(""); }
    void WriteFileBytes(const std::string& bytes) const {
        std::ofstream out(SavePath(), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    void DeleteFile() const { std::filesystem::remove(SavePath()); }
    // Relies on the length field and does not check the CRC. The image must have at least 16
    // bytes, or substr throws.
    static std::string PayloadOf(const std::string& image) {
        return image.substr(16, static_cast<size_t>(Int32At(image, 12)));
    }
    // The payload in the file, checked against its header.
    std::string FilePayload() const {
        std::string payload;
        EXPECT_TRUE(XPlayerPrefsSaveModel::ReadImage(FileBytes(), payload));
        return payload;
    }
};

// ---- the file ----

TEST_F(XPlayerPrefsTest, FreshInstallIsEmptyAndItsFirstSaveWritesSixEmptyPools) {
    EXPECT_FALSE(XPlayerPrefs::HasKey("Event_Period"));
    EXPECT_EQ(XPlayerPrefs::GetString("Event_Period"), "");
    EXPECT_EQ(XPlayerPrefs::GetInt("inst_interval", 60), 60);
    EXPECT_EQ(XPlayerPrefs::GetInt("cv_ad_remove"), 0);
    EXPECT_FALSE(FileExists()) << "loading writes nothing";
    EXPECT_FALSE(SettingsStore::HasKey(kBackupKey));

    LogCapture log;
    XPlayerPrefs::Save();
    EXPECT_EQ(log.Count(kSaved), 1);

    const std::string image = FileBytes();
    ASSERT_GE(image.size(), 16u);
    EXPECT_EQ(image.substr(0, 8), "SAVEDATA");
    EXPECT_EQ(PayloadOf(image), kEmptyPayload);
    EXPECT_EQ(Int32At(image, 12), static_cast<int32_t>(std::strlen(kEmptyPayload)));
    // The field is a signed 32-bit number, so it is turned back to unsigned before the comparison;
    // a CRC with its top bit set would read as negative.
    EXPECT_EQ(static_cast<uint32_t>(Int32At(image, 8)), Crypto::Crc32(kEmptyPayload));
    // The copy covers the whole image, header included, so it can be verified on loading just like
    // the file.
    EXPECT_EQ(SettingsStore::GetString(kBackupKey), Crypto::Base64Encode(image));
    EXPECT_EQ(XPlayerPrefs::GetSavePath(), SavePath());
}

TEST_F(XPlayerPrefsTest, PayloadHoldsEveryPoolAndRecordInOrder) {
    XPlayerPrefs::SetString("Event_Period", "[]");
    XPlayerPrefs::SetFloat("speed", 0.1f);
    XPlayerPrefs::SetInt("inst_interval", 30);
    XPlayerPrefs::SetBool("muted", true);
    XPlayerPrefs::SetVector2("pos", {1, 2});
    XPlayerPrefs::SetVector3("at", {1, 2.5f, -3});
    XPlayerPrefs::Save();
    // The text is compared whole, so the order of pools and members counts. The float 0.1f must
    // appear as 0.1 and not with the digits of its wider double, and whole vector parts keep their
    // ".0".
    EXPECT_EQ(
        FilePayload(),
        R"({"strPool":{"Event_Period":{"Key":"Event_Period","Value":"[]"}},)"
        R"("floatPool":{"speed":{"Key":"speed","Value":0.1}},)"
        R"("intPool":{"inst_interval":{"Key":"inst_interval","Value":30}},)"
        R"("boolPool":{"muted":{"Key":"muted","Value":true}},)"
        R"("vector2Pool":{"pos":{"Key":"pos","ValueX":1.0,"ValueY":2.0}},)"
        R"("vector3Pool":{"at":{"Key":"at","ValueX":1.0,"ValueY":2.5,"ValueZ":-3.0}},"IsLoaded":false})");
}

TEST_F(XPlayerPrefsTest, EveryKindOfValueSurvivesARestart) {
    EXPECT_TRUE(XPlayerPrefs::TrySetString("Event_Period", "[{\"idx\":1}] \xEA\xB0\x80 \"quoted\""));
    // The lowest int is written as a subtraction because 2147483648 on its own does not fit an
    // int.
    EXPECT_TRUE(XPlayerPrefs::TrySetInt("neg", -2147483647 - 1));
    EXPECT_TRUE(XPlayerPrefs::TrySetFloat("tenth", 0.1f));
    EXPECT_TRUE(XPlayerPrefs::TrySetFloat("huge", 3.4e38f));
    // JSON has no number for NaN or infinity, so these two need a form of their own in the payload
    // to come back.
    EXPECT_TRUE(XPlayerPrefs::TrySetFloat("nan", NAN));
    EXPECT_TRUE(XPlayerPrefs::TrySetFloat("inf", -INFINITY));
    EXPECT_TRUE(XPlayerPrefs::TrySetBool("flag", true));
    EXPECT_TRUE(XPlayerPrefs::TrySetVector3("v3", {0.3f, -1e-7f, 12345.678f}));
    XPlayerPrefs::Save();
    Relaunch();

    EXPECT_EQ(XPlayerPrefs::GetString("Event_Period"), "[{\"idx\":1}] \xEA\xB0\x80 \"quoted\"");
    EXPECT_EQ(XPlayerPrefs::GetInt("neg"), -2147483647 - 1);
    EXPECT_EQ(XPlayerPrefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(XPlayerPrefs::GetFloat("huge"), 3.4e38f);
    // NaN is unequal even to itself, so EXPECT_EQ could not confirm it.
    EXPECT_TRUE(std::isnan(XPlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(XPlayerPrefs::GetFloat("inf"), -INFINITY);
    EXPECT_TRUE(XPlayerPrefs::HasKey("flag"));
    Vec3 v = XPlayerPrefs::GetVector3("v3");
    // Exact comparison is meant: the text must hold enough digits to give back the very same
    // float.
    EXPECT_EQ(v.x, 0.3f);
    EXPECT_EQ(v.y, -1e-7f);
    EXPECT_EQ(v.z, 12345.678f);
}

// ---- damaged files ----

using Damage = void (*)(std::string& image);

// A named edit made in place on a good image; the name becomes part of the test's name.
struct DamageCase {
    const char* name;
    Damage damage;
};

// The first two leave less than a header, and the third ends three bytes before the stated length.
// The payload flip turns the P of "strPool" at offset 21 into p: still valid JSON, so the CRC
// alone gives it away. A length of b.size() is 16 too many, as it counts the header, and
// 0x7fffffff would overflow a signed 32-bit sum with the header size. The last four carry a
// correct header, so the parsing must refuse them.
const DamageCase kDamages[] = {
    {"CutTo10Bytes", [](std::string& b) { b.resize(10); }},
    {"Empty", [](std::string& b) { b.clear(); }},
    {"CutInsidePayload", [](std::string& b) { b.resize(b.size() - 3); }},
    {"FlippedPayloadByte", [](std::string& b) { b[16 + 5] ^= 0x20; }},
    {"FlippedCrc", [](std::string& b) { b[8] ^= 0x01; }},
    {"ForeignMagic", [](std::string& b) { b.replace(0, 4, "LOAD"); }},
    {"SecondMagicWrong", [](std::string& b) { b.replace(4, 4, "DATE"); }},
    {"NegativeLength", [](std::string& b) { PutInt32At(b, 12, -1); }},
    {"LengthPastTheEnd", [](std::string& b) { PutInt32At(b, 12, static_cast<int32_t>(b.size())); }},
    {"HugeLength", [](std::string& b) { PutInt32At(b, 12, 0x7fffffff); }},
    {"PayloadNotJson", [](std::string& b) { b = Image(R"({"strPool":{"a":)"); }},
    {"PayloadNotAStore", [](std::string& b) { b = Image("[1,2,3]"); }},
    {"PayloadNull", [](std::string& b) { b = Image("null"); }},
    {"PoolOfWrongKind", [](std::string& b) { b = Image(R"({"intPool":{"a":{"Key":"a","Value":"x"}}})"); }},
};

// Pairs a damage with whether the copy is there: 14 damages times 2 make 28 tests.
class DamagedFileTest : public XPlayerPrefsTest,
                        public ::testing::WithParamInterface<std::tuple<DamageCase, bool>> {};

TEST_P(DamagedFileTest, IsReplacedByTheBackupOrStartsEmpty) {
    const auto& [damage, withBackup] = GetParam();
    XPlayerPrefs::SetString("Event_Period", "calendar");
    XPlayerPrefs::SetInt("cv_ad_remove", 1);
    XPlayerPrefs::Save();
    // The memory has to go before the file is damaged; otherwise the reads below would be answered
    // from the old values.
    Relaunch();

    std::string image = FileBytes();
    damage.damage(image);
    WriteFileBytes(image);
    if (!withBackup) SettingsStore::DeleteKey(kBackupKey);

    // The capture must be open before the first read, since that read loads the file and logs the
    // error.
    LogCapture log;
    if (withBackup) {
        EXPECT_EQ(XPlayerPrefs::GetString("Event_Period"), "calendar");
        EXPECT_EQ(XPlayerPrefs::GetInt("cv_ad_remove"), 1);
    } else {
        EXPECT_FALSE(XPlayerPrefs::HasKey("Event_Period"));
        EXPECT_FALSE(XPlayerPrefs::HasKey("cv_ad_remove"));
    }
    EXPECT_TRUE(LoggedError(log));

    // The next save puts a sound file (and copy) back with what the store holds now.
    XPlayerPrefs::SetInt("APPSTART_TIMES", 2);
    XPlayerPrefs::Save();
    // Called for its built-in check of header and CRC; the payload itself is not needed.
    FilePayload();
    Relaunch();
    EXPECT_EQ(XPlayerPrefs::GetInt("APPSTART_TIMES"), 2);
    // With the copy, the old value was loaded again and saved along with the new one; without it
    // the store began empty, so the default 0 comes back.
    EXPECT_EQ(XPlayerPrefs::GetInt("cv_ad_remove"), withBackup ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedFileTest,
                         ::testing::Combine(::testing::ValuesIn(kDamages), ::testing::Bool()),
                         [](const auto& info) {
                             // Gives names such as "CutTo10Bytes_WithBackup", which stay unique
                             // because both parameters go into them.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_WithBackup" : "_WithoutBackup");
                         });

TEST_F(XPlayerPrefsTest, DamagedFileWithAnUnusableBackupStartsEmpty) {
    XPlayerPrefs::SetString("Event_Period", "calendar");
    XPlayerPrefs::Save();
    std::string good = SettingsStore::GetString(kBackupKey);

    std::string flipped = FileBytes();
    flipped[20] ^= 0x01;
    const std::string backups[] = {
        "%%% not base64",
        Crypto::Base64Encode(std::string_view("SAVEDATA")),  // too short
        Crypto::Base64Encode(std::string_view(flipped)),     // damaged the same way
        "",
    };
    // Numbers the damaged files put aside: they pile up as .damaged-1, .damaged-2 and so on, while
    // the unreadable copy has one key that holds the latest.
    int kept = 0;
    for (const auto& backup : backups) {
        SCOPED_TRACE(backup);
        Relaunch();
        WriteFileBytes(std::string(10, 'x'));
        SettingsStore::SetString(kBackupKey, backup);
        // This first access does the loading, and with it the putting aside that is checked next.
        EXPECT_FALSE(XPlayerPrefs::HasKey("Event_Period"));
        if (backup.empty()) continue;
        // Neither original is lost to the empty store that follows.
        ++kept;
        EXPECT_EQ(Files::ReadText(SavePath() + ".damaged-" + std::to_string(kept)), std::string(10, 'x'));
        EXPECT_EQ(SettingsStore::GetString(std::string(kBackupKey) + "_unreadable"), backup);
    }
    // And a good copy still restores.
    Relaunch();
    WriteFileBytes(std::string(10, 'x'));
    SettingsStore::SetString(kBackupKey, good);
    EXPECT_EQ(XPlayerPrefs::GetString("Event_Period"), "calendar");
}

// A file that is absent is not a damaged one, so the copy is left alone and the store starts
// empty.
TEST_F(XPlayerPrefsTest, MissingFileIsAFreshStoreEvenWithABackup) {
    XPlayerPrefs::SetInt("APPSTART_TIMES", 4);
    XPlayerPrefs::Save();
    Relaunch();
    DeleteFile();
    EXPECT_FALSE(XPlayerPrefs::HasKey("APPSTART_TIMES"));
}

TEST_F(XPlayerPrefsTest, BytesAfterThePayloadAreIgnored) {
    XPlayerPrefs::SetInt("APPSTART_TIMES", 4);
    XPlayerPrefs::Save();
    Relaunch();
    WriteFileBytes(FileBytes() + "trailing");
    // Without the copy, the value can come only from the file with the eight extra bytes.
    SettingsStore::DeleteKey(kBackupKey);
    EXPECT_EQ(XPlayerPrefs::GetInt("APPSTART_TIMES"), 4);
}

// ---- where the file lives ----

TEST_F(XPlayerPrefsTest, FileLivesInTheFilesDirectoryThePlatformGives) {
    const std::string filesDir = Root() + "/app/files";
    auto activity = engine::AndroidBridge::CurrentActivity();
    ASSERT_NE(activity, nullptr);
    // Answers the way the platform does, in two steps: getFilesDir returns an object, and that
    // object's getCanonicalPath returns the text.
    activity->methods["getFilesDir"] = [filesDir](engine::BridgeObject&, const engine::BridgeArgs&) {
        auto file = std::make_shared<engine::BridgeObject>();
        file->methods["getCanonicalPath"] = [filesDir](engine::BridgeObject&, const engine::BridgeArgs&) {
            return engine::BridgeValue(filesDir);
        };
        return engine::BridgeValue(file);
    };
    game::RegisterFrameworkStandIns();  // leaves the platform's answer alone

    EXPECT_EQ(XPlayerPrefs::GetSaveDirectory(), filesDir);
    XPlayerPrefs::SetInt("APPSTART_TIMES", 1);
    XPlayerPrefs::Save();  // the directory is made when missing
    EXPECT_TRUE(Files::Exists(filesDir + "/xplayerprefs.sav"));
    EXPECT_FALSE(FileExists());
}

TEST_F(XPlayerPrefsTest, NoAnswerFromThePlatformFallsBackToTheDataDirectory) {
    // Takes the answer away altogether, so the directory lookup has to fall back and log it.
    engine::AndroidBridge::CurrentActivity()->methods.erase("getFilesDir");
    LogCapture log;
    EXPECT_EQ(XPlayerPrefs::GetSaveDirectory(), Files::DataDirectory());
    EXPECT_TRUE(log.Contains("XPlayerPrefs: the platform gave no files directory"));
    XPlayerPrefs::SetInt("APPSTART_TIMES", 1);
    XPlayerPrefs::Save();
    EXPECT_TRUE(FileExists());
}

// ---- when a save writes ----

TEST_F(XPlayerPrefsTest, TwoSavesInARowWriteOnce) {
    XPlayerPrefs::SetInt("cv_ad_remove", 1);
    XPlayerPrefs::Save();
    ASSERT_TRUE(FileExists());
    // Removing the file makes writes visible: if it is back after a Save, that Save wrote it. The
    // tests below use the same probe.
    DeleteFile();

    LogCapture log;
    XPlayerPrefs::Save();
    EXPECT_FALSE(FileExists());
    // Nothing was set since the last save, so this one ends early without even the saved message.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(XPlayerPrefsTest, SaveOfRestoredContentsWritesNothingButReportsSaved) {
    XPlayerPrefs::SetInt("inst_interval", 60);
    XPlayerPrefs::Save();
    DeleteFile();
    XPlayerPrefs::SetInt("inst_interval", 90);
    // The setters ran, so Save has to look, but 60 to 90 and back to 60 gives the payload already
    // written: success is reported and the file is not touched.
    XPlayerPrefs::SetInt("inst_interval", 60);

    LogCapture log;
    XPlayerPrefs::Save();
    EXPECT_FALSE(FileExists());
    EXPECT_EQ(log.Count(kSaved), 1);
}

TEST_F(XPlayerPrefsTest, ChangeWithTheSameCrcIsStillWritten) {
    // Two texts of one length with one CRC-32: the two payloads then share their CRC too.
    const std::string a = "v29685295", b = "v32060020";
    ASSERT_EQ(Crypto::Crc32(a), Crypto::Crc32(b));

    XPlayerPrefs::SetString("Event_Period", a);
    XPlayerPrefs::Save();
    const std::string first = FileBytes();
    XPlayerPrefs::SetString("Event_Period", b);
    XPlayerPrefs::Save();
    const std::string second = FileBytes();

    // Equal CRCs with different images: a Save that compared checksums alone would skip the second
    // text and lose it.
    EXPECT_EQ(Int32At(first, 8), Int32At(second, 8));
    EXPECT_NE(first, second);
    Relaunch();
    EXPECT_EQ(XPlayerPrefs::GetString("Event_Period"), b);
}

TEST_F(XPlayerPrefsTest, FirstSaveOfARunWritesEvenWithoutAChange) {
    XPlayerPrefs::SetInt("APPSTART_TIMES", 1);
    XPlayerPrefs::Save();
    Relaunch();
    // Loads while the file still exists; after DeleteFile a first access would find a fresh store
    // instead.
    XPlayerPrefs::Init();
    DeleteFile();
    XPlayerPrefs::Save();
    // A new run has written nothing yet, so its first Save writes even when the values equal those
    // loaded. The saves after it are skipped as usual.
    EXPECT_TRUE(FileExists());
    XPlayerPrefs::Save();
    DeleteFile();
    XPlayerPrefs::Save();
    EXPECT_FALSE(FileExists());
}

TEST_F(XPlayerPrefsTest, FailedWriteIsLoggedAndRetriedWithTheCopyAlreadyStored) {
    // Loading comes first, so the directory created next gets in the way of the write and not of
    // the load.
    XPlayerPrefs::Init();
    std::filesystem::create_directories(SavePath() + "/blocker");  // the file's name is taken
    XPlayerPrefs::SetString("Event_Period", "new");

    LogCapture log;
    XPlayerPrefs::Save();
    EXPECT_TRUE(LoggedError(log));
    EXPECT_EQ(log.Count(kSaved), 0);
    // The copy in SettingsStore is stored before the file is written, so the new value is already
    // held there although the file failed.
    auto copy = Crypto::Base64Decode(SettingsStore::GetString(kBackupKey));
    ASSERT_TRUE(copy.has_value());
    EXPECT_NE(copy->find("\"new\""), std::string::npos) << "the copy goes first";

    std::filesystem::remove_all(SavePath());
    log.Clear();
    XPlayerPrefs::Save();  // nothing changed since, but the failed write is retried
    EXPECT_EQ(log.Count(kSaved), 1);
    Relaunch();
    EXPECT_EQ(XPlayerPrefs::GetString("Event_Period"), "new");
}

// ---- keys and pools ----

TEST_F(XPlayerPrefsTest, KeysIgnoreCase) {
    XPlayerPrefs::SetInt("cv_ad_remove", 1);
    for (const char* spelling : {"cv_ad_remove", "CV_AD_REMOVE", "Cv_Ad_Remove"}) {
        EXPECT_EQ(XPlayerPrefs::GetInt(spelling), 1) << spelling;
        EXPECT_TRUE(XPlayerPrefs::HasKey(spelling)) << spelling;
    }
    // A second spelling replaces the value of the one entry; the first spelling names it.
    XPlayerPrefs::SetInt("CV_AD_REMOVE", 2);
    XPlayerPrefs::Save();
    // The entry keeps the spelling it was created with, while the record inside takes the spelling
    // and value of the latest set.
    EXPECT_NE(FilePayload().find(R"("intPool":{"cv_ad_remove":{"Key":"CV_AD_REMOVE","Value":2}})"),
              std::string::npos);

    Relaunch();
    EXPECT_EQ(XPlayerPrefs::GetInt("cv_AD_remove"), 2);
    XPlayerPrefs::DeleteKey("CV_Ad_REMOVE");
    EXPECT_FALSE(XPlayerPrefs::HasKey("cv_ad_remove"));
}

TEST_F(XPlayerPrefsTest, EachPoolHoldsTheKeyOnItsOwn) {
    XPlayerPrefs::SetInt("k", 7);
    XPlayerPrefs::SetString("k", "seven");
    XPlayerPrefs::SetVector2("v", {1, 2});
    EXPECT_EQ(XPlayerPrefs::GetInt("k"), 7);
    EXPECT_EQ(XPlayerPrefs::GetString("k"), "seven");
    // The key exists as an int and a string, but the float pool has no such entry, so the caller's
    // default is returned and nothing is converted.
    EXPECT_EQ(XPlayerPrefs::GetFloat("k", -1), -1);

    Vec2 v2 = XPlayerPrefs::GetVector2("v");
    EXPECT_EQ(v2.x, 1);
    EXPECT_EQ(v2.y, 2);
    Vec3 v3 = XPlayerPrefs::GetVector3("v");
    EXPECT_EQ(v3.x, 0);
    EXPECT_EQ(v3.y, 0);
    EXPECT_EQ(v3.z, 0);
    Vec3 def = XPlayerPrefs::GetVector3("v", {4, 5, 6});
    EXPECT_EQ(def.z, 6);

    XPlayerPrefs::SetBool("b", false);
    XPlayerPrefs::SetVector3("w", {1, 2, 3});
    for (const char* key : {"k", "v", "b", "w"}) EXPECT_TRUE(XPlayerPrefs::HasKey(key)) << key;

    // One call removes the key from the int pool and the string pool alike.
    XPlayerPrefs::DeleteKey("k");
    EXPECT_FALSE(XPlayerPrefs::HasKey("k"));
    EXPECT_EQ(XPlayerPrefs::GetString("k", "gone"), "gone");
    // The default is true, so getting false proves that the entry is still stored and that
    // deleting "k" left it alone.
    EXPECT_EQ(game::XPlayerPrefs::saveModel->GetBool("b", true), false);
}

TEST_F(XPlayerPrefsTest, DeleteAllThenRestartIsEmpty) {
    XPlayerPrefs::SetString("Event_Period", "calendar");
    XPlayerPrefs::SetVector2("pos", {1, 2});
    XPlayerPrefs::Save();
    XPlayerPrefs::DeleteAll();
    // No Save is called in between: DeleteAll writes the empty store to the file by itself.
    EXPECT_EQ(FilePayload(), kEmptyPayload);
    Relaunch();
    EXPECT_FALSE(XPlayerPrefs::HasKey("Event_Period"));
    EXPECT_FALSE(XPlayerPrefs::HasKey("pos"));
}

TEST_F(XPlayerPrefsTest, DeletedKeyStaysDeletedAfterSave) {
    XPlayerPrefs::SetInt("APPSTART_TIMES", 3);
    XPlayerPrefs::Save();
    XPlayerPrefs::DeleteKey("APPSTART_TIMES");
    XPlayerPrefs::Save();
    Relaunch();
    EXPECT_FALSE(XPlayerPrefs::HasKey("APPSTART_TIMES"));
}

// ---- the listener ----

TEST_F(XPlayerPrefsTest, FirstOperationCreatesTheSurvivingListener) {
    XPlayerPrefs::Init();
    auto* go = engine::GameObject::FindGlobal("[Singleton]XPlayerPrefsAppListener");
    ASSERT_NE(go, nullptr);
    // The listener must outlive scene changes, or later pause and quit notices would no longer
    // save.
    EXPECT_EQ(go->scene(), engine::SceneManager::DontDestroyScene());
    EXPECT_NE(go->GetComponent<game::XPlayerPrefsAppListener>(), nullptr);
}

TEST_F(XPlayerPrefsTest, NothingReachesTheFileBeforeASave) {
    XPlayerPrefs::SetInt("APPSTART_TIMES", 3);
    // Relaunch sends no notice that saves, so unsaved values are lost; the restart tests depend on
    // that when they call Save themselves.
    Relaunch();
    EXPECT_FALSE(XPlayerPrefs::HasKey("APPSTART_TIMES"));
}

TEST_F(XPlayerPrefsTest, PauseNoticeSavesAtOnce) {
    XPlayerPrefs::SetInt("APPSTART_TIMES", 3);
    LogCapture log;
    Application::NotifyPause(true);
    EXPECT_TRUE(log.Contains("[OnApplicationPause] isPause True isFocus False"));
    EXPECT_EQ(log.Count(kSaved), 1);
    Relaunch();
    EXPECT_EQ(XPlayerPrefs::GetInt("APPSTART_TIMES"), 3);
}

TEST_F(XPlayerPrefsTest, FocusLossSavesOnlyWhilePaused) {
    XPlayerPrefs::SetInt("APPSTART_TIMES", 3);
    // Focus loss without a pause, focus gain and a resume are all expected to leave the file
    // unwritten.
    Application::NotifyFocus(false);
    Application::NotifyFocus(true);
    Application::NotifyPause(false);
    EXPECT_FALSE(FileExists());

    // The pause saves the first value, so the second, set afterwards, can reach the file only
    // through the focus notice.
    Application::NotifyPause(true);
    XPlayerPrefs::SetInt("cv_ad_remove", 1);  // set while in the background
    LogCapture log;
    Application::NotifyFocus(false);
    EXPECT_TRUE(log.Contains("[OnApplicationFocus] isPause True isFocus False"));
    EXPECT_EQ(log.Count(kSaved), 1);
    Relaunch();
    EXPECT_EQ(XPlayerPrefs::GetInt("cv_ad_remove"), 1);
}

TEST_F(XPlayerPrefsTest, QuitSaves) {
    XPlayerPrefs::SetString("Event_Period", "calendar");
    // Unlike Relaunch, this shutdown gives the quit notice, and the listener saves on it.
    engine::Engine::Shutdown(true);
    Relaunch();
    EXPECT_EQ(XPlayerPrefs::GetString("Event_Period"), "calendar");
}

// A real kill: the child sets a value, goes to the background and is killed at once.
class KillTest : public XPlayerPrefsTest, public ::testing::WithParamInterface<bool> {};

// Parent and child share a pipe: the child sets values, gives the notices and then writes one
// byte, so the parent kills it only after those calls have returned. What the parent finds on disk
// is thus what the notices alone saved.
TEST_P(KillTest, ValueSetBeforeTheBackgroundNoticeIsOnDisk) {
    const bool focusNoticeToo = GetParam();
    SettingsStore::Close();  // an open store is not carried across fork
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child must not return into the test runner, so it leaves through _exit on failure or
    // waits to be killed. _exit also skips the exit handlers inherited from the parent.
    if (pid == 0) {
        close(fds[0]);
        if (!SettingsStore::Open(DbPath())) _exit(2);
        XPlayerPrefs::SetString("Event_Period", "calendar");
        XPlayerPrefs::SetInt("APPSTART_TIMES", 5);
        Application::NotifyPause(true);
        if (focusNoticeToo) Application::NotifyFocus(false);
        if (write(fds[1], "k", 1) != 1) _exit(3);
        // Looped because pause() returns after a handled signal.
        for (;;) pause();
    }
    // With the parent's write end closed, a child that dies early makes read return 0 instead of
    // leaving it waiting.
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    // Waits at most 20 seconds, so a child that hangs fails the test and does not block the run.
    ASSERT_EQ(poll(&p, 1, 20000), 1);
    char c = 0;
    EXPECT_EQ(read(fds[0], &c, 1), 1);
    close(fds[0]);
    // SIGKILL can't be caught, so the child gets no chance to save or clean up on its way out.
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A child that left early with code 2 or 3 fails here, before its files are judged.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_EQ(c, 'k');

    // The parent closed its store before the fork and has to open it again to read the copy the
    // child stored.
    ASSERT_TRUE(SettingsStore::Open(DbPath()));
    EXPECT_NE(FilePayload().find(R"("Value":"calendar")"), std::string::npos);
    auto copy = Crypto::Base64Decode(SettingsStore::GetString(kBackupKey));
    ASSERT_TRUE(copy.has_value());
    // File and copy must agree byte for byte, so the kill found neither of them half written.
    EXPECT_EQ(*copy, FileBytes());

    Relaunch();
    EXPECT_EQ(XPlayerPrefs::GetString("Event_Period"), "calendar");
    EXPECT_EQ(XPlayerPrefs::GetInt("APPSTART_TIMES"), 5);
}

INSTANTIATE_TEST_SUITE_P(Notices, KillTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PauseThenFocusLoss" : "PauseOnly"; });

// ---- through the headless host ----

TEST(XPlayerPrefsHostTest, RestartAndKillReadBackWhatWasSaved) {
    // Takes down whatever engine state earlier tests left, without the quit notice, because the
    // host boots its own.
    engine::Engine::Shutdown(false);
    engine::testing::HostOptions options;
    options.boot = [] {
        game::RegisterFrameworkStandIns();
        // The boot function runs again on later boots, when the scene may already be registered.
        if (!engine::SceneManager::HasScene(0))
            engine::SceneManager::RegisterScene(0, "Empty", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneNow(0);
    };
    engine::testing::Host host(options);
    host.Boot();
    XPlayerPrefs::SetInt("APPSTART_TIMES", 1);
    XPlayerPrefs::SetString("Event_Period", "calendar");
    host.Restart();  // the quit notice saves
    EXPECT_EQ(XPlayerPrefs::GetInt("APPSTART_TIMES"), 1);

    XPlayerPrefs::SetInt("APPSTART_TIMES", 2);
    // The pause does the saving, as Kill gives no quit notice that could.
    host.Pause();
    host.Kill();
    EXPECT_EQ(XPlayerPrefs::GetInt("APPSTART_TIMES"), 2);
    EXPECT_EQ(XPlayerPrefs::GetString("Event_Period"), "calendar");

    // Damaged by hand while the game is away: the copy brings it back.
    host.Quit();
    const std::string file = Files::Join(host.dataDir(), "xplayerprefs.sav");
    // Eight bytes are just the magic, shorter than the 16-byte header. The temporary stream closes
    // at the end of the statement, so the bytes are on disk before Boot.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "SAVEDATA";
    host.Boot();
    EXPECT_EQ(XPlayerPrefs::GetInt("APPSTART_TIMES"), 2);
    EXPECT_EQ(XPlayerPrefs::GetSavePath(), file);
    host.Quit();
}

}  // namespace
}  // namespace framework_test
