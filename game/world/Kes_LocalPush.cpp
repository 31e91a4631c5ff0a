/*
 * Schedules and cancels local notifications through engine::Notifications and logs the ones that
 * come in. Init registers the two channels that the send path picks from and attaches the receive
 * listener, whose id is kept in a function-local static.
 */
#include "game/world/Kes_LocalPush.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Notifications.h"

namespace game {
namespace {

// Holds the id of the attached listener, with 0 for none. The inner static registers the
// ProcessState callback just once, on first use; that callback sets the id back to 0.
int& ReceiveHandler() {
    static int id = 0;
    static const bool registered = [] {
        engine::ProcessState::Register("game.Kes_LocalPush", [] { ReceiveHandler() = 0; });
        return true;
    }();
    (void)registered;
    return id;
}

}  // namespace

void Kes_LocalPush::Init() {
    if (const auto& opened = engine::Notifications::LaunchNotification())
        engine::Log::Info("Notification IntentData : id: " + std::to_string(opened->id) + "\n .channel: " +
                          opened->channelId + "\n .notification: " + opened->title + " / " + opened->text);
    engine::Notifications::RegisterChannel(kHighChannel, "High Channel", 4, "Generic notifications");
    engine::Notifications::RegisterChannel(kDefaultChannel, "Default Channel", 3, "Generic notifications");
    int& handler = ReceiveHandler();
    // Drops the previous listener first, so calling Init again leaves one attached and a
    // notification is not logged twice.
    if (handler) engine::Notifications::RemoveReceived(handler);
    handler = engine::Notifications::OnReceived(&Kes_LocalPush::OnNotificationRevied);
}

void Kes_LocalPush::OnNotificationRevied(const engine::ScheduledNotification& data) {
    engine::Log::Info("Notification received : " + std::to_string(data.id) + "\n" +
                      "\n Notification received: " + "\n .Title: " + data.title + "\n .Body: " + data.text +
                      "\n .Channel: " + data.channelId);
}

void Kes_LocalPush::SendNotification(int type, E_LOCALPUSH key, const std::string& title,
                                     const std::string& text, int addSecond, const std::string& intentData) {
    SendNotification_AOS(type, key, title, text, addSecond, intentData);
}

void Kes_LocalPush::SendNotification_AOS(int type, E_LOCALPUSH key, const std::string& title,
                                         const std::string& text, int addSecond,
                                         const std::string& intentData) {
    // Type 0 goes to the default channel and any other value, 1 or -1 alike, to the high one. The
    // key's numeric value serves as the notification's id, so renumbering E_LOCALPUSH changes the
    // ids.
    engine::Notifications::Schedule(type != 0 ? kHighChannel : kDefaultChannel, title, text, addSecond,
                                    "icon_small", "icon_big", intentData, static_cast<int>(key));
}

void Kes_LocalPush::RemoveAllNotification() { engine::Notifications::CancelAll(); }

}  // namespace game
