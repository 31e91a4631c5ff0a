#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/data/RewardBoxInfo.h"

namespace game {

// Holds the first reward line of the free box (101).
class RewardBox : public engine::Behaviour {
public:
    static constexpr int kBoxIdx = 101;

    std::optional<RewardBoxInfo> rewardBox;

    void SetReward();
    std::string TypeName() const override { return "RewardBox"; }
};

}  // namespace game
