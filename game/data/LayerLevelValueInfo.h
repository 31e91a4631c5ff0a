#pragma once
#include "engine/platform/BigInteger.h"
#include "game/data/RewardData.h"

namespace game {

// One level of a floor level table.
class LayerLevelValueInfo {
public:
    int level = 0;
    engine::BigInteger price;   // cost of the level-up from this level to the next
    engine::BigInteger profit;  // gold per item (middle floors), per collection (end floor)
    float speed = 0;            // seconds of one work cycle
    RewardData rewardData;      // granted on reaching this level; an amount above 0 makes a milestone

    int GetLevel() const { return level; }
    const engine::BigInteger& GetPrice() const { return price; }
    const engine::BigInteger& GetProfit() const { return profit; }
    float GetSpeed() const { return speed; }
    const RewardData& GetRewardData() const { return rewardData; }
    const engine::BigInteger& GetReward_Value() const { return rewardData.rValue; }
    bool IsMilestone() const { return rewardData.rValue.Sign() > 0; }
};

}  // namespace game
