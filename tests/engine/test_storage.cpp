#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using engine::Files;
using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;
using Entry = SettingsStore::Entry;

class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "mf-storage-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string operator/(const std::string& name) const { return (fs::path(path_) / name).string(); }
    const std::string& path() const { return path_; }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(path_)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

  private:
    std::string path_;
};

std::string Key(int i) {
    std::string key = "k";
    key += std::to_string(i);
    return key;
}

bool LoggedError(const LogCapture& log, std::string_view text) {
    for (auto& [level, line] : log.Lines())
        if (level == LogLevel::Error && line.find(text) != std::string::npos) return true;
    return false;
}

bool LoggedAnyError(const LogCapture& log) {
    for (auto& [level, line] : log.Lines())
        if (level == LogLevel::Error) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// SettingsStore

class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(SettingsStore::Open(DbPath())); }
    void TearDown() override { SettingsStore::Close(); }
    std::string DbPath() const { return dir_ / "settings.db"; }
    void Reopen() {
        SettingsStore::Close();
        ASSERT_TRUE(SettingsStore::Open(DbPath()));
    }

    TempDir dir_;
};

TEST_F(SettingsStoreTest, ReadsOfAnotherTypeGiveTheDefault) {
    SettingsStore::SetString("s", "12");
    SettingsStore::SetInt("i", 12);
    SettingsStore::SetFloat("f", 12.0f);

    EXPECT_EQ(SettingsStore::GetString("s"), "12");
    EXPECT_EQ(SettingsStore::GetInt("s", -1), -1);
    EXPECT_EQ(SettingsStore::GetFloat("s", -1.0f), -1.0f);

    EXPECT_EQ(SettingsStore::GetInt("i"), 12);
    EXPECT_EQ(SettingsStore::GetString("i", "def"), "def");
    EXPECT_EQ(SettingsStore::GetFloat("i", -1.0f), -1.0f);

    EXPECT_EQ(SettingsStore::GetFloat("f"), 12.0f);
    EXPECT_EQ(SettingsStore::GetInt("f", -1), -1);
    EXPECT_EQ(SettingsStore::GetString("f", "def"), "def");

    EXPECT_EQ(SettingsStore::GetString("missing", "def"), "def");
    EXPECT_EQ(SettingsStore::GetInt("missing", 7), 7);
    EXPECT_EQ(SettingsStore::GetFloat("missing", 0.5f), 0.5f);

    // A set of another type replaces the value and its type.
    SettingsStore::SetInt("s", 5);
    EXPECT_EQ(SettingsStore::GetString("s", "def"), "def");
    EXPECT_EQ(SettingsStore::GetInt("s"), 5);
}

TEST_F(SettingsStoreTest, ValuesRoundTripExactlyAcrossReopen) {
    const std::vector<std::string> strings = {
        "",
        "plain",
        "한국어 テキスト 😀",
        std::string("nul\0inside", 10),
        "it's \"quoted\"; DROP TABLE settings; --",
        std::string(2048, 'x'),
    };
    const std::vector<int> ints = {0, -1, 1, INT_MIN, INT_MAX};
    const std::vector<float> floats = {0.0f, -0.0f, 0.1f, -1.5f, FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 16777217.0f};

    for (size_t i = 0; i < strings.size(); ++i) SettingsStore::SetString("s" + std::to_string(i), strings[i]);
    for (size_t i = 0; i < ints.size(); ++i) SettingsStore::SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) SettingsStore::SetFloat("f" + std::to_string(i), floats[i]);
    Reopen();

    for (size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(SettingsStore::GetString("s" + std::to_string(i), "def"), strings[i]) << i;
    for (size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(SettingsStore::GetInt("i" + std::to_string(i), 42), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) {
        float got = SettingsStore::GetFloat("f" + std::to_string(i), 42.0f);
        EXPECT_EQ(got, floats[i]) << i;
        EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
    }
}

TEST_F(SettingsStoreTest, KeysAreDataNotSql) {
    const std::vector<std::string> keys = {
        "a'); DELETE FROM settings; --", "\"quoted\" 'key'", "%_*?", "", "키",
    };
    for (const auto& k : keys) SettingsStore::SetString(k, "v:" + k);
    SettingsStore::SetInt("plain", 1);

    for (const auto& k : keys) {
        EXPECT_TRUE(SettingsStore::HasKey(k)) << k;
        EXPECT_EQ(SettingsStore::GetString(k), "v:" + k);
    }
    // LIKE wildcards in a key must not match other keys.
    SettingsStore::DeleteKey("%_*?");
    EXPECT_FALSE(SettingsStore::HasKey("%_*?"));
    EXPECT_EQ(SettingsStore::AllAsText().size(), keys.size());  // "plain" in, one out
}

TEST_F(SettingsStoreTest, HasKeyDeleteKeyAndDeleteAll) {
    SettingsStore::SetString("a", "1");
    SettingsStore::SetInt("b", 2);
    SettingsStore::SetFloat("c", 3.0f);
    EXPECT_TRUE(SettingsStore::HasKey("a"));
    EXPECT_FALSE(SettingsStore::HasKey("A"));

    SettingsStore::DeleteKey("a");
    SettingsStore::DeleteKey("never-set");
    EXPECT_FALSE(SettingsStore::HasKey("a"));
    EXPECT_EQ(SettingsStore::GetString("a", "gone"), "gone");
    EXPECT_TRUE(SettingsStore::HasKey("b"));

    SettingsStore::DeleteAll();
    Reopen();
    EXPECT_FALSE(SettingsStore::HasKey("b"));
    EXPECT_FALSE(SettingsStore::HasKey("c"));
    EXPECT_TRUE(SettingsStore::AllAsText().empty());
}

TEST_F(SettingsStoreTest, AllAsTextListsKeysInOrderWithTypes) {
    SettingsStore::SetFloat("speed", 0.1f);
    SettingsStore::SetInt("coins", -25);
    SettingsStore::SetString("name", "Ari");
    SettingsStore::SetFloat("whole", 2.0f);
    const std::vector<Entry> expected = {
        {"coins", "int", "-25"},
        {"name", "string", "Ari"},
        {"speed", "float", "0.1"},
        {"whole", "float", "2"},
    };
    EXPECT_EQ(SettingsStore::AllAsText(), expected);
}

TEST_F(SettingsStoreTest, SetsPersistWithoutSave) {
    SettingsStore::SetInt("level", 9);
    Reopen();
    EXPECT_EQ(SettingsStore::GetInt("level"), 9);
    SettingsStore::Save();
    EXPECT_EQ(SettingsStore::GetInt("level"), 9);
}

TEST_F(SettingsStoreTest, KeysSetBeforeAKillSurviveIt) {
    SettingsStore::Close();  // no connection may cross fork()
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        if (!SettingsStore::Open(DbPath())) _exit(3);
        for (int i = 0;; ++i) {
            SettingsStore::SetString(Key(i), std::string(2048, static_cast<char>('a' + i % 26)));
            SettingsStore::SetInt("last", i);
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
        }
    }
    close(fds[1]);
    int marker = -1;
    int last = -1;
    while (last < 150 && read(fds[0], &marker, sizeof marker) == sizeof marker) last = marker;
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early, status " << status;
    ASSERT_GE(last, 150);

    LogCapture log;
    ASSERT_TRUE(SettingsStore::Open(DbPath()));
    EXPECT_FALSE(LoggedAnyError(log));
    EXPECT_GE(SettingsStore::GetInt("last", -1), last);
    for (int i = 0; i <= last; ++i)
        ASSERT_EQ(SettingsStore::GetString(Key(i)), std::string(2048, static_cast<char>('a' + i % 26)))
            << "key k" << i << " was set before the kill";
}

// Each case leaves a damaged store at the path.
struct Damage {
    const char* name;
    void (*make)(const std::string& path);
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

void WriteGarbage(const std::string& path) {
    std::string bytes;
    for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 131 + 7) & 0xff);
    ASSERT_TRUE(Files::WriteAtomic(path, bytes));
}

void WriteTruncatedStore(const std::string& path) {
    ASSERT_TRUE(SettingsStore::Open(path));
    for (int i = 0; i < 100; ++i) SettingsStore::SetString(Key(i), std::string(2048, 'v'));
    SettingsStore::Close();
    fs::resize_file(path, fs::file_size(path) / 2);
}

void WriteForeignDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE settings (a, b); INSERT INTO settings VALUES (1, 2);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

class DamagedStoreTest : public ::testing::TestWithParam<Damage> {
  protected:
    void TearDown() override { SettingsStore::Close(); }
    TempDir dir_;
};

TEST_P(DamagedStoreTest, IsMovedAsideAndAFreshStoreStarts) {
    const std::string db = dir_ / "settings.db";
    GetParam().make(db);
    if (HasFatalFailure()) return;
    const auto damagedBytes = Files::ReadBytes(db);
    ASSERT_TRUE(damagedBytes);

    LogCapture log;
    ASSERT_TRUE(SettingsStore::Open(db));
    EXPECT_TRUE(SettingsStore::IsOpen());
    EXPECT_TRUE(LoggedError(log, "damaged"));
    EXPECT_EQ(Files::ReadBytes(db + ".damaged-1"), damagedBytes) << "kept as it was";
    EXPECT_TRUE(SettingsStore::AllAsText().empty());

    SettingsStore::SetString("after", "works");
    SettingsStore::Close();
    ASSERT_TRUE(SettingsStore::Open(db));
    EXPECT_EQ(SettingsStore::GetString("after"), "works");
    SettingsStore::Close();

    // A second damage gets a new name and leaves the first one alone.
    WriteGarbage(db);
    ASSERT_TRUE(SettingsStore::Open(db));
    EXPECT_TRUE(Files::Exists(db + ".damaged-2"));
    EXPECT_EQ(Files::ReadBytes(db + ".damaged-1"), damagedBytes);
    EXPECT_FALSE(SettingsStore::HasKey("after"));
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStoreTest,
                         ::testing::Values(Damage{"Garbage", WriteGarbage},
                                           Damage{"Truncated", WriteTruncatedStore},
                                           Damage{"ForeignSchema", WriteForeignDatabase}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStorePlainTest, UnusablePathFallsBackToMemory) {
    TempDir dir;
    ASSERT_TRUE(Files::WriteAtomic(dir / "file", "x"));
    LogCapture log;
    EXPECT_FALSE(SettingsStore::Open(dir / "file/settings.db"));
    EXPECT_TRUE(LoggedAnyError(log));
    EXPECT_FALSE(SettingsStore::IsOpen());
    EXPECT_EQ(Files::ReadText(dir / "file"), "x");
    SettingsStore::SetInt("n", 3);
    EXPECT_EQ(SettingsStore::GetInt("n"), 3);
    SettingsStore::Close();
}

TEST(SettingsStorePlainTest, WorksInMemoryUntilOpened) {
    SettingsStore::Close();
    EXPECT_FALSE(SettingsStore::IsOpen());
    SettingsStore::SetString("tool", "on");
    EXPECT_EQ(SettingsStore::GetString("tool"), "on");
    EXPECT_FALSE(SettingsStore::IsOpen());
    SettingsStore::Close();
    EXPECT_FALSE(SettingsStore::HasKey("tool")) << "the in-memory store ends with Close";
}

// ---------------------------------------------------------------------------------------------
// Files

TEST(FilesTest, WriteAtomicReplacesContentAndLeavesNoTemporary) {
    TempDir dir;
    const std::string path = dir / "save.json";
    ASSERT_TRUE(Files::WriteAtomic(path, "first version, longer than the second"));
    ASSERT_TRUE(Files::WriteAtomic(path, "second"));
    EXPECT_EQ(Files::ReadText(path), "second");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"save.json"});

    const std::string binary("\0\x01\xff\n\r", 5);
    ASSERT_TRUE(Files::WriteAtomic(path, binary));
    EXPECT_EQ(Files::ReadBytes(path), (std::vector<uint8_t>{0, 1, 0xff, '\n', '\r'}));
    ASSERT_TRUE(Files::WriteAtomic(path, ""));
    EXPECT_EQ(Files::ReadText(path), "");
}

TEST(FilesTest, WriteAtomicFailsCleanly) {
    TempDir dir;
    LogCapture log;
    EXPECT_FALSE(Files::WriteAtomic(dir / "missing/save.json", "x"));
    EXPECT_TRUE(LoggedError(log, "missing/save.json"));
    EXPECT_FALSE(Files::Exists(dir / "missing"));

    // Renaming over a directory fails after the temporary was written: it must go.
    ASSERT_TRUE(Files::CreateDirectory(dir / "taken"));
    log.Clear();
    EXPECT_FALSE(Files::WriteAtomic(dir / "taken", "x"));
    EXPECT_TRUE(LoggedAnyError(log));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"taken"});
}

TEST(FilesTest, ReadMissingFileIsQuiet) {
    TempDir dir;
    LogCapture log;
    EXPECT_EQ(Files::ReadText(dir / "nope"), std::nullopt);
    EXPECT_EQ(Files::ReadBytes(dir / "nope"), std::nullopt);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Files::ReadText(dir.path()), std::nullopt) << "a directory is not a file";
}

TEST(FilesTest, DirectoriesMoveAndDelete) {
    TempDir dir;
    const std::string deep = dir / "a/b/c";
    EXPECT_TRUE(Files::CreateDirectory(deep));
    EXPECT_TRUE(Files::CreateDirectory(deep)) << "already there";
    ASSERT_TRUE(Files::WriteAtomic(Files::Join(deep, "f"), "data"));

    ASSERT_TRUE(Files::Move(Files::Join(deep, "f"), dir / "g"));
    EXPECT_FALSE(Files::Exists(Files::Join(deep, "f")));
    EXPECT_EQ(Files::ReadText(dir / "g"), "data");
    EXPECT_FALSE(Files::Move(dir / "nothing", dir / "h"));

    EXPECT_TRUE(Files::Delete(dir / "g"));
    EXPECT_FALSE(Files::Exists(dir / "g"));
    EXPECT_TRUE(Files::Delete(dir / "g")) << "already gone";

    LogCapture log;
    ASSERT_TRUE(Files::WriteAtomic(dir / "plain", "x"));
    EXPECT_FALSE(Files::CreateDirectory(dir / "plain"));
    EXPECT_FALSE(Files::CreateDirectory(dir / "plain/sub"));
    EXPECT_TRUE(LoggedAnyError(log));
}

TEST(FilesTest, Join) {
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    for (const Case& c : {Case{"dir", "file", "dir/file"}, Case{"dir/", "file", "dir/file"},
                          Case{"dir//", "/file", "dir/file"}, Case{"/", "file", "/file"},
                          Case{"", "file", "file"}, Case{"dir", "", "dir"}, Case{"a/b", "c/d", "a/b/c/d"}})
        EXPECT_EQ(Files::Join(c.a, c.b), c.joined) << c.a << " + " << c.b;
}

// Restores an environment variable when it goes.
class EnvGuard {
  public:
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~EnvGuard() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(FilesTest, DataDirectoryIsSetOrUnderTheDataHome) {
    TempDir dir;
    EnvGuard xdg("XDG_DATA_HOME");
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    Files::SetDataDirectory("");
    EXPECT_EQ(Files::DataDirectory(), dir / "marrowfield");
    EXPECT_TRUE(fs::is_directory(dir / "marrowfield")) << "created on demand";

    Files::SetDataDirectory(dir / "custom/data");
    EXPECT_EQ(Files::DataDirectory(), dir / "custom/data");
    EXPECT_TRUE(fs::is_directory(dir / "custom/data"));
    Files::SetDataDirectory("");
}

class AssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Files::CreateDirectory(dir_ / "assets/Data"));
        Write("Data/Define.json", "{\"json\":1}");
        Write("Data/Define.txt", "txt");
        Write("Data/Note.txt", "note");
        Write("Exact", "exact");
        Write("Exact.json", "json");
        Write("a..b.txt", "dots");
        Write("../outside.txt", "secret");
        Files::SetAssetsDirectory(dir_ / "assets");
    }
    void TearDown() override { Files::SetAssetsDirectory(""); }
    void Write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(Files::WriteAtomic(dir_ / ("assets/" + name), text));
    }
    TempDir dir_;
};

TEST_F(AssetsTest, NameAsGivenThenJsonThenTxt) {
    EXPECT_EQ(Files::ReadAsset("Data/Define"), "{\"json\":1}");
    EXPECT_EQ(Files::ReadAsset("Data/Define.txt"), "txt");
    EXPECT_EQ(Files::ReadAsset("Data/Note"), "note");
    EXPECT_EQ(Files::ReadAsset("Exact"), "exact");
    EXPECT_EQ(Files::ReadAsset("a..b"), "dots");
    EXPECT_EQ(Files::ReadAsset("Data/Missing"), std::nullopt);
    EXPECT_EQ(Files::ReadAsset("Data"), std::nullopt) << "a directory is not an asset";
}

TEST_F(AssetsTest, NamesLeavingTheAssetsAreRefused) {
    for (const char* name : {"../outside", "../outside.txt", "Data/../../outside", "..", "Data/..",
                             "/etc/hostname", "Data\\..\\..\\outside", ""}) {
        LogCapture log;
        EXPECT_EQ(Files::ReadAsset(name), std::nullopt) << name;
        EXPECT_TRUE(LoggedError(log, "refused")) << name;
    }
}

TEST(FilesTest, AssetsDirectoryDefaultAndEnvironment) {
    EnvGuard env("MF_ASSETS_DIR");
    Files::SetAssetsDirectory("");
    unsetenv("MF_ASSETS_DIR");
    EXPECT_EQ(Files::AssetsDirectory(), MF_ASSETS_DIR);
    setenv("MF_ASSETS_DIR", "/elsewhere/assets", 1);
    EXPECT_EQ(Files::AssetsDirectory(), "/elsewhere/assets");
    Files::SetAssetsDirectory("/set/assets");
    EXPECT_EQ(Files::AssetsDirectory(), "/set/assets");
    Files::SetAssetsDirectory("");
}

}  // namespace
