#pragma once
#include <string>

#include "game/agekit/JSONObject.h"

namespace agekit {

// The kit's notice texts with their built-in defaults, which the server may replace for the rest
// of the run, the bundle id sent with every request, and the simulation switches.
class CommonConfig {
public:
    static CommonConfig& getInstance();

    // Set by AntiAddictionKit::init; "com.abc.def" until then.
    static std::string bundleId;

    std::string mentionMessage;
    std::string unidentifyMessage;
    std::string strictLoginMessage;
    std::string denyLoginMessage;
    std::string strictRemainMessage;
    std::string strictLimitMessage;
    std::string payLimitUnidentify;
    std::string payLimitDay8;
    std::string payLimitDay15;
    std::string payLimitDay17;
    std::string payLimitMonth15;
    std::string payLimitMonth17;
    std::string mentionTitle;
    std::string mentionTitle2;

    bool enablePopupTips = false;
    bool useSimulateLoginData = false;
    int simulateLoginAge = 11;
    int simulateLoginRestrictType = 2;
    int simulatePaymentRestrictType = 1;

    const std::string& getMentionMessage() const { return mentionMessage; }
    const std::string& getUnidentifyMessage() const { return unidentifyMessage; }
    const std::string& getStrictLoginMessage() const { return strictLoginMessage; }
    const std::string& getDenyLoginMessage() const { return denyLoginMessage; }
    const std::string& getStrictRemainMessage() const { return strictRemainMessage; }
    const std::string& getStrictLimitMessage() const { return strictLimitMessage; }
    const std::string& getPayLimitUnidentify() const { return payLimitUnidentify; }
    const std::string& getPayLimitDay8() const { return payLimitDay8; }
    const std::string& getPayLimitDay15() const { return payLimitDay15; }
    const std::string& getPayLimitDay17() const { return payLimitDay17; }
    const std::string& getPayLimitMonth15() const { return payLimitMonth15; }
    const std::string& getPayLimitMonth17() const { return payLimitMonth17; }
    const std::string& getMentionTitle() const { return mentionTitle; }
    const std::string& getMentionTitle2() const { return mentionTitle2; }

    // Texts whose key is in the map take its value; other keys are ignored. Null: nothing.
    void updateFromMaps(const TextMap* map);
    void updateFromMaps(const TextMap& map) { updateFromMaps(&map); }

    static constexpr const char* kDefaultBundleId = "com.abc.def";

private:
    CommonConfig();
};

}  // namespace agekit
