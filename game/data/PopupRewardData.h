#pragma once
#include <vector>

#include "game/data/RewardData.h"

namespace game {

// The rewards drawn for one opening of one box, as the reward pop-ups receive them.
class PopupRewardData {
public:
    int boxIdx = 0;
    std::vector<RewardData> rewardDataList;

    PopupRewardData(int BoxIdx, std::vector<RewardData> rewardDataList)
        : boxIdx(BoxIdx), rewardDataList(std::move(rewardDataList)) {}

    int GetBoxIdx() const { return boxIdx; }
    const std::vector<RewardData>& GetRewardDatas() const { return rewardDataList; }
    std::vector<RewardData>& GetRewardDatas() { return rewardDataList; }
};

}  // namespace game
