/*
 * Reads two packaged JSON assets: the ad platform of each slot, and a list of configuration ids
 * looked up by key. LoadResource builds a new object or gives null, while LoadConfigureJson fills
 * AdConfigureIDs on an object that already exists. In both, one bad member rejects the whole file,
 * so no half-read configuration is ever visible to callers.
 */
#include "game/services/ScriptableCVADConfig.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "engine/storage/Files.h"
#include "game/framework/FrameworkUtils.h"

namespace game {
namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // The size test has to come first, since std::equal reads as many characters of b as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A platform member: absent keeps the default; anything but an integer makes the asset unusable.
template <class E>
bool ReadPlatform(const engine::Json& j, const char* key, E& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    // Both 1.0 and "1" are refused here; only a JSON integer passes.
    if (!it->is_number_integer()) {
        error = std::string(key) + " is not an integer";
        return false;
    }
    out = static_cast<E>(it->get<int>());
    return true;
}

}  // namespace

std::unique_ptr<ScriptableCVADConfig> ScriptableCVADConfig::LoadResource() {
    auto text = engine::Files::ReadAsset(RESOURCE_NAME);
    if (!text) return nullptr;
    std::string error;
    auto j = engine::ParseJson(*text, &error);
    if (j && !j->is_object()) error = "not a JSON object";
    auto config = std::make_unique<ScriptableCVADConfig>();
    // The order matters: j is tested before it is dereferenced, and the first member that fails
    // ends the chain with its own error text.
    if (!error.empty() || !j ||
        !ReadPlatform(*j, "AndroidBannerPlatform", config->AndroidBannerPlatform, error) ||
        !ReadPlatform(*j, "IOSBannerPlatform", config->IOSBannerPlatform, error) ||
        !ReadPlatform(*j, "AndroidInstPlatform", config->AndroidInstPlatform, error) ||
        !ReadPlatform(*j, "IOSInstPlatform", config->IOSInstPlatform, error) ||
        !ReadPlatform(*j, "AndroidVideoPlatform", config->AndroidVideoPlatform, error) ||
        !ReadPlatform(*j, "IOSVideoAdPlatform", config->IOSVideoAdPlatform, error)) {
        engine::Log::Error(std::string(RESOURCE_NAME) + " unreadable: " + error);
        return nullptr;
    }
    return config;
}

void ScriptableCVADConfig::LoadConfigureJson() {
    auto text = engine::Files::ReadAsset(LOCAL_DATA_NAME);
    if (!text) return;
    std::string error;
    auto j = engine::ParseOrderedJson(FrameworkUtils::TrimByteOrderMarks(*text), &error);
    if (j && !j->is_object()) error = "not a JSON object";
    // The ids are gathered aside and moved in only after the last one passed, so a bad file leaves
    // the earlier list in place.
    std::vector<std::pair<std::string, std::string>> ids;
    if (j && error.empty()) {
        for (auto& [k, v] : j->items()) {
            if (!v.is_string()) {
                error = "the value of " + k + " is not a text";
                break;
            }
            ids.emplace_back(k, v.get<std::string>());
        }
    }
    if (!error.empty()) {
        engine::Log::Error(error);
        return;
    }
    AdConfigureIDs = std::move(ids);
}

std::optional<std::string> ScriptableCVADConfig::GetAdConfigureID(const std::string& key) const {
    // With "Banner" and then "banner" in the file, asking for "BANNER" gives the value of
    // "Banner", which is why the list keeps the file's order.
    for (auto& [k, v] : AdConfigureIDs)
        if (SameIgnoringCase(k, key)) return v;
    return std::nullopt;
}

}  // namespace game
