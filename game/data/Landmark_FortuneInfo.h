#pragma once

namespace game {

// A medal tier: from `medal` medals on, the landmark grants fortune_cnt tickets every
// fortune_cooltime seconds.
class Landmark_FortuneInfo {
public:
    int medal = 0;
    int fortune_cnt = 0;
    int fortune_cooltime = 0;

    int GetMedal() const { return medal; }
    int GetFortune_Cnt() const { return fortune_cnt; }
    int GetFortune_CoolTime() const { return fortune_cooltime; }
};

}  // namespace game
