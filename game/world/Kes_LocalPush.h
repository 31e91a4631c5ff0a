#pragma once
#include <string>

#include "game/data/GameEnums.h"

namespace engine {
struct ScheduledNotification;
}

namespace game {

// Local notifications on the device: two channels, scheduling with an explicit id and a delay,
// cancelling all, and logging of the ones that arrive while the game runs.
class Kes_LocalPush {
public:
    static constexpr const char* kHighChannel = "high_id";
    static constexpr const char* kDefaultChannel = "default_id";

    static void Init();
    static void OnNotificationRevied(const engine::ScheduledNotification& data);
    static void SendNotification(int type, E_LOCALPUSH key, const std::string& title, const std::string& text,
                                 int addSecond, const std::string& intentData);
    static void SendNotification_AOS(int type, E_LOCALPUSH key, const std::string& title,
                                     const std::string& text, int addSecond, const std::string& intentData);
    static void RemoveAllNotification();
};

}  // namespace game
