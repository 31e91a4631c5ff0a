/*
 * Runs the kit's login, registration and payment flows from the public AntiAddictionKit calls to
 * the dialogs, against a simulated host and a scripted server. A test stores a user or sets the
 * region, calls Init, scripts an answer and then calls login or checkPayLimit. Frames are stepped
 * until the request has been handled, after which the test inspects the open dialog, taps its
 * buttons and checks what the listener and the quit callback heard. The answer must be scripted
 * before the action that sends the request. Stored users and tokens live in UserService, which the
 * tests both fill and read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "KitHost.h"
#include "KitServer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/widgets/Text.h"
#include "game/agekit/AAKRoot.h"
#include "game/agekit/AntiAddictionKit.h"
#include "game/agekit/CommonConfig.h"
#include "game/agekit/CountTimeService.h"
#include "game/agekit/LimitTipDialog.h"
#include "game/agekit/RealNameDialog.h"
#include "game/agekit/SharedPreferences.h"
#include "game/agekit/UserService.h"

namespace {

using agekit::AntiAddictionCore;
using agekit::AntiAddictionKit;
using agekit::CommonConfig;
using agekit::CountTimeService;
using agekit::LimitTipDialog;
using agekit::LoginResponseData;
using agekit::UserService;
using Type = LimitTipDialog::e_DialogType;

// One token serves as the stored player, as the token in the scripted registration answer and as
// the text searched for in the log.
const std::string kToken = "0123456789abcdef0123456789abcdef";

// The game's login listener: what the kit answered.
struct Answers {
    std::vector<LoginResponseData> responses;
    int fails = 0;
    // Both callbacks capture this object by pointer, so it must stay alive and in place while the
    // kit may still answer.
    std::shared_ptr<agekit::SrvLoginListener> Listener() {
        return std::make_shared<agekit::SrvLoginListener>(
            [this](const LoginResponseData& d) { responses.push_back(d); },
            [this](const std::string&) { ++fails; });
    }
};

// A new fixture is built for each test, with the kit not yet started. Tests call kit.Init()
// themselves, which leaves room to set the region or store a user first.
class KitLogin : public ::testing::Test {
protected:
    // 20:30 on a device eight hours east of UTC: inside the play window.
    KitLogin() : kit("2026-03-06T12:30:00Z", 8 * 3600) {}

    // Saves the record and then makes its token the current one. Login needs both: the token to
    // find the player, the record to know the account type.
    void StoreUser(int accountType, int age) {
        agekit::cvaddiction::UserData user(kToken);
        user.setAccountType(accountType);
        user.setAge(age);
        UserService::saveUser(user);
        UserService::setCurrentToken(kToken);
    }
    // Builds an accepted answer stamped with the fixture's start time. The members are raw JSON
    // without outer braces: "age":15 is appended after a comma, and an empty text adds no comma.
    std::string LoginAnswer(const std::string& members) {
        return R"({"isok":true,"saveTimeStamp":)" + std::to_string(kittest::UnixOf("2026-03-06T12:30:00Z")) +
               (members.empty() ? "" : "," + members) + "}";
    }
    // Frames until the server has seen n requests and the kit's waiting layer is down again.
    bool AwaitRequests(int n) {
        // n is the total since the server was created, not the number of new requests, so callers
        // keep a running count. The deadline uses real time, because the host's clock moves only
        // when frames are stepped.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kWaitSeconds);
        // Live() gives null once the kit's canvas is gone, which counts as not waiting.
        auto waiting = [] {
            auto* root = agekit::AAKRoot::Live();
            return root && root->m_ProgressWaitLayer->activeSelf();
        };
        // The count alone is not enough: the server has seen a request before the kit has handled
        // its answer, and the waiting layer covers that gap.
        while (server.Requests() < n || waiting()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            host().Frames(1);
            // Stepping frames takes almost no real time, so the pause lets the request make
            // progress.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Gives dialogs simulated time to settle before a test taps them or checks that they are
        // gone.
        host().Advance(0.3);
        return true;
    }
    // The same loop for an arbitrary condition, which is evaluated once per frame and gives false
    // on timeout.
    template <class P>
    bool Until(P done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kWaitSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            host().Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        host().Advance(0.3);
        return true;
    }
    // Climbs from the object to its root and puts each parent's name in front, so c under b under
    // a gives a/b/c.
    std::string PathOf(engine::GameObject* g) {
        std::string path;
        for (; g; g = g->parent()) path = g->name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    // The host finds its target by path, not by pointer. Tests assert the result, since a failed
    // tap would otherwise show up later as a puzzling mismatch.
    bool Tap(engine::Component* c) { return host().Tap(PathOf(c->gameObject())); }
    std::string LastToast() {
        // New toasts are expected at the end of the layer, so the last child is the latest one.
        auto* layer = agekit::AAKRoot::GetInstance()->m_LayerToastView.get();
        if (!layer->childCount()) return "<none>";
        return layer->GetChild(layer->childCount() - 1)->Find("tv_title")->GetComponent<engine::Text>()->text;
    }

    engine::testing::Host& host() { return *kit.host; }
    // Members are built in this order and destroyed in reverse, so the host exists before the
    // server and outlives it.
    kittest::KitHost kit;
    kittest::KitServer server;
    Answers answers;
};

TEST_F(KitLogin, OutsideTheRegionEveryoneIsAnAdultWithTheFixedToken) {
    // The region has to be set before Init, which is the call that queries it.
    kittest::SetRegion("US");
    kit.Init();
    AntiAddictionKit::login(answers.Listener());
    host().Frames(3);
    ASSERT_EQ(answers.responses.size(), 1u);
    const auto& a = answers.responses[0];
    EXPECT_EQ(a.getToken(), AntiAddictionCore::kForeignToken);
    EXPECT_EQ(a.getToken().size(), 32u);
    EXPECT_TRUE(a.isIsok());
    EXPECT_EQ(a.getAccountType(), 4);
    EXPECT_EQ(a.getAge(), 18);
    EXPECT_EQ(a.getRestrictType(), 0);
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_EQ(LimitTipDialog::Current(), nullptr);
    // The fixed token goes to the game alone: no token is stored and no current user is set.
    EXPECT_EQ(UserService::getLastestToken(), "");
    EXPECT_EQ(AntiAddictionKit::getCurrentUser(), nullptr);
}

TEST_F(KitLogin, ANewPlayerGetsTheRegistrationNoticeWhoseQuitEndsTheGame) {
    kit.Init();
    AntiAddictionKit::login(answers.Listener());
    host().Advance(0.3);
    auto* notice = LimitTipDialog::Current();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->dialogType, Type::REAL_NAME_REGISTER);
    EXPECT_EQ(notice->tv_title->text, "健康游戏提示");
    EXPECT_EQ(notice->tv_content->text, CommonConfig::getInstance().getUnidentifyMessage());
    ASSERT_TRUE(Tap(notice->bt_tip_quit.get()));
    EXPECT_EQ(kit.callback->quits, 1);
    // The login stays open while the player is unregistered, so quitting here produces no answer
    // of either kind.
    EXPECT_TRUE(answers.responses.empty());
    EXPECT_EQ(answers.fails, 0);  // the kit never fails a login
}

TEST_F(KitLogin, AStoredAdultPlaysWithoutARequestAndTheKitsCanvasGoes) {
    StoreUser(4, 30);
    kit.Init();
    AntiAddictionKit::login(answers.Listener());
    host().Frames(3);
    ASSERT_EQ(answers.responses.size(), 1u);
    EXPECT_EQ(answers.responses[0].getToken(), kToken);
    EXPECT_EQ(answers.responses[0].getAccountType(), 4);
    // The game is told 18 for an adult, while the kit's own user record keeps the stored age of
    // 30, as the last check shows.
    EXPECT_EQ(answers.responses[0].getAge(), 18);
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_EQ(agekit::AAKRoot::Live(), nullptr);
    EXPECT_EQ(host().Find("AAKCanvas"), nullptr);
    EXPECT_EQ(AntiAddictionKit::getCurrentUser()->getAge(), 30);
}

TEST_F(KitLogin, AMinorInTheWindowGetsTheServersTextsAndTheCountDown) {
    StoreUser(2, 15);
    kit.Init();
    server.Answer(LoginAnswer(
        R"("accountType":2,"age":15,"restrictType":2,"Message":{"strictLoginMessage":"周末八点到九点。"})"));
    AntiAddictionKit::login(answers.Listener());
    ASSERT_TRUE(AwaitRequests(1));
    // The needle includes the space after each colon because requests use the layout of
    // JSONObject::toString.
    EXPECT_NE(server.Documents()[0].find(R"("state": "login","token": ")" + kToken), std::string::npos);
    ASSERT_EQ(answers.responses.size(), 1u);
    EXPECT_EQ(answers.responses[0].getRestrictType(), 2);
    auto* notice = LimitTipDialog::Current();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->dialogType, Type::TIME_LIMIT);
    // The notice joins the kit's own introduction with the text from the server's Message member.
    EXPECT_EQ(notice->tv_content->text, CommonConfig::getInstance().getMentionMessage() + "周末八点到九点。");
    EXPECT_EQ(CountTimeService::timerStatus(), CountTimeService::e_TimerStatus::Start);
    // From 20:30 to 21:00 is 30 minutes, or 1800000 ms; the expected value is one millisecond
    // more, 1800001.
    EXPECT_EQ(CountTimeService::timeLeftMilliseconds(), 30 * 60 * 1000 + 1);
    EXPECT_EQ(UserService::getLastestToken(), kToken);

    // The login is already answered, yet gameplay starts only when the player confirms the notice.
    EXPECT_FALSE(agekit::AntiAddictionPlatform::inGameplay);
    // Despite its name, this button just closes the time notice; the quit count checked below
    // stays 0.
    ASSERT_TRUE(Tap(notice->bt_tip_quit.get()));  // "我已了解"
    EXPECT_TRUE(agekit::AntiAddictionPlatform::inGameplay);
    host().Advance(0.3);
    EXPECT_EQ(LimitTipDialog::Current(), nullptr);
    EXPECT_EQ(kit.callback->quits, 0);
}

TEST_F(KitLogin, AMinorInADeniedHourMayOnlyLeave) {
    StoreUser(3, 17);
    kit.Init();
    server.Answer(LoginAnswer(R"("accountType":3,"age":17,"restrictType":1)"));
    AntiAddictionKit::login(answers.Listener());
    ASSERT_TRUE(AwaitRequests(1));
    // A denied player is still reported as a login response. The notice is what stops the game,
    // and the countdown stays off.
    ASSERT_EQ(answers.responses.size(), 1u);
    auto* notice = LimitTipDialog::Current();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->tv_content->text, CommonConfig::getInstance().getDenyLoginMessage());
    EXPECT_TRUE(notice->ll_auth_switch->activeSelf());
    EXPECT_EQ(CountTimeService::timerStatus(), CountTimeService::e_TimerStatus::Stop);
    // The same button that closed the notice for an allowed minor now ends the game.
    ASSERT_TRUE(Tap(notice->bt_tip_quit.get()));
    EXPECT_EQ(kit.callback->quits, 1);
}

TEST_F(KitLogin, RefusedAnswersOfferRetryAndExit) {
    StoreUser(2, 15);
    kit.Init();
    struct Case {
        const char* name;
        std::string answer;
        int status;
        const char* text;
    };
    // Three causes lead to two texts: a refusal and an account type the kit does not know read the
    // same, while an HTTP failure has its own message.
    const Case cases[] = {
        {"refused", R"({"isok":false})", 200, "无法验证实名信息"},
        {"unknown type", LoginAnswer(R"("accountType":7,"age":15)"), 200, "无法验证实名信息"},
        {"server down", "{}", 502, "无法连接至账户服务器"},
    };
    int sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Answer(c.answer, c.status);
        AntiAddictionKit::login(answers.Listener());
        ASSERT_TRUE(AwaitRequests(++sent));
        auto* notice = LimitTipDialog::Current();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->dialogType, Type::LOGIN_RETRY);
        EXPECT_EQ(notice->tv_title->text, "温馨提示");
        EXPECT_EQ(notice->tv_content->text, c.text);
        // The player is still in storage but does not become the current user until the server
        // accepts.
        EXPECT_EQ(AntiAddictionKit::getCurrentUser(), nullptr);
        host().Frames(30);
        EXPECT_EQ(server.Requests(), sent);  // nothing is retried by itself
    }
    // "重试" asks again; this time the server accepts.
    server.Answer(LoginAnswer(R"("accountType":2,"age":15,"restrictType":0)"));
    ASSERT_TRUE(Tap(LimitTipDialog::Current()->bt_tip_confirm.get()));
    ASSERT_TRUE(AwaitRequests(++sent));
    // This is the first response of the whole test, so none of the three refused rounds reached
    // the listener.
    ASSERT_EQ(answers.responses.size(), 1u);
    EXPECT_EQ(AntiAddictionKit::getCurrentUser()->getAge(), 15);
    EXPECT_EQ(answers.fails, 0);

    server.Answer(R"({"isok":false})");
    AntiAddictionKit::login(answers.Listener());
    ASSERT_TRUE(AwaitRequests(++sent));
    ASSERT_TRUE(Tap(LimitTipDialog::Current()->bt_tip_quit.get()));  // "退出"
    EXPECT_EQ(kit.callback->quits, 1);
}

TEST_F(KitLogin, RegistrationThenLoginWithTheNewToken) {
    kit.Init();
    AntiAddictionKit::login(answers.Listener());
    host().Advance(0.3);
    ASSERT_TRUE(Tap(LimitTipDialog::Current()->bt_tip_confirm.get()));
    host().Advance(0.3);
    auto* form = agekit::RealNameDialog::Current();
    ASSERT_NE(form, nullptr);
    // Registered as a minor of 15; the kit then logs the new token in.
    server.Answer(R"({"isok":true,"accountType":2,"age":15,"restrictType":2,"token":")" + kToken +
                  R"(","saveTimeStamp":)" + std::to_string(kittest::UnixOf("2026-03-06T12:30:00Z")) + "}");
    form->et_name->SetText("张三");
    form->et_identify->SetText("11010519491231002X");
    ASSERT_TRUE(Tap(form->bt_sumbit.get()));
    // Two requests are awaited because a successful registration goes straight on to a login.
    ASSERT_TRUE(AwaitRequests(2));
    EXPECT_EQ(LastToast(), "实名认证成功，当前帐号为16岁以下未成年用户");
    ASSERT_EQ(answers.responses.size(), 1u);
    EXPECT_EQ(answers.responses[0].getToken(), kToken);
    EXPECT_EQ(UserService::getLastestToken(), kToken);
    EXPECT_EQ(UserService::getUserData(kToken)->getAccountType(), 2);
    EXPECT_EQ(LimitTipDialog::Current()->dialogType, Type::TIME_LIMIT);

    // A restart finds the stored minor and asks the server straight away.
    host().Restart();
    // The region is set again for the new run before Init asks for it. The stored user has
    // survived the restart, and so has the server's count, hence 3 below.
    kittest::SetRegion("CN");
    kit.Init();
    AntiAddictionKit::login(answers.Listener());
    ASSERT_TRUE(AwaitRequests(3));
    EXPECT_EQ(answers.responses.size(), 2u);
}

TEST_F(KitLogin, PaymentChecks) {
    kit.Init();
    std::vector<std::string> heard;
    auto listener = std::make_shared<agekit::SrvCheckPayListener>(
        [&](const agekit::PayLimitResponseData& d) {
            heard.push_back("ok:" + std::to_string(d.getRestrictType()));
        },
        [&](const std::string& m) { heard.push_back("fail:" + m); });

    AntiAddictionKit::checkPayLimit(6, listener);
    // With no user logged in the check fails at once, on the calling thread and without a request;
    // the final request count relies on that.
    EXPECT_EQ(heard, (std::vector<std::string>{"fail:账户信息查询失败， 无法进行支付"}));
    EXPECT_EQ(LastToast(), "账户信息查询失败， 无法进行支付");

    // Installs a twelve-year-old as the current user directly, without a login that would add to
    // the request count.
    AntiAddictionCore::getInstance().resetUserInfo(kToken, 2, 12);
    auto& c = CommonConfig::getInstance();
    struct Case {
        int r;
        Type type;
        std::string text;
        std::string heard;
    };
    // Restrictions 1 and 2 refuse the payment. Restriction 3 also shows a notice but lets the
    // payment through, so its listener hears ok:3.
    const Case cases[] = {
        {1, Type::PAYMENT_LIMIT, c.getMentionMessage() + "\n" + c.getPayLimitDay15(), "fail:restrictType:1"},
        {2, Type::PAYMENT_LIMIT, c.getPayLimitMonth15(), "fail:restrictType:2"},
        {3, Type::DEFAULT,
         c.getMentionMessage() + "\n" + c.getPayLimitDay8() + "\n" + c.getPayLimitDay15() + "\n" +
             c.getPayLimitDay17(),
         "ok:3"},
    };
    int sent = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.r);
        heard.clear();
        server.Answer(R"({"restrictType":)" + std::to_string(k.r) + "}");
        AntiAddictionKit::checkPayLimit(6, listener);
        ASSERT_TRUE(Until([] { return LimitTipDialog::Current() != nullptr; }));
        ++sent;
        // The amount travels as text, so 6 is sent in quotes.
        EXPECT_NE(server.Documents().back().find(R"("amount": "6")"), std::string::npos);
        auto* notice = LimitTipDialog::Current();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->dialogType, k.type);
        EXPECT_EQ(notice->tv_title->text, "健康游戏提示");
        EXPECT_EQ(notice->tv_content->text, k.text);
        // The listener is held back until the notice is confirmed, and the tap below releases it.
        EXPECT_TRUE(heard.empty());
        ASSERT_TRUE(Tap(notice->bt_tip_confirm.get()));
        EXPECT_EQ(heard, (std::vector<std::string>{k.heard}));
        // The notice must be gone before the next round, or the wait for an open dialog would end
        // at once on the old one.
        host().Advance(0.3);
    }
    heard.clear();
    server.Answer(R"({"restrictType":0})");
    AntiAddictionKit::checkPayLimit(6, listener);
    // Restriction 0 opens no dialog, so the listener itself is what to wait for.
    ASSERT_TRUE(Until([&] { return !heard.empty(); }));
    ++sent;
    EXPECT_EQ(heard, (std::vector<std::string>{"ok:0"}));

    heard.clear();
    AntiAddictionCore::getInstance().resetUserInfo(kToken, 4, 30);
    AntiAddictionKit::checkPayLimit(6, listener);
    // An adult is answered immediately, and the unchanged request count shows that the server was
    // not asked.
    EXPECT_EQ(heard, (std::vector<std::string>{"ok:0"}));
    EXPECT_EQ(server.Requests(), sent);
}

TEST_F(KitLogin, ASecondInitOnlyChangesTheBundleIdAndDeleteDataForgetsEveryone) {
    kit.Init();
    EXPECT_TRUE(AntiAddictionKit::isInitialized());
    // The null callback does not replace the one from the first Init, while the new bundle id
    // takes effect and appears in the next request.
    AntiAddictionKit::init("com.other.app", nullptr);
    EXPECT_EQ(AntiAddictionCore::getBundleID(), "com.other.app");
    int lifecycles = 0;
    // The lifecycle object is counted among the scene roots by name; a second init that created
    // another would make it 2.
    for (auto* root : engine::SceneManager::AllRoots())
        if (root->name() == agekit::AAKLifecycle::kObjectName) ++lifecycles;
    EXPECT_EQ(lifecycles, 1);

    StoreUser(2, 15);
    server.Answer(R"({"isok":false})");
    AntiAddictionKit::login(answers.Listener());
    ASSERT_TRUE(AwaitRequests(1));
    EXPECT_NE(server.Documents()[0].find(R"("bundleId": "com.other.app")"), std::string::npos);
    ASSERT_TRUE(Tap(LimitTipDialog::Current()->bt_tip_quit.get()));
    EXPECT_EQ(kit.callback->quits, 1);  // the first callback stays

    // Clears the stored token as well as the user record, so a later login would find no known
    // player.
    AntiAddictionKit::DeleteData();
    EXPECT_EQ(UserService::getLastestToken(), "");
    EXPECT_FALSE(UserService::getUserData(kToken));
}

TEST_F(KitLogin, TheTokenNeverReachesTheLog) {
    // The capture opens before the user is stored, so it covers saving, Init and the whole login
    // exchange.
    engine::LogCapture log;
    StoreUser(2, 15);
    kit.Init();
    server.Answer(LoginAnswer(R"("accountType":2,"age":15,"restrictType":2)"));
    AntiAddictionKit::login(answers.Listener());
    ASSERT_TRUE(AwaitRequests(1));
    ASSERT_EQ(answers.responses.size(), 1u);
    for (auto& [level, line] : log.Lines()) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

}  // namespace

namespace {

TEST(KitRegion, AFailedRegionQueryFailsInitWhichALaterInitRepeats) {
    kittest::KitHost kit;
    // Without the plugin class the region query raises a Java exception, which Init must pass on
    // without marking the kit as initialized. If it did so, the repeated Init below could not
    // recover.
    engine::AndroidBridge::Unregister(agekit::RegionDection::kPluginClass);
    EXPECT_THROW(kit.Init(), engine::AndroidJavaException);
    EXPECT_FALSE(AntiAddictionKit::isInitialized());
    kittest::SetRegion("CN");
    kit.Init();
    EXPECT_TRUE(AntiAddictionKit::isInitialized());
    EXPECT_FALSE(AntiAddictionCore::getInstance().isForeign());
    // Lower case is another region.
    kit.host->Restart();
    // The region is compared with its case, so cn counts as foreign where CN did not.
    kittest::SetRegion("cn");
    kit.Init();
    EXPECT_TRUE(AntiAddictionCore::getInstance().isForeign());
}

}  // namespace
