/*
 * Loads a JSON array of objects into rows of text cells and converts cells to typed values when
 * they are asked for. SetJsonParse must succeed before the getters can find anything; they all
 * reach the rows through Cell, which answers null for whatever is absent. Conversion goes through
 * the static Parse functions, which accept a text only as a whole and return nullopt otherwise, so
 * the getters decide on the default and on logging. The list getters split the text first and then
 * parse each number.
 */
#include "game/data/TableBase.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"

namespace game {
namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the caller's text, so it is valid only as long as that text is.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// [sign] digits, after trimming; the sign is returned apart so that from_chars sees digits only.
bool SplitIntegerText(std::string_view text, bool& negative, std::string_view& digits) {
    text = Trim(text);
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A blank text or a lone sign ends here. The digits output is written on success only.
    if (text.empty()) return false;
    for (char c : text)
        if (!IsDigit(c)) return false;
    digits = text;
    return true;
}

// Shared by the int and int64_t parsers. The text is split into sign and digits, the digits are
// read as an unsigned magnitude, and the magnitude is then checked against the range of T.
template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    bool negative = false;
    std::string_view digits;
    if (!SplitIntegerText(text, negative, digits)) return std::nullopt;
    // Parse the magnitude as unsigned so that the most negative value fits.
    uint64_t magnitude = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // Digits that overflow even 64 bits are reported through ec and refused rather than wrapped.
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
    const uint64_t maxPositive = static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (!negative) {
        if (magnitude > maxPositive) return std::nullopt;
        return static_cast<T>(magnitude);
    }
    // The negative side reaches one further than the positive. For int the limit is 2147483647, so
    // "-2147483648" is accepted and "-2147483649" is not.
    if (magnitude > maxPositive + 1) return std::nullopt;
    // Returned directly, since for int64_t this magnitude has no positive signed counterpart to
    // negate.
    if (magnitude == maxPositive + 1) return std::numeric_limits<T>::min();
    return static_cast<T>(-static_cast<int64_t>(magnitude));
}

// [sign] (digits [. digits] | . digits) [(e|E) [sign] digits], after trimming.
bool IsFloatText(std::string_view s) {
    size_t i = 0, n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t intDigits = 0, fracDigits = 0;
    while (i < n && IsDigit(s[i])) ++i, ++intDigits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && IsDigit(s[i])) ++i, ++fracDigits;
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (intDigits + fracDigits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < n && IsDigit(s[i])) ++i, ++expDigits;
        // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
        if (expDigits == 0) return false;
    }
    return i == n;
}

template <class T>
std::optional<T> ParseFloating(std::string_view text) {
    text = Trim(text);
    // The shape is checked first because from_chars on its own would also take words such as "inf"
    // and "nan", and would stop quietly at trailing text.
    if (!IsFloatText(text)) return std::nullopt;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        // from_chars does not accept a leading plus, so the sign is taken off here and applied to
        // the result at the end.
        text.remove_prefix(1);
    }
    T value{};
    auto [ptr, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // A well-formed number outside the range of T, such as "1e400" for a double, is refused here.
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

bool TableBase::SetJsonParse(const TextAsset& asset) { return SetJsonParse(asset.name, asset.text); }

bool TableBase::SetJsonParse(const std::string& name, const std::string& text) {
    tableName = name;
    // The old rows go before parsing starts, so a failed load leaves an empty table under the new
    // name, not the previous data.
    jsonData.reset();
    std::string error;
    auto json = engine::ParseJson(text, &error);
    if (!json || !json->is_array()) {
        engine::Log::Error("Data Load Fail _ " + name + (json ? " : not an array of rows" : " : " + error));
        return false;
    }
    std::vector<Row> rows;
    rows.reserve(json->size());
    for (size_t i = 0; i < json->size(); ++i) {
        const auto& element = (*json)[i];
        if (!element.is_object()) {
            engine::Log::Error("Table : " + name + " , row " + std::to_string(i) +
                               " is not an object; skipped");
            // A skipped element takes no place in the rows: if element 1 of 3 is skipped, element
            // 2 becomes order 1. The logged number is the position in the JSON array.
            continue;
        }
        Row row;
        for (auto it = element.begin(); it != element.end(); ++it) {
            // A null value is stored as no cell at all, so the getters treat it like a missing
            // key.
            if (it.value().is_null()) continue;
            // Strings are kept without their quotes and other values as their JSON text, so the
            // number 5 and the string "5" read alike.
            row.emplace(it.key(), it.value().is_string() ? it.value().get<std::string>()
                                                         : engine::DumpJson(it.value()));
        }
        rows.push_back(std::move(row));
    }
    jsonData = std::move(rows);
    return true;
}

// A table that is not loaded counts as empty, so a loop over the orders simply does not run.
int TableBase::GetDataCount() const { return jsonData ? static_cast<int>(jsonData->size()) : 0; }

void TableBase::ClearJsonData() { jsonData.reset(); }

// Null stands for an unloaded table, an order out of range or a missing key. The pointer leads
// into the stored rows and must not be kept across SetJsonParse or ClearJsonData.
const std::string* TableBase::Cell(int order, const std::string& key) const {
    if (!jsonData || order < 0 || order >= static_cast<int>(jsonData->size())) return nullptr;
    const Row& row = (*jsonData)[static_cast<size_t>(order)];
    auto it = row.find(key);
    return it == row.end() ? nullptr : &it->second;
}

bool TableBase::IsEmptyCell(int order, const std::string& key) const {
    const std::string* cell = Cell(order, key);
    return cell == nullptr || cell->empty();
}

void TableBase::LogCell(int order, const std::string& key) const {
    engine::Log::Error("Table : " + tableName + " , key : " + key + " , Order : " + std::to_string(order));
}

void TableBase::LogRow(int order, const std::string& key, std::string_view problem) const {
    engine::Log::Error("Table : " + tableName + " , key : " + key + " , Order : " + std::to_string(order) +
                       " , " + std::string(problem));
}

// A missing or empty cell gives -1 without a log line, and text that is not an int gives 0, logged
// if asked for. A cell that really holds -1 or 0 cannot be told from these by the result. The
// long, float, double and BigInteger getters follow the same rule.
int TableBase::GetData_Int(int order, const std::string& key, bool errorLog) const {
    const std::string* cell = Cell(order, key);
    if (cell == nullptr || cell->empty()) return -1;
    if (auto v = ParseInt(*cell)) return *v;
    if (errorLog) LogCell(order, key);
    return 0;
}

int64_t TableBase::GetData_Long(int order, const std::string& key, bool errorLog) const {
    const std::string* cell = Cell(order, key);
    if (cell == nullptr || cell->empty()) return -1;
    if (auto v = ParseLong(*cell)) return *v;
    if (errorLog) LogCell(order, key);
    return 0;
}

float TableBase::GetData_Float(int order, const std::string& key, bool errorLog) const {
    const std::string* cell = Cell(order, key);
    if (cell == nullptr || cell->empty()) return -1;
    if (auto v = ParseFloat(*cell)) return *v;
    if (errorLog) LogCell(order, key);
    return 0;
}

double TableBase::GetData_Double(int order, const std::string& key, bool errorLog) const {
    const std::string* cell = Cell(order, key);
    if (cell == nullptr || cell->empty()) return -1;
    if (auto v = ParseDouble(*cell)) return *v;
    if (errorLog) LogCell(order, key);
    return 0;
}

// Unlike the numeric getters, this one logs a missing or empty cell when errorLog is set, and it
// returns the text untrimmed.
std::string TableBase::GetData_String(int order, const std::string& key, bool errorLog) const {
    const std::string* cell = Cell(order, key);
    if (cell == nullptr || cell->empty()) {
        if (errorLog) LogCell(order, key);
        return "";
    }
    return *cell;
}

engine::BigInteger TableBase::GetData_BigInt(int order, const std::string& key, bool errorLog) const {
    const std::string* cell = Cell(order, key);
    if (cell == nullptr || cell->empty()) return engine::BigInteger(-1);
    if (auto v = ParseBigInt(*cell)) return *v;
    if (errorLog) LogCell(order, key);
    return engine::BigInteger(0);
}

engine::BigInteger TableBase::GetData_RewardValue(int order, const std::string& key) const {
    // Tested first because GetData_BigInt answers -1 for an empty cell, which would be logged
    // below as a negative amount.
    if (IsEmptyCell(order, key)) return engine::BigInteger(0);
    engine::BigInteger value = GetData_BigInt(order, key, true);
    if (value.Sign() < 0) {
        LogRow(order, key, "negative reward amount read as no reward");
        return engine::BigInteger(0);
    }
    return value;
}

// The fallback replaces the list as a whole: one bad entry discards the good ones too. An empty
// cell also counts as malformed, because ParseIntList needs at least one number.
std::vector<int> TableBase::GetData_IntList(int order, const std::string& key,
                                            const std::vector<int>& fallback) const {
    std::string text = GetData_String(order, key, true);
    if (auto list = ParseIntList(text)) return *list;
    LogRow(order, key, "malformed list \"" + text + "\"");
    return fallback;
}

// Returns two parallel lists, the left and the right numbers of the pairs. A malformed text gives
// two empty lists, the same result as an accepted dash, but with a log line.
std::pair<std::vector<int>, std::vector<int>> TableBase::GetData_PairList(int order, const std::string& key,
                                                                          bool dashIsEmpty) const {
    std::string text = GetData_String(order, key, true);
    // The comparison is exact, so a dash with spaces around it is not taken as the empty mark.
    if (dashIsEmpty && text == "-") return {};
    if (auto pairs = ParsePairList(text)) return *pairs;
    LogRow(order, key, "malformed pair list \"" + text + "\"");
    return {};
}

// Cuts the text at semicolons, strips parentheses from both ends of each piece and cuts the piece
// at colons: "(1:20);(2:30)" gives {"1","20"} and {"2","30"}. Empty parts are kept, so "" yields
// one piece with one empty part and a trailing semicolon adds another such piece. Spaces are left
// in place.
std::vector<std::vector<std::string>> TableBase::SplitTrim_Value(const std::string& text) {
    std::vector<std::vector<std::string>> result;
    size_t start = 0;
    while (true) {
        size_t end = text.find(';', start);
        std::string_view piece(text.data() + start, (end == std::string::npos ? text.size() : end) - start);
        while (!piece.empty() && (piece.front() == '(' || piece.front() == ')')) piece.remove_prefix(1);
        while (!piece.empty() && (piece.back() == '(' || piece.back() == ')')) piece.remove_suffix(1);
        std::vector<std::string> parts;
        size_t p = 0;
        while (true) {
            size_t q = piece.find(':', p);
            // Each part is copied into its own string, so the result does not depend on the input
            // text. A colon at the end gives an empty last part.
            parts.emplace_back(piece.substr(p, q == std::string_view::npos ? std::string_view::npos : q - p));
            if (q == std::string_view::npos) break;
            p = q + 1;
        }
        result.push_back(std::move(parts));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return result;
}

std::optional<int> TableBase::ParseInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<int64_t> TableBase::ParseLong(std::string_view text) { return ParseInteger<int64_t>(text); }
std::optional<float> TableBase::ParseFloat(std::string_view text) { return ParseFloating<float>(text); }
std::optional<double> TableBase::ParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::optional<engine::BigInteger> TableBase::ParseBigInt(std::string_view text) {
    return engine::BigInteger::Parse(Trim(text));
}

// Reads numbers separated by semicolons, with spaces allowed around each: "5; 7;9" gives 5, 7, 9.
// An empty entry fails the whole list, so "" and "5;" both return nullopt.
std::optional<std::vector<int>> TableBase::ParseIntList(const std::string& text) {
    std::vector<int> list;
    size_t start = 0;
    while (true) {
        size_t end = text.find(';', start);
        auto v = ParseInt(
            std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (!v) return std::nullopt;
        list.push_back(*v);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return list;
}

std::optional<std::pair<std::vector<int>, std::vector<int>>> TableBase::ParsePairList(
    const std::string& text) {
    std::pair<std::vector<int>, std::vector<int>> result;
    for (const auto& pair : SplitTrim_Value(text)) {
        // A piece without exactly one colon is refused, which also covers empty text and a
        // trailing semicolon.
        if (pair.size() != 2) return std::nullopt;
        auto a = ParseInt(pair[0]);
        auto b = ParseInt(pair[1]);
        if (!a || !b) return std::nullopt;
        // Both numbers are parsed before either is stored, which keeps the two lists equal in
        // length.
        result.first.push_back(*a);
        result.second.push_back(*b);
    }
    return result;
}

}  // namespace game
