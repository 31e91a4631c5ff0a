#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A picture by atlas and name. A sprite without a file is still valid and is drawn as a tinted
// box with its name (only a damaged data file names a picture that does not ship).
struct Sprite {
    static constexpr float kPixelsPerUnit = 100;  // world units of a sprite on the field

    std::string atlas, name;
    Vec2 size{0, 0};   // native size in pixels
    std::string file;  // full path of the PNG, empty when there is none
    // 9-slice borders in design pixels (left, bottom, right, top): the parts a sliced image
    // keeps unstretched. From <name>.slice.json beside the PNG; all zero without one.
    std::array<float, 4> border{0, 0, 0, 0};

    bool hasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }

    bool valid() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};

// Sprite look-up: <atlas>/<name>@2x.png, else <atlas>/<name>.png under the assets directory
// (Files::AssetsDirectory(): its setting, else env MF_ASSETS_DIR, else the build's assets). The
// native size comes from the PNG header, halved for an @2x picture (drawn at twice the pixels
// for a sharp window, laid out at its design size); without a file it is the registered size,
// else 100 x 100, and the missing picture is logged once. A picture that stretches carries its
// slice borders in <name>.slice.json: {"border": [left, bottom, right, top]}.
class Sprites {
public:
    static Sprite Get(const std::string& atlas, const std::string& name);
    static void RegisterSize(const std::string& atlas, const std::string& name, Vec2 size);
    static std::string AssetsDir();
    // Files are looked up once per path; call after adding pictures at run time.
    static void ClearCache();
    static void Reset();  // sizes, cache and the requested names
    // Every atlas/name pair asked for since the last Reset, each once, sorted.
    static std::vector<std::pair<std::string, std::string>> Requested();
};

}  // namespace engine
