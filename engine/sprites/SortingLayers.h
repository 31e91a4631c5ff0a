#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sorting layers by name, drawn in list order (later on top), for sprites and canvases alike.
class SortingLayers {
public:
    // The default list: "Default", "Back", "Field", "Middle", "Front", "UI", "Popup", "Effect", "Top".
    static void Set(std::vector<std::string> names);  // an empty list restores the default
    static const std::vector<std::string>& Names();
    // Unknown names sort as index 0 ("Default"), logged once per name.
    static int Index(std::string_view name);
    static bool Exists(std::string_view name);
    static void Reset();
};

}  // namespace engine
