#pragma once
#include <optional>
#include <set>
#include <utility>

#include "game/data/LayerLevelTable.h"

namespace game {

// The middle floors' level table: "LayerLevelValue" on the main stage, or a copy parsed from an
// event balance file. Prices are scaled by the floor's "LayerValueAdd" row of the game type being
// played; a floor without that row cannot be levelled up (logged once per floor).
class Table_LayerValue : public LayerLevelTable {
public:
    void jsonParse(const std::optional<TextAsset>& asset) { ParseLevelRows(asset, true); }
    // -1 when the floor has no "LayerValueAdd" row or a level of the range has no row.
    engine::BigInteger GetLevelUpPrice(int layerOrder, int sLevel, int eLevel) const;
    // 0 when the floor has no "LayerValueAdd" row.
    int GetLevelUpGoldCount(int layerOrder, const engine::BigInteger& userGold, int startLevel,
                            GoldSpan* span = nullptr) const;

private:
    std::optional<engine::BigInteger> PriceFactor(int layerOrder) const;

    mutable std::set<std::pair<int, int>> loggedMissingAdd_;
};

}  // namespace game
