/*
 * Overwrites a grant's kind, index and amount together, so nothing of the previous grant remains.
 * The integer kind is cast to E_REWARD without a range check; the int amount is widened to
 * BigInteger first.
 */
#include "game/data/RewardData.h"

namespace game {

void RewardData::SetRewardData(int type, int idx, const engine::BigInteger& amount) {
    rType = static_cast<E_REWARD>(type);
    rIdx = idx;
    rValue = amount;
}

void RewardData::SetRewardData(E_REWARD type, int idx, const engine::BigInteger& amount) {
    rType = type;
    rIdx = idx;
    rValue = amount;
}

void RewardData::SetRewardData(int type, int idx, int amount) {
    SetRewardData(type, idx, engine::BigInteger(amount));
}

void RewardData::SetRewardData(const RewardData& data) {
    rType = data.rType;
    rIdx = data.rIdx;
    rValue = data.rValue;
}

}  // namespace game
