#pragma once
#include <optional>

#include "game/data/LayerLevelTable.h"

namespace game {

// The end floor's level table: "LayerEndLevelValue" on the main stage, or a copy parsed from
// an event balance file and tagged with its balance type.
class Table_LayerEndValue : public LayerLevelTable {
public:
    int balanceType = 0;

    void jsonParse(const std::optional<TextAsset>& asset) { ParseLevelRows(asset, true); }
    // -1 when a level of the range has no row: the level-up is refused.
    engine::BigInteger GetLevelUpPrice(int sLevel, int eLevel) const {
        return PriceOfRange(sLevel, eLevel, engine::BigInteger(1));
    }
    int GetLevelUpGoldCount(const engine::BigInteger& userGold, int startLevel,
                            GoldSpan* span = nullptr) const {
        return GoldCount(userGold, startLevel, engine::BigInteger(1), span);
    }
};

}  // namespace game
