#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/ICVADSDKBannerCallback.h"
#include "game/services/ICVADSDKCallback.h"

namespace game {

// The bridge to the ad plug-in: the one component that calls its Android class, and the
// receiver of its answers on the scene object "CVADOstrelMgr".
//
// A show keeps one pending pair of actions. The first close or failure answer takes the pair
// and runs one of them; any later answer finds nothing pending and is only logged, so a
// reward is never granted twice and no failure follows a reward. A newer show replaces a
// pair that is still pending.
class CVADSDK : public engine::Behaviour, public ICVADSDKCallback {
public:
    using Action = std::function<void()>;
    using ValueMap = std::map<std::string, std::string>;

    enum class CVADBannerGravity { TOP = 48, BOTTOM = 87 };

    static constexpr const char* MGR_CLASS_NAME =
        "com.telmora.corvanes_adsdk.cvadsdkostrelbridge.OstrelBridge";
    static constexpr const char* OBJECT_NAME = "CVADOstrelMgr";

    // The live bridge; made with its scene object when none lives.
    static CVADSDK* Instance();
    static bool Initialized();

    void Initialize();
    void EnableDebugOutput();
    void ShowTestPanel();
    void ShowBannerAd();
    void HideBannerAd();
    void SetBannerLayoutGravity(CVADBannerGravity gravity);
    // nullopt stands for a missing map, sent as "".
    void ReportCustomEvent(const std::string& eventId, const std::optional<ValueMap>& map);
    void ShowInterstitialAd(Action successCallback, Action failCallback);
    void ShowInterstitialAdWithTimeInterval(Action successCallback, Action failCallback);
    void ShowVideoAd(Action successCallback, Action failCallback);
    void SetBannerListener(std::shared_ptr<ICVADSDKBannerCallback> listener);

    // A show is waiting for its close or failure answer.
    bool HasPendingShow() const { return pending_; }

    // The plug-in's messages.
    void onShowSuccessCallback(const std::string& pStr) override;
    void onShowFailedCallback(const std::string& pStr) override;
    void onADCompleteCallback(const std::string& pStr) override;
    void onADClickCallback(const std::string& pStr) override;
    void onADCloseCallback(const std::string& pStr) override;
    void onBannerLoadedCallback(const std::string& pStr);
    void onBannerShowCallback(const std::string& pStr);
    void onBannerCloseCallback(const std::string& pStr);
    void onBannerErrorCallback(const std::string& pStr);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Keep(Action successCallback, Action failCallback);
    // Shows the plug-in could not be asked for fail at once.
    void Show(const char* method);
    // One plug-in call: a new bridge object, its "GetInstance", then the method. False when
    // the plug-in could not be reached.
    template <class... A>
    bool CallPlugin(const std::string& method, A&&... args);

    static inline engine::Ref<CVADSDK> s_instance;
    bool m_bInitialized = false;
    bool pending_ = false;
    Action successAction;
    Action failAction;
    std::shared_ptr<ICVADSDKBannerCallback> bannerListener;
};

}  // namespace game
