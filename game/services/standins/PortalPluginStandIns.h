#pragma once
#include <string>
#include <vector>

namespace game {

// Desktop stand-ins of the kit's region plug-in and of the payment plug-in's link opener.
class PortalPluginStandIns {
public:
    // The region this edition ships for: outside the age-rated one.
    static constexpr const char* kDefaultRegion = "JP";

    static void Register();  // idempotent; leaves classes registered by others alone
    static void SetRegion(const std::string& code);
    // Links handed to the payment plug-in, oldest first.
    static const std::vector<std::string>& OpenedLinks();
    static void Reset();
};

}  // namespace game
