#pragma once
#include <string>

#include "engine/core/Math.h"

namespace game {

// A landmark's name, picture and colour.
class LandmarkInfo {
public:
    int idx = 0;
    std::string str_name;
    std::string str_img;
    std::string colorCode;  // hex text without '#'

    int GetIdx() const { return idx; }
    std::string GetName() const;
    const std::string& GetImg() const { return str_img; }
    // White when the code cannot be read as a colour.
    engine::Color GetColor() const;
};

}  // namespace game
