#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/BigInteger.h"
#include "engine/platform/Json.h"

namespace game {

// The format every player record shares: one text value per settings key, the JSON text of a
// flat object whose members are texts ("True"/"False", decimal numbers of any length, nested
// maps and lists as JSON text inside a text).
//
// A record is read through one of these. Nothing in a bad record stops a load: an absent key
// reads as absent; text that is not a JSON object, or a value stored with another type, is kept
// under key + "_unreadable" and logged, and the caller then writes its fresh record; a missing
// member is logged and takes the default the caller gives; a malformed or out-of-range member
// (a negative amount) is logged, the stored text kept under key + "_unreadable" before anything
// can replace it, and takes the default. Problems() counts them all, for readers that must
// refuse a record with any (a cloud restore).
class UserRecordFormat {
public:
    // Required: an absent member is logged. Optional: an absent member is silently the default.
    // A member that is present but malformed is logged either way.
    enum class Need { Required, Optional };

    static constexpr const char* kUnreadableSuffix = "_unreadable";

    // Reads the record stored under key.
    static UserRecordFormat Open(const std::string& key);
    // Reads a record from its text (the JSON of a cloud document, a nested text, tests).
    static UserRecordFormat FromText(const std::string& key, const std::string& text);
    static UserRecordFormat FromJson(const std::string& key, engine::Json object);

    bool Absent() const { return absent_; }
    bool Unreadable() const { return unreadable_; }
    bool Ok() const { return !absent_ && !unreadable_; }
    const std::string& Key() const { return key_; }
    const engine::Json& Object() const { return object_; }

    bool Has(std::string_view name) const;
    // A member in text form: strings as they are, bools "True"/"False", numbers in decimal.
    std::optional<std::string> MemberText(std::string_view name) const;

    int Int(std::string_view name, int def, Need need) const;
    // An int that must lie in [min, max]; outside it is damage (logged, kept aside, default).
    int Int(std::string_view name, int def, Need need, int min, int max) const;
    int64_t Long(std::string_view name, int64_t def, Need need) const;
    bool Bool(std::string_view name, bool def, Need need) const;
    engine::BigInteger Big(std::string_view name, const engine::BigInteger& def, Need need) const;
    // A big amount that is never negative (gold, cookies): a negative one is damage.
    engine::BigInteger Amount(std::string_view name, const engine::BigInteger& def, Need need) const;
    std::string Text(std::string_view name, const std::string& def, Need need) const;
    // A nested map or list: JSON text inside the member's text (an object or array given
    // directly is taken too). nullopt when absent (logged if required) or malformed (logged).
    std::optional<engine::Json> Nested(std::string_view name, Need need) const;

    // Logs one problem of this record: "Save record <key> : <what>".
    void LogError(std::string_view what) const;
    // A damaged part (logged and counted; a stored record's text is kept aside once).
    void Damaged(std::string_view what) const;
    int Problems() const { return problems_; }
    // Keeps text under key + "_unreadable" and logs why, before the caller replaces it.
    static void KeepAside(const std::string& key, const std::string& text, std::string_view why);

    // ---- writing ----
    static std::string BoolText(bool value) { return value ? "True" : "False"; }
    // The compact JSON text of obj under key, at once.
    static void Write(const std::string& key, const engine::OrderedJson& obj);
    // A record already in its JSON text.
    static void WriteText(const std::string& key, const std::string& text);

    // ---- values ----
    // "True"/"False" in any letter case, surrounding white space allowed.
    static std::optional<bool> ParseBool(std::string_view text);
    static std::optional<int64_t> ParseLong(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<engine::BigInteger> ParseBig(std::string_view text);
    // A JSON value as an int64 / int / bool / big integer (numbers, or their decimal text).
    static std::optional<int64_t> JsonLong(const engine::Json& value);
    static std::optional<int> JsonInt(const engine::Json& value);
    static std::optional<bool> JsonBool(const engine::Json& value);
    static std::optional<engine::BigInteger> JsonBig(const engine::Json& value);

    // A big amount where a record keeps a 32-bit count: saturated, and logged when it did not fit.
    static int SaturateInt(const engine::BigInteger& value, std::string_view what);
    // a + b on a 32-bit count, saturated and logged instead of overflowing.
    static int SaturatedSum(int a, const engine::BigInteger& b, std::string_view what);

private:
    UserRecordFormat() = default;
    const engine::Json* Member(std::string_view name, Need need) const;
    void Malformed(std::string_view name) const;

    std::string key_;
    engine::Json object_;
    bool absent_ = true;
    bool unreadable_ = false;
    std::string storedText_;  // the text read from the store, kept aside on damage
    mutable bool keptAside_ = false;
    mutable int problems_ = 0;
};

}  // namespace game
