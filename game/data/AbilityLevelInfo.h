#pragma once

namespace game {

// An ability at one level: its amount per use and the seconds between two uses.
class AbilityLevelInfo {
public:
    int idx = 0;
    int level = 0;
    int value = 0;
    int cooltime = 0;

    int GetIdx() const { return idx; }
    int GetLevel() const { return level; }
    int GetValue() const { return value; }
    int GetCooltime() const { return cooltime; }
};

}  // namespace game
