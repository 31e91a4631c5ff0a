/*
 * Carries a single grant between the code that defines rewards and the code that pays them out.
 * The kind can be written and read either as a raw table number or as an E_REWARD, while the
 * amount is held as a BigInteger whichever overload supplied it.
 */
#pragma once
#include "engine/platform/BigInteger.h"
#include "game/data/GameEnums.h"

namespace game {

// One grant: a kind, an index whose meaning the kind gives, and an amount.
class RewardData {
public:
    E_REWARD rType = E_REWARD::GOODS;
    int rIdx = 0;
    engine::BigInteger rValue;

    RewardData() = default;
    RewardData(E_REWARD type, int idx, const engine::BigInteger& amount)
        : rType(type), rIdx(idx), rValue(amount) {}

    void SetRewardData(int type, int idx, const engine::BigInteger& amount);
    void SetRewardData(E_REWARD type, int idx, const engine::BigInteger& amount);
    void SetRewardData(int type, int idx, int amount);
    void SetRewardData(const RewardData& data);

    int GetRewardType() const { return static_cast<int>(rType); }
    E_REWARD GetRewardTypeEnum() const { return rType; }
    int GetRewardIdx() const { return rIdx; }
    // Adds to the amount alone; the caller makes sure that the added amount is of the same kind
    // and index.
    void AddRewardValue(const engine::BigInteger& amount) { rValue += amount; }
    void AddRewardValue(int amount) { rValue += engine::BigInteger(amount); }
    void SetRewardValue(const engine::BigInteger& amount) { rValue = amount; }
    const engine::BigInteger& GetRewardValue() const { return rValue; }

    // Two grants are equal when kind, index and amount all match.
    bool operator==(const RewardData&) const = default;
};

}  // namespace game
