/*
 * Copies the first table line of box kBoxIdx into rewardBox, which stays as it was when there are
 * no lines.
 */
#include "game/world/RewardBox.h"

#include "game/data/TableManager.h"

namespace game {

void RewardBox::SetReward() {
    if (!TableManager::Exists()) return;
    const std::vector<RewardBoxInfo>* lines = TableManager::Instance()._dataRewardBox.GetInfo(kBoxIdx);
    if (lines && !lines->empty()) rewardBox = lines->front();
}

}  // namespace game
