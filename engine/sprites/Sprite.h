#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

// A picture by atlas and name. No art ships: a sprite without a file is still valid and is
// drawn as a tinted box with its name.
struct Sprite {
    static constexpr float kPixelsPerUnit = 100;  // world units of a sprite on the field

    std::string atlas, name;
    Vec2 size{0, 0};   // native size in pixels
    std::string file;  // full path of the PNG, empty when there is none

    bool valid() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};

// Sprite look-up: <atlas>/<name>.png under the assets directory (Files::AssetsDirectory():
// its setting, else env MF_ASSETS_DIR, else the build's assets). The native size comes from the PNG header;
// without a file it is the registered size, else 100 x 100.
class Sprites {
public:
    static Sprite Get(const std::string& atlas, const std::string& name);
    static void RegisterSize(const std::string& atlas, const std::string& name, Vec2 size);
    static std::string AssetsDir();
    // Files are looked up once per path; call after adding pictures at run time.
    static void ClearCache();
    static void Reset();  // sizes and cache
};

}  // namespace engine
