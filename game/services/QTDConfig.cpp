/*
 * Turns the text of the tracker's settings into a QConfigFile through from_json, which throws on a
 * wrong shape. Load catches that and falls back to the empty record, so callers get a usable value
 * either way.
 */
#include "game/services/QTDConfig.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/framework/FrameworkUtils.h"

namespace game {

void from_json(const engine::OrderedJson& j, QTDConfig::QConfigFile& file) {
    if (!j.is_object()) throw std::invalid_argument("not a JSON object");
    auto read = [&](const char* key, std::string& field) {
        auto it = j.find(key);
        // An absent or null member leaves the field empty instead of failing the whole record.
        if (it != j.end() && !it->is_null()) field = it->get<std::string>();
    };
    read("AnalyticsAppID", file.AnalyticsAppID);
    read("AnalyticsChannelID", file.AnalyticsChannelID);
}

QTDConfig::QConfigFile QTDConfig::Load(const std::string& json) {
    // Text without both braces, such as "[]", stops here before any parsing.
    if (json.find('{') == std::string::npos || json.find('}') == std::string::npos) {
        engine::Log::Info("Load QConfigFile... failed");
        return {};
    }
    engine::Log::Info("Load QConfigFile... ok");
    try {
        if (auto file = FrameworkUtils::JsonDeserialize<QConfigFile>(json)) return *file;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(FILE_NAME) + " unreadable: " + e.what());
    }
    return {};
}

}  // namespace game
