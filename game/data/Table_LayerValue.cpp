/*
 * Prices level-ups of the middle floors by joining two tables: the level rows of the base class
 * and the floor's factor from LayerValueAdd. Both public methods first ask PriceFactor and hand
 * its result to the shared range and gold calculations. Without a factor they answer with a
 * refusal value instead of a price.
 */
#include "game/data/Table_LayerValue.h"

#include "engine/core/Log.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/TableManager.h"

namespace game {

// The factor follows the game type being played at the moment of the call, so the same floor order
// can give another price after a change of mode.
std::optional<engine::BigInteger> Table_LayerValue::PriceFactor(int layerOrder) const {
    const int gameType = GameTypeProvider::GameType();
    if (const LayerValueAddInfo* add =
            TableManager::Instance()._dataLayerValueAdd.GetInfo(gameType, layerOrder))
        return engine::BigInteger(add->price_add);
    // The buttons ask on every redraw; one line per floor is enough to find the data fault.
    if (loggedMissingAdd_.emplace(gameType, layerOrder).second)
        engine::Log::Error("Table : LayerValueAdd , no row for game type " + std::to_string(gameType) +
                           " and floor order " + std::to_string(layerOrder) + "; level-up refused");
    return std::nullopt;
}

// The -1 is a refusal and not an amount: a caller has to test for it before comparing it with the
// player's gold or subtracting it.
engine::BigInteger Table_LayerValue::GetLevelUpPrice(int layerOrder, int sLevel, int eLevel) const {
    auto factor = PriceFactor(layerOrder);
    if (!factor) return engine::BigInteger(-1);
    return PriceOfRange(sLevel, eLevel, *factor);
}

int Table_LayerValue::GetLevelUpGoldCount(int layerOrder, const engine::BigInteger& userGold, int startLevel,
                                          GoldSpan* span) const {
    // The span is reset too on a refusal, so a caller that reuses one doesn't keep the values of
    // an earlier floor.
    auto factor = PriceFactor(layerOrder);
    if (!factor) {
        if (span) *span = {};  // no count for any gold
        return 0;
    }
    return GoldCount(userGold, startLevel, *factor, span);
}

}  // namespace game
