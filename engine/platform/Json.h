#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/BigInteger.h"

namespace engine {

// JSON on nlohmann/json. Its parser keeps integers exact up to the uint64/int64 range and
// turns larger ones into doubles, so a big integer must be stored as text ("123...") and
// read with JsonGetBigInteger.
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Dumping or copying a tree recurses once per level, so text that nests arrays and objects
// deeper than this is refused by every parse below, as a parse error.
constexpr int kMaxJsonDepth = 128;
// Whether the text nests arrays and objects at most maxDepth deep (brackets inside strings do
// not count). For text the parser accepts this is its exact depth.
bool JsonNestingWithin(std::string_view text, int maxDepth = kMaxJsonDepth);

// No exception escapes: invalid or too deeply nested text gives nullopt and, if asked, the
// parser's message. A leading UTF-8 byte-order mark is skipped.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error = nullptr);

// Compact; invalid UTF-8 in strings is replaced rather than thrown on.
std::string DumpJson(const Json& value);
std::string DumpJson(const OrderedJson& value);

// A value as an integer: integer numbers, floats truncated toward zero when in range, and
// decimal text ("-12"). nullopt for anything else or out of range.
std::optional<int64_t> JsonAsInt64(const Json& value);
std::optional<int64_t> JsonAsInt64(const OrderedJson& value);
// Integer numbers and decimal text exactly; floats truncated (already rounded by the parser).
std::optional<BigInteger> JsonAsBigInteger(const Json& value);
std::optional<BigInteger> JsonAsBigInteger(const OrderedJson& value);

// Member readers: the default when obj is not an object, the key is missing or null, or the
// value does not convert.
int64_t JsonGetInt64(const Json& obj, std::string_view key, int64_t def = 0);
int64_t JsonGetInt64(const OrderedJson& obj, std::string_view key, int64_t def = 0);
BigInteger JsonGetBigInteger(const Json& obj, std::string_view key, const BigInteger& def = {});
BigInteger JsonGetBigInteger(const OrderedJson& obj, std::string_view key, const BigInteger& def = {});
// Strings as they are; other values as their compact JSON text (numbers exactly as parsed).
std::string JsonGetString(const Json& obj, std::string_view key, std::string_view def = {});
std::string JsonGetString(const OrderedJson& obj, std::string_view key, std::string_view def = {});

}  // namespace engine
