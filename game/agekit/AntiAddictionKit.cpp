/*
 * Runs the login, real-name registration, play-time and payment checks of a game account, behind
 * static calls that forward to one core object. A login takes one of four paths: foreign players
 * pass at once, players without a usable record go to the real-name form, recorded adults pass
 * locally, and the rest are checked by the server. The server's answer sets the current user and
 * may start the count-down, while a failed check opens a dialog that can call login again. Payment
 * checks read the same current user. Logout does nothing until init has run.
 */
#include "game/agekit/AntiAddictionKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Device.h"
#include "game/agekit/AAKRoot.h"
#include "game/agekit/CommonConfig.h"
#include "game/agekit/CountTimeService.h"
#include "game/agekit/JavaDate.h"
#include "game/agekit/LimitTipDialog.h"
#include "game/agekit/SharedPreferences.h"

namespace agekit {

namespace {
bool s_isinitialized = false;

// A function-local static, built on first use and handed out by reference so that the reset hook
// can empty it.
std::unique_ptr<AntiAddictionCore>& CoreSlot() {
    static std::unique_ptr<AntiAddictionCore> core;
    return core;
}

// The division drops the milliseconds: 5999 ms becomes 5 s.
int64_t DeviceUnixSeconds() { return JavaDate::GetJavaTimeStampMilliSeconds(JavaDate::UtcNow()) / 1000; }

void HideWait() {
    if (auto* root = AAKRoot::GetInstance()) root->showProgressLayer(false);
}
}  // namespace

// ---- static face

bool AntiAddictionKit::isInitialized() { return s_isinitialized; }

// The bundle id is taken on each call, but the lifecycle object and the core are set up once, so a
// later call leaves the first callback in place. A null callback is logged and setup goes on; the
// core tests the callback before using it.
void AntiAddictionKit::init(const std::string& bundleId,
                            std::shared_ptr<IAntiAddictionCallback> protectCallBack) {
    CommonConfig::getInstance();  // its reset restores the bundle id with a restart
    CommonConfig::bundleId = bundleId;
    if (!protectCallBack)
        engine::Log::Warning("[AntiAddictionKit]AntiAddictionKit init fail, protectCallBack null");
    if (s_isinitialized) return;
    auto* obj = engine::GameObject::Create(AAKLifecycle::kObjectName);
    obj->AddComponent<AAKLifecycle>();
    AntiAddictionCore::getInstance().init(std::move(protectCallBack));
    s_isinitialized = true;
}

void AntiAddictionKit::login(std::shared_ptr<ISrvLoginListener> loginListener) {
    AntiAddictionCore::getInstance().login(std::move(loginListener));
}

void AntiAddictionKit::checkPayLimit(int num, std::shared_ptr<ISrvCheckPayListener> listener) {
    AntiAddictionCore::getInstance().checkPayLimit(num, std::move(listener));
}

void AntiAddictionKit::setForeign(bool isForeign) { AntiAddictionCore::getInstance().setForeign(isForeign); }

cvaddiction::UserData* AntiAddictionKit::getCurrentUser() {
    return AntiAddictionCore::getInstance().getCurrentUser();
}

// Empties the preferences without going through the core, so the user held in memory is not
// cleared here.
void AntiAddictionKit::DeleteData() { SharedPreferences::DeleteAll(); }

void AntiAddictionKit::onPause() {
    if (s_isinitialized) CountTimeService::onPause();
}

void AntiAddictionKit::onResume() {
    if (s_isinitialized) CountTimeService::onResume();
}

// ---- lifecycle and region

void AAKLifecycle::Awake() { engine::GameObject::DontDestroyOnLoad(gameObject()); }

// Only records the state; the count-down is told from the focus handler.
void AAKLifecycle::OnApplicationPause(bool paused) {
    isPause = paused;
    engine::Log::Info(std::string("AAKLifecycle pause:") + (isPause ? "True" : "False") +
                      " focus:" + (isFocus ? "True" : "False"));
}

// A focus change is forwarded only while the last pause report was true. Pause(true) followed by
// focus(false) reaches onPause, whereas losing focus without a pause is just logged.
void AAKLifecycle::OnApplicationFocus(bool focused) {
    isFocus = focused;
    engine::Log::Info(std::string("AAKLifecycle pause:") + (isPause ? "True" : "False") +
                      " focus:" + (isFocus ? "True" : "False"));
    if (!isPause) return;
    if (focused)
        AntiAddictionKit::onResume();
    else
        AntiAddictionKit::onPause();
}

// Asks the Java plugin for the locale, handing it the player's current activity. A failed call
// becomes an exception instead of passing for a locale.
std::string RegionDection::GetCurrentLocale() {
    engine::AndroidJavaClass player(engine::AndroidBridge::kPlayerClass);
    auto activity = player.GetStatic<engine::AndroidJavaObject>("currentActivity");
    engine::AndroidJavaClass plugin(kPluginClass);
    auto locale = plugin.CallStatic<std::string>(kMethod, activity);
    if (plugin.failed()) throw engine::AndroidJavaException(engine::AndroidBridge::LastError());
    return locale;
}

// ---- core

AntiAddictionCore& AntiAddictionCore::getInstance() {
    auto& slot = CoreSlot();
    if (!slot) {
        // Registered each time a core is made. When run, the hook drops the core and the init flag
        // together, so the next init sets everything up again. A reference obtained before a reset
        // must not be used after it.
        engine::ProcessState::Register("agekit.AntiAddictionCore", [] {
            CoreSlot().reset();
            s_isinitialized = false;
        });
        slot.reset(new AntiAddictionCore());
    }
    return *slot;
}

const std::string& AntiAddictionCore::getBundleID() { return CommonConfig::bundleId; }

void AntiAddictionCore::init(std::shared_ptr<AntiAddictionKit::IAntiAddictionCallback> callback) {
    engine::Log::Info("[AntiAddictionKit]AntiAddictionCore initialized");
    protectCallBack = std::move(callback);
    inited = true;
    // The locale can only switch the foreign flag on. For "CN" the flag keeps its value, so an
    // earlier setForeign(true) survives init.
    if (!isChineseUser()) setForeign(true);
}

// The editor counts as Chinese before the plugin is asked, so no Java call is made there.
bool AntiAddictionCore::isChineseUser() {
    if (engine::Device::isEditor()) return true;
    return RegionDection::GetCurrentLocale() == "CN";
}

// Switching to foreign stops a running count-down at once; switching back does not start one.
void AntiAddictionCore::setForeign(bool foreign) {
    isForeign_ = foreign;
    if (foreign) CountTimeService::stop();
}

void AntiAddictionCore::setAntiAddictionCallback(
    std::shared_ptr<AntiAddictionKit::IAntiAddictionCallback> callback) {
    protectCallBack = std::move(callback);
}

void AntiAddictionCore::handleExit() {
    if (protectCallBack) protectCallBack->onQuitGameProcess();
}

// Passes on the login success code alone; other codes are dropped here.
void AntiAddictionCore::handleMessage(int type, const std::string& msg) {
    if (type == AntiAddictionKit::CALLBACK_CODE_LOGIN_SUCCESS && protectCallBack)
        protectCallBack->onAntiAddictionResult(type, msg);
}

void AntiAddictionCore::login(std::shared_ptr<ISrvLoginListener> listener) {
    // Read before logout below, because logout writes the departing user's token to the store.
    const std::string token = UserService::getLastestToken();
    // Clears what an earlier session left on screen or running before a path is chosen, so a retry
    // starts from the same state as a first login.
    LimitTipDialog::forceClose();
    AntiAddictionPlatform::dismissCountTimePopSimple();
    CountTimeService::stop();
    if (currentUser) logout();

    if (isForeign_) {
        engine::Log::Warning("AnitiAddictionCore:海外用户跳过登录流程");
        HideWait();
        // Foreign players get a successful answer made here from the fixed token: no request is
        // sent and no current user is set.
        if (listener) listener->onResponse(LoginResponseData(kForeignToken, true, 4, 18, 0));
        return;
    }

    std::optional<cvaddiction::UserData> record;
    if (UserService::validateToken(token)) record = UserService::getUserData(token);
    // The tests rely on their order: the record is read only once it is known to exist. It stays
    // empty if the stored token was invalid, so a bad token also leads to registration, as does
    // account type 0.
    if (!record || !UserService::validateToken(record->getUserToken()) || record->getAccountType() == 0) {
        firstRegister(listener);
        return;
    }
    // Adults are accepted from the stored record without asking the server. A stored type of 5,
    // for example, is written back as 4. The user is reset before the listener is told, so the
    // listener can already read it.
    if (record->getAccountType() > 3) {
        HideWait();
        resetUserInfo(record->getUserToken(), 4, record->getAge());
        CountTimeService::stop();
        if (listener) listener->onResponse(LoginResponseData(record->getUserToken(), true, 4, 18, 0));
        if (auto* root = AAKRoot::Live()) root->ByeBye();
        return;
    }

    if (auto* root = AAKRoot::GetInstance()) root->showProgressLayer(true);
    // Copied because the answer arrives through a callback that must not depend on this function's
    // locals.
    const cvaddiction::UserData sent = *record;
    // An answer goes to onLoginAnswer and a failure to the retry dialog; the message listener
    // feeds the texts it receives into the shared config.
    HttpService::postHttpLogin(sent.getUserToken(), CommonConfig::bundleId,
                               std::make_shared<SrvLoginListener>(
                                   [this, sent, listener](const LoginResponseData& answer) {
                                       onLoginAnswer(sent, answer, listener);
                                   },
                                   [this, listener](const std::string&) {
                                       HideWait();
                                       showRetry("无法连接至账户服务器", listener);
                                   }),
                               std::make_shared<SrvMessageListener>([](const TextMap& map) {
                                   CommonConfig::getInstance().updateFromMaps(map);
                               }));
}

void AntiAddictionCore::onLoginAnswer(const cvaddiction::UserData& record, const LoginResponseData& answer,
                                      std::shared_ptr<ISrvLoginListener> listener) {
    HideWait();
    if (answer.isIsok()) {
        engine::Log::Warning("AnitiAddictionCore:尝试登陆");
        resetUserInfo(record.getUserToken(), answer.getAccountType(), answer.getAge());
        // Must come before startCountDown, which begins from the stored server time.
        syncServerTime(answer.getSrvTime());
        saveUserInfo();
        // An accepted answer can still leave no user, since setUser refuses a type outside 0 to 4
        // or an invalid token. That case falls through to the retry dialog.
        if (currentUser) {
            UserService::setCurrentToken(record.getUserToken());
            LimitTipDialog::forceClose();
            showLoginMessage(answer.getAccountType(), answer.getAge(), answer.getRestrictType());
            startCountDown(answer.getRestrictType());
            if (listener) listener->onResponse(answer);
            return;
        }
    }
    engine::Log::Warning("AnitiAddictionCore:不能验证实名信息");
    showRetry("无法验证实名信息", listener);
}

// The first callback repeats the login with the same listener and the second hands over to the
// game's quit callback. The listener hears nothing of the failed attempt itself.
void AntiAddictionCore::showRetry(const std::string& text, std::shared_ptr<ISrvLoginListener> listener) {
    LimitTipDialog::showLimitTipDialog(
        LimitTipDialog::e_DialogType::LOGIN_RETRY, 1, "温馨提示", text,
        LimitTipDialog::MakeListener([this, listener] { login(listener); }, [this] { handleExit(); }));
}

void AntiAddictionCore::firstRegister(std::shared_ptr<ISrvLoginListener> listener) {
    HideWait();
    if (currentUser) logout();
    engine::Log::Warning("AnitiAddictionCore:注册实名认证");
    LimitTipDialog::forceClose();
    auto& config = CommonConfig::getInstance();
    LimitTipDialog::showLimitTipDialog(LimitTipDialog::e_DialogType::REAL_NAME_REGISTER, 1,
                                       config.getMentionTitle2(), config.getUnidentifyMessage(),
                                       LimitTipDialog::MakeListener(
                                           [this, listener] {
                                               // If there is a user once the form is done, it is
                                               // saved and its token made current before login
                                               // starts over, because login begins by reading the
                                               // latest token.
                                               if (currentUser)
                                                   UserService::setCurrentToken(currentUser->getUserToken());
                                               saveUserInfo();
                                               login(listener);
                                           },
                                           [this] { handleExit(); }));
}

// The user is saved before being cleared, so a later login can find the record again. While the
// foreign flag is on, nothing is saved.
void AntiAddictionCore::logout() {
    if (!inited) return;
    CountTimeService::stop();
    if (!isForeign_ && currentUser) {
        UserService::setCurrentToken(currentUser->getUserToken());
        UserService::saveUser(*currentUser);
    }
    currentUser.reset();
}

// Adults see no message. Type 0 or below gets the real-name form whatever the restriction. For
// types 1 to 3, restrict type 1 shows the denial text and other values show the mention text
// joined to the strict one.
void AntiAddictionCore::showLoginMessage(int accountType, int /*age*/, int restrictType) {
    if (accountType >= 4) return;
    auto& config = CommonConfig::getInstance();
    // Both callbacks mark the player as in gameplay, so it makes no difference which one the
    // dialog runs.
    auto playing = LimitTipDialog::MakeListener([] { AntiAddictionPlatform::inGameplay = true; },
                                                [] { AntiAddictionPlatform::inGameplay = true; });
    if (accountType <= 0) {
        LimitTipDialog::showLimitTipDialog(LimitTipDialog::e_DialogType::REAL_NAME_REGISTER, restrictType,
                                           config.getMentionTitle2(), config.getUnidentifyMessage(), playing);
    } else if (restrictType == 1) {
        LimitTipDialog::showLimitTipDialog(LimitTipDialog::e_DialogType::TIME_LIMIT, restrictType,
                                           config.getMentionTitle2(), config.getDenyLoginMessage(), playing);
    } else {
        LimitTipDialog::showLimitTipDialog(
            LimitTipDialog::e_DialogType::TIME_LIMIT, restrictType, config.getMentionTitle2(),
            config.getMentionMessage() + config.getStrictLoginMessage(), playing);
    }
}

// Type 3 with restrict type 2 starts the count-down; type 4 with 2, or type 3 with 0, does not.
void AntiAddictionCore::startCountDown(int restrictType) {
    if (restrictType == 2 && currentUser && currentUser->getAccountType() <= 3)
        CountTimeService::start(getServerTime());
}

// An existing user is overwritten in place, token included, without the checks of setUser. With no
// user, setUser makes one and may refuse, hence the second null test before the age is set.
void AntiAddictionCore::resetUserInfo(const std::string& userToken, int accountType, int age) {
    if (currentUser) {
        currentUser->setAge(age);
        currentUser->setUserToken(userToken);
        currentUser->setAccountType(accountType);
    } else {
        setUser(userToken, accountType);
        if (currentUser) currentUser->setAge(age);
    }
    saveUserInfo();
}

// Invalid input also clears a user who was already there. With a current user only the type
// changes and the token argument is not applied.
void AntiAddictionCore::setUser(const std::string& userToken, int userType) {
    if (userType < 0 || userType > 4 || !UserService::validateToken(userToken)) {
        engine::Log::Info("AntiAddictionKit用户类型非法");
        currentUser.reset();
        return;
    }
    if (currentUser) {
        currentUser->setAccountType(userType);
        return;
    }
    // A stored record is reused so that its other data is kept; a new one is made only when none
    // is found.
    auto stored = UserService::getUserData(userToken);
    currentUser = stored ? std::move(*stored) : cvaddiction::UserData(userToken);
    currentUser->setAccountType(userType);
}

// Saves the token along with the record, since login finds the record through the token.
void AntiAddictionCore::saveUserInfo() {
    if (!currentUser) return;
    UserService::setCurrentToken(currentUser->getUserToken());
    UserService::saveUser(*currentUser);
}

// A server time of zero or below counts as missing and the device clock takes its place.
void AntiAddictionCore::syncServerTime(int64_t srvTime) {
    m_SrvTime = srvTime > 0 ? srvTime : DeviceUnixSeconds();
}

// Returns the value of the last sync, which does not advance by itself; the device clock fills in
// when nothing has been synced.
int64_t AntiAddictionCore::getServerTime() {
    if (m_SrvTime <= 0) m_SrvTime = DeviceUnixSeconds();
    return m_SrvTime;
}

void AntiAddictionCore::checkPayLimit(int num, std::shared_ptr<ISrvCheckPayListener> listener) {
    // Foreign players and adults are let through without a request. This test comes before the
    // missing-user test because a foreign login sets no user.
    if (isForeign_ || (currentUser && currentUser->getAccountType() == 4)) {
        if (listener) listener->onResponse(PayLimitResponseData(0));
        return;
    }
    if (!currentUser) {
        const std::string text = "账户信息查询失败， 无法进行支付";
        if (listener) listener->onFail(text);
        AAKRoot::showToast(text);
        return;
    }
    HttpService::postCheckPayment(
        currentUser->getUserToken(), num, CommonConfig::bundleId,
        std::make_shared<SrvCheckPayListener>(
            [this, listener](const PayLimitResponseData& answer) {
                // The age of whoever is current when the answer arrives; none counts as adult.
                const int a = currentUser ? currentUser->getAge() : 18;
                const int r = answer.getRestrictType();
                auto& c = CommonConfig::getInstance();
                auto fail = [listener, r] {
                    if (listener) listener->onFail("restrictType:" + std::to_string(r));
                };
                if (r == 0) {
                    if (listener) listener->onResponse(answer);
                } else if (r == 1 || r == 2) {
                    std::string text;
                    // Minors get a text by age band and code. At age 10, code 1 gives the mention
                    // text plus the day text for 15, and code 2 gives the month text for 15. Below
                    // 8 both codes use the day text for 8, and ages 16 and 17 use the texts for
                    // 17.
                    if (a >= 18)
                        text = "当前游戏暂时无法充值。";
                    else if (r == 1)
                        text = c.getMentionMessage() + "\n" +
                               (a < 8    ? c.getPayLimitDay8()
                                : a < 16 ? c.getPayLimitDay15()
                                         : c.getPayLimitDay17());
                    else
                        text = a < 8    ? c.getPayLimitDay8()
                               : a < 16 ? c.getPayLimitMonth15()
                                        : c.getPayLimitMonth17();
                    LimitTipDialog::forceClose();
                    // Both dialog callbacks report the failure, so the listener is told once the
                    // dialog is answered and not when it opens.
                    LimitTipDialog::showLimitTipDialog(LimitTipDialog::e_DialogType::PAYMENT_LIMIT, 1,
                                                       a >= 18 ? c.getMentionTitle() : c.getMentionTitle2(),
                                                       text, LimitTipDialog::MakeListener(fail, fail));
                } else if (r == 3) {
                    // Code 3 informs without blocking: either callback reports success, carrying 3
                    // so that the listener can tell it from an unrestricted payment.
                    auto ok = [listener] {
                        if (listener) listener->onResponse(PayLimitResponseData(3));
                    };
                    LimitTipDialog::forceClose();
                    LimitTipDialog::showLimitTipDialog(
                        LimitTipDialog::e_DialogType::DEFAULT, 2, c.getMentionTitle2(),
                        c.getMentionMessage() + "\n" + c.getPayLimitDay8() + "\n" + c.getPayLimitDay15() +
                            "\n" + c.getPayLimitDay17(),
                        LimitTipDialog::MakeListener(ok, ok));
                }
            },
            [listener](const std::string& msg) {
                // A request that fails is passed to the listener as it is, with no dialog of its
                // own.
                if (listener) listener->onFail(msg);
            }));
}

}  // namespace agekit
