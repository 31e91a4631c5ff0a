/*
 * Tests the kit's identity checks and its two dialogs as a player meets them. Notices open through
 * LimitTipDialog, buttons are tapped by their path in the scene, and the registration form sends
 * HTTP requests to a loopback server. In the fixture, Show opens a notice, Fill writes into the
 * form, AwaitAnswer runs frames until the reply has been handled, and LastToast reads the message
 * it left. A test sets the server's answer before it taps submit, since the reply is chosen when
 * the request arrives.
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
#include "game/agekit/LimitTipDialog.h"
#include "game/agekit/RealNameDialog.h"

namespace {

using agekit::AntiAddictionCore;
using agekit::LimitTipDialog;
using agekit::RealNameDialog;
using agekit::UnitUtils;
using Type = LimitTipDialog::e_DialogType;

// The registration test also searches the log for this value, which must not appear there.
const std::string kServerToken = "ffffffffffffffffffffffffffffffff";

// The check character of 17 digits, worked out independently of the kit.
std::string WithCheck(const std::string& first17) {
    // One weight for each of the 17 digits; the sum of the products decides the check character.
    const int w[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (int i = 0; i < 17; ++i) sum += w[i] * (first17[i] - '0');
    // The remainder by 11 is an index into the text. For 44030419900307123 the sum is 244, the
    // remainder 2 and the character X.
    return first17 + "10X98765432"[sum % 11];
}

TEST(KitIdentity, NumbersPassOnlyWithTheirCheckCharacter) {
    EXPECT_TRUE(UnitUtils::checkIdentify("11010519491231002X"));
    EXPECT_TRUE(UnitUtils::checkIdentify("11010519491231002x"));
    const std::string good = WithCheck("44030419900307123");
    EXPECT_TRUE(UnitUtils::checkIdentify(good));
    std::string wrong = good;
    // Swaps the check character for one that is certain to differ: '0' becomes '1', and anything
    // else becomes '0'.
    wrong[17] = wrong[17] == '0' ? '1' : '0';
    // The numbers starting with 0 and 9 carry a correct check character, so it is their first
    // digit that gets them refused. The others have a wrong check character, a wrong length or an
    // X before the last place.
    for (const std::string& bad :
         {wrong, "1" + good, good + "1", std::string("11010519491231002"), WithCheck("04030419900307123"),
          WithCheck("94030419900307123"), std::string("1101051949123100XX"),
          std::string("11010519491231002Y"), std::string("")})
        EXPECT_FALSE(UnitUtils::checkIdentify(bad)) << bad;
}

TEST(KitIdentity, NamesOfChineseCharactersAndTheMiddleDot) {
    EXPECT_TRUE(RealNameDialog::isValidName("张三"));
    EXPECT_TRUE(RealNameDialog::isValidName("阿依·古丽"));
    // A single Chinese character takes three bytes in UTF-8, so a length test has to count
    // characters, not bytes, to refuse it. A Latin letter, a space or a digit spoils an otherwise
    // good name.
    for (const char* bad : {"张", "", "张a", "张 三", "Zhang", "张三1", "·"})
        EXPECT_FALSE(RealNameDialog::isValidName(bad)) << bad;
}

TEST(KitIdentity, AgesByBirthday) {
    // Fixes today at 6 March 2026, on which the ages below depend.
    kittest::KitHost kit("2026-03-06T10:00:00Z");
    // A birthday that is still to come gives 0, not a negative age.
    EXPECT_EQ(UnitUtils::getAgeByDate(2026, 3, 7), 0);
    EXPECT_EQ(UnitUtils::getAgeByDate(2008, 3, 6), 18);
    // One day before the birthday the year does not count yet: 17 here, 18 for the date above.
    EXPECT_EQ(UnitUtils::getAgeByDate(2008, 3, 7), 17);
    // Digits 7 to 14 hold the birthday, here 20080306.
    EXPECT_EQ(UnitUtils::getAgetFromIdentify("110105200803060011"), 18);
    EXPECT_EQ(UnitUtils::getAgetFromIdentify("110105080306001"), 118);   // fifteen digits: born 1908
    EXPECT_EQ(UnitUtils::getAgetFromIdentify("110105200802300011"), 0);  // no such date
    EXPECT_EQ(UnitUtils::getAgetFromIdentify("1101"), 0);
}

class KitDialogs : public ::testing::Test {
protected:
    // Members are built before this body runs, so the server's address is already set when the kit
    // starts.
    KitDialogs() { kit.Init(); }

    LimitTipDialog* Show(Type type, int restrict, const std::string& title = "T",
                         const std::string& text = "C") {
        LimitTipDialog::showLimitTipDialog(
            type, restrict, title, text,
            LimitTipDialog::MakeListener([this] { ++positive; }, [this] { ++negative; }));
        host().Advance(0.3);
        // This is the notice now open, not necessarily the one asked for: a blocking notice stays,
        // and the new request is dropped.
        return LimitTipDialog::Current();
    }
    std::string PathOf(engine::Component* c) {
        std::string path;
        // Walks from the object up to its root and puts each parent's name in front, which gives
        // the full path the host's Tap takes.
        for (auto* g = c->gameObject(); g; g = g->parent())
            path = g->name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    bool Tap(engine::Component* c) { return host().Tap(PathOf(c)); }
    bool Tap(engine::GameObject* g) { return host().Tap(PathOf(g->transform())); }
    std::string LastToast() {
        auto* layer = agekit::AAKRoot::GetInstance()->m_LayerToastView.get();
        if (!layer->childCount()) return "<none>";
        // The last child is the toast added most recently, so earlier toasts still on the layer do
        // not matter.
        return layer->GetChild(layer->childCount() - 1)->Find("tv_title")->GetComponent<engine::Text>()->text;
    }
    // Frames until the form has its answer (its covering layer goes).
    bool AwaitAnswer(RealNameDialog* form) {
        // A successful answer closes the form while this loop runs. The Ref then turns false,
        // which ends the loop without touching the destroyed form.
        engine::Ref<RealNameDialog> ref(form);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kWaitSeconds);
        while (ref && ref->m_waitLayer->activeSelf()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            host().Frames(1);
            // The server answers in real time on another thread, while frames pass in simulated
            // time; the short sleep gives it a chance to work.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        host().Advance(0.3);
        return true;
    }
    RealNameDialog* Fill(const std::string& name, const std::string& number) {
        // A form has to be open already, because the pointer is used without a test.
        auto* form = RealNameDialog::Current();
        form->et_name->SetText(name);
        form->et_identify->SetText(number);
        return form;
    }

    engine::testing::Host& host() { return *kit.host; }
    kittest::KitHost kit;
    // Declared after the host, so it is destroyed first, and its destructor can still reset Http
    // while the host exists.
    kittest::KitServer server;
    int positive = 0, negative = 0;
};

TEST_F(KitDialogs, EachTypeShowsItsButtonsAndLabels) {
    struct Case {
        Type type;
        int restrict;
        const char* confirm;  // null: hidden
        const char* quit;
        bool tip, link, forceQuit;
    };
    // TIME_LIMIT appears three times because restrict changes it: with 1 the notice offers the
    // link for switching accounts and forces a quit, while with 2 or 0 the player can acknowledge
    // it and go on.
    const Case cases[] = {
        {Type::DEFAULT, 0, "确定", nullptr, false, false, false},
        {Type::REAL_NAME_REGISTER, 1, "开始实名认证", "退出游戏", true, false, true},
        {Type::TIME_LIMIT, 1, nullptr, "退出游戏", false, true, true},
        {Type::TIME_LIMIT, 2, nullptr, "我已了解", true, false, false},
        {Type::TIME_LIMIT, 0, nullptr, "我已了解", false, false, false},
        {Type::PAYMENT_LIMIT, 1, "关闭", "退出游戏", false, false, false},
        {Type::LOGIN_RETRY, 1, "重试", "退出", true, false, false},
    };
    for (const auto& c : cases) {
        // The last digit of the trace is restrict and the digits before it are the type, which
        // names the failing row.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.restrict);
        // Several rows open blocking notices, which would keep the next row's dialog from
        // appearing.
        LimitTipDialog::forceClose();
        auto* d = Show(c.type, c.restrict, "");
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->tv_title->text, "健康游戏提示");
        EXPECT_EQ(d->tv_content->text, "C");
        EXPECT_EQ(d->bt_tip_confirm->gameObject()->activeSelf(), c.confirm != nullptr);
        if (c.confirm) {
            // The label is read only where a button is expected, since a null in the table says
            // nothing about the text of a hidden one.
            EXPECT_EQ(d->bt_tip_confirm->gameObject()->Find("Text")->GetComponent<engine::Text>()->text,
                      c.confirm);
        }
        EXPECT_EQ(d->bt_tip_quit->gameObject()->activeSelf(), c.quit != nullptr);
        if (c.quit) {
            EXPECT_EQ(d->bt_tip_quit->gameObject()->Find("Text")->GetComponent<engine::Text>()->text, c.quit);
        }
        EXPECT_EQ(d->ll_auth_tip->activeSelf(), c.tip);
        EXPECT_EQ(d->ll_auth_switch->activeSelf(), c.link);
        EXPECT_FALSE(d->ll_bubble_popup->activeSelf());
        EXPECT_EQ(d->forceQuitOnDismiss, c.forceQuit);
        // rfind from position 0 can match at the start alone, so this tests the prefix and leaves
        // the rest of the name open.
        EXPECT_EQ(d->gameObject()->name().rfind("LimitTipDialog_", 0), 0u);
    }
}

TEST_F(KitDialogs, ABlockingNoticeKeepsLaterOnesAwayAndGivesWayOnlyToForceClose) {
    auto* retry = Show(Type::LOGIN_RETRY, 1, "温馨提示", "无法验证实名信息");
    auto* dropped = Show(Type::PAYMENT_LIMIT, 1);
    // Show returned the notice that was open before, so the payment notice was never put up.
    EXPECT_EQ(dropped, retry);
    EXPECT_EQ(agekit::AAKRoot::GetInstance()->LayerDialogView()->childCount(), 1);

    LimitTipDialog::forceClose();
    // A frame passes so that the closed notice is gone before the state is checked.
    host().Frames(1);
    EXPECT_EQ(LimitTipDialog::Current(), nullptr);
    EXPECT_FALSE(agekit::AAKRoot::GetInstance()->m_ShadowLayer->activeSelf());
    auto* pay = Show(Type::PAYMENT_LIMIT, 1);
    // A payment notice does not block, so the retry notice takes its place instead of being
    // dropped.
    auto* next = Show(Type::LOGIN_RETRY, 1);
    EXPECT_NE(next, pay);
    host().Frames(1);
    EXPECT_EQ(agekit::AAKRoot::GetInstance()->LayerDialogView()->childCount(), 1);

    // Retry's buttons run the listener's actions and close it.
    EXPECT_TRUE(Tap(next->bt_tip_quit.get()));
    EXPECT_EQ(negative, 1);
    host().Advance(0.3);
    EXPECT_EQ(LimitTipDialog::Current(), nullptr);
    auto* again = Show(Type::LOGIN_RETRY, 1);
    // A new notice was needed for this tap, as the quit button had closed the one before; each
    // button is thus tested on its own dialog.
    EXPECT_TRUE(Tap(again->bt_tip_confirm.get()));
    EXPECT_EQ(positive, 1);
}

TEST_F(KitDialogs, QuitOfABlockingNoticeAsksTheGameToQuitAndTheNoticeStays) {
    auto* d = Show(Type::REAL_NAME_REGISTER, 1);
    EXPECT_TRUE(Tap(d->bt_tip_quit.get()));
    host().Advance(0.5);
    EXPECT_EQ(kit.callback->quits, 1);
    // On a blocking notice the quit button goes to the game's callback and leaves the listener
    // alone, unlike the retry notice, where it runs the negative action.
    EXPECT_EQ(negative, 0);
    EXPECT_EQ(LimitTipDialog::Current(), d);
}

TEST_F(KitDialogs, RegistrationFromTheNoticeChecksTheFormAndAppliesTheAnswer) {
    // Starts before the first dialog opens, so the search at the end covers the log of the whole
    // registration.
    engine::LogCapture log;
    auto* notice = Show(Type::REAL_NAME_REGISTER, 1);
    ASSERT_TRUE(Tap(notice->bt_tip_confirm.get()));
    host().Advance(0.3);
    auto* form = RealNameDialog::Current();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->strict, RealNameDialog::e_DialogStrictType::Cancelable);
    EXPECT_TRUE(form->bt_back->gameObject()->activeSelf());
    EXPECT_FALSE(form->bt_close->gameObject()->activeSelf());  // the back action replaces it
    EXPECT_EQ(form->tv_tip->text, RealNameDialog::kTipText);

    const std::string number = WithCheck("44030419900307123");
    // One fault at a time: a Latin letter in the name, a number one character too long, and a name
    // of a single character.
    for (auto [name, id] :
         {std::pair<std::string, std::string>{"张a", number}, {"张三", number + "1"}, {"张", number}}) {
        Fill(name, id);
        ASSERT_TRUE(Tap(form->bt_sumbit.get()));
        EXPECT_EQ(LastToast(), "请输入有效姓名");
    }
    // Gives a request sent by mistake some frames to go out before the count is read.
    host().Frames(5);
    EXPECT_EQ(server.Requests(), 0);

    server.Answer(R"({"isok":false,"msg":""})");
    // The blanks around both values are there to be trimmed: the document checked below holds the
    // name and number without them.
    Fill(" 张三 ", number + " ");
    ASSERT_TRUE(Tap(form->bt_sumbit.get()));
    EXPECT_TRUE(form->m_waitLayer->activeSelf());
    ASSERT_TRUE(AwaitAnswer(form));
    EXPECT_EQ(LastToast(), "无法完成实名认证，请检查证件号。");
    // Exactly one document, so the three refused tries sent nothing even later on.
    ASSERT_EQ(server.Documents().size(), 1u);
    EXPECT_NE(server.Documents()[0].find("\"cardNo\": \"" + number + "\",\"realName\": \"张三\""),
              std::string::npos);
    EXPECT_EQ(RealNameDialog::Current(), form);  // open for another try

    server.Answer(R"({"isok":true,"accountType":0,"age":20,"token":")" + kServerToken +
                  R"(","saveTimeStamp":1772791200})");
    // The form kept its contents after the refusal, so it is submitted again without being filled
    // in.
    ASSERT_TRUE(Tap(form->bt_sumbit.get()));
    ASSERT_TRUE(AwaitAnswer(form));
    EXPECT_EQ(LastToast(), "实名认证成功，当前帐号为成年人用户");
    // The success of the form reaches the listener of the notice it was opened from, once.
    EXPECT_EQ(positive, 1);
    host().Advance(0.3);
    EXPECT_EQ(LimitTipDialog::Current(), nullptr);
    EXPECT_EQ(RealNameDialog::Current(), nullptr);
    auto* user = AntiAddictionCore::getInstance().getCurrentUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->getUserToken(), kServerToken);
    EXPECT_EQ(user->getAge(), 20);
    EXPECT_EQ(agekit::UserService::getLastestToken(), kServerToken);
    // The server time is taken from saveTimeStamp. The value is 2026-03-06 10:00 UTC, two days
    // ahead of the host's clock, so it cannot have come from there.
    EXPECT_EQ(AntiAddictionCore::getInstance().getServerTime(), 1772791200);
    for (auto& [level, line] : log.Lines()) {
        EXPECT_EQ(line.find(number), std::string::npos) << line;
        EXPECT_EQ(line.find(kServerToken), std::string::npos) << line;
    }
}

TEST_F(KitDialogs, NoAnswerLeavesTheFormOpenWithTheNetworkToast) {
    auto* notice = Show(Type::REAL_NAME_REGISTER, 1);
    ASSERT_TRUE(Tap(notice->bt_tip_confirm.get()));
    host().Advance(0.3);
    server.Answer("{}", 503);
    auto* form = Fill("张三", WithCheck("44030419900307123"));
    ASSERT_TRUE(Tap(form->bt_sumbit.get()));
    // The covering layer goes on failure too, so waiting works the same for an answer with status
    // 503.
    ASSERT_TRUE(AwaitAnswer(form));
    EXPECT_EQ(LastToast(), "无法完成实名认证，请确认网络情况并稍后重试。");
    EXPECT_EQ(RealNameDialog::Current(), form);
    // Back returns to the notice, which is still the one open.
    ASSERT_TRUE(Tap(form->bt_back.get()));
    host().Advance(0.3);
    EXPECT_EQ(RealNameDialog::Current(), nullptr);
    // The notice was there behind the form the whole time: the same object is current again, not a
    // copy.
    EXPECT_EQ(LimitTipDialog::Current(), notice);
    EXPECT_EQ(agekit::AAKRoot::GetInstance()->LayerDialogView()->childCount(), 1);
}

TEST_F(KitDialogs, SwitchingAccountFromTheDenyNotice) {
    AntiAddictionCore::getInstance().resetUserInfo("0123456789abcdef0123456789abcdef", 2, 12);
    auto* notice = Show(Type::TIME_LIMIT, 1);
    ASSERT_TRUE(Tap(notice->ll_auth_switch.get()));
    host().Advance(0.3);
    auto* form = RealNameDialog::Current();
    ASSERT_NE(form, nullptr);
    // The link opens the form in another mode than the register button does: it has a close button
    // and no back button.
    EXPECT_EQ(form->strict, RealNameDialog::e_DialogStrictType::ByApi);
    EXPECT_FALSE(form->bt_back->gameObject()->activeSelf());
    EXPECT_TRUE(form->bt_close->gameObject()->activeSelf());

    server.Answer(R"({"isok":true,"accountType":2,"age":14,"token":")" + kServerToken + R"("})");
    Fill("张三", WithCheck("44030420120307123"));
    ASSERT_TRUE(Tap(form->bt_sumbit.get()));
    ASSERT_TRUE(AwaitAnswer(form));
    EXPECT_EQ(LastToast(), "实名认证成功。");
    // The new account still belongs to a minor, so the denial stands and the notice stays open.
    EXPECT_EQ(LimitTipDialog::Current(), notice);
    EXPECT_EQ(AntiAddictionCore::getInstance().getCurrentUser()->getAccountType(), 2);

    ASSERT_TRUE(Tap(notice->ll_auth_switch.get()));
    host().Advance(0.3);
    // The form closed after the first success, so the old pointer is no longer valid and the new
    // form has to be fetched.
    form = RealNameDialog::Current();
    server.Answer(R"({"isok":true,"accountType":4,"age":18,"token":")" + kServerToken + R"("})");
    Fill("张三", WithCheck("44030419900307123"));
    ASSERT_TRUE(Tap(form->bt_sumbit.get()));
    ASSERT_TRUE(AwaitAnswer(form));
    EXPECT_EQ(LastToast(), "实名认证成功，\n当前帐号为成年人用户");
    host().Advance(0.3);
    EXPECT_EQ(LimitTipDialog::Current(), nullptr);
    // The adult account closes the notice directly. Although this type forces a quit on dismissal,
    // the game is not asked to quit here.
    EXPECT_EQ(kit.callback->quits, 0);
}

TEST_F(KitDialogs, AFormThatMustBeFilledAsksBeforeItCloses) {
    bool called = false;
    std::string msg;
    auto* form =
        RealNameDialog::openRealNameDialog(RealNameDialog::e_DialogStrictType::ForceRealName,
                                           std::make_shared<RealNameDialog::RealNameCallbackListener>(
                                               [&](bool isok, const agekit::RegisterResponseData* r) {
                                                   // Becomes true when the listener reports a failure,
                                                   // which is how a cancelled form is passed on.
                                                   called = !isok;
                                                   msg = r ? r->getMsg() : "<none>";
                                               }));
    host().Advance(0.3);
    ASSERT_TRUE(Tap(form->bt_close.get()));
    host().Advance(0.3);
    auto* alert = agekit::AAKRoot::GetInstance()->m_LayerAlertView->Find("AlertDialog");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Find("Panel/tv_message")->GetComponent<engine::Text>()->text, "确定不进行实名登记吗？");
    // Tapping close just raises the question; the listener hears nothing until the player
    // confirms.
    EXPECT_FALSE(called);
    ASSERT_TRUE(host().Tap("AAKCanvas/LayerAlertView/AlertDialog/Panel/bt_confirm"));
    EXPECT_TRUE(called);
    EXPECT_EQ(msg, "用户已取消");
    host().Advance(0.3);
    EXPECT_EQ(RealNameDialog::Current(), nullptr);

    // A second form replaces the first at once.
    auto* first =
        RealNameDialog::openRealNameDialog(RealNameDialog::e_DialogStrictType::NotCancelable, nullptr);
    // A Ref turns false once its object is destroyed, which the plain pointer could not show.
    engine::Ref<RealNameDialog> ref(first);
    // The player has no button to close this form, yet opening another one from code still
    // replaces it.
    EXPECT_FALSE(first->bt_close->gameObject()->activeSelf());
    auto* second =
        RealNameDialog::openRealNameDialog(RealNameDialog::e_DialogStrictType::Cancelable, nullptr);
    // The first form is checked after one frame, when its destruction has taken effect.
    host().Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(RealNameDialog::Current(), second);
}

}  // namespace
