#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/agekit/JSONObject.h"

namespace agekit {

// A one-shot streaming writer: one top-level value, compact or indented.
class JSONStringer {
public:
    enum class Scope {
        EMPTY_ARRAY = 0,
        NONEMPTY_ARRAY = 1,
        EMPTY_OBJECT = 2,
        DANGLING_KEY = 3,
        NONEMPTY_OBJECT = 4,
        NULL_SCOPE = 5,
    };

    JSONStringer() = default;
    explicit JSONStringer(int indentSpaces) : indent(std::string(indentSpaces > 0 ? indentSpaces : 0, ' ')) {}

    std::string out;
    std::vector<Scope> stack;
    std::optional<std::string> indent;

    JSONStringer& array();
    JSONStringer& endArray();
    JSONStringer& object();
    JSONStringer& endObject();
    // Raises "Names must be non-null" for an absent name.
    JSONStringer& key(const std::optional<std::string>& name);
    JSONStringer& value(const JSONValue& value);
    JSONStringer& value(bool v);
    JSONStringer& value(float v);
    JSONStringer& value(double v);
    JSONStringer& value(int64_t v);
    JSONStringer& value(int32_t v) { return value(static_cast<int64_t>(v)); }
    JSONStringer& value(const char* v) { return value(JSONValue(std::string(v))); }

    // None while nothing is written.
    std::optional<std::string> toString() const;
    std::optional<std::string> ToString() const { return toString(); }

    // A text as the writer puts it: quoted, with "/" and control characters escaped.
    static std::string escape(const std::string& text);
    // Appends text quoted, with quotes, backslashes and control characters escaped (and "/" too
    // when asked), so what is written is always valid JSON.
    static void AppendQuoted(std::string& out, std::string_view text, bool escapeSlash);

private:
    JSONStringer& open(Scope empty, const char* openBracket);
    JSONStringer& close(Scope empty, Scope nonempty, const char* closeBracket);
    void beforeValue();
    void newline();
    void string(const std::string& text);
};

}  // namespace agekit
