#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/platform/Json.h"

namespace game {

// The desktop stand-in of the analytics service's SDK: every call is appended as one JSON
// line to "analytics.log" in the data directory, events with their label and parameters,
// so a player's events can be read back. Past 1 MB the log moves to "analytics.log.1"
// (replacing the one before) and starts anew.
class TrackerPluginStandIn {
public:
    static constexpr const char* LOG_FILE = "analytics.log";

    static void Register();  // idempotent

    static constexpr std::size_t kMaxLogBytes = 1u << 20;

    static std::string LogPath();
    static std::string PreviousLogPath();
    // Every line of the previous log and the log, in order; unreadable lines are skipped.
    static std::vector<engine::OrderedJson> ReadLog();
    // Only the tracked events ("call" is "onEvent").
    static std::vector<engine::OrderedJson> ReadEvents();
};

}  // namespace game
