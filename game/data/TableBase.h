#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform/BigInteger.h"
#include "game/data/TextAsset.h"

namespace game {

// Base of every table: the rows of one JSON text asset (an array of flat objects, every cell a
// text) and the typed cell readers the parsers use.
class TableBase {
public:
    using Row = std::unordered_map<std::string, std::string>;

    virtual ~TableBase() = default;

    std::string tableName;
    std::optional<std::vector<Row>> jsonData;

    // False when the text is not a JSON array; that is logged as "Data Load Fail _ " + name and
    // the table stays empty. Array elements that are not objects are logged and skipped.
    bool SetJsonParse(const TextAsset& asset);
    bool SetJsonParse(const std::string& name, const std::string& text);
    int GetDataCount() const;
    void ClearJsonData();

    // Empty or missing cell: -1 ("" for text) without a log line. Unparsable: 0, logged when
    // errorLog. An empty text cell is logged when errorLog.
    int GetData_Int(int order, const std::string& key, bool errorLog) const;
    int64_t GetData_Long(int order, const std::string& key, bool errorLog) const;
    float GetData_Float(int order, const std::string& key, bool errorLog) const;
    double GetData_Double(int order, const std::string& key, bool errorLog) const;
    std::string GetData_String(int order, const std::string& key, bool errorLog) const;
    engine::BigInteger GetData_BigInt(int order, const std::string& key, bool errorLog) const;

    // "(10:2);(20:3)" -> [10, 2], [20, 3]: split on ';', trim '(' and ')' from both ends of each
    // piece, split it on ':'. Empty pieces are kept.
    static std::vector<std::vector<std::string>> SplitTrim_Value(const std::string& text);

    // Number parsing with the readers' rules (surrounding white space allowed, one sign, no group
    // separators); nullopt when the text is not such a number or out of range.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<int64_t> ParseLong(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<engine::BigInteger> ParseBigInt(std::string_view text);

    // "1;2;3" -> [1, 2, 3]; nullopt when a piece is not an int.
    static std::optional<std::vector<int>> ParseIntList(const std::string& text);
    // "(a:b);(c:d)" -> ([a, c], [b, d]); nullopt when a piece is not a pair of ints.
    static std::optional<std::pair<std::vector<int>, std::vector<int>>> ParsePairList(
        const std::string& text);

protected:
    // The cell text, or nullopt when the row or the cell is missing.
    const std::string* Cell(int order, const std::string& key) const;
    bool IsEmptyCell(int order, const std::string& key) const;
    // The cell log line: "Table : {0} , key : {1} , Order : {2}".
    void LogCell(int order, const std::string& key) const;
    // The same line followed by what is wrong with the row.
    void LogRow(int order, const std::string& key, std::string_view problem) const;
    // A reward amount: an empty cell is no reward (0); a negative amount is logged and read as 0.
    engine::BigInteger GetData_RewardValue(int order, const std::string& key) const;
    // A ';' list of ints; a malformed cell is logged and gives `fallback`.
    std::vector<int> GetData_IntList(int order, const std::string& key,
                                     const std::vector<int>& fallback) const;
    // A "(need:lv);..." pair cell; "-" gives no pairs; a malformed cell is logged and gives none.
    std::pair<std::vector<int>, std::vector<int>> GetData_PairList(int order, const std::string& key,
                                                                   bool dashIsEmpty) const;
};

}  // namespace game
