#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game {

// The named UI colours, from the asset "ColorData/ColorData":
// {"Colors": [{"key": "Green_Btn_Out", "color": [r, g, b, a]}, ...]} with floats 0..1
// (alpha may be left out).
class GameColorData {
public:
    struct ColorData {
        std::string key;
        engine::Color color;
    };

    std::vector<ColorData> Colors;

    // nullopt when the asset is missing or unreadable (logged).
    static std::optional<GameColorData> Load(const std::string& assetName = "ColorData/ColorData");
    static std::optional<GameColorData> Parse(const std::string& text, const std::string& name = "ColorData");

    // The colour of the first entry with exactly that key; opaque white when none has it.
    engine::Color GetColor(const std::string& colorCode) const;
};

}  // namespace game
