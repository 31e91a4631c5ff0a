#pragma once
#include <array>
#include <string>

namespace game {

// The looks of a line's item: sprite_name[k] after k floors have processed it.
class Stage_ItemGroupInfo {
public:
    int idx = 0;
    std::string name;
    std::array<std::string, 8> sprite_name;

    int GetIdx() const { return idx; }
    std::string GetName() const;
    // "" outside 0..7.
    std::string GetSpriteName(int layerOrder) const {
        return layerOrder >= 0 && layerOrder < 8 ? sprite_name[static_cast<size_t>(layerOrder)] : "";
    }
};

}  // namespace game
