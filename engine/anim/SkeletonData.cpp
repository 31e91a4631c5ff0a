/*
 * Holds a process-wide table of skeletal assets by name and answers questions about animation
 * lengths and skins from it. Misses that deserve a warning go through WarnOnce, which remembers a
 * key per problem so that a repeated question stays quiet. The table and the remembered keys live
 * in one State reached through S().
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {
struct State {
    std::map<std::string, SkeletonDataInfo> assets;
    std::set<std::string> logged;  // warnings already given, so a looping figure logs once
};

State& S() {
    static State s;
    // The lambda runs once, on the first call of S(), so the reset hook is registered a single
    // time.
    static bool registered = [] {
        // The assets outlive a run like files on disk; only the warnings start over.
        ProcessState::Register("engine.SkeletonData", [] { S().logged.clear(); });
        return true;
    }();
    (void)registered;
    return s;
}

void WarnOnce(const std::string& key, const std::string& text) {
    // second is true only when the key was new. The prefixes data:, anim: and skin: keep the kinds
    // of warning apart.
    if (S().logged.insert(key).second) Log::Warning(text);
}
}  // namespace

void SkeletonData::Register(const std::string& name, SkeletonDataInfo info) {
    S().assets[name] = std::move(info);
}
void SkeletonData::Unregister(const std::string& name) { S().assets.erase(name); }
bool SkeletonData::Has(const std::string& name) { return S().assets.count(name) > 0; }

// The pointer leads into the map and survives changes to other names. Registering the same name
// again overwrites what it points to; Unregister of that name or Clear ends it.
const SkeletonDataInfo* SkeletonData::Find(const std::string& name) {
    auto it = S().assets.find(name);
    return it == S().assets.end() ? nullptr : &it->second;
}

std::vector<std::string> SkeletonData::Names() {
    std::vector<std::string> out;
    for (auto& [name, info] : S().assets) out.push_back(name);
    return out;
}

float SkeletonData::AnimationLength(const std::string& data, const std::string& animation) {
    const SkeletonDataInfo* info = Find(data);
    if (!info) {
        WarnOnce("data:" + data, "SkeletonData '" + data + "' is not registered; animations last 1 s");
        return kDefaultLength;
    }
    auto it = info->animations.find(animation);
    if (it == info->animations.end()) {
        WarnOnce("anim:" + data + "/" + animation,
                 "Animation '" + animation + "' not found in SkeletonData '" + data + "'; it lasts 1 s");
        return kDefaultLength;
    }
    // A negative registered length counts as 0.
    return std::max(it->second, 0.f);
}

bool SkeletonData::CheckSkin(const std::string& data, const std::string& skin) {
    const SkeletonDataInfo* info = Find(data);
    // Unregistered data passes without a warning here; AnimationLength is the call that reports
    // it.
    if (!info || info->skins.empty()) return true;
    if (std::find(info->skins.begin(), info->skins.end(), skin) != info->skins.end()) return true;
    WarnOnce("skin:" + data + "/" + skin, "Skin '" + skin + "' not found in SkeletonData '" + data + "'");
    return false;
}

void SkeletonData::Clear() {
    S().assets.clear();
    S().logged.clear();
}

}  // namespace engine
