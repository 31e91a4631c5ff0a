#pragma once
#include <algorithm>
#include <cstdint>

namespace game {

// One timed buff: the UTC second at which it ends (0: never bought).
class BuffData {
public:
    int64_t timer = 0;

    int64_t GetBuffDataSecond() const { return timer; }
    void SetBuffDataSecond(int64_t second) { timer = second; }
    void SetBuffDataSecond_Reduction(int64_t second) { timer = std::max<int64_t>(0, timer - second); }
};

}  // namespace game
