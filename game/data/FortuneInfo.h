#pragma once
#include "game/data/RewardData.h"

namespace game {

// One possible reward of a fortune cookie, with its weight in per cent.
class FortuneInfo {
public:
    int idx = 0;
    RewardData rewardData;
    float ratio = 0;

    int GetIdx() const { return idx; }
    const RewardData& GetRewardData() const { return rewardData; }
    float GetRatio() const { return ratio; }
};

}  // namespace game
