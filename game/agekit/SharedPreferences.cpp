/*
 * Keeps typed key-value settings in one sealed file, with a copy of the model in memory. Nearly
 * everything passes through Model, which makes sure a file exists and loads it on first use;
 * getters then read the copy, while setters and deletes change it and rewrite the whole file.
 * Strings, ints, floats and bools are separate lists, so one key may exist once per type. Nothing
 * here takes a lock, so calls must not overlap between threads.
 */
#include "game/agekit/SharedPreferences.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Json.h"
#include "engine/storage/Files.h"
#include "game/agekit/KitCipher.h"

namespace agekit {

namespace {

// The cached model; null means the file has to be read again. The flag is set before the hook is
// registered because the hook calls this function itself.
std::unique_ptr<SharedPreferencesSaveFileModel>& Latest() {
    static std::unique_ptr<SharedPreferencesSaveFileModel> latest;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::ProcessState::Register("agekit.SharedPreferences", [] { Latest().reset(); });
    }
    return latest;
}

// Folds only A to Z; other bytes, including those of UTF-8 text, have to be equal.
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

// Matches the key exactly, letter case included. A new key goes to the end, so the list keeps the
// order of first insertion.
template <class Item, class V>
void SetIn(std::vector<Item>& items, const std::string& key, const V& value) {
    bool found = false;
    for (auto& it : items)
        if (it.Key == key) {
            it.Value = value;
            found = true;
        }
    if (!found) items.emplace_back(key, value);
}

// Reads ignore letter case, and the first match in stored order wins. The pointer leads into the
// vector and is valid only until that list changes.
template <class Item>
const Item* FindIn(const std::vector<Item>& items, const std::string& key) {
    for (auto& it : items)
        if (EqualsIgnoreCase(it.Key, key)) return &it;
    return nullptr;
}

template <class Item>
bool HasIn(const std::vector<Item>& items, const std::string& key) {
    return std::any_of(items.begin(), items.end(), [&](const Item& it) { return it.Key == key; });
}

// A key that is not there leaves the list as it was.
template <class Item>
void DeleteIn(std::vector<Item>& items, const std::string& key) {
    items.erase(std::remove_if(items.begin(), items.end(), [&](const Item& it) { return it.Key == key; }),
                items.end());
}

// Reads one list. A missing or null list counts as empty, while one bad item fails the whole read.
// Items read before it stay in out, so the caller has to drop the model on failure.
template <class Item, class Check>
bool ReadItems(const engine::OrderedJson& root, const char* name, std::vector<Item>& out, Check check,
               std::string* error) {
    auto it = root.find(name);
    if (it == root.end() || it->is_null()) return true;
    if (!it->is_array()) {
        if (error) *error = std::string(name) + " is not an array";
        return false;
    }
    for (auto& e : *it) {
        if (!e.is_object() || !e.contains("Key") || !e["Key"].is_string() || !e.contains("Value") ||
            !check(e["Value"])) {
            if (error) *error = std::string(name) + " holds an item that is not {\"Key\":…,\"Value\":…}";
            return false;
        }
        // The value is converted to the item's own type; check has to accept nothing that this
        // conversion would refuse.
        out.emplace_back(e["Key"].get<std::string>(), e["Value"].get<decltype(Item::Value)>());
    }
    return true;
}

}  // namespace

// The ordered JSON type keeps the lists and the two members of each item in the order written
// here. An empty list is written as an empty array.
std::string SharedPreferencesSaveFileModel::ToJson() const {
    engine::OrderedJson root = engine::OrderedJson::object();
    auto add = [&root](const char* name, const auto& items) {
        auto arr = engine::OrderedJson::array();
        for (auto& it : items) {
            engine::OrderedJson item = engine::OrderedJson::object();
            item["Key"] = it.Key;
            item["Value"] = it.Value;
            arr.push_back(std::move(item));
        }
        root[name] = std::move(arr);
    };
    add("StringData", StringData);
    add("IntData", IntData);
    add("FloatData", FloatData);
    add("BoolData", BoolData);
    return engine::DumpJson(root);
}

std::optional<SharedPreferencesSaveFileModel> SharedPreferencesSaveFileModel::FromJson(
    const std::string& text, std::string* error) {
    auto root = engine::ParseOrderedJson(text, error);
    if (!root) return std::nullopt;
    if (!root->is_object()) {
        if (error) *error = "the text is not an object";
        return std::nullopt;
    }
    SharedPreferencesSaveFileModel m;
    auto isInt = [](const engine::OrderedJson& v) {
        // The range is tested in 64 bits before the value is narrowed: 2147483648 is refused
        // instead of wrapping to a negative int.
        return v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
    };
    // Reading stops at the first list that fails, so the error text names that one.
    if (!ReadItems(
            *root, "StringData", m.StringData, [](auto& v) { return v.is_string(); }, error) ||
        !ReadItems(*root, "IntData", m.IntData, isInt, error) ||
        !ReadItems(
            *root, "FloatData", m.FloatData, [](auto& v) { return v.is_number(); }, error) ||
        !ReadItems(
            *root, "BoolData", m.BoolData, [](auto& v) { return v.is_boolean(); }, error))
        return std::nullopt;
    return m;
}

std::string SharedPreferences::SaveFilePath() {
    return engine::Files::Join(engine::Files::DataDirectory(), FileName);
}
// The same directory as the real file, so the final move is a rename within one file system.
std::string SharedPreferences::TempSaveFilePath() { return SaveFilePath() + "~"; }

// A failure is not reported to the caller. The model in memory keeps its change, and the next
// successful write stores it.
void SharedPreferences::Write(const SharedPreferencesSaveFileModel& model) {
    auto sealed = KitCipher::Seal(model.ToJson());
    if (!sealed) {
        engine::Log::Error("AntiAddictionKit: the store could not be sealed and was not written");
        return;
    }
    // The copy is complete and flushed before it takes the file's place in one rename, so a
    // crash leaves either the old file, the new one, or the copy that the next run moves in.
    const std::string tmp = TempSaveFilePath();
    // If the copy cannot be written, the old file has not been touched.
    if (!engine::Files::WriteAtomic(tmp, *sealed)) return;
    engine::Files::Move(tmp, SaveFilePath());
}

// Three cases: the file is there; it is missing but a finished copy waits to be moved in; or
// neither holds and an empty store is written.
void SharedPreferences::EnsureFile() {
    if (engine::Files::Exists(SaveFilePath())) return;
    if (engine::Files::Exists(TempSaveFilePath()) && engine::Files::Move(TempSaveFilePath(), SaveFilePath()))
        return;
    Write(SharedPreferencesSaveFileModel{});
}

SharedPreferencesSaveFileModel& SharedPreferences::Model() {
    // Runs before the cache is looked at, so a file deleted while the program runs is created
    // again on the next access.
    EnsureFile();
    auto& latest = Latest();
    if (latest) return *latest;
    std::string error;
    std::optional<SharedPreferencesSaveFileModel> model;
    // A file that cannot be read, opened or parsed ends in the same branch below, told apart only
    // by the error text.
    auto raw = engine::Files::ReadText(SaveFilePath());
    if (!raw) {
        error = "the file cannot be read";
    } else if (auto plain = KitCipher::Open(*raw); !plain) {
        error = "the file is not sealed with this installation's key";
    } else {
        model = SharedPreferencesSaveFileModel::FromJson(*plain, &error);
    }
    if (!model) {
        engine::Log::Error("SAVE FILE IN WRONG FORMAT, CREATING NEW SAVE FILE : " + error);
        // The damaged file is kept for whoever can read it; only then does a new one start.
        if (!engine::Files::MoveAside(SaveFilePath(), "cannot be read (" + error + ")")) {
            engine::Log::Error("AntiAddictionKit: the damaged store stays in place and is not replaced");
            // The empty model is cached, so getters return their defaults and later calls do not
            // try the damaged file again.
            latest = std::make_unique<SharedPreferencesSaveFileModel>();
            return *latest;
        }
        // Writes an empty store and fills the cache as well, which is why Latest can be
        // dereferenced next.
        DeleteAll();
        return *Latest();
    }
    latest = std::make_unique<SharedPreferencesSaveFileModel>(std::move(*model));
    return *latest;
}

// m refers to the cached model itself, so the change is visible to getters at once. Each call
// seals and writes the full store, which makes many calls in a loop costly.
void SharedPreferences::SetString(const std::string& key, const std::string& value) {
    auto& m = Model();
    SetIn(m.StringData, key, value);
    Write(m);
}
void SharedPreferences::SetInt(const std::string& key, int value) {
    auto& m = Model();
    SetIn(m.IntData, key, value);
    Write(m);
}
void SharedPreferences::SetFloat(const std::string& key, float value) {
    auto& m = Model();
    SetIn(m.FloatData, key, value);
    Write(m);
}
void SharedPreferences::SetBool(const std::string& key, bool value) {
    auto& m = Model();
    SetIn(m.BoolData, key, value);
    Write(m);
}

std::string SharedPreferences::GetString(const std::string& key, const std::string& defaultValue) {
    auto* it = FindIn(Model().StringData, key);
    return it ? it->Value : defaultValue;
}
// Tells a missing key from a stored empty string, which the overload with a default value cannot
// do when that default is empty.
std::optional<std::string> SharedPreferences::GetString(const std::string& key, std::nullopt_t) {
    auto* it = FindIn(Model().StringData, key);
    if (!it) return std::nullopt;
    return it->Value;
}
int SharedPreferences::GetInt(const std::string& key, int defaultValue) {
    auto* it = FindIn(Model().IntData, key);
    return it ? it->Value : defaultValue;
}
float SharedPreferences::GetFloat(const std::string& key, float defaultValue) {
    auto* it = FindIn(Model().FloatData, key);
    return it ? it->Value : defaultValue;
}
bool SharedPreferences::GetBool(const std::string& key, bool defaultValue) {
    auto* it = FindIn(Model().BoolData, key);
    return it ? it->Value : defaultValue;
}

// True if any of the four types has the key. Letter case counts here, unlike in the getters.
bool SharedPreferences::HasKey(const std::string& key) {
    auto& m = Model();
    return HasIn(m.StringData, key) || HasIn(m.IntData, key) || HasIn(m.FloatData, key) ||
           HasIn(m.BoolData, key);
}
bool SharedPreferences::HasKeyForString(const std::string& key) { return HasIn(Model().StringData, key); }
bool SharedPreferences::HasKeyForInt(const std::string& key) { return HasIn(Model().IntData, key); }
bool SharedPreferences::HasKeyForFloat(const std::string& key) { return HasIn(Model().FloatData, key); }
bool SharedPreferences::HasKeyForBool(const std::string& key) { return HasIn(Model().BoolData, key); }

// Removes the key from all four types with a single write at the end.
void SharedPreferences::DeleteKey(const std::string& key) {
    auto& m = Model();
    DeleteIn(m.StringData, key);
    DeleteIn(m.IntData, key);
    DeleteIn(m.FloatData, key);
    DeleteIn(m.BoolData, key);
    Write(m);
}
void SharedPreferences::DeleteString(const std::string& key) {
    auto& m = Model();
    DeleteIn(m.StringData, key);
    Write(m);
}
void SharedPreferences::DeleteInt(const std::string& key) {
    auto& m = Model();
    DeleteIn(m.IntData, key);
    Write(m);
}
void SharedPreferences::DeleteFloat(const std::string& key) {
    auto& m = Model();
    DeleteIn(m.FloatData, key);
    Write(m);
}
void SharedPreferences::DeleteBool(const std::string& key) {
    auto& m = Model();
    DeleteIn(m.BoolData, key);
    Write(m);
}

// Grouped by type, not by time of insertion; a key stored as both string and int is listed twice.
std::vector<std::string> SharedPreferences::Keys() {
    auto& m = Model();
    std::vector<std::string> keys;
    for (auto& it : m.StringData) keys.push_back(it.Key);
    for (auto& it : m.BoolData) keys.push_back(it.Key);
    for (auto& it : m.FloatData) keys.push_back(it.Key);
    for (auto& it : m.IntData) keys.push_back(it.Key);
    return keys;
}

// Does not go through Model, because Model calls it while no model is loaded.
void SharedPreferences::DeleteAll() {
    Write(SharedPreferencesSaveFileModel{});
    Latest() = std::make_unique<SharedPreferencesSaveFileModel>();
}

void SharedPreferences::Save() { Write(Model()); }

// Stores the text as given, without parsing it. The cache is dropped, so the next access reads the
// file and checks it then; text that is not a valid store is set aside at that point.
void SharedPreferences::OverwriteLocalSaveFile(const std::string& data) {
    auto sealed = KitCipher::Seal(data);
    if (!sealed) {
        engine::Log::Error("AntiAddictionKit: the store could not be sealed and was not written");
        return;
    }
    const std::string tmp = TempSaveFilePath();
    if (engine::Files::WriteAtomic(tmp, *sealed)) engine::Files::Move(tmp, SaveFilePath());
    Latest().reset();
}

// Returns the file's text as stored, with its seal still on, or an empty string if it cannot be
// read.
std::string SharedPreferences::GetSaveFileAsJson() {
    EnsureFile();
    return engine::Files::ReadText(SaveFilePath()).value_or("");
}

// Unlike the calls that go through Model, these two only look and do not create a file.
bool SharedPreferences::DoesSaveFileExist() { return engine::Files::Exists(SaveFilePath()); }
bool SharedPreferences::DoesTempSaveFileExist() { return engine::Files::Exists(TempSaveFilePath()); }

engine::Ref<SharedPreferencesQuitListener> SharedPreferencesQuitListener::Instance;

// The first listener survives scene changes; a later one destroys its own object and leaves
// Instance alone.
void SharedPreferencesQuitListener::Awake() {
    if (Instance && Instance.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

// Saves on gaining focus as well as on losing it, since the argument is ignored.
void SharedPreferencesQuitListener::OnApplicationFocus(bool) { SharedPreferences::Save(); }

}  // namespace agekit
