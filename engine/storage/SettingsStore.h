#pragma once
#include <string>
#include <vector>

namespace engine {

// The engine's key-value settings store, kept in one SQLite database.
//
// Every set is its own committed transaction: once a call returns, the value survives the
// process being killed (WAL journal, written before the call returns). Values keep their
// type: a key stored as a string reads as the default through GetInt or GetFloat, and so on.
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

    // Opens or creates the database at dbPath (its directory is created when missing).
    // A file that cannot be opened or is not a valid store is moved aside to
    // "<file>.damaged-<n>", an error is logged and a fresh store starts. Returns false
    // (error logged, in-memory store in use) only when no file store could be set up at all.
    static bool Open(const std::string& dbPath);
    static void Close();
    // True while a file store opened by Open() is in use.
    static bool IsOpen();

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

    // Every key with its type and its value as text, ordered by key (for dumps).
    static std::vector<Entry> AllAsText();
};

}  // namespace engine
