/*
 * Implements the JSON helpers once as templates and exposes them through plain overloads for Json
 * and OrderedJson, so both types behave alike. Text goes through a nesting check before the
 * library parses it, and parse exceptions become an empty result. The member readers look a key up
 * with Member, convert the value, and fall back to the caller's default when either step yields
 * nothing.
 */
#include "engine/platform/Json.h"

#include <cmath>
#include <exception>

namespace engine {
namespace {

// The depth is checked on the raw text, before any tree exists. The error string is written only
// on failure, so on success it keeps its earlier content.
template <class J>
std::optional<J> Parse(std::string_view text, std::string* error) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (!JsonNestingWithin(text)) {
        if (error != nullptr) *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    try {
        return J::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error != nullptr) *error = e.what();
    }
    return std::nullopt;
}

template <class J>
std::string Dump(const J& value) {
    // An indent of -1 gives compact output. The replace handler is needed because the library's
    // default throws on invalid UTF-8.
    return value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

// Null counts as missing. The pointer refers into obj and is valid only while obj lives unchanged.
template <class J>
const J* Member(const J& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

template <class J>
std::optional<int64_t> AsInt64(const J& v) {
    // The library reports unsigned numbers as integers too, so they are excluded here and get
    // their own range check below.
    if (v.is_number_integer() && !v.is_number_unsigned()) return v.template get<int64_t>();
    if (v.is_number_unsigned()) {
        auto u = v.template get<uint64_t>();
        if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    if (v.is_number_float()) {
        // 2.9 becomes 2 and -2.9 becomes -2. NaN fails both comparisons, so the negated test below
        // rejects it as well.
        double d = std::trunc(v.template get<double>());
        // 2^63 is exact as a double; the range check must not round.
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return std::nullopt;
        return static_cast<int64_t>(d);
    }
    if (v.is_string()) {
        auto big = BigInteger::Parse(v.template get_ref<const std::string&>());
        if (big) return big->TryToInt64();
    }
    return std::nullopt;
}

template <class J>
std::optional<BigInteger> AsBigInteger(const J& v) {
    // Unsigned must be tested first: is_number_integer is also true for it, and reading
    // 18446744073709551615 as int64_t would give -1.
    if (v.is_number_unsigned()) return BigInteger(v.template get<uint64_t>());
    if (v.is_number_integer()) return BigInteger(v.template get<int64_t>());
    if (v.is_number_float()) {
        double d = v.template get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        return BigInteger::FromDouble(d);
    }
    if (v.is_string()) return BigInteger::Parse(v.template get_ref<const std::string&>());
    return std::nullopt;
}

template <class J>
int64_t GetInt64(const J& obj, std::string_view key, int64_t def) {
    const J* m = Member(obj, key);
    if (m == nullptr) return def;
    return AsInt64(*m).value_or(def);
}

template <class J>
BigInteger GetBigInteger(const J& obj, std::string_view key, const BigInteger& def) {
    const J* m = Member(obj, key);
    if (m == nullptr) return def;
    auto v = AsBigInteger(*m);
    return v ? std::move(*v) : def;
}

// An empty string is returned as it is, not replaced by the default. A member holding false comes
// back as "false".
template <class J>
std::string GetString(const J& obj, std::string_view key, std::string_view def) {
    const J* m = Member(obj, key);
    if (m == nullptr) return std::string(def);
    if (m->is_string()) return m->template get<std::string>();
    return Dump(*m);
}

}  // namespace

// A single pass without recursion, so deep input cannot exhaust the stack here. "[[1]]" reaches
// depth 2 and fails with maxDepth 1. Whether brackets pair up correctly is left to the parser.
bool JsonNestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) { return Parse<Json>(text, error); }
std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error) {
    return Parse<OrderedJson>(text, error);
}

std::string DumpJson(const Json& value) { return Dump(value); }
std::string DumpJson(const OrderedJson& value) { return Dump(value); }

std::optional<int64_t> JsonAsInt64(const Json& value) { return AsInt64(value); }
std::optional<int64_t> JsonAsInt64(const OrderedJson& value) { return AsInt64(value); }
std::optional<BigInteger> JsonAsBigInteger(const Json& value) { return AsBigInteger(value); }
std::optional<BigInteger> JsonAsBigInteger(const OrderedJson& value) { return AsBigInteger(value); }

int64_t JsonGetInt64(const Json& obj, std::string_view key, int64_t def) { return GetInt64(obj, key, def); }
int64_t JsonGetInt64(const OrderedJson& obj, std::string_view key, int64_t def) {
    return GetInt64(obj, key, def);
}
BigInteger JsonGetBigInteger(const Json& obj, std::string_view key, const BigInteger& def) {
    return GetBigInteger(obj, key, def);
}
BigInteger JsonGetBigInteger(const OrderedJson& obj, std::string_view key, const BigInteger& def) {
    return GetBigInteger(obj, key, def);
}
std::string JsonGetString(const Json& obj, std::string_view key, std::string_view def) {
    return GetString(obj, key, def);
}
std::string JsonGetString(const OrderedJson& obj, std::string_view key, std::string_view def) {
    return GetString(obj, key, def);
}

}  // namespace engine
