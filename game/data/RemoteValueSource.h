#pragma once
#include <functional>
#include <string>

namespace game {

// The remote-values layer as the table loaders consult it. This edition ships without remote
// values: until the platform layer installs a source, no key is remote, so every table and
// constant keeps its packaged value.
class RemoteValueSource {
public:
    struct Source {
        std::function<bool(const std::string&)> isRemoteConfig;
        std::function<double(const std::string&)> getRemoteValue;
        std::function<std::string(const std::string&)> getRemoteValueStr;
    };

    static bool IsRemoteConfig(const std::string& key);
    static double GetRemoteValue(const std::string& key);
    static std::string GetRemoteValueStr(const std::string& key);
    static void SetSource(Source source);
    static void ClearSource();
};

}  // namespace game
