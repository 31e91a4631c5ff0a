#pragma once
#include <functional>
#include <string>

namespace game {

// The game's identifiers and its store and privacy-policy links by platform.
class GameConsts {
public:
    GameConsts() = delete;

    // The application identifier, read from the platform on first use.
    static const std::string& BUNDLE_ID();
    static inline const std::string APP_NAME = "Marrowfield";
    static inline const std::string IOS_APPSTORE_APP_ID = "0000000000";
    static inline const std::string ADMOB_APP_ID = "0000000000";

    // Command codes of the platform's broadcast channel.
    static constexpr int OpenCadpa = 1001;  // the age-rating notice
    static constexpr int OpenMoment = 1002;
    static constexpr int UnlockAchievement = 1003;
    static constexpr int ShowAchievement = 1004;

    // Web addresses (settings).
    static inline const std::string kPublisherSite = "https://www.marrowfield.example";
    static inline const std::string kMakerSite = "https://studio.marrowfield.example";
    static inline const std::string kIosPrivacyPolicy = "https://www.marrowfield.example/ios/privacy.html";
    static inline const std::string kAppStoreAppPage = "itms-apps://apps.store.example/app/id";
    static inline const std::string kAppStoreReviewPage = "itms-apps://apps.store.example/reviews";
    // Used while the platform reports no identifier of its own.
    static inline const std::string kDefaultBundleId = "com.marrowfield.idle";

    static std::string GAME_INFO_URL();
    static std::string GAME_REVIEW_URL();
    static std::string GAME_PP_URL();

    // Where the identifier and the edition switch IsCn come from (the platform layer installs
    // them); unset: kDefaultBundleId, and IsCn on as a missing edition file reads.
    static void SetBundleIdSource(std::function<std::string()> source);
    static void SetIsCnSource(std::function<bool()> source);
};

}  // namespace game
