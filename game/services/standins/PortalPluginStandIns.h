#pragma once
#include <string>
#include <vector>

namespace game {

// Desktop stand-ins of the kit's region plug-in and of the payment plug-in's link opener.
class PortalPluginStandIns {
public:
    // The region this edition ships for: outside the age-rated one.
    static constexpr const char* kDefaultRegion = "JP";
    // A saved region, for a desktop player who wants to see the age-rating kit at work.
    static constexpr const char* kRegionSetting = "device.region";

    // The region the device reports: --region, else the saved setting, else the default.
    static std::string Region();
    // The command line's region; it outlives restarts of the game in one process.
    static void SetCommandLineRegion(const std::string& code);

    static void Register();  // idempotent; leaves classes registered by others alone
    static void SetRegion(const std::string& code);
    // Links handed to the payment plug-in, oldest first.
    static const std::vector<std::string>& OpenedLinks();
    static void Reset();
};

}  // namespace game
