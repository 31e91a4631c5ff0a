#pragma once
#include "engine/platform/BigInteger.h"
#include "game/data/GameEnums.h"
#include "game/data/RewardData.h"

namespace game {

// One quest of a main stage ("Stage_Quest") or of an event stage ("Event_Quest").
class Stage_QuestInfo {
public:
    int order = 0;  // position in its stage's list
    int stage = 0;  // stage number, or event number
    int questIdx = 0;
    int target = 0;
    engine::BigInteger value;  // the goal
    RewardData rewardData;

    int GetOrder() const { return order; }
    int GetStage() const { return stage; }
    int GetQuestIdx() const { return questIdx; }
    E_QUEST_TYPE GetQuestType() const { return static_cast<E_QUEST_TYPE>(questIdx); }
    int GetTarget() const { return target; }
    const engine::BigInteger& GetValue() const { return value; }
    const RewardData& GetRewardData() const { return rewardData; }
    int GetRewardType() const { return rewardData.GetRewardType(); }
    int GetRewardIdx() const { return rewardData.GetRewardIdx(); }
    const engine::BigInteger& GetRewardValue() const { return rewardData.GetRewardValue(); }
};

}  // namespace game
