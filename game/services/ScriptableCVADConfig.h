#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

enum class E_AndroidAdPlatform { NONE = 0, CVADSDK = 1 };
// 2 is the iOS mediation service, which this Android build does not carry.
enum class E_IOSAdPlatform { NONE = 0, MEDIATION = 2 };

// The advertising configuration asset "CVAdConfigData": the ad platform of each slot, and the
// ad configuration ids of "AndroidConfig/CVADLocalData".
class ScriptableCVADConfig {
public:
    static constexpr const char* RESOURCE_NAME = "CVAdConfigData";
    static constexpr const char* LOCAL_DATA_NAME = "AndroidConfig/CVADLocalData";

    E_AndroidAdPlatform AndroidBannerPlatform = E_AndroidAdPlatform::CVADSDK;
    E_IOSAdPlatform IOSBannerPlatform = E_IOSAdPlatform::MEDIATION;
    E_AndroidAdPlatform AndroidInstPlatform = E_AndroidAdPlatform::CVADSDK;
    E_IOSAdPlatform IOSInstPlatform = E_IOSAdPlatform::MEDIATION;
    E_AndroidAdPlatform AndroidVideoPlatform = E_AndroidAdPlatform::CVADSDK;
    E_IOSAdPlatform IOSVideoAdPlatform = E_IOSAdPlatform::MEDIATION;
    // In the file's order.
    std::vector<std::pair<std::string, std::string>> AdConfigureIDs;

    // The packaged asset; null when it is missing or cannot be read (logged).
    static std::unique_ptr<ScriptableCVADConfig> LoadResource();

    void LoadConfigureJson();
    // The value of the first key equal to key ignoring case.
    std::optional<std::string> GetAdConfigureID(const std::string& key) const;
};

}  // namespace game
