#pragma once
#include <array>
#include <vector>

#include "engine/platform/BigInteger.h"

namespace game {

// One middle-floor position of a game type: price and income factors, open price, event balance
// file, worker-slot prices and event automation thresholds.
class LayerValueAddInfo {
public:
    int game_type = 0;
    int order = 0;
    int price_add = 0;
    int profit_add = 0;
    engine::BigInteger price;
    int balanceType = 0;
    std::array<engine::BigInteger, 3> slotPrice;  // slotPrice[i]: the next slot while i + 1 are open
    std::vector<int> auto_needlv;
    std::vector<int> auto_lv;

    int GetGameType() const { return game_type; }
    int GetOrder() const { return order; }
    int GetPrice_Add() const { return price_add; }
    int GetProfit_Add() const { return profit_add; }
    const engine::BigInteger& GetLayerOpenPrice() const { return price; }
    int GetBalanceType() const { return balanceType; }
    // -1 outside 0..2.
    engine::BigInteger GetSlotOpenPrice(int slotOrder) const {
        return slotOrder >= 0 && slotOrder < 3 ? slotPrice[static_cast<size_t>(slotOrder)]
                                               : engine::BigInteger(-1);
    }
    // The card-level sum automation needs at a floor level: the level of the first threshold at
    // or above it; past the last threshold the last level (a higher floor never needs fewer);
    // 0 without thresholds.
    int GetAutoLevel(int level) const;
};

}  // namespace game
