/*
 * Turns saved text into a JSON record with typed getters that fall back to a default instead of
 * failing, and writes records back to the player prefs. Open loads the text and FromText parses
 * it, while FromJson wraps a value that is already parsed. A getter finds its member through
 * Member, converts it with one of the Json helpers, and reports a bad value through Malformed and
 * Damaged. Along the way the record counts its problems and copies damaged stored text to a second
 * key, so a later save does not destroy it.
 */
#include "game/data/UserRecordFormat.h"

#include <cctype>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/data/GameManager.h"
#include "game/data/TableBase.h"

namespace game {

using engine::BigInteger;
using engine::Json;

namespace {

// The result is a view into the caller's text and lives no longer than that text. The casts matter
// because isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

UserRecordFormat UserRecordFormat::Open(const std::string& key) {
    const std::string text = GameManager::LoadPlayerPrefs(key);
    if (text.empty()) {
        // Reads as "" through the text getter, but a value of another type is no absent record.
        if (auto entry = engine::SettingsStore::Find(key); entry && entry->type != "string") {
            UserRecordFormat record;
            record.key_ = key;
            record.absent_ = false;
            record.unreadable_ = true;
            record.problems_ = 1;
            KeepAside(key, entry->text, "stored as " + entry->type + " (" + entry->text + "), not a record");
            return record;
        }
    }
    UserRecordFormat record = FromText(key, text);
    // Set only here, so Damaged has a text to keep aside for records opened from the store, but
    // not for those built by FromText or FromJson alone.
    record.storedText_ = text;
    return record;
}

void UserRecordFormat::KeepAside(const std::string& key, const std::string& text, std::string_view why) {
    // The copy's key depends only on the record's key, so a later copy for the same record goes to
    // the same place.
    GameManager::SavePlayerPrefs(key + kUnreadableSuffix, text);
    engine::Log::Error("Save record " + key + " : " + std::string(why) + "; kept under \"" + key +
                       kUnreadableSuffix + "\"");
}

// The first damaged member copies the whole stored text; later ones are just logged. Two malformed
// members thus give two problems but one copy.
void UserRecordFormat::Damaged(std::string_view what) const {
    ++problems_;
    if (storedText_.empty() || keptAside_) {
        LogError(what);
        return;
    }
    keptAside_ = true;
    KeepAside(key_, storedText_, what);
}

UserRecordFormat UserRecordFormat::FromText(const std::string& key, const std::string& text) {
    UserRecordFormat record;
    record.key_ = key;
    // Empty text is an absent record rather than a damaged one: no error is logged and no problem
    // counted.
    if (text.empty()) return record;
    record.absent_ = false;
    std::string error;
    auto parsed = engine::ParseJson(text, &error);
    // Valid JSON is not enough: a bare number or a list is refused too, because the getters look
    // members up by name.
    if (!parsed || !parsed->is_object()) {
        // Kept aside before the caller writes its fresh record, so nothing is destroyed.
        record.unreadable_ = true;
        record.problems_ = 1;
        KeepAside(key, text, "unreadable" + (error.empty() ? std::string(" (not an object)") : " (" + error + ")"));
        return record;
    }
    record.object_ = std::move(*parsed);
    return record;
}

UserRecordFormat UserRecordFormat::FromJson(const std::string& key, Json object) {
    UserRecordFormat record;
    record.key_ = key;
    // A JSON null counts as absent, in line with the member lookups, where null means missing.
    if (object.is_null()) return record;
    record.absent_ = false;
    if (!object.is_object()) {
        record.unreadable_ = true;
        record.problems_ = 1;
        // There is no stored text to copy in this case, so the error is only logged.
        record.LogError("not an object");
        return record;
    }
    record.object_ = std::move(object);
    return record;
}

void UserRecordFormat::LogError(std::string_view what) const {
    engine::Log::Error("Save record " + key_ + " : " + std::string(what));
}

// Called once a member was found but did not convert, so the log can show the value that was
// refused.
void UserRecordFormat::Malformed(std::string_view name) const {
    auto text = MemberText(name);
    Damaged("member \"" + std::string(name) + "\" is malformed (" + (text ? *text : std::string()) +
            "), default used");
}

bool UserRecordFormat::Has(std::string_view name) const {
    if (!object_.is_object()) return false;
    auto it = object_.find(name);
    return it != object_.end() && !it->is_null();
}

// The pointer leads into object_, so it must not outlive the record. A missing Required member is
// counted and logged without a copy being kept aside, since no stored value is lost by using the
// default.
const Json* UserRecordFormat::Member(std::string_view name, Need need) const {
    if (object_.is_object()) {
        auto it = object_.find(name);
        if (it != object_.end() && !it->is_null()) return &*it;
    }
    if (need == Need::Required) {
        ++problems_;
        LogError("member \"" + std::string(name) + "\" is missing, default used");
    }
    return nullptr;
}

// Strings come back without their JSON quotes; numbers, lists and objects come back as dumped
// JSON.
std::optional<std::string> UserRecordFormat::MemberText(std::string_view name) const {
    if (!Has(name)) return std::nullopt;
    const Json& m = *object_.find(name);
    if (m.is_string()) return m.get<std::string>();
    if (m.is_boolean()) return BoolText(m.get<bool>());
    return engine::DumpJson(m);
}

int UserRecordFormat::Int(std::string_view name, int def, Need need) const {
    const Json* m = Member(name, need);
    if (!m) return def;
    if (auto v = JsonInt(*m)) return *v;
    Malformed(name);
    return def;
}

int UserRecordFormat::Int(std::string_view name, int def, Need need, int min, int max) const {
    const Json* m = Member(name, need);
    if (!m) return def;
    auto v = JsonInt(*m);
    if (!v) {
        Malformed(name);
        return def;
    }
    // Both bounds are allowed values. A number outside them is replaced by the default, not moved
    // to the nearest bound: with 0 to 10 and a default of 1, a stored 11 reads as 1.
    if (*v < min || *v > max) {
        Damaged("member \"" + std::string(name) + "\" is out of range (" + std::to_string(*v) + "), default used");
        return def;
    }
    return *v;
}

int64_t UserRecordFormat::Long(std::string_view name, int64_t def, Need need) const {
    const Json* m = Member(name, need);
    if (!m) return def;
    if (auto v = JsonLong(*m)) return *v;
    Malformed(name);
    return def;
}

bool UserRecordFormat::Bool(std::string_view name, bool def, Need need) const {
    const Json* m = Member(name, need);
    if (!m) return def;
    if (auto v = JsonBool(*m)) return *v;
    Malformed(name);
    return def;
}

BigInteger UserRecordFormat::Big(std::string_view name, const BigInteger& def, Need need) const {
    const Json* m = Member(name, need);
    if (!m) return def;
    if (auto v = JsonBig(*m)) return *v;
    Malformed(name);
    return def;
}

// Works like Big but also refuses negative numbers; zero passes.
BigInteger UserRecordFormat::Amount(std::string_view name, const BigInteger& def, Need need) const {
    const Json* m = Member(name, need);
    if (!m) return def;
    auto v = JsonBig(*m);
    if (!v) {
        Malformed(name);
        return def;
    }
    if (v->Sign() < 0) {
        Damaged("member \"" + std::string(name) + "\" is negative (" + v->ToString() + "), default used");
        return def;
    }
    return *v;
}

std::string UserRecordFormat::Text(std::string_view name, const std::string& def, Need need) const {
    const Json* m = Member(name, need);
    if (!m) return def;
    // Nothing is converted to text here, so a stored number counts as malformed.
    if (m->is_string()) return m->get<std::string>();
    Malformed(name);
    return def;
}

// Accepts the value directly or as a string holding JSON, the form Save_QuestData writes. The
// string "[]" gives an empty list, while the string "5" parses but is malformed, being neither
// list nor object. The caller receives a copy that does not depend on the record.
std::optional<Json> UserRecordFormat::Nested(std::string_view name, Need need) const {
    const Json* m = Member(name, need);
    if (!m) return std::nullopt;
    if (m->is_object() || m->is_array()) return *m;
    if (m->is_string()) {
        auto parsed = engine::ParseJson(m->get<std::string>());
        if (parsed && (parsed->is_object() || parsed->is_array())) return parsed;
    }
    Malformed(name);
    return std::nullopt;
}

void UserRecordFormat::Write(const std::string& key, const engine::OrderedJson& obj) {
    WriteText(key, engine::DumpJson(obj));
}

void UserRecordFormat::WriteText(const std::string& key, const std::string& text) {
    GameManager::SavePlayerPrefs(key, text);
}

// Spaces around the word and its letter case do not matter, so " True " is true, but "1" is
// neither word and gives nullopt.
std::optional<bool> UserRecordFormat::ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsNoCase(text, "true")) return true;
    if (EqualsNoCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<int64_t> UserRecordFormat::ParseLong(std::string_view text) {
    return TableBase::ParseLong(text);
}

std::optional<int> UserRecordFormat::ParseInt(std::string_view text) { return TableBase::ParseInt(text); }

std::optional<BigInteger> UserRecordFormat::ParseBig(std::string_view text) {
    return BigInteger::Parse(Trim(text));
}

// Whole numbers are taken both as JSON numbers and as text, which lets the same getter read ticks
// saved either way.
std::optional<int64_t> UserRecordFormat::JsonLong(const Json& value) {
    if (value.is_string()) return ParseLong(value.get<std::string>());
    if (value.is_number_integer()) return engine::JsonAsInt64(value);
    return std::nullopt;  // a fraction or anything else is not a count
}

std::optional<int> UserRecordFormat::JsonInt(const Json& value) {
    auto v = JsonLong(value);
    // The range is tested before the cast, so 3000000000 gives nullopt and the getter uses its
    // default instead of a wrapped number.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*v);
}

// The numbers 0 and 1 are not read as flags; they give nullopt and so count as malformed.
std::optional<bool> UserRecordFormat::JsonBool(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return ParseBool(value.get<std::string>());
    return std::nullopt;
}

// Text goes to the big-number parser without passing through a 64-bit type, so long digit strings
// keep their full value.
std::optional<BigInteger> UserRecordFormat::JsonBig(const Json& value) {
    if (value.is_string()) return ParseBig(value.get<std::string>());
    if (value.is_number_integer()) return engine::JsonAsBigInteger(value);
    return std::nullopt;
}

int UserRecordFormat::SaturateInt(const BigInteger& value, std::string_view what) {
    const int narrowed = value.ToInt32Saturated();
    // Converting the narrowed number back shows whether anything was lost: 3000000000 becomes
    // 2147483647, the two differ, and a warning is logged.
    if (BigInteger(narrowed) != value)
        engine::Log::Warning(std::string(what) + " : " + value.ToString() + " does not fit a 32-bit count, " +
                             std::to_string(narrowed) + " kept");
    return narrowed;
}

int UserRecordFormat::SaturatedSum(int a, const BigInteger& b, std::string_view what) {
    // The sum is made in BigInteger because adding two ints could overflow: 2147483647 plus 1 is
    // first an exact 2147483648 and is then cut to 2147483647 with a warning.
    return SaturateInt(BigInteger(a) + b, what);
}

}  // namespace game
