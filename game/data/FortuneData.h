#pragma once
#include "game/data/RewardData.h"
#include "game/data/UserRecordFormat.h"

namespace game {

// One opened cookie of the fortune board: its "Fortune" row and the reward it gave, the amount
// kept as an int.
class FortuneData {
public:
    int idx = 0;
    int rType = 0;
    int rIdx = 0;
    int rValue = 0;
    bool isOpen = false;

    void SetIdx(int value) { idx = value; }
    int GetIdx() const { return idx; }
    void SetRewardData(int type, int index, int value) {
        rType = type;
        rIdx = index;
        rValue = value;
    }
    void SetRewardData(const RewardData& data) {
        SetRewardData(data.GetRewardType(), data.GetRewardIdx(),
                      UserRecordFormat::SaturateInt(data.GetRewardValue(), "fortune cookie reward"));
    }
    int GetRewardType() const { return rType; }
    int GetRewardIdx() const { return rIdx; }
    int GetRewardValue() const { return rValue; }
    RewardData GetRewardData() const { return RewardData(static_cast<E_REWARD>(rType), rIdx, rValue); }
    void SetOpen(bool value) { isOpen = value; }
    bool IsOpen() const { return isOpen; }
};

}  // namespace game
