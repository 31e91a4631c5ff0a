#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// One analytics parameter (name, value) and an event's ordered parameter list.
using AnalyticsParam = std::pair<std::string, std::string>;
using AnalyticsParams = std::vector<AnalyticsParam>;

// The analytics and remote-values layer. This edition has no such service: events are
// dropped and every remote value is its empty default, so the tables keep their packaged
// values. A sink may be plugged in to receive the events.
class Kes_Firebase {
public:
    static inline bool isInitFinish = false;

    static bool IsFirebaseInit() { return true; }
    static bool IsInitFinish() { return isInitFinish; }
    static void Init() {}
    static void InitMessaging() {}
    static void FetchRemote() {}

    static void LogEvent(const std::string& name) {}
    static void LogEvent(const std::string& name, const AnalyticsParam& parameter);
    static void LogEvent(const std::string& name, const AnalyticsParams& parameters);

    static bool IsRemoteConfig(const std::string& key) { return false; }
    static double getRemoteValue(const std::string& key) { return 0; }
    static std::string getRemoteValueStr(const std::string& key) { return ""; }

    using EventSink = std::function<void(const std::string& name, const AnalyticsParams& parameters)>;
    // Null (the default, and after a reset): events are dropped.
    static void SetEventSink(EventSink sink);
};

}  // namespace game
