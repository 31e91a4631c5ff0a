#pragma once
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The engine's key-value settings store, kept in one SQLite database.
//
// Outside a Transaction every set is its own committed transaction: once a call returns, the
// value survives the process being killed (WAL journal, written before the call returns).
// Inside one, the sets land together when the outermost scope commits, or not at all. Values
// keep their type: a key stored as a string reads as the default through GetInt or GetFloat.
// Setting a string the store already holds writes nothing.
//
// Until Open() succeeds (and after Close()) the calls work on a private in-memory database,
// so tools and tests can use the store without a file. Single-threaded; do not carry an
// open store across fork().
class SettingsStore {
  public:
    struct Entry {
        std::string key;
        std::string type;  // "string", "int" or "float"
        std::string text;  // the value as text (ints in decimal, floats round-trip exact)
        bool operator==(const Entry&) const = default;
    };

    // Why the last Open() gave no file store.
    struct OpenError {
        enum class Kind { None, InUse, Unusable };
        Kind kind = Kind::None;
        std::string folder;  // the store's directory
        std::string cause;   // what went wrong, for the player
    };

    // Opens or creates the database at dbPath (its directory is created when missing) and
    // holds the folder's lock ("<file>.lock") until Close(), so one process at a time uses it.
    // Only a file that is really damaged (not a database, corrupt, a foreign table) is moved
    // aside to "<file>.damaged-<n>", logged, and a fresh store starts. A folder or file that
    // cannot be read or written, a store that opens read-only, or a folder locked by another
    // process is never touched: Open returns false (error logged, LastOpenError() says why,
    // in-memory store in use).
    static bool Open(const std::string& dbPath);
    static void Close();
    // True while a file store opened by Open() is in use.
    static bool IsOpen();
    static const OpenError& LastOpenError();

    // One player action, one commit. The outermost scope begins a transaction; nested scopes
    // join it. Commit() on the outermost scope writes everything at once; a scope that ends
    // without Commit() (early return, exception) rolls the whole transaction back, and so does
    // a write that failed inside it. Commit() returns false when nothing was committed. A scope
    // that writes nothing touches the file not at all, so handlers can open one freely.
    class Transaction {
      public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        bool Commit();

      private:
        bool done_ = false;
    };
    // A Transaction for code with many ways out: it commits when it ends, and rolls back only
    // when an exception is leaving it.
    class ActionScope {
      public:
        ActionScope() = default;
        ~ActionScope() {
            if (std::uncaught_exceptions() == exceptions_) tx_.Commit();
        }
        ActionScope(const ActionScope&) = delete;
        ActionScope& operator=(const ActionScope&) = delete;

      private:
        int exceptions_ = std::uncaught_exceptions();
        Transaction tx_;
    };
    static bool InTransaction();
    // Runs fn once no transaction is open: at once outside one, else right after the outermost
    // scope ends (committed or not). For writers with their own order of writes, such as a
    // file whose backup copy must be committed before the file is replaced.
    static void AfterTransaction(std::function<void()> fn);

    // Test seam: the nth write from now (a set, a delete or a commit) fails as the disk would,
    // or the process dies there with SIGKILL before it reaches the file. n <= 0 disarms.
    enum class Fault { Fail, Die };
    static void FaultAtWrite(int n, Fault fault);
    // Writes attempted since the process started (sets, deletes and commits).
    static long long WriteCount();

    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Nothing to flush: every set is already committed. Kept for the engine's API.
    static void Save();

    // One key with its type and its value as text; nullopt when absent.
    static std::optional<Entry> Find(const std::string& key);
    // Every key with its type and its value as text, ordered by key (for dumps).
    static std::vector<Entry> AllAsText();
};

}  // namespace engine
