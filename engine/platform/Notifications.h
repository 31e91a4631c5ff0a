#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;  // 4 high, 3 default
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId, title, text, smallIcon, largeIcon, intentData;
    double delaySeconds = 0;
    int64_t fireTimeUtcSeconds = 0;  // Clock::UtcNowSeconds() at scheduling + delay
};

// Local notifications as the device keeps them: scheduled ones and the channels outlive the
// game (they stay across a reboot in the same process) until cancelled; nothing is written.
class Notifications {
public:
    static void RegisterChannel(const std::string& id, const std::string& name, int importance,
                                const std::string& description = "");
    static const NotificationChannel* Channel(const std::string& id);
    static const std::vector<NotificationChannel>& Channels();

    // Returns the id: an id of its own, or explicitId when it is above 0 (which replaces a
    // scheduled notification with that id). An unregistered channel is logged.
    static int Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                        double delaySeconds, const std::string& smallIcon = "",
                        const std::string& largeIcon = "", const std::string& intentData = "",
                        int explicitId = 0);
    static void Cancel(int id);
    static void CancelAll();
    static const std::vector<ScheduledNotification>& Scheduled();
    static const ScheduledNotification* Find(int id);

    // The notification the app was opened from, if any (set by a test or the host).
    static void SetLaunchNotification(std::optional<ScheduledNotification> n);
    static const std::optional<ScheduledNotification>& LaunchNotification();
    // Handlers of notifications arriving while the game runs; Receive delivers one. The
    // handlers belong to the run and go at a reboot.
    static int OnReceived(std::function<void(const ScheduledNotification&)> handler);
    static void RemoveReceived(int handlerId);
    static void Receive(const ScheduledNotification& n);

    // Everything back to an empty device.
    static void Clear();
};

}  // namespace engine
