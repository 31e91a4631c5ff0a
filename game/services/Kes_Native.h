#pragma once
#include <string>
#include <vector>

namespace game {

// The device locale for players who have not picked a language, and notification calls that
// this edition leaves to Kes_LocalPush.
class Kes_Native {
public:
    static std::string getLocaleCode();
    static void AndroidNotificationChannelCreate() {}
    static void ClearNotification(const std::vector<int>& pushIDs) { (void)pushIDs; }
    static void AndroidLocalNotification(int notiId, double remainTime, const std::string& title,
                                         const std::string& context) {
        (void)notiId, (void)remainTime, (void)title, (void)context;
    }
};

}  // namespace game
