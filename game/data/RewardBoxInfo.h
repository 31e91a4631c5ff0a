#pragma once
#include <string>
#include <vector>

#include "engine/platform/BigInteger.h"
#include "game/data/RewardData.h"

namespace game {

// One reward line of a box: a fixed amount, or a weighted list of amounts rolled afresh each time
// a reward is made from the line.
class RewardBoxInfo {
public:
    int idx = 0;
    std::string str_name;
    int reward_type = 0;
    int reward_idx = 0;
    std::string iconPath;
    engine::BigInteger reward_value;  // the fixed amount; stays 0 on a weighted line
    std::vector<int> reward_valueList;
    std::vector<int> reward_probList;
    bool isRangeValue = false;

    RewardBoxInfo(int idx, int reward_type, int reward_idx, std::string str_name, std::string iconPath);

    void SetRewardValue(const engine::BigInteger& amount) { reward_value = amount; }
    // Fills the weighted line from value:weight pairs. False, and the line left unchanged, when a
    // pair is not two ints, a weight is negative or the weights add up beyond an int.
    bool SetRewardValue(const std::vector<std::vector<std::string>>& pairs);

    // One roll of a weighted line (the fixed amount for a fixed line). The line itself keeps no
    // trace of the roll, so the table stays read-only.
    engine::BigInteger Trim_Random() const;
    RewardData GetRewardData() const;
    // The largest amount the line can give.
    engine::BigInteger GetRewardValueMax() const;
    std::string GetName() const;

    int GetIdx() const { return idx; }
    int GetRewardType() const { return reward_type; }
    int GetRewardIdx() const { return reward_idx; }
    const std::vector<int>& GetValueList() const { return reward_valueList; }
    const std::vector<int>& GetProbList() const { return reward_probList; }
    bool IsRangeValue() const { return isRangeValue; }
    const std::string& GetIconPath() const { return iconPath; }
};

}  // namespace game
