#pragma once

namespace game {

// One roulette segment and its weight.
class RouletteInfo {
public:
    int idx = 0;
    float percent = 0;

    int GetIdx() const { return idx; }
    float GetPercent() const { return percent; }
};

}  // namespace game
