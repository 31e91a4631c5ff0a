#pragma once
#include <string>

namespace game {

// A special guest's ability.
class AbilityInfo {
public:
    int idx = 0;
    std::string name;
    std::string desc;

    int GetIdx() const { return idx; }
    std::string GetName() const;
    std::string GetDesc() const;
};

}  // namespace game
