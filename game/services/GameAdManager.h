#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "game/framework/SingletonMono.h"

namespace game {

// The game's one entry point to advertisements: whether ads are removed, the banner,
// interstitials, rewarded videos and the remote advertising configuration.
//
// ShowVideo(onSuccess, onFail): returns at once with the wait overlay up; it stays up until the
// plug-in answers, so no back key or close can drop the pop-up that waits for the reward.
// Later exactly one of the two runs, or neither when the plug-in never answers: onSuccess
// when the video was closed (then quest ADS_SHOW +1), onFail when it failed, had no fill or
// could not be shown. Only the latest request holds its actions. In the editor onSuccess has
// run before the call returns. A video that never answers lifts the overlay after
// kVideoWaitLimit seconds of game time (a full-screen video pauses the game, so its play does
// not count).
class GameAdManager : public SingletonMono<GameAdManager> {
public:
    using Action = std::function<void()>;
    using ValueMap = std::map<std::string, std::string>;

    static constexpr const char* KEY_AD_REMOVE = "cv_ad_remove";
    static constexpr const char* KEY_INST_INTERVAL = "inst_interval";
    static constexpr double kVideoWaitLimit = 60;

    bool isInit = false;
    bool isAdRemoved = false;
    // Unscaled run time at the last interval check that allowed an interstitial.
    double mTimeLock = 0;
    bool fcm = true;

    static inline int inst_count = 0;
    static inline int mDefaultInstCounter = 5;
    static inline int inst_interval = 180;

    void Init();
    void RequestAds();
    void FetchAdConfig();
    void SetAdRemove(bool removed);
    bool IsAdRemoved();
    void ShowBanner();
    void RemoveBanner();
    // Hidden for seconds + 1; shown again only while ads are still allowed.
    void HideBannerForSeconds(int seconds);
    void ShowInterstitial();
    bool CheckInterstitialTime();
    void ShowVideo(Action onSuccess, Action onFail);
    bool IsVideoAdAvaliable();
    // A rewarded video has been asked for and has not answered yet.
    bool IsWaitingVideo() const { return videoWaiting; }
    static int InstCounter() { return mDefaultInstCounter; }
    void ReportCustomEvent(const std::string& eventId, const std::optional<ValueMap>& valueMap);

    void Awake() override;

private:
    engine::Routine HideBannerRoutine(int seconds);
    engine::Routine VideoWaitLimit(int request);
    void EndVideoWait(int request);

    int videoRequest = 0;
    bool videoWaiting = false;
};

}  // namespace game
