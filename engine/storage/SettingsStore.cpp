#include "engine/storage/SettingsStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// NORMAL is enough in WAL mode for the promise we make: the commit is written to the WAL
// file before the call returns, so a killed process loses nothing; only a power cut can
// drop the last commits (the file stays consistent). FULL would add an fsync per set.
constexpr const char* kSynchronous = "PRAGMA synchronous=NORMAL";
// The folder's lock already keeps every other process out, so SQLite's own locks need not be
// taken and dropped around each read and write; set before the first access, it also keeps the
// WAL index in the process instead of a shared-memory file. Commits go to the WAL as before.
constexpr const char* kExclusive = "PRAGMA locking_mode=EXCLUSIVE";
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('string', 'int', 'float')),"
    " value NOT NULL)";

enum StmtId { kGet, kSet, kHas, kDelete, kDeleteAll, kAll, kBegin, kCommit, kRollback, kStmtCount };
constexpr const char* kSql[kStmtCount] = {
    "SELECT type, value FROM settings WHERE key = ?1",
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
    "SELECT 1 FROM settings WHERE key = ?1",
    "DELETE FROM settings WHERE key = ?1",
    "DELETE FROM settings",
    "SELECT key, type, value FROM settings ORDER BY key",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
};

struct Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmts[kStmtCount] = {};

    void Close() {
        for (auto*& s : stmts) {
            sqlite3_finalize(s);
            s = nullptr;
        }
        if (db != nullptr) sqlite3_close_v2(db);
        db = nullptr;
    }
};

// A set of the open transaction, sent to SQLite at its commit (or before a read): a key set
// several times in one action is written once.
struct PendingSet {
    std::string type;
    std::string text;  // strings
    sqlite3_int64 integer = 0;
    double real = 0;
    bool flushed = false;
};

struct State {
    Connection conn;
    bool file = false;
    std::string path;
    int lockFd = -1;
    SettingsStore::OpenError openError;
    // The open transaction: scopes inside it, whether it can still commit, and whether SQLite's
    // own has begun (at the first write, so a scope that writes nothing costs nothing).
    int depth = 0;
    bool doomed = false;
    bool begun = false;
    std::map<std::string, PendingSet> txSets;
    bool unflushed = false;
    // String values as the store holds them (committed), for the keys set this session: setting
    // the same text again writes nothing.
    std::unordered_map<std::string, std::string> committedText;
    long long writes = 0;
    long long faultAt = 0;
    SettingsStore::Fault fault = SettingsStore::Fault::Fail;
    std::vector<std::function<void()>> afterTransaction;
};


State& S() {
    static State state;
    return state;
}

// The outermost scope has ended: what waited for it runs now, outside any transaction.
void RunAfterTransaction() {
    auto pending = std::move(S().afterTransaction);
    S().afterTransaction.clear();
    for (auto& fn : pending) fn();
}

struct SetupError {
    int rc = SQLITE_OK;
    std::string message;
    bool damaged = false;  // the file is not a sound store (as opposed to unusable here)
};

bool Exec(sqlite3* db, const char* sql, SetupError& err) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    if (rc == SQLITE_OK) return true;
    err.rc = rc;
    err.message = msg != nullptr ? msg : sqlite3_errstr(rc);
    sqlite3_free(msg);
    return false;
}

// Runs a statement that answers with one text row and returns that text.
bool QueryText(sqlite3* db, const char* sql, std::string& out, SetupError& err) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(stmt, 0);
        out = t != nullptr ? reinterpret_cast<const char*>(t) : "";
        sqlite3_finalize(stmt);
        return true;
    }
    err.rc = rc == SQLITE_DONE ? SQLITE_ERROR : rc;
    err.message = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return false;
}

// A "settings" table made by something else is not ours to write into.
bool HasOurColumnsIfAny(sqlite3* db, SetupError& err) {
    std::string count;
    if (!QueryText(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'settings'", count,
                   err))
        return false;
    if (count == "0") return true;
    sqlite3_stmt* probe = nullptr;
    int rc = sqlite3_prepare_v2(db, kSql[kAll], -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (rc == SQLITE_OK) return true;
    err.rc = rc;
    err.message = sqlite3_errmsg(db);
    return false;
}

// Opens path (or ":memory:") into conn, checks it is a sound store and prepares the
// statements. On failure conn is left closed.
bool Setup(Connection& conn, const std::string& path, SetupError& err) {
    const bool memory = path == ":memory:";
    int rc = sqlite3_open_v2(path.c_str(), &conn.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        err.rc = rc;
        err.message = conn.db != nullptr ? sqlite3_errmsg(conn.db) : sqlite3_errstr(rc);
        conn.Close();
        return false;
    }
    sqlite3_busy_timeout(conn.db, kBusyTimeoutMs);
    bool ok = true;
    if (!memory) {
        std::string lockingMode;
        ok = QueryText(conn.db, kExclusive, lockingMode, err);
        // Checks first, read-only, so a file that gets moved aside is kept as it was found.
        std::string check;
        if (ok) ok = QueryText(conn.db, "PRAGMA quick_check", check, err);
        if (ok && check != "ok") {
            ok = false;
            err.rc = SQLITE_CORRUPT;
            err.message = "quick_check: " + check;
        }
        if (ok && !HasOurColumnsIfAny(conn.db, err)) {
            ok = false;
            err.damaged = (err.rc & 0xff) == SQLITE_ERROR;  // a table of another shape
        }
        std::string mode;
        if (ok) ok = QueryText(conn.db, "PRAGMA journal_mode=WAL", mode, err);
        // Some file systems cannot share WAL memory; a rollback journal still commits every
        // set before it returns, only slower.
        if (ok && mode != "wal")
            Log::Warning("SettingsStore: '" + path + "' keeps journal mode '" + mode + "', not WAL");
    }
    if (ok) ok = Exec(conn.db, kSynchronous, err) && Exec(conn.db, kSchema, err);
    for (int i = 0; ok && i < kStmtCount; ++i) {
        rc = sqlite3_prepare_v3(conn.db, kSql[i], -1, SQLITE_PREPARE_PERSISTENT, &conn.stmts[i], nullptr);
        if (rc != SQLITE_OK) {
            ok = false;
            err.rc = rc;
            err.message = sqlite3_errmsg(conn.db);
        }
    }
    if (!ok) {
        // Only these say the bytes are wrong; permission, lock, I/O and read-only errors say
        // nothing about the file and must never get it moved aside.
        const int primary = err.rc & 0xff;
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) err.damaged = true;
        conn.Close();
    }
    return ok;
}

bool PathPresent(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// Renames the database (and its WAL files) to the first free "<file>.damaged-<n>".
bool MoveAside(const std::string& path, std::string& movedTo) {
    static constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
    std::string base;
    for (int n = 1;; ++n) {
        base = path + ".damaged-" + std::to_string(n);
        bool taken = PathPresent(base);
        for (const char* c : kCompanions) taken = taken || PathPresent(base + c);
        if (!taken) break;
    }
    std::error_code ec;
    fs::rename(path, base, ec);
    if (ec) {
        Log::Error("SettingsStore: cannot move damaged database '" + path + "' aside: " + ec.message());
        return false;
    }
    for (const char* c : kCompanions) {
        // A stale WAL would be replayed into the fresh database, so it goes too.
        if (PathPresent(path + c)) {
            fs::rename(path + c, base + c, ec);
            if (ec) {
                fs::remove(path + c, ec);
                if (ec) {
                    Log::Error("SettingsStore: cannot remove '" + path + c + "': " + ec.message());
                    return false;
                }
            }
        }
    }
    movedTo = base;
    return true;
}

bool Fail(SettingsStore::OpenError::Kind kind, const std::string& folder, const std::string& cause) {
    SettingsStore::OpenError& e = S().openError;
    e.kind = kind;
    e.folder = folder;
    e.cause = cause;
    Log::Error("SettingsStore: cannot use the data folder '" + folder + "': " + cause);
    return false;
}

// Checks the folder and the files SQLite will need before SQLite sees them, so an unusable
// path reads as what it is instead of as a damaged store.
bool CheckUsable(const fs::path& db, std::string& cause) {
    const fs::path dir = db.parent_path().empty() ? fs::path(".") : db.parent_path();
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
        cause = "'" + dir.string() + "' is not a folder";
        return false;
    }
    fs::create_directories(dir, ec);
    if (ec) {
        cause = "cannot create it (" + ec.message() + ")";
        return false;
    }
    if (access(dir.c_str(), R_OK | W_OK | X_OK) != 0) {
        cause = "cannot read and write it (" + std::string(std::strerror(errno)) + ")";
        return false;
    }
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path p = db.string() + suffix;
        if (!PathPresent(p)) continue;
        if (!fs::is_regular_file(p, ec)) {
            cause = "'" + p.string() + "' is not a file";
            return false;
        }
        if (access(p.c_str(), R_OK | W_OK) != 0) {
            cause = "cannot read and write '" + p.string() + "' (" + std::strerror(errno) + ")";
            return false;
        }
    }
    return true;
}

// A store that opened read-only would drop every set of the session; a real write proves it.
bool CheckWritable(sqlite3* db, SetupError& err) {
    if (sqlite3_db_readonly(db, "main") == 1) {
        err.message = "the store opens read-only";
        return false;
    }
    std::string version;
    if (!QueryText(db, "PRAGMA user_version", version, err)) return false;
    const std::string probe = "BEGIN IMMEDIATE; PRAGMA user_version = " + version + "; COMMIT";
    if (Exec(db, probe.c_str(), err)) return true;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// The connection every call works on: the file store, or a lazily opened in-memory one.
Connection* Conn() {
    State& s = S();
    if (s.conn.db == nullptr) {
        SetupError err;
        if (!Setup(s.conn, ":memory:", err)) {
            Log::Error("SettingsStore: cannot open an in-memory store: " + err.message);
            return nullptr;
        }
    }
    return &s.conn;
}

// Binds, and resets the statement when the call is done with it.
class Use {
  public:
    explicit Use(StmtId id) {
        Connection* c = Conn();
        if (c != nullptr) {
            db_ = c->db;
            stmt_ = c->stmts[id];
        }
    }
    ~Use() {
        if (stmt_ != nullptr) {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    void Text(int i, std::string_view v) {
        sqlite3_bind_text64(stmt_, i, v.data(), v.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int Step() { return sqlite3_step(stmt_); }
    std::string Error() const { return sqlite3_errmsg(db_); }

  private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

std::string ColumnText(sqlite3_stmt* stmt, int i) {
    const unsigned char* t = sqlite3_column_text(stmt, i);
    if (t == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
}

std::string FloatText(double v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

void LogStepError(std::string_view op, const std::string& key, const Use& use) {
    Log::Error("SettingsStore: " + std::string(op) + " '" + key + "' failed: " + use.Error());
}

// Runs one of the transaction statements (prepared once: they run with every action).
bool ExecWrite(StmtId id) {
    Connection* c = Conn();
    if (c == nullptr) return false;
    sqlite3_stmt* stmt = c->stmts[id];
    const int rc = sqlite3_step(stmt);
    const bool ok = rc == SQLITE_DONE;
    if (!ok) Log::Error(std::string("SettingsStore: '") + kSql[id] + "' failed: " + sqlite3_errmsg(c->db));
    sqlite3_reset(stmt);
    return ok;
}

// Every write passes here first: the test seam's fault, and a transaction that can no longer
// commit takes no more writes. False: the write must not run.
bool BeginWrite(std::string_view what) {
    State& s = S();
    ++s.writes;
    if (s.faultAt > 0 && --s.faultAt == 0) {
        if (s.fault == SettingsStore::Fault::Die) {
            // Dies as a killed process does: no unwinding, nothing flushed.
            kill(getpid(), SIGKILL);
            _exit(137);
        }
        Log::Error("SettingsStore: " + std::string(what) + " failed: injected write fault");
        if (s.depth > 0) s.doomed = true;
        return false;
    }
    if (s.depth > 0 && s.doomed) {
        Log::Error("SettingsStore: " + std::string(what) + " skipped: the transaction is already rolled back");
        return false;
    }
    if (s.depth > 0 && !s.begun) {
        if (!ExecWrite(kBegin)) {
            s.doomed = true;  // no write may then land on its own
            return false;
        }
        s.begun = true;
    }
    return true;
}

// Runs a write statement; a failure inside a transaction dooms it.
bool StepWrite(Use& use, std::string_view op, const std::string& key) {
    if (use.Step() == SQLITE_DONE) return true;
    LogStepError(op, key, use);
    if (S().depth > 0) S().doomed = true;
    return false;
}


// Runs the set statement.
bool StepSet(const std::string& key, const PendingSet& set) {
    Use use(kSet);
    if (!use) return false;
    use.Text(1, key);
    use.Text(2, set.type);
    if (set.type == "string")
        use.Text(3, set.text);
    else if (set.type == "int")
        sqlite3_bind_int64(use.get(), 3, set.integer);
    else
        sqlite3_bind_double(use.get(), 3, set.real);
    return StepWrite(use, "writing", key);
}

// A key's string value is what the store holds (text) or no longer known (nullptr).
void Remember(const std::string& key, const PendingSet* set) {
    State& s = S();
    if (set && set->type == "string")
        s.committedText[key] = set->text;
    else
        s.committedText.erase(key);
}

// The open transaction's sets go to SQLite (still inside the transaction): before its commit,
// and before anything reads or deletes, so that they see them.
void FlushPending() {
    State& s = S();
    if (!s.unflushed) return;
    s.unflushed = false;
    for (auto& [key, set] : s.txSets) {
        if (set.flushed) continue;
        set.flushed = true;
        if (s.doomed || !StepSet(key, set)) {
            s.doomed = true;
            return;
        }
    }
}

// The transaction is over: committed, its sets are what the store holds.
void EndTransaction(bool committed) {
    State& s = S();
    if (committed)
        for (const auto& [key, set] : s.txSets) Remember(key, &set);
    s.txSets.clear();
    s.unflushed = false;
}

// Runs the get statement; calls read(stmt) on the row when its type matches.
template <class T, class Read>
T Get(const std::string& key, std::string_view type, int columnType, T def, Read read) {
    FlushPending();
    Use use(kGet);
    if (!use) return def;
    use.Text(1, key);
    int rc = use.Step();
    if (rc == SQLITE_ROW) {
        if (ColumnText(use.get(), 0) != type) return def;
        int actual = sqlite3_column_type(use.get(), 1);
        if (actual != columnType && !(columnType == SQLITE_FLOAT && actual == SQLITE_INTEGER)) return def;
        return read(use.get());
    }
    if (rc != SQLITE_DONE) LogStepError("reading", key, use);
    return def;
}

// The value the store will hold for key once the open transaction (if any) commits, when it is
// a string this session has written; nullptr when unknown.
const std::string* KnownText(const std::string& key) {
    State& s = S();
    if (auto it = s.txSets.find(key); it != s.txSets.end())
        return it->second.type == "string" ? &it->second.text : nullptr;
    auto it = s.committedText.find(key);
    return it == s.committedText.end() ? nullptr : &it->second;
}

// Inside a transaction the set waits for the commit (its fault seam fires now, as the write's
// place in the action is now); outside one it is committed before this returns.
void Set(const std::string& key, PendingSet set) {
    State& s = S();
    if (set.type == "string")
        if (const std::string* known = KnownText(key); known && *known == set.text) return;
    if (Conn() == nullptr || !BeginWrite("writing '" + key + "'")) return;
    if (s.depth > 0) {
        s.txSets[key] = std::move(set);
        s.unflushed = true;
        return;
    }
    Remember(key, StepSet(key, set) ? &set : nullptr);
}

}  // namespace

bool SettingsStore::Open(const std::string& dbPath) {
    Close();
    State& s = S();
    s.openError = {};
    const fs::path db(dbPath);
    const std::string folder = db.parent_path().empty() ? std::string(".") : db.parent_path().string();
    std::string cause;
    if (!CheckUsable(db, cause)) return Fail(OpenError::Kind::Unusable, folder, cause);

    s.lockFd = open((dbPath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (s.lockFd < 0)
        return Fail(OpenError::Kind::Unusable, folder, "cannot create its lock file (" + std::string(std::strerror(errno)) + ")");
    if (flock(s.lockFd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        close(s.lockFd);
        s.lockFd = -1;
        if (e == EWOULDBLOCK) return Fail(OpenError::Kind::InUse, folder, "another process is using it");
        return Fail(OpenError::Kind::Unusable, folder, "cannot lock it (" + std::string(std::strerror(e)) + ")");
    }

    SetupError err;
    bool ok = Setup(s.conn, dbPath, err);
    if (!ok && err.damaged) {
        std::string movedTo;
        if (!MoveAside(dbPath, movedTo)) {
            Close();
            return Fail(OpenError::Kind::Unusable, folder, "its store is damaged (" + err.message +
                                                              ") and cannot be moved aside");
        }
        Log::Error("SettingsStore: database '" + dbPath + "' is damaged (" + err.message + "); moved to '" +
                   movedTo + "', starting a fresh store");
        err = {};
        ok = Setup(s.conn, dbPath, err);
    }
    if (ok && !CheckWritable(s.conn.db, err)) ok = false;
    if (!ok) {
        Close();
        return Fail(OpenError::Kind::Unusable, folder, "cannot use its store '" + dbPath + "' (" + err.message + ")");
    }
    s.file = true;
    s.path = dbPath;
    return true;
}

void SettingsStore::Close() {
    State& s = S();
    // Closing with a scope still open drops its writes, as a kill would.
    s.conn.Close();
    EndTransaction(false);
    s.committedText.clear();
    s.depth = 0;
    s.doomed = false;
    s.begun = false;
    s.afterTransaction.clear();
    s.file = false;
    s.path.clear();
    if (s.lockFd >= 0) {
        close(s.lockFd);  // releases the folder's lock
        s.lockFd = -1;
    }
}

const SettingsStore::OpenError& SettingsStore::LastOpenError() { return S().openError; }

bool SettingsStore::InTransaction() { return S().depth > 0; }

SettingsStore::Transaction::Transaction() {
    State& s = S();
    if (s.depth++ > 0) return;
    s.doomed = false;
    s.begun = false;
}

SettingsStore::Transaction::~Transaction() {
    if (done_) return;
    State& s = S();
    if (s.depth == 0) return;  // the store was closed under the scope
    if (--s.depth > 0) {
        s.doomed = true;  // an inner scope gave up: the whole action goes
        return;
    }
    if (s.begun && s.conn.db != nullptr) ExecWrite(kRollback);
    EndTransaction(false);
    s.doomed = false;
    s.begun = false;
    RunAfterTransaction();
}

bool SettingsStore::Transaction::Commit() {
    if (done_) return false;
    done_ = true;
    State& s = S();
    if (s.depth == 0) return false;
    if (--s.depth > 0) return !s.doomed;
    bool committed = false;
    if (!s.doomed && !s.begun) committed = true;  // nothing was written
    else {
        FlushPending();
        if (!s.doomed && BeginWrite("commit")) committed = ExecWrite(kCommit);
    }
    if (!committed) {
        Log::Error("SettingsStore: a transaction was rolled back; none of its writes were kept");
        if (s.conn.db != nullptr && !sqlite3_get_autocommit(s.conn.db)) ExecWrite(kRollback);
    }
    EndTransaction(committed);
    s.doomed = false;
    s.begun = false;
    RunAfterTransaction();
    return committed;
}

void SettingsStore::AfterTransaction(std::function<void()> fn) {
    if (S().depth > 0) S().afterTransaction.push_back(std::move(fn));
    else fn();
}

void SettingsStore::FaultAtWrite(int n, Fault fault) {
    S().faultAt = n > 0 ? n : 0;
    S().fault = fault;
}

long long SettingsStore::WriteCount() { return S().writes; }

bool SettingsStore::IsOpen() { return S().file; }

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, "string", SQLITE_TEXT, defaultValue,
                            [](sqlite3_stmt* st) { return ColumnText(st, 1); });
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Set(key, PendingSet{.type = "string", .text = value});
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) {
    return Get<int>(key, "int", SQLITE_INTEGER, defaultValue, [](sqlite3_stmt* st) {
        sqlite3_int64 v = sqlite3_column_int64(st, 1);
        return static_cast<int>(std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX));
    });
}

void SettingsStore::SetInt(const std::string& key, int value) {
    Set(key, PendingSet{.type = "int", .text = {}, .integer = value});
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, "float", SQLITE_FLOAT, defaultValue,
                      [](sqlite3_stmt* st) { return static_cast<float>(sqlite3_column_double(st, 1)); });
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    Set(key, PendingSet{.type = "float", .text = {}, .integer = 0, .real = static_cast<double>(value)});
}

bool SettingsStore::HasKey(const std::string& key) {
    FlushPending();
    Use use(kHas);
    if (!use) return false;
    use.Text(1, key);
    int rc = use.Step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogStepError("reading", key, use);
    return rc == SQLITE_ROW;
}

void SettingsStore::DeleteKey(const std::string& key) {
    Use use(kDelete);
    if (!use || !BeginWrite("deleting '" + key + "'")) return;
    FlushPending();
    S().txSets.erase(key);
    Remember(key, nullptr);
    use.Text(1, key);
    StepWrite(use, "deleting", key);
}

void SettingsStore::DeleteAll() {
    Use use(kDeleteAll);
    if (!use || !BeginWrite("deleting all keys")) return;
    FlushPending();
    S().txSets.clear();
    S().committedText.clear();
    StepWrite(use, "deleting", "all keys");
}

void SettingsStore::Save() {}

std::optional<SettingsStore::Entry> SettingsStore::Find(const std::string& key) {
    FlushPending();
    Use use(kGet);
    if (!use) return std::nullopt;
    use.Text(1, key);
    const int rc = use.Step();
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) LogStepError("reading", key, use);
        return std::nullopt;
    }
    Entry e{key, ColumnText(use.get(), 0), {}};
    e.text = e.type == "float" ? FloatText(sqlite3_column_double(use.get(), 1)) : ColumnText(use.get(), 1);
    return e;
}

std::vector<SettingsStore::Entry> SettingsStore::AllAsText() {
    std::vector<Entry> out;
    FlushPending();
    Use use(kAll);
    if (!use) return out;
    int rc;
    while ((rc = use.Step()) == SQLITE_ROW) {
        Entry e;
        e.key = ColumnText(use.get(), 0);
        e.type = ColumnText(use.get(), 1);
        if (e.type == "float")
            e.text = FloatText(sqlite3_column_double(use.get(), 2));
        else
            e.text = ColumnText(use.get(), 2);
        out.push_back(std::move(e));
    }
    if (rc != SQLITE_DONE) Log::Error("SettingsStore: listing keys failed: " + use.Error());
    return out;
}

}  // namespace engine
