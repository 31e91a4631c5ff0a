/*
 * Parses JSON text into a tree of JSONValue nodes, lets callers read and edit that tree by key or
 * index, and writes it back to text. JSONParser moves one index over the source: it peeks at a
 * token to choose a branch, and containers recurse through ParseValue(). The constructors that
 * take text run this parser and take over the container it built. An object keeps its pairs in a
 * shared vector, so a plain copy of a JSONObject sees the same pairs, while the constructor taking
 * a pointer copies them. Writing has two paths: an object's toString() builds its text here,
 * whereas arrays, and writeTo() on either, feed a JSONStringer.
 */
#include "game/agekit/JSONObject.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/agekit/JSONStringer.h"
#include "game/framework/Utf8.h"

namespace agekit {

// Linear search that returns the first match, or nullptr when the key is missing. The pointer
// leads into the map itself, so it must not be kept across a change to the map.
const std::string* FindText(const TextMap& map, std::string_view key) {
    for (auto& [k, v] : map)
        if (k == key) return &v;
    return nullptr;
}

namespace {

using game::AppendUtf8;

// A null object or array pointer still counts as present here, which is why the typed readers also
// test the pointer before they hand it out.
bool IsPresent(const JSONValue& v) { return !std::holds_alternative<std::monostate>(v); }

// Reads exactly four hex digits starting at `at`, without moving any index; the caller steps
// forward itself. "00e9" builds up as 0, 0, 14, then 14 * 16 + 9 = 233. Too few characters or a
// non-hex one gives false, and `unit` must then not be used.
bool ReadHex4(std::string_view text, size_t at, uint32_t& unit) {
    if (at + 4 > text.size()) return false;
    unit = 0;
    for (size_t i = at; i < at + 4; ++i) {
        char c = text[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        unit = unit * 16 + static_cast<uint32_t>(d);
    }
    return true;
}

// The object's own text form: the stored-form escapes plus every other control character, so
// what it writes is always valid JSON.
std::string WriteText(std::string_view text) {
    std::string out;
    JSONStringer::AppendQuoted(out, text, false);
    return out;
}

// Gives the JSON text of one value and recurses through the toString() of nested containers. A NaN
// or infinite double raises from numberToString(), and that leaves the enclosing object's
// toString() too.
std::string WriteValue(const JSONValue& v) {
    if (auto* s = std::get_if<std::string>(&v)) return WriteText(*s);
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (auto* l = std::get_if<int64_t>(&v)) return std::to_string(*l);
    if (auto* d = std::get_if<double>(&v)) return JSONObject::numberToString(*d);
    if (auto* o = std::get_if<std::shared_ptr<JSONObject>>(&v)) return *o ? (*o)->toString() : "null";
    if (auto* a = std::get_if<std::shared_ptr<JSONArray>>(&v)) {
        if (!*a) return "null";
        auto t = (*a)->toString();
        // An array reports a failed write as none instead of raising, so here it turns into null
        // and the rest of the object is still written.
        return t ? *t : "null";
    }
    return "null";
}

// A template so that a float gets its own shortest form: 0.1f gives "0.1", while the same value
// widened to double would need "0.10000000149011612".
template <class Float>
std::string FloatText(Float n) {
    if (std::isnan(n)) throw std::invalid_argument("Forbidden numeric value: NaN");
    if (std::isinf(n))
        throw std::invalid_argument(n > 0 ? "Forbidden numeric value: Infinity"
                                          : "Forbidden numeric value: -Infinity");
    if (n == 0) return std::signbit(n) ? "-0" : "0";
    char buf[64];
    // This overload writes the shortest text that reads back to the same number, at most 24
    // characters for a double, so the buffer cannot run out. Whole values carry no decimal point:
    // 1.0 becomes "1", which ParseNumber() later reads as an int64_t, not a double.
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, r.ptr);
}

}  // namespace

// ---- parser ----

void JSONParser::SkipWhite() {
    // Any byte other than these four blanks stops the skip, so a byte order mark, for example,
    // makes NextToken() return TOKEN_NONE.
    while (index_ < text_.size()) {
        char c = text_[index_];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
        ++index_;
    }
}

// Runs NextToken() and puts the index back, so skipped blanks are restored as well. The parse
// functions therefore skip blanks again for themselves.
JSONObject::Token JSONParser::PeekToken() {
    size_t saved = index_;
    auto t = NextToken();
    index_ = saved;
    return t;
}

// Punctuation and keywords are consumed whole, but for a string or a number only the first
// character is. Those two are meant to be peeked, then read by ParseString() or ParseNumber() from
// their first character. TOKEN_NONE means either the end of the text or a character that starts no
// token.
JSONObject::Token JSONParser::NextToken() {
    SkipWhite();
    if (index_ >= text_.size()) return JSONObject::TOKEN_NONE;
    char c = text_[index_];
    switch (c) {
        case '{':
            ++index_;
            return JSONObject::TOKEN_CURLY_OPEN;
        case '}':
            ++index_;
            return JSONObject::TOKEN_CURLY_CLOSE;
        case '[':
            ++index_;
            return JSONObject::TOKEN_SQUARED_OPEN;
        case ']':
            ++index_;
            return JSONObject::TOKEN_SQUARED_CLOSE;
        case ':':
            ++index_;
            return JSONObject::TOKEN_COLON;
        case ',':
            ++index_;
            return JSONObject::TOKEN_COMMA;
        case '"':
            ++index_;
            return JSONObject::TOKEN_STRING;
        default:
            break;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
        ++index_;
        return JSONObject::TOKEN_NUMBER;
    }
    size_t left = text_.size() - index_;
    if (left >= 5 && text_.substr(index_, 5) == "false") {
        index_ += 5;
        return JSONObject::TOKEN_FALSE;
    }
    if (left >= 4 && text_.substr(index_, 4) == "true") {
        index_ += 4;
        return JSONObject::TOKEN_TRUE;
    }
    if (left >= 4 && text_.substr(index_, 4) == "null") {
        index_ += 4;
        return JSONObject::TOKEN_NULL;
    }
    return JSONObject::TOKEN_NONE;
}

// Chooses by peeking, so each branch still has its token in front of it: the containers and
// scalars consume it in their own functions, and the keyword branches call NextToken() for that.
// Numbers come out as int64_t or double, never as int32_t.
bool JSONParser::ParseValue(JSONValue& out) {
    switch (PeekToken()) {
        case JSONObject::TOKEN_STRING: {
            std::string s;
            if (!ParseString(s)) return false;
            out = std::move(s);
            return true;
        }
        case JSONObject::TOKEN_NUMBER:
            return ParseNumber(out);
        case JSONObject::TOKEN_CURLY_OPEN:
            return ParseObject(out);
        case JSONObject::TOKEN_SQUARED_OPEN:
            return ParseArray(out);
        case JSONObject::TOKEN_TRUE:
            NextToken();
            out = true;
            return true;
        case JSONObject::TOKEN_FALSE:
            NextToken();
            out = false;
            return true;
        case JSONObject::TOKEN_NULL:
            NextToken();
            // A JSON null is a successful parse with no value, so callers need IsPresent() as well
            // as the result to tell it from a real value.
            out = std::monostate{};
            return true;
        default:
            return false;
    }
}

template <class Body>
bool JSONParser::Nested(Body&& body) {
    // depth_ counts the containers now open. With the limit at 128, the 128th level is still
    // entered and the 129th returns false, which fails every level above it and so the whole
    // parse.
    if (depth_ >= kMaxDepth) return false;
    ++depth_;
    const bool ok = body();
    // Lowered on failure as well as success, so siblings at one level do not add up: an array of
    // 1000 empty arrays only reaches depth 2.
    --depth_;
    return ok;
}

bool JSONParser::ParseObject(JSONValue& out) {
    return Nested([&] { return ParseObjectBody(out); });
}

bool JSONParser::ParseArray(JSONValue& out) {
    return Nested([&] { return ParseArrayBody(out); });
}

// Reads pairs until the closing brace. `out` is assigned only there, so a failed parse hands over
// no half-filled object.
bool JSONParser::ParseObjectBody(JSONValue& out) {
    NextToken();
    auto obj = std::make_shared<JSONObject>();
    for (;;) {
        switch (PeekToken()) {
            case JSONObject::TOKEN_NONE:
                return false;
            // Commas are skipped wherever a key could start, so repeated and trailing ones are
            // accepted: {"a":1,,"b":2,} gives two pairs.
            case JSONObject::TOKEN_COMMA:
                NextToken();
                continue;
            case JSONObject::TOKEN_CURLY_CLOSE:
                NextToken();
                out = obj;
                return true;
            default:
                break;
        }
        std::string key;
        if (!ParseString(key)) return false;
        if (NextToken() != JSONObject::TOKEN_COLON) return false;
        JSONValue v;
        if (!ParseValue(v)) return false;
        // A null member is logged and dropped, so {"a":null,"b":1} has length 1 and has("a") is
        // false.
        if (!IsPresent(v)) {
            engine::Log::Error("JSONObject ParseObject unknown type for array.put()");
            continue;
        }
        // put() replaces the value of a key already present, so for {"a":1,"b":2,"a":3} the last
        // value wins and "a" stays first.
        obj->put(key, std::move(v));
    }
}

// Same loop as for objects, without keys. The result is handed over only at the closing bracket.
bool JSONParser::ParseArrayBody(JSONValue& out) {
    NextToken();
    auto arr = std::make_shared<JSONArray>();
    for (;;) {
        switch (PeekToken()) {
            case JSONObject::TOKEN_NONE:
                return false;
            case JSONObject::TOKEN_COMMA:
                NextToken();
                continue;
            case JSONObject::TOKEN_SQUARED_CLOSE:
                NextToken();
                out = arr;
                return true;
            default:
                break;
        }
        JSONValue v;
        if (!ParseValue(v)) return false;
        // Dropping a null moves later elements down: [1,null,2] has length 2, and 2 sits at index
        // 1. Code that relies on positions must allow for this.
        if (!IsPresent(v)) {
            engine::Log::Error("JSONObject ParseArray unknown type for array.put()");
            continue;
        }
        arr->put(std::move(v));
    }
}

// Decodes the escapes while copying, so `out` holds the real text and is not escaped again until
// it is written. Other bytes are copied as they are, including raw line feeds and UTF-8 sequences.
// Reaching the end without a closing quote gives false.
bool JSONParser::ParseString(std::string& out) {
    SkipWhite();
    ++index_;  // the opening quote
    out.clear();
    while (index_ < text_.size()) {
        char c = text_[index_++];
        if (c == '"') return true;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (index_ >= text_.size()) return false;
        char e = text_[index_++];
        switch (e) {
            case '"':
                out += '"';
                break;
            case '/':
                out += '/';
                break;
            case '\\':
                out += '\\';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                uint32_t unit;
                if (!ReadHex4(text_, index_, unit)) return false;
                index_ += 4;
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    uint32_t low;
                    if (index_ + 1 < text_.size() && text_[index_] == '\\' && text_[index_ + 1] == 'u' &&
                        ReadHex4(text_, index_ + 2, low) && low >= 0xDC00 && low <= 0xDFFF) {
                        index_ += 6;
                        AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                    } else {
                        AppendUtf8(out, 0xFFFD);  // a lone half has no UTF-8 form
                    }
                } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    AppendUtf8(out, 0xFFFD);
                } else {
                    AppendUtf8(out, unit);
                }
                break;
            }
            default:
                break;  // an unknown escape adds nothing
        }
    }
    return false;
}

// Collects the longest run of number characters first and checks its shape afterwards, so "1-2" is
// taken as one run and refused, not split in two.
bool JSONParser::ParseNumber(JSONValue& out) {
    SkipWhite();
    size_t start = index_;
    while (index_ < text_.size() &&
           std::string_view("0123456789+-.eE").find(text_[index_]) != std::string_view::npos)
        ++index_;
    std::string_view run = text_.substr(start, index_ - start);
    if (run.empty()) return false;
    std::string_view body = run;
    // from_chars does not accept a leading plus, so it is removed here. A second sign must then be
    // refused, or "+-5" would be read as -5.
    if (body[0] == '+') {
        body.remove_prefix(1);
        if (body.empty() || body[0] == '+' || body[0] == '-') return false;
    }
    double d = 0;
    auto rd = std::from_chars(body.data(), body.data() + body.size(), d);
    // The whole run has to be used up, which refuses "1.2.3". A number outside the double range,
    // such as 1e400, sets ec and fails too.
    if (rd.ec != std::errc() || rd.ptr != body.data() + body.size()) return false;
    int64_t l = 0;
    auto rl = std::from_chars(body.data(), body.data() + body.size(), l);
    // The integer reading wins when it covers the whole run. "12" is stored as int64_t, while
    // "12.0" stops at the point and stays a double. 99999999999999999999 overflows int64_t and
    // also falls back to double.
    if (rl.ec == std::errc() && rl.ptr == body.data() + body.size()) {
        out = l;
    } else {
        out = d;
    }
    return true;
}

// ---- object ----

JSONObject::JSONObject() : map(std::make_shared<JSONMap>()) {}

// Empty text gives an empty object without a log. Text that fails to parse, or holds just null, is
// logged and also leaves the object empty. Only a well-formed value of another kind, such as [1],
// raises.
JSONObject::JSONObject(std::string_view source) : JSONObject() {
    if (source.empty()) return;
    JSONParser parser(source);
    JSONValue v;
    bool ok = parser.ParseValue(v);
    if (!ok || !IsPresent(v)) {
        engine::Log::Error("JSONObject JSONObject() failed at index " + std::to_string(parser.index()));
        return;
    }
    auto* obj = std::get_if<std::shared_ptr<JSONObject>>(&v);
    if (!obj || !*obj) throw JSONTypeError("JSONObject: the text does not hold an object");
    // Takes the parsed object's map instead of copying the pairs; the temporary object then goes
    // away.
    map = (*obj)->map;
}

// Goes through set(), so if a key occurs twice the later text wins, in the place of the first.
JSONObject::JSONObject(const TextMap& texts) : JSONObject() {
    for (auto& [k, v] : texts) set(k, v);
}

// A null pointer is replaced by a new map because the methods dereference `map` without a check.
JSONObject::JSONObject(std::shared_ptr<JSONMap> shared)
    : map(shared ? std::move(shared) : std::make_shared<JSONMap>()) {}

// Nested objects and arrays are held by pointer, so changing one through the copy shows in the
// source as well, while adding or removing keys does not. A null source gives an empty object.
JSONObject::JSONObject(const JSONObject* other) : JSONObject() {
    if (other) *map = *other->map;
}

// Const, yet it returns a pointer through which the value can be changed, because constness stops
// at the shared map pointer. The pointer is invalid once a pair is added or removed.
JSONValue* JSONObject::find(const std::string& key) const {
    for (auto& [k, v] : *map)
        if (k == key) return &v;
    return nullptr;
}

void JSONObject::set(const std::string& key, JSONValue value) {
    if (auto* v = find(key))
        *v = std::move(value);
    else
        map->emplace_back(key, std::move(value));
}

JSONObject& JSONObject::put(const std::string& key, bool value) {
    set(key, value);
    return *this;
}
JSONObject& JSONObject::put(const std::string& key, int32_t value) {
    set(key, value);
    return *this;
}
JSONObject& JSONObject::put(const std::string& key, int64_t value) {
    set(key, value);
    return *this;
}
JSONObject& JSONObject::put(const std::string& key, double value) {
    set(key, value);
    return *this;
}
// Needed for string literals: without this overload a char pointer would convert to bool. A null
// pointer stores none under the key, so has() is true, getString() gives "" and toString() writes
// null.
JSONObject& JSONObject::put(const std::string& key, const char* value) {
    set(key, value ? JSONValue(std::string(value)) : JSONValue());
    return *this;
}
JSONObject& JSONObject::put(const std::string& key, const std::string& value) {
    set(key, value);
    return *this;
}
JSONObject& JSONObject::put(const std::string& key, JSONValue value) {
    set(key, std::move(value));
    return *this;
}
// The map is adopted, not copied, so later changes made through the caller's pointer show up in
// this nested object.
JSONObject& JSONObject::put(const std::string& key, std::shared_ptr<JSONMap> shared) {
    set(key, std::make_shared<JSONObject>(std::move(shared)));
    return *this;
}

// Leaves an existing value alone. An empty key or an absent value is ignored without a log, as in
// putOpt().
JSONObject& JSONObject::putOnce(const std::string& key, JSONValue value) {
    if (!key.empty() && IsPresent(value) && !find(key)) set(key, std::move(value));
    return *this;
}

JSONObject& JSONObject::putOpt(const std::string& key, JSONValue value) {
    if (!key.empty() && IsPresent(value)) set(key, std::move(value));
    return *this;
}

// Starts with a plain value and turns it into an array on the second call: adding 1, 2 and 3 gives
// 1, then [1,2], then [1,2,3]. An array already stored is extended in place, so everyone who holds
// it sees the new element.
JSONObject& JSONObject::accumulate(const std::string& key, JSONValue value) {
    auto* existing = find(key);
    if (!existing) return put(key, std::move(value));
    if (auto* arr = std::get_if<std::shared_ptr<JSONArray>>(existing); arr && *arr) {
        (*arr)->put(std::move(value));
        return *this;
    }
    auto arr = std::make_shared<JSONArray>();
    arr->put(*existing);
    arr->put(std::move(value));
    *existing = arr;
    return *this;
}

// Differs from accumulate() only for a missing key, where the first value is wrapped at once:
// adding 1 gives [1].
JSONObject& JSONObject::append(const std::string& key, JSONValue value) {
    auto* existing = find(key);
    if (!existing) {
        auto arr = std::make_shared<JSONArray>();
        arr->put(std::move(value));
        set(key, arr);
        return *this;
    }
    return accumulate(key, std::move(value));
}

JSONObject& JSONObject::increment(const std::string& key) {
    auto* existing = find(key);
    if (!existing) {
        get(key);  // the missing-key log
        set(key, int32_t{1});
        return *this;
    }
    // The sum is done in unsigned arithmetic because signed overflow is undefined. 2147483647
    // wraps to -2147483648, and the stored kind does not change.
    if (auto* i = std::get_if<int32_t>(existing))
        *i = static_cast<int32_t>(static_cast<uint32_t>(*i) + 1u);
    else if (auto* l = std::get_if<int64_t>(existing))
        *l = static_cast<int64_t>(static_cast<uint64_t>(*l) + 1u);
    else if (auto* d = std::get_if<double>(existing))
        *d += 1;
    else
        engine::Log::Error("JSONObject: increment failed cast with key " + key);
    return *this;
}

// Returns a copy of the value; containers are still shared through their pointers. The getters
// below start here, so a missing key is logged once and they return their default without a
// second, cast log.
JSONValue JSONObject::get(const std::string& key) const {
    if (auto* v = find(key)) return *v;
    engine::Log::Error("JSONObject: TryGetValue() failed with key " + key);
    return {};
}

// Any kind of value is turned into text, so a stored 5 gives "5" and a container gives its JSON.
std::string JSONObject::getString(const std::string& key) const {
    auto v = get(key);
    if (!IsPresent(v)) return "";
    return textOf(v);
}

bool JSONObject::getBoolean(const std::string& key) const {
    auto v = get(key);
    if (!IsPresent(v)) return false;
    if (auto* b = std::get_if<bool>(&v)) return *b;
    engine::Log::Error("JSONObject: getBoolean() failed cast with key " + key);
    return false;
}

double JSONObject::getDouble(const std::string& key) const {
    auto v = get(key);
    if (!IsPresent(v)) return 0;
    if (auto d = toDouble(v)) return *d;
    engine::Log::Error("JSONObject: getDouble() failed cast with key " + key);
    return 0;
}

// Texts and booleans are not converted; they log and give 0. A number outside the int32_t range
// raises instead of giving 0.
int32_t JSONObject::getInt(const std::string& key) const {
    auto v = get(key);
    if (!IsPresent(v)) return 0;
    if (auto i = toInt(v)) return *i;
    engine::Log::Error("JSONObject: getInt() failed cast with key " + key);
    return 0;
}

int64_t JSONObject::getLong(const std::string& key) const {
    auto v = get(key);
    if (!IsPresent(v)) return 0;
    if (auto l = toLong(v)) return *l;
    engine::Log::Error("JSONObject: getLong() failed cast with key " + key);
    return 0;
}

// A stored text is parsed as JSON into a new array on each call, so changes to that array do not
// reach this object. A stored array is returned itself and can be edited in place. In the other
// cases the caller gets a detached empty array, never null.
std::shared_ptr<JSONArray> JSONObject::getJSONArray(const std::string& key) const {
    auto v = get(key);
    if (auto* s = std::get_if<std::string>(&v)) return std::make_shared<JSONArray>(*s);
    if (auto* a = std::get_if<std::shared_ptr<JSONArray>>(&v); a && *a) return *a;
    if (IsPresent(v)) engine::Log::Error("JSONObject: getJSONArray() failed cast with key " + key);
    return std::make_shared<JSONArray>();
}

std::shared_ptr<JSONObject> JSONObject::getJSONObject(const std::string& key) const {
    auto v = get(key);
    // Parsing stored text follows the rules of the text constructor, so a text holding another
    // kind of value, such as "[1]", raises JSONTypeError from here.
    if (auto* s = std::get_if<std::string>(&v)) return std::make_shared<JSONObject>(*s);
    if (auto* o = std::get_if<std::shared_ptr<JSONObject>>(&v); o && *o) return *o;
    if (IsPresent(v)) engine::Log::Error("JSONObject: getJSONObject() failed cast with key " + key);
    return std::make_shared<JSONObject>();
}

// A missing key gives a new empty object, not none as get() does, and is not logged.
JSONValue JSONObject::opt(const std::string& key) const {
    if (auto* v = find(key)) return *v;
    return std::make_shared<JSONObject>();
}

bool JSONObject::optBoolean(const std::string& key, bool defaultValue) const {
    if (auto* v = find(key))
        if (auto* b = std::get_if<bool>(v)) return *b;
    return defaultValue;
}

// The default covers a missing key or a value that is not a number. An out-of-range number still
// raises from toInt().
int32_t JSONObject::optInt(const std::string& key, int32_t defaultValue) const {
    if (auto* v = find(key))
        if (auto i = toInt(*v)) return *i;
    return defaultValue;
}

int64_t JSONObject::optLong(const std::string& key, int64_t defaultValue) const {
    if (auto* v = find(key))
        if (auto l = toLong(*v)) return *l;
    return defaultValue;
}

double JSONObject::optDouble(const std::string& key) const {
    // NaN marks a missing or non-numeric value, and callers must test for it with std::isnan,
    // since NaN compares unequal even to itself.
    return optDouble(key, std::numeric_limits<double>::quiet_NaN());
}

double JSONObject::optDouble(const std::string& key, double defaultValue) const {
    if (auto* v = find(key))
        if (auto d = toDouble(*v)) return *d;
    return defaultValue;
}

std::string JSONObject::optString(const std::string& key, const std::string& defaultValue) const {
    auto* v = find(key);
    if (!v || !IsPresent(*v)) return defaultValue;
    return textOf(*v);
}

// Unlike getJSONObject(), this does not parse stored texts and logs nothing. The empty object it
// falls back to is not attached to this one.
std::shared_ptr<JSONObject> JSONObject::optJSONObject(const std::string& key) const {
    if (auto* v = find(key))
        if (auto* o = std::get_if<std::shared_ptr<JSONObject>>(v); o && *o) return *o;
    return std::make_shared<JSONObject>();
}

std::shared_ptr<JSONArray> JSONObject::optJSONArray(const std::string& key) const {
    if (auto* v = find(key))
        if (auto* a = std::get_if<std::shared_ptr<JSONArray>>(v); a && *a) return *a;
    return std::make_shared<JSONArray>();
}

bool JSONObject::has(const std::string& key) const { return find(key) != nullptr; }

int JSONObject::length() const { return static_cast<int>(map->size()); }

std::shared_ptr<JSONArray> JSONObject::names() const {
    auto arr = std::make_shared<JSONArray>();
    for (auto& [k, v] : *map) arr->put(k);
    return arr;
}

std::vector<std::string> JSONObject::getNames(const JSONObject& object) {
    std::vector<std::string> out;
    for (auto& [k, v] : *object.map) out.push_back(k);
    return out;
}

// Reads the value before erasing so that it can be returned. A missing key is logged by get() and
// returns none.
JSONValue JSONObject::remove(const std::string& key) {
    auto v = get(key);
    for (auto it = map->begin(); it != map->end(); ++it)
        if (it->first == key) {
            map->erase(it);
            break;
        }
    return v;
}

std::string JSONObject::toString() const {
    std::string out = "{";
    for (auto& [k, v] : *map) {
        out += WriteText(k);
        out += ": ";
        out += WriteValue(v);
        out += ',';
    }
    // Removes the last comma. An empty object holds only the opening brace at this point, and the
    // size test keeps that from being removed.
    if (out.size() > 1) out.pop_back();
    out += '}';
    return out;
}

// The stringer needs each key directly before its value, between the opening and closing calls.
void JSONObject::writeTo(JSONStringer& stringer) const {
    stringer.object();
    for (auto& [k, v] : *map) {
        stringer.key(k);
        stringer.value(v);
    }
    stringer.endObject();
}

std::string JSONObject::quote(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\\\"";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// Each backslash is judged together with the character after it, and both are consumed. Two
// backslashes and an n therefore give one backslash and an n, which separate replacements could
// turn into a line feed. Other escapes and a final lone backslash stay as they are.
std::string JSONObject::unquote(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char n = text[i + 1];
            if (n == '\\' || n == '"') {
                out += n;
                ++i;
                continue;
            }
            if (n == 'n') {
                out += '\n';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string JSONObject::numberToString(int32_t n) { return std::to_string(n); }
std::string JSONObject::numberToString(uint32_t n) { return std::to_string(n); }
std::string JSONObject::numberToString(int64_t n) { return std::to_string(n); }
std::string JSONObject::numberToString(uint64_t n) { return std::to_string(n); }
std::string JSONObject::numberToString(float n) { return FloatText(n); }
std::string JSONObject::numberToString(double n) { return FloatText(n); }

std::string JSONObject::textOf(const JSONValue& value) {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    // Absent gives an empty text here, whereas WriteValue() would give "null".
    if (!IsPresent(value)) return "";
    // Handled before WriteValue(), which would raise on these values.
    if (auto* d = std::get_if<double>(&value); d && !std::isfinite(*d))
        return std::isnan(*d) ? "NaN" : (*d > 0 ? "Infinity" : "-Infinity");
    return WriteValue(value);
}

namespace {
template <class Int>
Int RoundToInt(double d) {
    double r = std::nearbyint(d);  // the default rounding mode sends halves to the even neighbour
    // Both limits are powers of two and so exact as doubles, whereas the int64_t maximum is not;
    // hence the test against the negated minimum with >=. For int32_t, 2147483647.4 rounds to
    // 2147483647 and passes, while 2147483647.5 rounds to 2147483648 and raises. The check must
    // come before the cast, which is undefined for values out of range.
    if (std::isnan(r) || r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r >= -static_cast<double>(std::numeric_limits<Int>::min()))
        throw std::overflow_error("Value was either too large or too small for the integer kind.");
    return static_cast<Int>(r);
}
}  // namespace

std::optional<int32_t> JSONObject::toInt(const JSONValue& value) {
    if (auto* i = std::get_if<int32_t>(&value)) return *i;
    if (auto* l = std::get_if<int64_t>(&value)) {
        // Parsed integers are stored as int64_t, so getInt() on parsed text comes through here.
        // 3000000000 raises instead of being cut down to 32 bits.
        if (*l < std::numeric_limits<int32_t>::min() || *l > std::numeric_limits<int32_t>::max())
            throw std::overflow_error("Value was either too large or too small for an Int32.");
        return static_cast<int32_t>(*l);
    }
    if (auto* d = std::get_if<double>(&value)) return RoundToInt<int32_t>(*d);
    return std::nullopt;
}

std::optional<int64_t> JSONObject::toLong(const JSONValue& value) {
    if (auto* i = std::get_if<int32_t>(&value)) return *i;
    if (auto* l = std::get_if<int64_t>(&value)) return *l;
    if (auto* d = std::get_if<double>(&value)) return RoundToInt<int64_t>(*d);
    return std::nullopt;
}

std::optional<double> JSONObject::toDouble(const JSONValue& value) {
    if (auto* i = std::get_if<int32_t>(&value)) return *i;
    // Beyond 2^53 a double cannot hold every integer: 9007199254740993 becomes 9007199254740992.
    if (auto* l = std::get_if<int64_t>(&value)) return static_cast<double>(*l);
    if (auto* d = std::get_if<double>(&value)) return *d;
    return std::nullopt;
}

// ---- array ----

JSONArray::JSONArray(std::string_view source) {
    if (source.empty()) return;
    JSONParser parser(source);
    JSONValue v;
    // Calls ParseArray() directly instead of ParseValue(). A failure is logged and leaves the
    // array empty; it does not raise.
    if (!parser.ParseArray(v) || !std::holds_alternative<std::shared_ptr<JSONArray>>(v)) {
        engine::Log::Error("JSONArray constructor ParseArray failed");
        return;
    }
    arrayList = std::move(std::get<std::shared_ptr<JSONArray>>(v)->arrayList);
}

JSONArray& JSONArray::put(bool value) {
    arrayList.emplace_back(value);
    return *this;
}
JSONArray& JSONArray::put(int32_t value) {
    arrayList.emplace_back(value);
    return *this;
}
JSONArray& JSONArray::put(int64_t value) {
    arrayList.emplace_back(value);
    return *this;
}
JSONArray& JSONArray::put(double value) {
    arrayList.emplace_back(value);
    return *this;
}
JSONArray& JSONArray::put(const char* value) {
    // A null pointer still adds an element, holding none, so the length grows and later positions
    // do not shift.
    arrayList.push_back(value ? JSONValue(std::string(value)) : JSONValue());
    return *this;
}
JSONArray& JSONArray::put(const std::string& value) {
    arrayList.emplace_back(value);
    return *this;
}
JSONArray& JSONArray::put(JSONValue value) {
    arrayList.push_back(std::move(value));
    return *this;
}

JSONValue JSONArray::opt(int index) const {
    // The negative test has to be there, since the index would otherwise turn into a huge unsigned
    // one. A none result can also be a stored none.
    if (index < 0 || index >= length()) return {};
    return arrayList[index];
}

void JSONArray::writeTo(JSONStringer& stringer) const {
    stringer.array();
    for (auto& v : arrayList) stringer.value(v);
    stringer.endArray();
}

std::optional<std::string> JSONArray::toString() const {
    try {
        JSONStringer s;
        writeTo(s);
        return s.toString();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace agekit
