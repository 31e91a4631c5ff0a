#pragma once
#include <string>

namespace game {

// A text asset as the loader hands it over: its name without folder and extension, and its text.
struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace game
