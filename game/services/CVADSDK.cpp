/*
 * Carries ad requests to the Android plug-in and turns its answers into C++ callbacks. A show
 * first stores its two actions, then calls the plug-in; the answer arrives later as a named
 * message, which Awake has bound to a handler. The close handler runs the success action and the
 * failure handler runs the failure action, both through the same pending state. Banner messages
 * bypass that state and go to the listener, if one is set.
 */
#include "game/services/CVADSDK.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Json.h"

namespace game {

using engine::Log;

// Reports false at three points: the class cannot be loaded, GetInstance fails or gives nothing,
// or the method call itself fails. The show calls act on the result; the other callers ignore it,
// so their requests are simply dropped when the plug-in is out of reach.
template <class... A>
bool CVADSDK::CallPlugin(const std::string& method, A&&... args) {
    engine::AndroidJavaObject cls(MGR_CLASS_NAME);
    if (!cls) return false;
    auto bridge = cls.CallStatic<engine::AndroidJavaObject>("GetInstance");
    if (cls.failed() || !bridge) return false;
    bridge.Call(method, std::forward<A>(args)...);
    return !bridge.failed();
}

CVADSDK* CVADSDK::Instance() {
    if (!s_instance) {
        auto* go = engine::GameObject::Create(OBJECT_NAME);
        // When AddComponent runs Awake at once, s_instance is already set on return.
        auto* sdk = go->AddComponent<CVADSDK>();
        // Inside a lifecycle batch Awake comes later; the new bridge is the live one already.
        if (!s_instance) s_instance = sdk;
    }
    return s_instance.get();
}

// Asking creates the bridge if none lives. The answer can still be false right after that, when
// Awake has been put off by a lifecycle batch.
bool CVADSDK::Initialized() { return Instance()->m_bInitialized; }

void CVADSDK::Awake() {
    static const bool registered = [] {
        engine::ProcessState::Register("game.CVADSDK", [] { s_instance.reset(); });
        return true;
    }();
    (void)registered;
    // A second bridge removes its own scene object and returns before binding messages. The first
    // one keeps the slot and its pending show.
    if (s_instance && s_instance.get() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    s_instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    m_bInitialized = true;

    // The names must match the messages the plug-in sends, letter for letter; the compiler cannot
    // check them.
    OnMessage("onShowSuccessCallback", [this](const std::string& s) { onShowSuccessCallback(s); });
    OnMessage("onShowFailedCallback", [this](const std::string& s) { onShowFailedCallback(s); });
    OnMessage("onADCompleteCallback", [this](const std::string& s) { onADCompleteCallback(s); });
    OnMessage("onADClickCallback", [this](const std::string& s) { onADClickCallback(s); });
    OnMessage("onADCloseCallback", [this](const std::string& s) { onADCloseCallback(s); });
    OnMessage("onBannerLoadedCallback", [this](const std::string& s) { onBannerLoadedCallback(s); });
    OnMessage("onBannerShowCallback", [this](const std::string& s) { onBannerShowCallback(s); });
    OnMessage("onBannerCloseCallback", [this](const std::string& s) { onBannerCloseCallback(s); });
    OnMessage("onBannerErrorCallback", [this](const std::string& s) { onBannerErrorCallback(s); });
}

void CVADSDK::OnEnable() {
    // Takes the slot only when it is empty, so a live bridge is never displaced.
    if (!s_instance) s_instance = this;
}

void CVADSDK::OnDestroy() {
    // The comparison matters for a duplicate removed in Awake: its destruction must not clear the
    // slot of the bridge that stays.
    if (s_instance.get() == this) s_instance.reset();
}

void CVADSDK::Initialize() { CallPlugin("initialize"); }
void CVADSDK::EnableDebugOutput() { CallPlugin("enableDebugOutput"); }
void CVADSDK::ShowTestPanel() { CallPlugin("showTestPanel"); }
void CVADSDK::ShowBannerAd() { CallPlugin("showBannerAd"); }
void CVADSDK::HideBannerAd() { CallPlugin("hideBannerAd"); }

void CVADSDK::SetBannerLayoutGravity(CVADBannerGravity gravity) {
    // The plug-in receives the bare number, 48 for TOP or 87 for BOTTOM.
    CallPlugin("setBannerLayoutGravity", static_cast<int>(gravity));
}

void CVADSDK::ReportCustomEvent(const std::string& eventId, const std::optional<ValueMap>& map) {
    std::string json;
    // An empty map is still sent as a JSON object, which keeps it distinct from a missing one.
    if (map) {
        engine::Json obj = engine::Json::object();
        for (auto& [k, v] : *map) obj[k] = v;
        json = engine::DumpJson(obj);
    }
    CallPlugin("reportCustomEvent", eventId, json);
}

// Must run before Show, because an unreachable plug-in makes Show call the failure handler
// immediately, and that handler needs the stored pair.
void CVADSDK::Keep(Action successCallback, Action failCallback) {
    successAction = std::move(successCallback);
    failAction = std::move(failCallback);
    pending_ = true;
}

void CVADSDK::Show(const char* method) {
    if (CallPlugin(method)) return;
    Log::Error(std::string("[CVADSDK] ") + method + ": the ad plug-in could not be reached");
    // Uses the same path as a failure answer from the plug-in, so the failure action runs before
    // the ShowXxx call returns.
    onShowFailedCallback("");
}

void CVADSDK::ShowInterstitialAd(Action successCallback, Action failCallback) {
    Keep(std::move(successCallback), std::move(failCallback));
    Show("showInterstitialAd");
}

void CVADSDK::ShowInterstitialAdWithTimeInterval(Action successCallback, Action failCallback) {
    Keep(std::move(successCallback), std::move(failCallback));
    Show("showInterstitialAdWithTimeInterval");
}

void CVADSDK::ShowVideoAd(Action successCallback, Action failCallback) {
    Keep(std::move(successCallback), std::move(failCallback));
    Show("showVideoAd");
}

void CVADSDK::SetBannerListener(std::shared_ptr<ICVADSDKBannerCallback> listener) {
    bannerListener = std::move(listener);
}

void CVADSDK::onShowSuccessCallback(const std::string&) {}

void CVADSDK::onShowFailedCallback(const std::string&) {
    Log::Info("onShowFailedCallback");
    // A pending show without a failure action ends here too. Its success action may stay stored,
    // but with pending_ false a later close answer will not run it.
    if (!pending_ || !failAction) {
        Log::Info("onShowFailedCallback - failAction is null");
        pending_ = false;
        return;
    }
    // Taken before it runs: the action may start the next show.
    Action fail = std::move(failAction);
    // Both actions and the flag are cleared before the call. If fail() calls ShowVideoAd, Keep
    // stores a new pair and sets pending_ to true; clearing afterwards would wipe out that new
    // show.
    successAction = nullptr;
    failAction = nullptr;
    pending_ = false;
    fail();
}

// Changes no state: the success action waits for the close answer.
void CVADSDK::onADCompleteCallback(const std::string&) { Log::Info("onADCompleteCallback"); }

void CVADSDK::onADClickCallback(const std::string&) { Log::Info("onADClickCallback"); }

void CVADSDK::onADCloseCallback(const std::string&) {
    Log::Info("onADCloseCallback");
    if (!pending_ || !successAction) {
        Log::Info("onADCloseCallback - successAction is null");
        pending_ = false;
        return;
    }
    // Moved out and cleared first for the same reason as in the failure handler: success() may
    // start another show.
    Action success = std::move(successAction);
    successAction = nullptr;
    failAction = nullptr;
    pending_ = false;
    success();
}

void CVADSDK::onBannerLoadedCallback(const std::string&) {}

void CVADSDK::onBannerShowCallback(const std::string& pStr) {
    if (bannerListener) bannerListener->onBannerShow(pStr);
}

void CVADSDK::onBannerCloseCallback(const std::string& pStr) {
    if (bannerListener) bannerListener->onBannerClose(pStr);
}

void CVADSDK::onBannerErrorCallback(const std::string& pStr) {
    if (bannerListener) bannerListener->onBannerError(pStr);
}

}  // namespace game
