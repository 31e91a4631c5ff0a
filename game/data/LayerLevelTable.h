#pragma once
#include <map>
#include <optional>
#include <vector>

#include "engine/platform/BigInteger.h"
#include "game/data/LayerLevelValueInfo.h"
#include "game/data/TableBase.h"

namespace game {

// What the three floor level tables share: rows by level, the milestone levels and the price
// and count rules of the level-up button.
class LayerLevelTable : public TableBase {
public:
    // The gold amounts for which GoldCount gives the same count: [from, until), or from up
    // when more gold would buy no further level.
    struct GoldSpan {
        engine::BigInteger from;
        std::optional<engine::BigInteger> until;
        bool Holds(const engine::BigInteger& gold) const { return gold >= from && (!until || gold < *until); }
        bool operator==(const GoldSpan&) const = default;
    };

    std::map<int, LayerLevelValueInfo> infos;
    std::vector<int> levelGroup;  // milestone levels, in row order
    int maxLevel = 0;             // number of rows

    const LayerLevelValueInfo* GetInfo(int level) const;
    const std::map<int, LayerLevelValueInfo>& GetInfos() const { return infos; }
    int GetMaxLevel() const { return maxLevel; }
    // The first i with level < levelGroup[i]; the milestone count when there is none.
    int GetLevelGroupIdx(int level) const;
    int GetLevelGroupStartCount(int level) const;
    int GetLevelGroupMaxCount(int level) const;

protected:
    void ParseLevelRows(const std::optional<TextAsset>& asset, bool readProfit);
    // Sum of price x factor over the levels [sLevel, eLevel) (eLevel 0: sLevel + 1); -1 when a
    // level of the range has no row (logged).
    engine::BigInteger PriceOfRange(int sLevel, int eLevel, const engine::BigInteger& factor) const;
    // Level-ups from startLevel that gold pays for, stopping on the first milestone above it;
    // span, when given, receives the gold amounts with the same answer.
    int GoldCount(const engine::BigInteger& userGold, int startLevel, const engine::BigInteger& factor,
                  GoldSpan* span = nullptr) const;
};

}  // namespace game
