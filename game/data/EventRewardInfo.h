#pragma once
#include <vector>

#include "engine/platform/BigInteger.h"
#include "game/data/RewardData.h"

namespace game {

// The season-pass steps of one event: a point threshold, a normal and a premium reward per step.
// A record is made by its first row, so it always has a step.
class EventRewardInfo {
public:
    int idx = 0;
    std::vector<engine::BigInteger> list_value;
    std::vector<RewardData> list_Reward_Nor;
    std::vector<RewardData> list_Reward_Pre;

    int GetRewardCount() const { return static_cast<int>(list_value.size()); }
    // order clamped to the first and last step.
    const engine::BigInteger& GetValue(int order) const { return list_value[Clamp(order)]; }
    const RewardData& GetReward_Nor(int order) const { return list_Reward_Nor[Clamp(order)]; }
    const RewardData& GetReward_Pre(int order) const { return list_Reward_Pre[Clamp(order)]; }
    // The first step whose threshold is above the points; the last step when none is.
    int GetValue_Order(const engine::BigInteger& value) const;
    const std::vector<engine::BigInteger>& GetValue_List() const { return list_value; }
    const std::vector<RewardData>& GetReward_Nor_List() const { return list_Reward_Nor; }
    const std::vector<RewardData>& GetReward_Pre_List() const { return list_Reward_Pre; }
    int GetIdx() const { return idx; }

private:
    size_t Clamp(int order) const {
        const int count = GetRewardCount();
        if (order < 0) return 0;
        if (order >= count) return static_cast<size_t>(count - 1);
        return static_cast<size_t>(order);
    }
};

}  // namespace game
