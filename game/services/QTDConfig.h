#pragma once
#include <string>

#include "engine/platform/Json.h"

namespace game {

// The analytics tracker's ids, read from the packaged "TDConf.json".
class QTDConfig {
public:
    static constexpr const char* FILE_NAME = "TDConf.json";

    // Empty texts stand for absent members.
    struct QConfigFile {
        std::string AnalyticsAppID;
        std::string AnalyticsChannelID;
    };

    QConfigFile Config;

    void ReadConfig(const std::string& json) { Config = Load(json); }
    // The empty record when the text is no JSON object or cannot be read (logged).
    static QConfigFile Load(const std::string& json);
};

void from_json(const engine::OrderedJson& j, QTDConfig::QConfigFile& file);

}  // namespace game
