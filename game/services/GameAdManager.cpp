/*
 * Decides when ads are requested, shown or held back, and leaves the actual work to the plug-ins
 * of CorvanesAdMgr. Init reads the stored removal flag and, unless ads are removed, starts the ad
 * layer and requests a banner, an interstitial and a video. The flag lives both in XPlayerPrefs
 * and in isAdRemoved, and IsAdRemoved refreshes the field from the store. Videos carry a request
 * number, so a late answer or time limit of an older request cannot lift the overlay of a newer
 * one.
 */
#include "game/services/GameAdManager.h"

#include <cctype>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "game/framework/XPlayerPrefs.h"
#include "game/services/AdConfigSource.h"
#include "game/services/CorvanesAdMgr.h"
#include "game/services/CorvanesTrackerMgr.h"
#include "game/services/IServicesGame.h"
#include "game/services/IServicesUi.h"

namespace game {

using engine::Log;

namespace {

// Text that is not a whole decimal number counts as 0.
int ParseIntOrZero(const std::string& text) {
    // Spaces around the number are allowed: " 12 " gives 12, while "12a", an empty text and a
    // number too large for int give 0.
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    const char* first = text.data() + b;
    const char* last = text.data() + e;
    // from_chars reads a minus sign but not a plus, so a leading plus is stepped over here.
    if (first != last && *first == '+') ++first;
    int value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && ptr == last && first != last ? value : 0;
}

// Replaces the first "{0}", "{1}" and so on with the argument at that position; an argument
// without a token in the pattern is dropped. "{0}/{1}" with "5" and "180" gives "5/180".
std::string Format(std::string pattern, std::initializer_list<std::string> args) {
    int i = 0;
    for (const auto& a : args) {
        std::string token = "{" + std::to_string(i++) + "}";
        if (auto pos = pattern.find(token); pos != std::string::npos) pattern.replace(pos, token.size(), a);
    }
    return pattern;
}

}  // namespace

void GameAdManager::Awake() {
    // A function-local static runs its initializer once per process, so further Awake calls do not
    // register the handler again. The handler's values repeat the initial ones in the header, and
    // the two have to stay in step.
    static const bool registered = [] {
        engine::ProcessState::Register("game.GameAdManager.statics", [] {
            inst_count = 0;
            mDefaultInstCounter = 5;
            inst_interval = 180;
        });
        return true;
    }();
    (void)registered;
}

void GameAdManager::Init() {
    isAdRemoved = XPlayerPrefs::GetInt(KEY_AD_REMOVE, 0) == 1;
    Log::Info("GameAdManager init");
    // Set before RequestAds, which refuses to run without it. It is set with ads removed too, so
    // later calls stop at the removal check and not at the "not init" message.
    isInit = true;
    if (isAdRemoved) return;
    CorvanesAdMgr::Instance()->Init();
    RequestAds();
}

void GameAdManager::RequestAds() {
    if (!isInit) {
        Log::Error("GameAdManager is not init, return");
        return;
    }
    if (isAdRemoved) return;
    // The requests below go out whether or not the configuration ever arrives.
    FetchAdConfig();
    Log::Info("GameAdManager RequestAds");
    auto* ads = CorvanesAdMgr::Instance();
    auto* banner = ads->GetBannerPlugin();
    banner->SetBannerLayout(CorvanesAdBannerGravity::BOTTOM, 320, 50);
    banner->RequestBanner();
    ads->GetInstPlugin()->RequestInterstitial();
    ads->GetRewardPlugin()->RequestReward();
}

void GameAdManager::FetchAdConfig() {
    const std::string channelId = CorvanesTrackerMgr::Instance()->GetChannelID();
    const std::string bundleId = IServicesGame::Get().BundleId();
    // The manager lives for the whole run; a late answer after a reset finds no manager.
    engine::Ref<GameAdManager> self(this);
    AdConfigSource::FetchPellamAdcInfo(
        bundleId, channelId,
        [self, bundleId, channelId](const AdConfigSource::Info* info) {
            if (!info || !self) return;
            int rate = ParseIntOrZero(info->cfg_show_rate);
            int interval = ParseIntOrZero(info->inst_interval);
            self->fcm = info->fcm;
            // Rate and interval are applied independently, and 0, which also stands for unreadable
            // text, keeps the current value. A rate of "3" with an interval of "abc" sets
            // mDefaultInstCounter to 3 and leaves inst_interval alone.
            if (rate > 0) {
                Log::Info(
                    Format("[FetchAdConfig] fetch adc info, inst count :{0}, inst interval :{1}, "
                           "bundleID:{2}, channelID:{3}",
                           {std::to_string(rate), std::to_string(interval), bundleId, channelId}));
                mDefaultInstCounter = rate;
            }
            if (interval > 0) {
                // CheckInterstitialTime reads this stored key and not the static, so setting
                // inst_interval alone would not change the pacing.
                XPlayerPrefs::SetInt(KEY_INST_INTERVAL, interval);
                inst_interval = interval;
            }
        },
        [](const std::string& error) { Log::Error("[FetchAdConfig] ERROR " + error); });
}

// Changes the flag only. A banner already on screen stays until RemoveBanner is called.
void GameAdManager::SetAdRemove(bool removed) {
    XPlayerPrefs::SetInt(KEY_AD_REMOVE, removed ? 1 : 0);
    XPlayerPrefs::Save();
    isAdRemoved = removed;
}

bool GameAdManager::IsAdRemoved() {
    isAdRemoved = XPlayerPrefs::GetInt(KEY_AD_REMOVE, 0) == 1;
    return isAdRemoved;
}

void GameAdManager::ShowBanner() {
    if (IsAdRemoved()) return;
    Log::Info("[GameAdManager]Show Banner ad");
    CorvanesAdMgr::Instance()->GetBannerPlugin()->ShowBanner();
}

// Has no removal check, unlike ShowBanner, so the banner can still be taken down after ads have
// been removed.
void GameAdManager::RemoveBanner() {
    Log::Info("[GameAdManager]Remove Banner ad");
    CorvanesAdMgr::Instance()->GetBannerPlugin()->HideBanner();
}

void GameAdManager::HideBannerForSeconds(int seconds) {
    if (IsAdRemoved()) return;
    Log::Info("Hide Banner ad");
    StartRoutine(HideBannerRoutine(seconds));
}

engine::Routine GameAdManager::HideBannerRoutine(int seconds) {
    co_await engine::NextFrame();
    CorvanesAdMgr::Instance()->GetBannerPlugin()->HideBanner();
    co_await engine::WaitForSeconds(seconds);
    co_await engine::WaitForSeconds(1);
    // Ads may have been removed while the banner was away.
    if (IsAdRemoved()) co_return;
    CorvanesAdMgr::Instance()->GetBannerPlugin()->ShowBanner();
}

// Does not check the pacing: a caller that wants it asks CheckInterstitialTime first. The removal
// test uses the cached field, not the store.
void GameAdManager::ShowInterstitial() {
    if (!isInit) {
        Log::Info("GameAdManager is not init, return");
        return;
    }
    if (isAdRemoved) return;
    Log::Info("Show Interstitial ad");
    // The interstitial takes the plug-in's one pending pair: a waiting video will never answer.
    EndVideoWait(videoRequest);
    CorvanesAdMgr::Instance()->GetInstPlugin()->ShowInterstitial([] {}, [] {});
}

bool GameAdManager::CheckInterstitialTime() {
    // 60 seconds apply until FetchAdConfig has stored an interval.
    const int interval = XPlayerPrefs::GetInt(KEY_INST_INTERVAL, 60);
    const double now = engine::Time::unscaledTime();
    // The comparison is strict. With an interval of 60 and a lock at 100, a call at 160 is
    // refused; one at 160.5 is allowed and moves the lock to 160.5. A refused call leaves the lock
    // where it was, while an allowed one uses up the interval even if no ad follows.
    if (interval < now - mTimeLock) {
        mTimeLock = now;
        return true;
    }
    return false;
}

void GameAdManager::ShowVideo(Action onSuccess, Action onFail) {
    // Taking a new number makes older requests stale: once request 2 exists, EndVideoWait(1)
    // returns without touching the overlay.
    const int request = ++videoRequest;
    // Set before the plug-in is called, because the answer can come inside that call and
    // EndVideoWait must then find a wait to end.
    videoWaiting = true;
    IServicesUi::Get().ShowWaitPopup(true);
    Log::Info("Show video ad");
    engine::Ref<GameAdManager> self(this);
    // The overlay comes off before the caller's action, which may open the reward's pop-ups.
    auto success = [self, request, onSuccess = std::move(onSuccess)] {
        if (self) self->EndVideoWait(request);
        Log::Info("[GameAdManager] Show video ad Success");
        if (onSuccess) onSuccess();
        // The quest counts after the caller's action, and also when no action was given.
        IServicesGame::Get().AddQuestValue(E_QUEST_TYPE::ADS_SHOW, 1, -1);
    };
    auto fail = [self, request, onFail = std::move(onFail)] {
        if (self) self->EndVideoWait(request);
        Log::Info("[GameAdManager] Show video ad fail");
        if (onFail) onFail();
    };
    CorvanesAdTemplate* reward = CorvanesAdMgr::Instance()->GetRewardPlugin();
    if (reward->IsVideoAdAvaliable()) {
        reward->ShowRewardAd(std::move(success), std::move(fail));
    } else {
        Log::Info("[GameAdManager] Show video ad no fill");
        // Asks for a video now, so that a later try may find one ready.
        reward->RequestReward();
        // The player asked for a video and gets the failure notice rather than nothing.
        fail();
    }
    // No limit is started if the answer came inside the call, or if an action has already asked
    // for another video; that newer request has its own.
    if (videoWaiting && videoRequest == request) StartRoutine(VideoWaitLimit(request));
}

// Safe to call repeatedly: the first matching call clears videoWaiting, and later ones return
// before they reach the overlay.
void GameAdManager::EndVideoWait(int request) {
    if (!videoWaiting || request != videoRequest) return;
    videoWaiting = false;
    IServicesUi::Get().ShowWaitPopup(false);
}

// The limit only frees the input. The caller's actions are not cancelled, so an answer that
// arrives later still runs them.
engine::Routine GameAdManager::VideoWaitLimit(int request) {
    co_await engine::WaitForSeconds(kVideoWaitLimit);
    if (videoWaiting && request == videoRequest) {
        Log::Warning("[GameAdManager] the video never answered; input is free again");
        EndVideoWait(request);
    }
}

bool GameAdManager::IsVideoAdAvaliable() {
    return CorvanesAdMgr::Instance()->GetRewardPlugin()->IsVideoAdAvaliable();
}

void GameAdManager::ReportCustomEvent(const std::string& eventId, const std::optional<ValueMap>& valueMap) {
    CorvanesAdMgr::Instance()->GetRewardPlugin()->ReportCustomEvent(eventId, valueMap);
}

}  // namespace game
