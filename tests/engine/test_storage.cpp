/*
 * Checks the settings store and the file helpers against real files, with each test working in its
 * own temporary folder. The store is one static object per process, opened on a path and closed
 * again, so the tests reopen it to tell what reached the disk from what was merely remembered.
 * Crashes, lost rights and competing processes are played out in forked children, which report
 * back through a pipe or their exit status. Other tests damage the database on purpose or make a
 * chosen write fail. Directory overrides and environment variables are put back at the end, since
 * later tests in the process would see them.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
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

// Owns a fresh folder and removes it with its contents on destruction. Anything that keeps a file
// open in there should be closed first, so tests declare it ahead of what uses it.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "mf-storage-XXXXXX").string();
        // A constructor cannot use the ASSERT macros, which return from a void function, so
        // failure ends the process. mkdtemp() puts the final name into pattern, hence the writable
        // data().
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~TempDir() {
        // With the error_code form a failed removal is ignored instead of throwing out of a
        // destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // Two copies would remove the same folder, the first of them while the other is still in use.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string operator/(const std::string& name) const { return (fs::path(path_) / name).string(); }
    const std::string& path() const { return path_; }

    // Lists the top level of the folder, sorted because directory iteration has no fixed order;
    // two snapshots can then be compared directly. Contents of subfolders do not show.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(path_)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

  private:
    std::string path_;
};

// Key(0) is "k0". The child that writes and the parent that checks both build their names here, so
// they agree on them.
std::string Key(int i) {
    std::string key = "k";
    key += std::to_string(i);
    return key;
}

// Both the level and the text have to match: a warning with the same words does not count.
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
    // A failed assertion here keeps the test body from running against the in-memory fallback,
    // where many checks would pass without touching the disk.
    void SetUp() override { ASSERT_TRUE(SettingsStore::Open(DbPath())); }
    void TearDown() override { SettingsStore::Close(); }
    std::string DbPath() const { return dir_ / "settings.db"; }
    // Stands in for a restart: after it, reads come from the file. The assertion leaves just this
    // helper, so the calling test goes on even when reopening failed.
    void Reopen() {
        SettingsStore::Close();
        ASSERT_TRUE(SettingsStore::Open(DbPath()));
    }

    // gtest builds a new fixture for each test, so each starts with an empty folder. It is removed
    // after TearDown() has closed the store.
    TempDir dir_;
};

// The stored type has to match the getter, and no conversion is tried even where it would work:
// the text "12" read as an int gives the default -1, and the int 12 read as a float gives -1.0.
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
    // The key now holds an int, so the text getter falls back to its default; the old text "12"
    // must not linger beside the new value.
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
    // The limits of int matter because a store that went through a narrower or unsigned type would
    // lose exactly these.
    const std::vector<int> ints = {0, -1, 1, INT_MIN, INT_MAX};
    // The hard cases are negative zero, the largest float, the smallest normal one and the
    // smallest of all. 16777217 has no float of its own and is already 16777216 in this list, so
    // the comparison is still exact.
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
        // The defaults "def" and 42 do not occur among the stored values, so a key that was lost
        // cannot pass for one that was read.
        float got = SettingsStore::GetFloat("f" + std::to_string(i), 42.0f);
        EXPECT_EQ(got, floats[i]) << i;
        // -0.0 == 0.0 is true, so the equality check above would not notice a lost sign.
        EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
    }
}

TEST_F(SettingsStoreTest, KeysAreDataNotSql) {
    const std::vector<std::string> keys = {
        "a'); DELETE FROM settings; --", "\"quoted\" 'key'", "%_*?", "", "키",
    };
    // The value repeats its key, so two keys mixed up with each other would show as a wrong text.
    // The empty key is a key like the others.
    for (const auto& k : keys) SettingsStore::SetString(k, "v:" + k);
    SettingsStore::SetInt("plain", 1);

    for (const auto& k : keys) {
        EXPECT_TRUE(SettingsStore::HasKey(k)) << k;
        EXPECT_EQ(SettingsStore::GetString(k), "v:" + k);
    }
    // LIKE wildcards in a key must not match other keys.
    SettingsStore::DeleteKey("%_*?");
    EXPECT_FALSE(SettingsStore::HasKey("%_*?"));
    // Five odd keys plus "plain" minus the deleted one leaves five. Had "%_*?" worked as a
    // pattern, the deletion would have taken others with it.
    EXPECT_EQ(SettingsStore::AllAsText().size(), keys.size());  // "plain" in, one out
}

TEST_F(SettingsStoreTest, HasKeyDeleteKeyAndDeleteAll) {
    SettingsStore::SetString("a", "1");
    SettingsStore::SetInt("b", 2);
    SettingsStore::SetFloat("c", 3.0f);
    EXPECT_TRUE(SettingsStore::HasKey("a"));
    // Keys differ by case.
    EXPECT_FALSE(SettingsStore::HasKey("A"));

    SettingsStore::DeleteKey("a");
    // Deleting a key that does not exist is allowed and leaves the others alone.
    SettingsStore::DeleteKey("never-set");
    EXPECT_FALSE(SettingsStore::HasKey("a"));
    EXPECT_EQ(SettingsStore::GetString("a", "gone"), "gone");
    EXPECT_TRUE(SettingsStore::HasKey("b"));

    SettingsStore::DeleteAll();
    // Reopening shows that the deletion reached the file and not just the values held in memory.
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
    // Sorted by key, not by the order of the sets above. Floats come as short text: 0.1f is "0.1"
    // and not its longer binary expansion, and 2.0f is "2" without a decimal point.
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
    // Save() is allowed but not needed: the value was already there after the restart, and the
    // call changes nothing about it.
    SettingsStore::Save();
    EXPECT_EQ(SettingsStore::GetInt("level"), 9);
}

// The child stores keys without end and reports each index once both sets have returned; the
// parent kills it after index 150 or later. Whatever was reported has to be in the file
// afterwards, though the child had no chance to close the store.
TEST_F(SettingsStoreTest, KeysSetBeforeAKillSurviveIt) {
    SettingsStore::Close();  // no connection may cross fork()
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child keeps just the writing end and the parent the reading end. If the parent kept
        // its writing end too, read() would block for good after an early death of the child
        // instead of returning 0.
        close(fds[0]);
        // The child leaves through _exit(), so it does not run on into the parent's test code or
        // its cleanup. The different codes tell where it gave up.
        if (!SettingsStore::Open(DbPath())) _exit(3);
        for (int i = 0;; ++i) {
            SettingsStore::SetString(Key(i), std::string(2048, static_cast<char>('a' + i % 26)));
            SettingsStore::SetInt("last", i);
            // The report follows both sets, so an index that reaches the parent stands for
            // finished work.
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
    // The child's loop has no normal end, so a status other than death by SIGKILL means it failed
    // on its own and the checks below would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early, status " << status;
    ASSERT_GE(last, 150);

    LogCapture log;
    ASSERT_TRUE(SettingsStore::Open(DbPath()));
    EXPECT_FALSE(LoggedAnyError(log));
    // The child may have got further than its last report that was read, so the stored index can
    // be higher than last, but not lower.
    EXPECT_GE(SettingsStore::GetInt("last", -1), last);
    // The letter follows from the index, for example 27 % 26 = 1 gives 'b', so a value stored
    // under the wrong key is noticed as well as a missing one.
    for (int i = 0; i <= last; ++i)
        ASSERT_EQ(SettingsStore::GetString(Key(i)), std::string(2048, static_cast<char>('a' + i % 26)))
            << "key k" << i << " was set before the kill";
}

// Each case leaves a damaged store at the path.
struct Damage {
    const char* name;
    void (*make)(const std::string& path);
};
// gtest finds this by argument lookup and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// The bytes follow a fixed rule, so a failure can be repeated: 7, then 138, then 269 & 255 = 13.
// They do not begin with the text that marks a SQLite file.
void WriteGarbage(const std::string& path) {
    std::string bytes;
    for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 131 + 7) & 0xff);
    ASSERT_TRUE(Files::WriteAtomic(path, bytes));
}

void WriteTruncatedStore(const std::string& path) {
    ASSERT_TRUE(SettingsStore::Open(path));
    for (int i = 0; i < 100; ++i) SettingsStore::SetString(Key(i), std::string(2048, 'v'));
    // The store is closed before the file is measured and cut, so nothing is still writing to it.
    // The header and early pages stay intact, and the damage lies in the pages that are gone.
    SettingsStore::Close();
    fs::resize_file(path, fs::file_size(path) / 2);
}

// This is a sound SQLite file whose settings table has other columns. The store has to notice that
// from the schema, as SQLite itself finds nothing wrong with it.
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
    // An ASSERT inside make() returns from make() alone, so its failure has to be asked for here
    // before the test goes on.
    if (HasFatalFailure()) return;
    // The bytes are taken before Open() moves the file away, to be compared with the copy that was
    // set aside.
    const auto damagedBytes = Files::ReadBytes(db);
    ASSERT_TRUE(damagedBytes);

    LogCapture log;
    ASSERT_TRUE(SettingsStore::Open(db));
    EXPECT_TRUE(SettingsStore::IsOpen());
    EXPECT_TRUE(LoggedError(log, "damaged"));
    EXPECT_EQ(Files::ReadBytes(db + ".damaged-1"), damagedBytes) << "kept as it was";
    EXPECT_TRUE(SettingsStore::AllAsText().empty());

    SettingsStore::SetString("after", "works");
    // Closing and opening again shows that the fresh store is a real file that opens without being
    // set aside itself.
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

// Each case's name becomes part of the test's name, so it may hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedStoreTest,
                         ::testing::Values(Damage{"Garbage", WriteGarbage},
                                           Damage{"Truncated", WriteTruncatedStore},
                                           Damage{"ForeignSchema", WriteForeignDatabase}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStorePlainTest, UnusablePathFallsBackToMemory) {
    TempDir dir;
    // A plain file where the folder should be: nothing can be created beneath it, whatever the
    // rights of the user running the test.
    ASSERT_TRUE(Files::WriteAtomic(dir / "file", "x"));
    LogCapture log;
    EXPECT_FALSE(SettingsStore::Open(dir / "file/settings.db"));
    EXPECT_TRUE(LoggedAnyError(log));
    EXPECT_FALSE(SettingsStore::IsOpen());
    EXPECT_EQ(Files::ReadText(dir / "file"), "x");
    // Open() reported failure, yet sets and gets go on working for the session; the values live in
    // memory and are gone after Close().
    SettingsStore::SetInt("n", 3);
    EXPECT_EQ(SettingsStore::GetInt("n"), 3);
    SettingsStore::Close();
}

// ---------------------------------------------------------------------------------------------
// Transactions and the write fault seam

TEST_F(SettingsStoreTest, ATransactionLandsWholeOrNotAtAll) {
    // Scopes nest, and the outermost one decides. An inner Commit() just agrees, and a scope that
    // ends without agreeing spoils the whole. Each case below tries to change gold and level and
    // has to leave 40 and 2 behind.
    SettingsStore::SetString("gold", "100");
    {
        SettingsStore::Transaction tx;
        SettingsStore::SetString("gold", "40");
        {
            SettingsStore::Transaction inner;  // joins the outer one
            SettingsStore::SetInt("level", 2);
            // True here does not mean the value is on disk yet: that waits for the outer commit.
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_EQ(SettingsStore::GetInt("level"), 2) << "a transaction reads its own writes";
        EXPECT_TRUE(tx.Commit());
    }
    Reopen();
    EXPECT_EQ(SettingsStore::GetString("gold"), "40");
    EXPECT_EQ(SettingsStore::GetInt("level"), 2);

    struct Case {
        const char* name;
        void (*act)();
    };
    const Case cases[] = {
        {"no commit", [] {
             // The scope ends without Commit(), so its destructor takes both sets back.
             SettingsStore::Transaction tx;
             SettingsStore::SetString("gold", "0");
             SettingsStore::SetInt("level", 3);
         }},
        {"an exception", [] {
             try {
                 SettingsStore::Transaction tx;
                 SettingsStore::SetString("gold", "0");
                 // Unwinding destroys tx before the handler runs, so an action that throws halfway
                 // is taken back without code of its own.
                 throw std::runtime_error("tap handler failed");
             } catch (const std::runtime_error&) {
             }
         }},
        {"an inner scope without commit", [] {
             SettingsStore::Transaction tx;
             SettingsStore::SetString("gold", "0");
             { SettingsStore::Transaction inner; SettingsStore::DeleteKey("level"); }
             // The inner scope ended without Commit(), and its deletion cannot be undone alone, so
             // the outer commit is refused and gold goes back too.
             EXPECT_FALSE(tx.Commit());
         }},
        {"a failed write", [] {
             SettingsStore::Transaction tx;
             SettingsStore::SetString("gold", "0");
             // The count starts from this call, so 1 means the next write. The set of gold above
             // has already gone through, and the set of level is the one that fails.
             SettingsStore::FaultAtWrite(1, SettingsStore::Fault::Fail);
             SettingsStore::SetInt("level", 3);
             SettingsStore::SetInt("after", 1);  // refused: the action is already lost
             EXPECT_FALSE(tx.Commit());
         }},
        {"a failed first write", [] {
             SettingsStore::Transaction tx;
             // Set before the scope has written anything, so the failure strikes while the
             // transaction is just getting under way.
             SettingsStore::FaultAtWrite(1, SettingsStore::Fault::Fail);
             SettingsStore::SetString("gold", "0");
             SettingsStore::SetInt("after", 1);
             EXPECT_FALSE(tx.Commit());
         }},
        {"a failed commit", [] {
             SettingsStore::Transaction tx;
             SettingsStore::SetString("gold", "0");
             SettingsStore::SetInt("level", 3);
             // Both sets are done, so the next write is the commit itself; it counts as a write of
             // its own.
             SettingsStore::FaultAtWrite(1, SettingsStore::Fault::Fail);
             EXPECT_FALSE(tx.Commit());
         }},
    };
    for (const Case& c : cases) {
        // The capture also keeps the errors that these cases provoke apart from those of the next
        // case.
        LogCapture log;
        c.act();
        EXPECT_FALSE(SettingsStore::InTransaction()) << c.name;
        Reopen();
        EXPECT_EQ(SettingsStore::GetString("gold"), "40") << c.name;
        EXPECT_EQ(SettingsStore::GetInt("level"), 2) << c.name;
        EXPECT_FALSE(SettingsStore::HasKey("after")) << c.name;
        // Puts level back to 2, so a case that did change it does not make the following ones fail
        // as well.
        SettingsStore::SetInt("level", 2);
    }
}

TEST_F(SettingsStoreTest, AScopeThatWritesNothingTouchesNothing) {
    SettingsStore::SetString("gold", "100");
    // The counter lets the test see writes directly; comparing values would not show a commit that
    // wrote nothing new.
    const long long writes = SettingsStore::WriteCount();
    {
        // An ActionScope has no Commit() call here: it commits when it ends, as the second one
        // below shows, while a Transaction that just ends is taken back.
        SettingsStore::ActionScope save;
        EXPECT_EQ(SettingsStore::GetString("gold"), "100");
    }
    {
        SettingsStore::Transaction tx;
        EXPECT_TRUE(tx.Commit()) << "nothing to write is no failure";
    }
    EXPECT_EQ(SettingsStore::WriteCount(), writes);
    // The next scope that does write still lands whole.
    {
        SettingsStore::ActionScope save;
        SettingsStore::SetString("gold", "40");
        SettingsStore::SetInt("level", 3);
    }
    Reopen();
    EXPECT_EQ(SettingsStore::GetString("gold"), "40");
    EXPECT_EQ(SettingsStore::GetInt("level"), 3);
}

// A set of the value the store already holds writes nothing; every other set lands, however the
// key got to where it is (a rolled-back action, a delete, another type, a set twice in an action).
TEST_F(SettingsStoreTest, OnlySetsThatChangeAValueWrite) {
    SettingsStore::SetString("gold", "100");
    const long long writes = SettingsStore::WriteCount();
    // Skipping a set is right just when the value in force is the same, in text and type. The
    // cases below are those where a remembered value could be out of date and a needed write would
    // be skipped.
    SettingsStore::SetString("gold", "100");
    {
        SettingsStore::ActionScope save;
        SettingsStore::SetString("gold", "100");
    }
    EXPECT_EQ(SettingsStore::WriteCount(), writes);

    struct Case {
        const char* name;
        std::function<void()> act;
        std::optional<std::string> saved;  // "gold" after a restart; nullopt: absent
    };
    const Case cases[] = {
        {"after a rolled-back action",
         [] {
             { SettingsStore::Transaction tx; SettingsStore::SetString("gold", "40"); }
             // The file still holds 100. If the 40 from the undone action were still remembered,
             // this set would look unnecessary and be lost.
             SettingsStore::SetString("gold", "40");
         },
         "40"},
        {"set back within the action",
         [] {
             SettingsStore::ActionScope save;
             SettingsStore::SetString("gold", "40");
             // The comparison has to be with the 40 set just before. Measured against the
             // committed 100 this set would be skipped and 40 would land.
             SettingsStore::SetString("gold", "100");
         },
         "100"},
        {"set twice in an action",
         [] {
             SettingsStore::ActionScope save;
             SettingsStore::SetString("gold", "40");
             SettingsStore::SetString("gold", "41");
         },
         "41"},
        {"after a delete",
         [] {
             SettingsStore::DeleteKey("gold");
             // The same text as before the deletion, but the key is gone, so it has to be written.
             SettingsStore::SetString("gold", "100");
         },
         "100"},
        {"after a delete in the action",
         [] {
             SettingsStore::ActionScope save;
             SettingsStore::SetString("gold", "40");
             SettingsStore::DeleteKey("gold");
         },
         std::nullopt},
        {"after deleting everything",
         [] {
             SettingsStore::DeleteAll();
             SettingsStore::SetString("gold", "100");
         },
         "100"},
        {"after the key held an int",
         [] {
             SettingsStore::SetInt("gold", 100);
             // The int 100 and the text "100" look alike as text, so the type has to be part of
             // the comparison.
             SettingsStore::SetString("gold", "100");
         },
         "100"},
        {"after a failed commit",
         [] {
             {
                 SettingsStore::Transaction tx;
                 SettingsStore::SetString("gold", "40");
                 SettingsStore::FaultAtWrite(1, SettingsStore::Fault::Fail);
                 EXPECT_FALSE(tx.Commit());
             }
             // The failed commit has left 100 in the file. This set also shows that an injected
             // failure strikes once and then no more.
             SettingsStore::SetString("gold", "40");
         },
         "40"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        c.act();
        Reopen();
        if (c.saved) {
            // An absent key turns into an empty entry, so the check fails with the case's name
            // instead of reading an empty optional.
            EXPECT_EQ(SettingsStore::Find("gold").value_or(SettingsStore::Entry{}).text, *c.saved) << c.name;
            EXPECT_EQ(SettingsStore::Find("gold").value_or(SettingsStore::Entry{}).type, "string") << c.name;
        } else {
            EXPECT_FALSE(SettingsStore::HasKey("gold")) << c.name;
        }
        // The cases share one store, so each has to find the text "100" at its start, whatever the
        // one before left.
        SettingsStore::SetString("gold", "100");
    }
}

// Inside an action its sets are read back before they are committed, and each lands once.
TEST_F(SettingsStoreTest, AnActionReadsItsOwnSets) {
    SettingsStore::SetString("gold", "100");
    // This scope lasts to the end of the test body and so commits before TearDown() closes the
    // store.
    SettingsStore::ActionScope save;
    SettingsStore::SetString("gold", "40");
    SettingsStore::SetInt("level", 3);
    SettingsStore::SetFloat("speed", 1.5f);
    EXPECT_EQ(SettingsStore::GetString("gold"), "40");
    EXPECT_TRUE(SettingsStore::HasKey("level"));
    EXPECT_EQ(SettingsStore::GetInt("level"), 3);
    EXPECT_EQ(SettingsStore::GetFloat("speed"), 1.5f);
    SettingsStore::SetString("gold", "41");
    const auto all = SettingsStore::AllAsText();
    // gold was set twice and still counts as one entry beside level and speed.
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(SettingsStore::Find("gold").value_or(SettingsStore::Entry{}).text, "41");
}

TEST_F(SettingsStoreTest, AfterTransactionWaitsForTheOutermostScope) {
    std::vector<std::string> order;
    // Outside a transaction there is nothing to wait for, so the callback runs at once.
    SettingsStore::AfterTransaction([&] { order.push_back("now"); });
    {
        SettingsStore::Transaction tx;
        // The callback asks for itself whether a transaction is still going on; "after" proves
        // that it ran once the scope was finished and not while its sets could still be undone.
        SettingsStore::AfterTransaction([&] { order.push_back(SettingsStore::InTransaction() ? "inside" : "after"); });
        order.push_back("commit");
        tx.Commit();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"now", "commit", "after"}));
}

TEST_F(SettingsStoreTest, AKillAtAnyWriteOfATransactionKeepsAllOrNothing) {
    SettingsStore::SetString("a", "old");
    SettingsStore::SetString("b", "old");
    // Closed so that no child inherits an open connection; each child and then the parent open the
    // file for themselves.
    SettingsStore::Close();
    // Writes: set a, set b, delete c, commit. Dying at any of them leaves the old values.
    for (int n = 1; n <= 5; ++n) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (!SettingsStore::Open(DbPath())) _exit(3);
            // Set before the fault is armed, so it does not count towards n. It also brings c back
            // after a run that deleted it.
            SettingsStore::SetString("c", "old");
            SettingsStore::FaultAtWrite(n, SettingsStore::Fault::Die);
            SettingsStore::Transaction tx;
            SettingsStore::SetString("a", "new");
            SettingsStore::SetString("b", "new");
            SettingsStore::DeleteKey("c");
            tx.Commit();
            // Reached with n = 5, where four writes are not enough to trigger the fault. That run
            // is the counter-check that the transaction does land when nothing stops it.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        const bool died = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_EQ(died, n <= 4) << "write " << n;
        ASSERT_TRUE(SettingsStore::Open(DbPath()));
        const std::string a = SettingsStore::GetString("a"), b = SettingsStore::GetString("b");
        // One old and one new value would mean that half of the action was kept.
        EXPECT_EQ(a, b) << "write " << n;
        EXPECT_EQ(a, died ? "old" : "new") << "write " << n;
        EXPECT_EQ(SettingsStore::HasKey("c"), died) << "write " << n;
        // The next round expects old values again, also after the run whose commit went through.
        SettingsStore::SetString("a", "old");
        SettingsStore::SetString("b", "old");
        SettingsStore::Close();
    }
    ASSERT_TRUE(SettingsStore::Open(DbPath()));
}

// ---------------------------------------------------------------------------------------------
// Open: what cannot be used is reported, never moved aside

// Runs fn in a child process, as an unprivileged user when the tests run as root (root reads
// every file, whatever its mode); the child's answer comes back as text.
std::string InChild(const std::string& ownedDir, const std::function<std::string()>& fn) {
    // The temporary folder belongs to root and is closed to others, so the child needs to own it
    // and its contents. The iterator leaves out the folder itself, which the next step handles;
    // lchown() changes a link and not its target.
    if (geteuid() == 0)
        for (auto& e : fs::recursive_directory_iterator(ownedDir))
            if (lchown(e.path().c_str(), 65534, 65534) != 0) return "chown failed";
    if (geteuid() == 0 && chown(ownedDir.c_str(), 65534, 65534) != 0) return "chown failed";
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The group goes first: once the user id is given up, the process no longer has the right
        // to change its group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(5);
        const std::string answer = fn();
        if (write(fds[1], answer.data(), answer.size()) < 0) _exit(4);
        _exit(0);
    }
    // With this end left open the loop below would not see the end of the data and would wait for
    // good. Reading comes before waitpid(), as a child with a long answer would block on a full
    // pipe.
    close(fds[1]);
    std::string answer;
    char buf[512];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) answer.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    // The status is not looked at: a child that died early yields an empty or partial answer,
    // which does not contain the text the caller searches for.
    waitpid(pid, &status, 0);
    return answer;
}

// Turns the outcome of Open() into one text that can go through a pipe or be compared. The answer
// is put together before the write and Close(), so neither of them alters it.
std::string OpenAnswer(const std::string& db) {
    const bool ok = SettingsStore::Open(db);
    const auto& e = SettingsStore::LastOpenError();
    std::string answer = ok ? "open" : e.kind == SettingsStore::OpenError::Kind::InUse ? "in use: " + e.cause
                                                                                         : "unusable: " + e.cause;
    if (ok) SettingsStore::SetString("k", "v");
    SettingsStore::Close();
    return answer;
}

// Leaves a sound, closed store behind, which the cases then make unusable by other means than
// damaging its data.
void MakeStore(const std::string& db) {
    ASSERT_TRUE(SettingsStore::Open(db));
    SettingsStore::SetString("gold", "123456789");
    SettingsStore::Close();
}

struct Unusable {
    const char* name;
    void (*make)(const TempDir& dir);  // leaves something unusable under dir
    const char* db;                    // the store's path under dir
    const char* cause;                 // part of the reported cause
};
void PrintTo(const Unusable& u, std::ostream* os) { *os << u.name; }

// The fixture is empty on purpose: the store is opened in a child, so there is nothing in the
// parent to set up first.
class UnusableStoreTest : public ::testing::TestWithParam<Unusable> {};

TEST_P(UnusableStoreTest, IsAnErrorAndNothingIsMovedOrChanged) {
    TempDir dir;
    const Unusable& u = GetParam();
    u.make(dir);
    if (HasFatalFailure()) return;
    const std::string db = dir / u.db;
    // Taken after make(), so the list includes what the case itself put there. A file set aside or
    // a new one beside the store would change it.
    const auto before = dir.Names();
    const auto bytes = Files::ReadBytes(db);
    const std::string answer = InChild(dir.path(), [&] { return OpenAnswer(db); });
    EXPECT_NE(answer.find("unusable: "), std::string::npos) << answer;
    EXPECT_NE(answer.find(u.cause), std::string::npos) << answer;
    EXPECT_EQ(dir.Names(), before) << "nothing moved aside or created";
    EXPECT_EQ(Files::ReadBytes(db), bytes);
    // Modes back, so the folder can be cleaned up by a user without privileges too.
    for (auto& e : fs::recursive_directory_iterator(dir.path()))
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);

    // In the parent (no privileges dropped) a plain file as the folder is refused the same way.
    if (std::string(u.name) == "FolderIsAFile") {
        LogCapture log;
        EXPECT_FALSE(SettingsStore::Open(db));
        EXPECT_EQ(SettingsStore::LastOpenError().kind, SettingsStore::OpenError::Kind::Unusable);
        // The error names the folder part of the path, here the plain file, and not the database
        // below it.
        EXPECT_EQ(SettingsStore::LastOpenError().folder, dir / "file");
        SettingsStore::Close();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableStoreTest,
    ::testing::Values(
        Unusable{"FileWithoutPermission",
                 [](const TempDir& d) {
                     MakeStore(d / "settings.db");
                     // The mode changes after the store has been made and closed; before that it
                     // would block the setup. Root would ignore it, which is why opening happens
                     // in the child.
                     chmod((d / "settings.db").c_str(), 0);
                 },
                 "settings.db", "Permission denied"},
        Unusable{"ReadOnlyFile",
                 [](const TempDir& d) {
                     MakeStore(d / "settings.db");
                     // Reading would still work, but a store that cannot be written to is refused
                     // instead of being opened read-only.
                     chmod((d / "settings.db").c_str(), 0444);
                 },
                 "settings.db", "Permission denied"},
        Unusable{"ReadOnlyFolder",
                 [](const TempDir& d) {
                     fs::create_directory(d / "data");
                     MakeStore(d / "data/settings.db");
                     // The database itself stays writable, but no other file can be created beside
                     // it. The child owns this folder, yet the owner's bits lack the right to
                     // write as well.
                     chmod((d / "data").c_str(), 0555);
                 },
                 "data/settings.db", "Permission denied"},
        Unusable{"FolderIsAFile", [](const TempDir& d) { ASSERT_TRUE(Files::WriteAtomic(d / "file", "x")); },
                 "file/settings.db", "is not a folder"},
        Unusable{"ShmIsAFolder",
                 [](const TempDir& d) {
                     MakeStore(d / "settings.db");
                     // SQLite keeps its shared-memory file under this name, next to the database.
                     // A folder in that place cannot be opened as one, though the database is
                     // sound.
                     fs::create_directory(d / "settings.db-shm");
                 },
                 "settings.db", "is not a file"},
        Unusable{"HeaderSaysReadOnly",
                 [](const TempDir& d) {
                     MakeStore(d / "settings.db");
                     // Byte 18 is the write version: above 2, SQLite opens the file read-only.
                     auto bytes = *Files::ReadBytes(d / "settings.db");
                     // One byte changes and the rest stays as SQLite wrote it. The store has to
                     // find out that it cannot write and must not take the file for a damaged one.
                     bytes[18] = 3;
                     ASSERT_TRUE(Files::WriteAtomic(
                         d / "settings.db", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
                 },
                 "settings.db", "read"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStorePlainTest, OneProcessAtATimeUsesAFolder) {
    TempDir dir;
    const std::string db = dir / "settings.db";
    ASSERT_TRUE(SettingsStore::Open(db));
    SettingsStore::SetString("gold", "5");
    // Another process is refused while this one holds the folder; the store is untouched.
    auto other = [&] {
        // Runs the attempt in a second process, because a lock held by this process might not
        // stand in its own way.
        const pid_t pid = fork();
        if (pid == 0) {
            SettingsStore::Close();  // the inherited connection stays the parent's (not used)
            // 0 means that the child could open the store, 7 that it was refused; -1 below stands
            // for a child that did not exit normally.
            _exit(OpenAnswer(db) == "open" ? 0 : 7);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // Close() in the child must not unlock the parent: it only drops the child's descriptor.
    EXPECT_EQ(other(), 7);
    EXPECT_EQ(SettingsStore::GetString("gold"), "5");
    SettingsStore::Close();
    EXPECT_EQ(other(), 0) << "the lock goes with Close()";
    // Reopening in one process (a restart in the test host) takes the lock again.
    ASSERT_TRUE(SettingsStore::Open(db));
    // Opened twice without Close() in between: the second Open() must not be locked out by the
    // first, and a single Close() at the end is enough.
    ASSERT_TRUE(SettingsStore::Open(db));
    EXPECT_EQ(other(), 7);
    SettingsStore::Close();
}

TEST(SettingsStorePlainTest, WorksInMemoryUntilOpened) {
    // Starts from a closed store whatever ran before; closing one that is not open is allowed.
    SettingsStore::Close();
    EXPECT_FALSE(SettingsStore::IsOpen());
    SettingsStore::SetString("tool", "on");
    // Values can be set before or without Open(), for example by a tool that has no data folder.
    // IsOpen() stays false, as it speaks of the file and not of whether sets work.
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
    // Longer than the second text on purpose: writing over the old file without replacing it would
    // leave a tail behind.
    ASSERT_TRUE(Files::WriteAtomic(path, "first version, longer than the second"));
    ASSERT_TRUE(Files::WriteAtomic(path, "second"));
    EXPECT_EQ(Files::ReadText(path), "second");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"save.json"});

    // The length is given because the text starts with a zero byte. Line ends and bytes above 127
    // have to come back unchanged.
    const std::string binary("\0\x01\xff\n\r", 5);
    ASSERT_TRUE(Files::WriteAtomic(path, binary));
    EXPECT_EQ(Files::ReadBytes(path), (std::vector<uint8_t>{0, 1, 0xff, '\n', '\r'}));
    ASSERT_TRUE(Files::WriteAtomic(path, ""));
    // An empty file reads as an empty text, which is different from the nullopt of a missing one.
    EXPECT_EQ(Files::ReadText(path), "");
}

TEST(FilesTest, WriteAtomicFailsCleanly) {
    TempDir dir;
    LogCapture log;
    EXPECT_FALSE(Files::WriteAtomic(dir / "missing/save.json", "x"));
    EXPECT_TRUE(LoggedError(log, "missing/save.json"));
    // The missing folder is not created along the way; that is left to CreateDirectory().
    EXPECT_FALSE(Files::Exists(dir / "missing"));

    // Renaming over a directory fails after the temporary was written: it must go.
    ASSERT_TRUE(Files::CreateDirectory(dir / "taken"));
    // Drops the error from the first failure, so the check below needs one from the second.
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
    // A missing file is an ordinary answer, given as nullopt without a log line. The directory is
    // tried after this check, so nothing is said here about logging in that case.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Files::ReadText(dir.path()), std::nullopt) << "a directory is not a file";
}

TEST(FilesTest, DirectoriesMoveAndDelete) {
    TempDir dir;
    // Three levels at once, none of which exists yet.
    const std::string deep = dir / "a/b/c";
    EXPECT_TRUE(Files::CreateDirectory(deep));
    EXPECT_TRUE(Files::CreateDirectory(deep)) << "already there";
    ASSERT_TRUE(Files::WriteAtomic(Files::Join(deep, "f"), "data"));

    ASSERT_TRUE(Files::Move(Files::Join(deep, "f"), dir / "g"));
    EXPECT_FALSE(Files::Exists(Files::Join(deep, "f")));
    EXPECT_EQ(Files::ReadText(dir / "g"), "data");
    // Moving something that does not exist is a failure, while deleting it below counts as
    // success, since the wanted state is already there.
    EXPECT_FALSE(Files::Move(dir / "nothing", dir / "h"));

    EXPECT_TRUE(Files::Delete(dir / "g"));
    EXPECT_FALSE(Files::Exists(dir / "g"));
    EXPECT_TRUE(Files::Delete(dir / "g")) << "already gone";

    LogCapture log;
    ASSERT_TRUE(Files::WriteAtomic(dir / "plain", "x"));
    EXPECT_FALSE(Files::CreateDirectory(dir / "plain"));
    // The parent is a plain file, so the folder cannot be created, and the name being free does
    // not help.
    EXPECT_FALSE(Files::CreateDirectory(dir / "plain/sub"));
    EXPECT_TRUE(LoggedAnyError(log));
}

TEST(FilesTest, Join) {
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    // Slashes at the seam shrink to one ("dir//" and "/file" give "dir/file"), the root keeps its
    // slash, and an empty side gives back the other one without adding any.
    for (const Case& c : {Case{"dir", "file", "dir/file"}, Case{"dir/", "file", "dir/file"},
                          Case{"dir//", "/file", "dir/file"}, Case{"/", "file", "/file"},
                          Case{"", "file", "file"}, Case{"dir", "", "dir"}, Case{"a/b", "c/d", "a/b/c/d"}})
        EXPECT_EQ(Files::Join(c.a, c.b), c.joined) << c.a << " + " << c.b;
}

// Restores an environment variable when it goes.
class EnvGuard {
  public:
    // Has to be built before the test changes the variable. It keeps the name as a pointer, so
    // that text must outlive the guard, as a literal does, while the old value is copied because
    // setenv() may overwrite it.
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
    }
    // Runs at the end of the scope, also when an ASSERT has left the test early.
    ~EnvGuard() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    // Empty optional means that the variable was not set; an empty text is a value and is written
    // back as such.
    std::optional<std::string> old_;
};

TEST(FilesTest, DataDirectoryIsSetOrUnderTheDataHome) {
    TempDir dir;
    // Declared after dir and so destroyed before it: the variable stops naming the folder before
    // the folder is removed.
    EnvGuard xdg("XDG_DATA_HOME");
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    // An empty path clears the override, so the directory is worked out from the environment
    // again. The same call at the end keeps later tests away from the folder removed here.
    Files::SetDataDirectory("");
    EXPECT_EQ(Files::DataDirectory(), dir / "marrowfield");
    EXPECT_TRUE(fs::is_directory(dir / "marrowfield")) << "created on demand";

    // An explicit directory wins over the variable, which is still set, and is created with its
    // missing parents.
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
        // Lands beside the assets folder but still within the temporary one, so the tests that try
        // to leave have a real file they could reach.
        Write("../outside.txt", "secret");
        Files::SetAssetsDirectory(dir_ / "assets");
    }
    void TearDown() override { Files::SetAssetsDirectory(""); }
    void Write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(Files::WriteAtomic(dir_ / ("assets/" + name), text));
    }
    TempDir dir_;
};

// The extensions are tried just when no file has the exact name. "Data/Define" finds nothing as
// given and takes the .json although a .txt exists too, while "Exact" is found at once and its
// .json is not looked at.
TEST_F(AssetsTest, NameAsGivenThenJsonThenTxt) {
    EXPECT_EQ(Files::ReadAsset("Data/Define"), "{\"json\":1}");
    EXPECT_EQ(Files::ReadAsset("Data/Define.txt"), "txt");
    EXPECT_EQ(Files::ReadAsset("Data/Note"), "note");
    EXPECT_EQ(Files::ReadAsset("Exact"), "exact");
    // Two dots inside a name are not a step to the parent folder, so this becomes "a..b.txt" and
    // is read.
    EXPECT_EQ(Files::ReadAsset("a..b"), "dots");
    EXPECT_EQ(Files::ReadAsset("Data/Missing"), std::nullopt);
    EXPECT_EQ(Files::ReadAsset("Data"), std::nullopt) << "a directory is not an asset";
}

TEST_F(AssetsTest, NamesLeavingTheAssetsAreRefused) {
    // "../outside" would reach a real file if it were followed. Absolute names, backslashes and
    // the empty name are refused too, and so is "Data/..", although it leads no further up than
    // the assets folder itself.
    for (const char* name : {"../outside", "../outside.txt", "Data/../../outside", "..", "Data/..",
                             "/etc/hostname", "Data\\..\\..\\outside", ""}) {
        // A new capture for each name, so that each refusal has to log its own error.
        LogCapture log;
        EXPECT_EQ(Files::ReadAsset(name), std::nullopt) << name;
        EXPECT_TRUE(LoggedError(log, "refused")) << name;
    }
}

// Three sources in rising order: the MF_ASSETS_DIR macro fixed at build time, the environment
// variable of the same name, and a directory set by a call. The variable is read when asked for,
// as changing it takes effect without another set call, and these folders need not exist.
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
