/*
 * Builds JSON text by appending to one string while a stack of scopes records which containers are
 * open and what each may accept next. Opening a container or writing a value first passes through
 * beforeValue, which reads the innermost scope, puts in the comma, colon or line break, and moves
 * the scope on. Names go through key, which leaves its object waiting for a value. A call that
 * does not fit the current scope throws, so calls must nest properly and alternate names and
 * values inside objects.
 */
#include "game/agekit/JSONStringer.h"

namespace agekit {

namespace {
std::logic_error Nesting() { return std::logic_error("Nesting problem"); }
}  // namespace

// An empty stack with text already written means the single root is finished, so a second root is
// refused. beforeValue has to run before the push, because the separator belongs to the parent
// scope.
JSONStringer& JSONStringer::open(Scope empty, const char* openBracket) {
    if (stack.empty() && !out.empty()) throw std::logic_error("Nesting problem: multiple top-level roots");
    beforeValue();
    stack.push_back(empty);
    out += openBracket;
    return *this;
}

// A waiting name is neither the empty nor the nonempty scope, so ending an object straight after
// key throws.
JSONStringer& JSONStringer::close(Scope empty, Scope nonempty, const char* closeBracket) {
    if (stack.empty() || (stack.back() != empty && stack.back() != nonempty)) throw Nesting();
    Scope top = stack.back();
    stack.pop_back();
    // The scope is already popped, so the closing bracket lines up with the parent. With two
    // spaces of indent, an array of 1 and 2 puts each number on its own line two spaces in and "]"
    // at column zero, while an empty array stays "[]".
    if (top == nonempty) newline();
    out += closeBracket;
    return *this;
}

JSONStringer& JSONStringer::array() { return open(Scope::EMPTY_ARRAY, "["); }
JSONStringer& JSONStringer::endArray() { return close(Scope::EMPTY_ARRAY, Scope::NONEMPTY_ARRAY, "]"); }
JSONStringer& JSONStringer::object() { return open(Scope::EMPTY_OBJECT, "{"); }
JSONStringer& JSONStringer::endObject() { return close(Scope::EMPTY_OBJECT, Scope::NONEMPTY_OBJECT, "}"); }

void JSONStringer::beforeValue() {
    if (stack.empty()) return;
    switch (stack.back()) {
        case Scope::EMPTY_ARRAY:
            stack.back() = Scope::NONEMPTY_ARRAY;
            newline();
            break;
        case Scope::NONEMPTY_ARRAY:
            out += ',';
            newline();
            break;
        case Scope::DANGLING_KEY:
            out += indent ? ": " : ":";
            stack.back() = Scope::NONEMPTY_OBJECT;
            break;
        case Scope::NULL_SCOPE:
            break;
        // Both plain object scopes land here: a value inside an object needs a name first.
        default:
            throw Nesting();
    }
}

void JSONStringer::newline() {
    if (!indent) return;
    out += '\n';
    // One indent per open container, so the depth comes straight from the stack.
    for (size_t i = 0; i < stack.size(); ++i) out += *indent;
}

JSONStringer& JSONStringer::key(const std::optional<std::string>& name) {
    if (!name) throw std::invalid_argument("Names must be non-null");
    if (stack.empty()) throw Nesting();
    if (stack.back() == Scope::NONEMPTY_OBJECT)
        out += ',';
    else if (stack.back() != Scope::EMPTY_OBJECT)
        throw Nesting();
    newline();
    // The scope changes before the name is written; the next beforeValue then adds the colon and
    // returns the object to nonempty, which gives the following name its comma.
    stack.back() = Scope::DANGLING_KEY;
    string(*name);
    return *this;
}

JSONStringer& JSONStringer::value(const JSONValue& v) {
    // Outside a container a value is refused, even a plain number or text.
    if (stack.empty()) throw Nesting();
    // Containers return before beforeValue is called, since open already calls it for them. A null
    // object or array pointer fails both tests and ends as "null" in the last branch.
    if (auto* o = std::get_if<std::shared_ptr<JSONObject>>(&v); o && *o) {
        (*o)->writeTo(*this);
        return *this;
    }
    if (auto* a = std::get_if<std::shared_ptr<JSONArray>>(&v); a && *a) {
        (*a)->writeTo(*this);
        return *this;
    }
    beforeValue();
    if (auto* b = std::get_if<bool>(&v))
        out += *b ? "true" : "false";
    else if (std::holds_alternative<std::monostate>(v))
        out += "null";
    else if (auto* i = std::get_if<int32_t>(&v))
        out += std::to_string(*i);
    else if (auto* l = std::get_if<int64_t>(&v))
        out += std::to_string(*l);
    else if (auto* d = std::get_if<double>(&v))
        out += JSONObject::numberToString(*d);
    else if (auto* s = std::get_if<std::string>(&v))
        string(*s);
    else
        out += "null";
    return *this;
}

JSONStringer& JSONStringer::value(bool v) { return value(JSONValue(v)); }
JSONStringer& JSONStringer::value(double v) { return value(JSONValue(v)); }
JSONStringer& JSONStringer::value(int64_t v) { return value(JSONValue(v)); }
// Does the scope check and separator itself and hands the float to numberToString directly,
// instead of going through JSONValue like the double overload.
JSONStringer& JSONStringer::value(float v) {
    if (stack.empty()) throw Nesting();
    beforeValue();
    out += JSONObject::numberToString(v);
    return *this;
}

std::optional<std::string> JSONStringer::toString() const {
    if (out.empty()) return std::nullopt;
    // Open containers are not checked, so the text is complete only after the matching end calls.
    return out;
}

std::string JSONStringer::escape(const std::string& text) {
    // A scratch writer works here because string does not look at the scope stack, so no container
    // is needed.
    JSONStringer s;
    s.string(text);
    return s.out;
}

void JSONStringer::string(const std::string& text) { AppendQuoted(out, text, true); }

void JSONStringer::AppendQuoted(std::string& out, std::string_view text, bool escapeSlash) {
    out += '"';
    // Read as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and pass for control
    // characters; they are copied unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '/':
                out += escapeSlash ? "\\/" : "/";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (c < 0x20) {
                    static const char* hex = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

}  // namespace agekit
