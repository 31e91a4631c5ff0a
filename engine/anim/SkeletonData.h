#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

// What a skeletal data asset holds that the game can see: its animations with their lengths
// and its skin names.
struct SkeletonDataInfo {
    std::map<std::string, float> animations;  // name -> length in seconds
    std::vector<std::string> skins;           // empty: any skin name is taken
};

// Skeletal data assets by name. No art ships, so the assets are registered by code; a name
// or an animation that is not registered answers with kDefaultLength and is logged once.
class SkeletonData {
public:
    static constexpr float kDefaultLength = 1.f;

    static void Register(const std::string& name, SkeletonDataInfo info);
    static void Unregister(const std::string& name);
    static bool Has(const std::string& name);
    static const SkeletonDataInfo* Find(const std::string& name);  // null when not registered
    static std::vector<std::string> Names();                       // sorted
    static float AnimationLength(const std::string& data, const std::string& animation);
    // Whether the skin is known to the data; an unknown one is logged once.
    static bool CheckSkin(const std::string& data, const std::string& skin);
    static void Clear();
};

}  // namespace engine
