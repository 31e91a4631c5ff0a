/*
 * Holds notification channels, a list of scheduled notifications, and the handlers to call when
 * one is received. Schedule only records an entry with its due time; nothing here waits for that
 * time, and handlers run when Receive is called, which leaves the entry in the list. A reboot
 * clears the handlers and the launch notification, while channels and the schedule stay.
 */
#include "engine/platform/Notifications.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct State {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    std::optional<ScheduledNotification> launch;
    std::map<int, std::function<void(const ScheduledNotification&)>> handlers;
    int nextHandler = 1;
    int nextId = 1'000'000;  // own ids stay clear of the small explicit ones
};

State& S() {
    static State s;
    static bool registered = [] {
        ProcessState::Register("engine.Notifications", [] {
            S().handlers.clear();
            S().launch.reset();
        });
        return true;
    }();
    (void)registered;
    return s;
}
}  // namespace

void Notifications::RegisterChannel(const std::string& id, const std::string& name, int importance,
                                    const std::string& description) {
    for (auto& c : S().channels)
        if (c.id == id) {
            // Registering a known id again overwrites it in place, so ids stay unique. The braces
            // fill by position, with description before importance, unlike the parameters.
            c = {id, name, description, importance};
            return;
        }
    S().channels.push_back({id, name, description, importance});
}

// The pointer leads into the vector, so registering another channel or calling Clear may
// invalidate it.
const NotificationChannel* Notifications::Channel(const std::string& id) {
    for (auto& c : S().channels)
        if (c.id == id) return &c;
    return nullptr;
}

const std::vector<NotificationChannel>& Notifications::Channels() { return S().channels; }

int Notifications::Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                            double delaySeconds, const std::string& smallIcon, const std::string& largeIcon,
                            const std::string& intentData, int explicitId) {
    State& s = S();
    // An unknown channel only causes a warning; the notification is still scheduled.
    if (!Channel(channelId)) Log::Warning("Notifications: channel '" + channelId + "' is not registered");
    int id = explicitId > 0 ? explicitId : s.nextId++;
    // Removing any entry with the same id first keeps ids unique; a rescheduled one moves to the
    // end.
    Cancel(id);
    // NaN, infinite and negative delays all become 0, which also keeps llround below away from
    // non-finite input.
    double delay = std::isfinite(delaySeconds) ? std::max(0.0, delaySeconds) : 0.0;
    ScheduledNotification n;
    n.id = id;
    n.channelId = channelId;
    n.title = title;
    n.text = text;
    n.smallIcon = smallIcon;
    n.largeIcon = largeIcon;
    n.intentData = intentData;
    n.delaySeconds = delay;
    // The due time is in whole seconds: a delay of 2.5 adds 3, while delaySeconds keeps 2.5.
    n.fireTimeUtcSeconds = Clock::UtcNowSeconds() + static_cast<int64_t>(std::llround(delay));
    s.scheduled.push_back(std::move(n));
    return id;
}

void Notifications::Cancel(int id) {
    std::erase_if(S().scheduled, [id](const ScheduledNotification& n) { return n.id == id; });
}

void Notifications::CancelAll() { S().scheduled.clear(); }

const std::vector<ScheduledNotification>& Notifications::Scheduled() { return S().scheduled; }

const ScheduledNotification* Notifications::Find(int id) {
    for (auto& n : S().scheduled)
        if (n.id == id) return &n;
    return nullptr;
}

void Notifications::SetLaunchNotification(std::optional<ScheduledNotification> n) {
    S().launch = std::move(n);
}
const std::optional<ScheduledNotification>& Notifications::LaunchNotification() { return S().launch; }

int Notifications::OnReceived(std::function<void(const ScheduledNotification&)> handler) {
    int id = S().nextHandler++;
    S().handlers[id] = std::move(handler);
    return id;
}

void Notifications::RemoveReceived(int handlerId) { S().handlers.erase(handlerId); }

void Notifications::Receive(const ScheduledNotification& n) {
    // Iterates over a copy because a handler may add or remove handlers. One removed during the
    // round is still called; one added waits for the next.
    auto handlers = S().handlers;
    for (auto& [id, h] : handlers)
        if (h) h(n);
}

void Notifications::Clear() {
    State& s = S();
    s.channels.clear();
    s.scheduled.clear();
    s.launch.reset();
    s.handlers.clear();
    // Generated ids start over, but nextHandler does not, so an old handler id cannot remove a
    // newer handler.
    s.nextId = 1'000'000;
}

}  // namespace engine
