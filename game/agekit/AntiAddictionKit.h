/*
 * Declares the static face a game calls and the single core behind it, which holds the session:
 * current user, game callback, foreign flag and server time. Results come back through listeners,
 * often after the call has returned. A lifecycle component feeds app focus changes to the same
 * face, and a locale lookup decides at init whether the player counts as foreign.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/agekit/HttpService.h"
#include "game/agekit/UserService.h"

namespace agekit {

class AntiAddictionKit {
public:
    // Account types. Login sends 0 to registration and treats values above 3 as adult; setUser
    // refuses anything outside 0 to 4.
    static constexpr int USER_TYPE_UNKNOWN = 0;
    static constexpr int USER_TYPE_CHILD = 1;
    static constexpr int USER_TYPE_TEEN = 2;
    static constexpr int USER_TYPE_YOUNG = 3;
    static constexpr int USER_TYPE_ADULT = 4;
    // Login restrictions. DENY selects the denial message, and LIMIT is the value that starts the
    // count-down for minors.
    static constexpr int USER_RESTRICT_TYPE_NO_LIMIT = 0;
    static constexpr int USER_RESTRICT_TYPE_DENY = 1;
    static constexpr int USER_RESTRICT_TYPE_LIMIT = 2;
    // Payment answers. SINGLE and MONTH end in onFail after a dialog, while LIMIT shows a dialog
    // and still ends in onResponse.
    static constexpr int PAYMENT_RESTRICT_TYPE_NO_LIMIT = 0;
    static constexpr int PAYMENT_RESTRICT_TYPE_SINGLE = 1;
    static constexpr int PAYMENT_RESTRICT_TYPE_MONTH = 2;
    static constexpr int PAYMENT_RESTRICT_TYPE_LIMIT = 3;
    // Of the callback codes, this is the one handleMessage lets through.
    static constexpr int CALLBACK_CODE_LOGIN_SUCCESS = 500;
    static constexpr int CALLBACK_CODE_SWITCH_ACCOUNT = 1000;
    static constexpr int CALLBACK_CODE_TIME_LIMIT = 1030;
    static constexpr int CALLBACK_CODE_USER_TYPE_CHANGED = 1500;
    static constexpr int CALLBACK_CODE_AAK_WINDOW_SHOWN = 2000;
    static constexpr int CALLBACK_CODE_AAK_WINDOW_DISMISS = 2500;
    static constexpr const char* DEBUG_LOG_TAG = "AntiAddictionKit";

    class IAntiAddictionCallback {
    public:
        virtual ~IAntiAddictionCallback() = default;
        virtual void onAntiAddictionResult(int resultCode, const std::string& msg) = 0;
        // Called when the player declines to retry a login or to register. Ending the process is
        // left to the implementer, as handleExit does nothing else.
        virtual void onQuitGameProcess() = 0;
    };

    static void init(const std::string& bundleId, std::shared_ptr<IAntiAddictionCallback> protectCallBack);
    static void login(std::shared_ptr<ISrvLoginListener> loginListener);
    static void checkPayLimit(int num, std::shared_ptr<ISrvCheckPayListener> listener);
    static void setForeign(bool isForeign);
    // Null when nobody is logged in. The pointer leads into the core's own storage, so fetch it
    // again after a login or logout instead of keeping it.
    static cvaddiction::UserData* getCurrentUser();
    static void DeleteData();
    static void onPause();
    static void onResume();
    static bool isInitialized();
};

// The one engine behind the kit's static face.
class AntiAddictionCore {
public:
    static AntiAddictionCore& getInstance();

    void init(std::shared_ptr<AntiAddictionKit::IAntiAddictionCallback> callback);
    void login(std::shared_ptr<ISrvLoginListener> listener);
    void firstRegister(std::shared_ptr<ISrvLoginListener> listener);
    void logout();
    void showLoginMessage(int accountType, int age, int restrictType);
    void startCountDown(int restrictType);
    void checkPayLimit(int num, std::shared_ptr<ISrvCheckPayListener> listener);
    void resetUserInfo(const std::string& userToken, int accountType, int age);
    void setUser(const std::string& userToken, int userType);
    void saveUserInfo();
    void syncServerTime(int64_t srvTime);
    int64_t getServerTime();
    void setForeign(bool foreign);
    bool isForeign() const { return isForeign_; }
    bool isChineseUser();
    void handleExit();
    void handleMessage(int type, const std::string& msg);
    void setAntiAddictionCallback(std::shared_ptr<AntiAddictionKit::IAntiAddictionCallback> callback);
    cvaddiction::UserData* getCurrentUser() { return currentUser ? &*currentUser : nullptr; }
    bool isInited() const { return inited; }
    static const std::string& getBundleID();

    // The fixed token of every player outside the rated region.
    static constexpr const char* kForeignToken = "5f0e4c2b9a7d4e1f8c3b6a2d7e9f0a1b";

private:
    // Private, so that getInstance stays the one place where a core is made.
    AntiAddictionCore() = default;
    void onLoginAnswer(const cvaddiction::UserData& record, const LoginResponseData& answer,
                       std::shared_ptr<ISrvLoginListener> listener);
    void showRetry(const std::string& text, std::shared_ptr<ISrvLoginListener> listener);

    // Empty until a login or setUser fills it, and again after logout.
    std::optional<cvaddiction::UserData> currentUser;
    std::shared_ptr<AntiAddictionKit::IAntiAddictionCallback> protectCallBack;
    bool inited = false;
    bool isForeign_ = false;
    // Unix seconds; zero or below means not synced yet.
    int64_t m_SrvTime = 0;
};

// Forwards the app's pause and focus changes to the count-down.
class AAKLifecycle : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "AAKLifecycle";
    // The last reported states, kept because the focus handler needs the pause state as well.
    bool isPause = false;
    bool isFocus = false;
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
};

// Asks an Android plugin for the device locale; isChineseUser compares the result with "CN".
class RegionDection {
public:
    static constexpr const char* kPluginClass = "com.aak.regionplugin.AAKRegionDetection";
    static constexpr const char* kMethod = "AAKDeviceCurrentLocale";
    static std::string GetCurrentLocale();
};

}  // namespace agekit
