#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace agekit {

class JSONObject;
class JSONArray;
class JSONStringer;

// None (std::monostate) stands for an absent value; JSON null is never stored.
using JSONValue = std::variant<std::monostate, std::string, bool, int32_t, int64_t, double,
                               std::shared_ptr<JSONObject>, std::shared_ptr<JSONArray>>;

// Keys in insertion order; a key set again keeps its place.
using JSONMap = std::vector<std::pair<std::string, JSONValue>>;

// Texts keyed by text, in the order they were added (server message maps and the like).
using TextMap = std::vector<std::pair<std::string, std::string>>;
const std::string* FindText(const TextMap& map, std::string_view key);

// Raised by JSONObject(text) when the text holds a value that is not an object.
class JSONTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The kit's own JSON model. Texts are held as given and escaped only when written, so a text
// read back always equals the text put, whichever constructor brought it in.
class JSONObject {
public:
    enum Token {
        TOKEN_NONE = 0,
        TOKEN_CURLY_OPEN = 1,
        TOKEN_CURLY_CLOSE = 2,
        TOKEN_SQUARED_OPEN = 3,
        TOKEN_SQUARED_CLOSE = 4,
        TOKEN_COLON = 5,
        TOKEN_COMMA = 6,
        TOKEN_STRING = 7,
        TOKEN_NUMBER = 8,
        TOKEN_TRUE = 9,
        TOKEN_FALSE = 10,
        TOKEN_NULL = 11,
    };

    JSONObject();
    explicit JSONObject(std::string_view source);
    explicit JSONObject(const char* source) : JSONObject(std::string_view(source ? source : "")) {}
    explicit JSONObject(const std::string& source) : JSONObject(std::string_view(source)) {}
    explicit JSONObject(const TextMap& texts);
    explicit JSONObject(std::shared_ptr<JSONMap> shared);  // adopts the map itself
    explicit JSONObject(const JSONObject* other);          // copies the pairs, shares the values

    std::shared_ptr<JSONMap> map;

    JSONObject& put(const std::string& key, bool value);
    JSONObject& put(const std::string& key, int32_t value);
    JSONObject& put(const std::string& key, int64_t value);
    JSONObject& put(const std::string& key, double value);
    JSONObject& put(const std::string& key, const char* value);
    JSONObject& put(const std::string& key, const std::string& value);
    JSONObject& put(const std::string& key, JSONValue value);
    JSONObject& put(const std::string& key, std::shared_ptr<JSONMap> shared);
    JSONObject& putOnce(const std::string& key, JSONValue value);
    JSONObject& putOpt(const std::string& key, JSONValue value);
    JSONObject& accumulate(const std::string& key, JSONValue value);
    JSONObject& append(const std::string& key, JSONValue value);
    JSONObject& increment(const std::string& key);

    JSONValue get(const std::string& key) const;
    std::string getString(const std::string& key) const;
    bool getBoolean(const std::string& key) const;
    double getDouble(const std::string& key) const;
    int32_t getInt(const std::string& key) const;
    int64_t getLong(const std::string& key) const;
    std::shared_ptr<JSONArray> getJSONArray(const std::string& key) const;
    std::shared_ptr<JSONObject> getJSONObject(const std::string& key) const;

    JSONValue opt(const std::string& key) const;
    bool optBoolean(const std::string& key, bool defaultValue = false) const;
    int32_t optInt(const std::string& key, int32_t defaultValue = 0) const;
    int64_t optLong(const std::string& key, int64_t defaultValue = 0) const;
    double optDouble(const std::string& key) const;
    double optDouble(const std::string& key, double defaultValue) const;
    std::string optString(const std::string& key, const std::string& defaultValue = "") const;
    std::shared_ptr<JSONObject> optJSONObject(const std::string& key) const;
    std::shared_ptr<JSONArray> optJSONArray(const std::string& key) const;

    bool has(const std::string& key) const;
    bool isNull(const std::string& key) const { return !has(key); }
    int length() const;
    int Count() const { return length(); }
    std::shared_ptr<JSONArray> names() const;
    static std::vector<std::string> getNames(const JSONObject& object);
    JSONValue remove(const std::string& key);

    std::string toString() const;
    std::string ToString() const { return toString(); }
    void writeTo(JSONStringer& stringer) const;

    // The escaped form of a text (backslash, double quote, line feed) and back, in one pass.
    static std::string quote(std::string_view text);
    static std::string unquote(std::string_view text);

    static std::string numberToString(int32_t n);
    static std::string numberToString(uint32_t n);
    static std::string numberToString(int64_t n);
    static std::string numberToString(uint64_t n);
    static std::string numberToString(float n);   // raises on NaN and infinities
    static std::string numberToString(double n);  // raises on NaN and infinities

    // The text form of a value: texts as they are, others as JSON.
    static std::string textOf(const JSONValue& value);
    // Conversions of the number getters: doubles round half to even; out of range raises.
    static std::optional<int32_t> toInt(const JSONValue& value);
    static std::optional<int64_t> toLong(const JSONValue& value);
    static std::optional<double> toDouble(const JSONValue& value);

private:
    JSONValue* find(const std::string& key) const;
    void set(const std::string& key, JSONValue value);
};

class JSONArray {
public:
    JSONArray() = default;
    explicit JSONArray(std::string_view source);

    std::vector<JSONValue> arrayList;

    JSONArray& put(bool value);
    JSONArray& put(int32_t value);
    JSONArray& put(int64_t value);
    JSONArray& put(double value);
    JSONArray& put(const char* value);
    JSONArray& put(const std::string& value);
    JSONArray& put(JSONValue value);

    int length() const { return static_cast<int>(arrayList.size()); }
    // None past the end.
    JSONValue opt(int index) const;

    void writeTo(JSONStringer& stringer) const;
    // None when writing fails.
    std::optional<std::string> toString() const;
    std::optional<std::string> ToString() const { return toString(); }
};

// The parser shared by objects and arrays. Parse failures are returned, never raised.
class JSONParser {
public:
    // Deeper nesting fails the parse: the tree's copies and releases recurse per level.
    static constexpr int kMaxDepth = 128;

    explicit JSONParser(std::string_view text) : text_(text) {}
    JSONObject::Token PeekToken();
    JSONObject::Token NextToken();
    // False when the value does not parse; a JSON null parses to none.
    bool ParseValue(JSONValue& out);
    bool ParseObject(JSONValue& out);
    bool ParseArray(JSONValue& out);
    bool ParseString(std::string& out);
    bool ParseNumber(JSONValue& out);
    size_t index() const { return index_; }

private:
    void SkipWhite();
    bool ParseObjectBody(JSONValue& out);
    bool ParseArrayBody(JSONValue& out);
    template <class Body>
    bool Nested(Body&& body);
    std::string_view text_;
    size_t index_ = 0;
    int depth_ = 0;
};

}  // namespace agekit
