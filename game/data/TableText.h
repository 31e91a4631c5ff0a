#pragma once
#include <functional>
#include <string>

namespace game {

// Localised text of a key, as the table records show their names: the localisation service's
// text unless another source is installed (tests, tools).
class TableText {
public:
    static std::string Get(const std::string& key);
    static void SetSource(std::function<std::string(const std::string&)> source);
    static void ClearSource();
};

}  // namespace game
