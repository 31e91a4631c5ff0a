#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

// The desktop stand-in of the maker's utility and APK utility classes: packaged files are
// read from the assets, device facts come from the engine's device, and dialogs, commands and
// quit requests are recorded. Shares go to the engine's share stand-in.
class UtilityPluginStandIn {
public:
    struct Dialog {
        std::string title, desc;
        bool operator==(const Dialog&) const = default;
    };
    struct Broadcast {
        int code;
        std::optional<std::string> command;
        bool operator==(const Broadcast&) const = default;
    };

    static void Register();  // idempotent

    static const std::vector<Dialog>& Dialogs();
    static const std::vector<Broadcast>& Broadcasts();
    static int QuitRequests();
    // Packages that "isAppOnDevice" answers true for.
    static void SetAppsOnDevice(std::set<std::string> packages);

    static void Reset();
};

}  // namespace game
