/*
 * Builds a reward line and turns it into grants. The pair overload of SetRewardValue parses the
 * weighted amounts and sets isRangeValue; from then on Trim_Random rolls among them instead of
 * returning the fixed amount, and GetRewardData wraps that roll with the line's kind and index.
 * The two lists run in parallel, so entry i of one belongs to entry i of the other.
 */
#include "game/data/RewardBoxInfo.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "game/data/TableBase.h"
#include "game/data/TableText.h"

namespace game {

RewardBoxInfo::RewardBoxInfo(int idx, int reward_type, int reward_idx, std::string str_name,
                             std::string iconPath)
    : idx(idx),
      str_name(std::move(str_name)),
      reward_type(reward_type),
      reward_idx(reward_idx),
      iconPath(std::move(iconPath)) {}

bool RewardBoxInfo::SetRewardValue(const std::vector<std::vector<std::string>>& pairs) {
    std::vector<int> values, weights;
    // Summed in 64 bits so that the check against the int limit sees the true total; Trim_Random
    // relies on it to add the weights up in an int.
    int64_t total = 0;
    for (const auto& pair : pairs) {
        if (pair.size() != 2) return false;
        auto value = TableBase::ParseInt(pair[0]);
        auto weight = TableBase::ParseInt(pair[1]);
        if (!value || !weight || *weight < 0) return false;
        total += *weight;
        if (total > std::numeric_limits<int>::max()) return false;
        values.push_back(*value);
        weights.push_back(*weight);
    }
    if (values.empty()) return false;
    // The members change here, after the whole input has passed, and an earlier return leaves the
    // line as it was.
    reward_valueList = std::move(values);
    reward_probList = std::move(weights);
    isRangeValue = true;
    return true;
}

engine::BigInteger RewardBoxInfo::Trim_Random() const {
    if (!isRangeValue || reward_valueList.empty()) return reward_value;
    int total = 0;
    for (int w : reward_probList) total += w;
    // The first listed amount owns the top weight[0] values of [0, total), the next one the
    // weight[1] values below them, and so on.
    const int r = engine::Random::Range(0, total);
    // With amounts 10, 20, 30 and weights 5, 3, 2 the total is 10 and rem steps through 5, 2, 0: a
    // roll of 5 to 9 gives 10, 2 to 4 gives 20, and 0 or 1 gives 30.
    int rem = total;
    for (size_t i = 0; i < reward_valueList.size(); ++i) {
        rem -= reward_probList[i];
        if (r >= rem) return engine::BigInteger(reward_valueList[i]);
    }
    return engine::BigInteger(reward_valueList.front());
}

RewardData RewardBoxInfo::GetRewardData() const {
    RewardData data;
    data.SetRewardData(reward_type, reward_idx, Trim_Random());
    return data;
}

engine::BigInteger RewardBoxInfo::GetRewardValueMax() const {
    if (!isRangeValue || reward_valueList.empty()) return reward_value;
    return engine::BigInteger(*std::max_element(reward_valueList.begin(), reward_valueList.end()));
}

std::string RewardBoxInfo::GetName() const { return TableText::Get(str_name); }

}  // namespace game
