/*
 * Drives the HttpService requests against a scripted KitServer and checks both ends of the
 * exchange. A test sets the next answer, posts a request with listeners made by a Heard, and lets
 * Await poll until the request has ended. It then compares the document the server received with
 * the calls and data the Heard collected. The listeners write straight into the Heard, so it has
 * to stay in place until the request is over. The server address, the simulation switch and the
 * log are shared state that some tests change along the way.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "KitServer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "game/agekit/CommonConfig.h"
#include "game/agekit/HttpService.h"

namespace {

using agekit::HttpService;
using agekit::LoginResponseData;
using agekit::PayLimitResponseData;
using agekit::RegisterResponseData;
using agekit::TextMap;

// Differs from the all-f token in the scripted answers, so a check can tell the token that was
// sent from the one the server returned.
const std::string kToken = "0123456789abcdef0123456789abcdef";

// What the listeners of one request heard, in order.
struct Heard {
    // Holds one word for each callback in order of arrival: "messages", "response" or "fail".
    // Comparing the whole vector also catches a listener that was called twice.
    std::vector<std::string> calls;
    // The optionals stay empty until a response arrives, which keeps "no response" apart from a
    // response full of default values.
    std::optional<LoginResponseData> login;
    std::optional<RegisterResponseData> reg;
    std::optional<PayLimitResponseData> pay;
    TextMap messages;
    std::string fail;

    // The callbacks capture this object by raw pointer. A Heard must not be destroyed or moved
    // while its request is open, and a copy would not receive anything.
    std::shared_ptr<agekit::SrvLoginListener> Login() {
        return std::make_shared<agekit::SrvLoginListener>(
            [this](const LoginResponseData& d) {
                calls.push_back("response");
                login = d;
            },
            [this](const std::string& m) {
                calls.push_back("fail");
                fail = m;
            });
    }
    std::shared_ptr<agekit::SrvRegisterListener> Register() {
        return std::make_shared<agekit::SrvRegisterListener>(
            [this](const RegisterResponseData& d) {
                calls.push_back("response");
                reg = d;
            },
            [this](const std::string& m) {
                calls.push_back("fail");
                fail = m;
            });
    }
    std::shared_ptr<agekit::SrvCheckPayListener> Pay() {
        return std::make_shared<agekit::SrvCheckPayListener>(
            [this](const PayLimitResponseData& d) {
                calls.push_back("response");
                pay = d;
            },
            [this](const std::string& m) {
                calls.push_back("fail");
                fail = m;
            });
    }
    // This listener has no failure callback and its call does not end a request; the response or
    // failure comes separately.
    std::shared_ptr<agekit::SrvMessageListener> Messages() {
        return std::make_shared<agekit::SrvMessageListener>([this](const TextMap& m) {
            calls.push_back("messages");
            messages = m;
        });
    }
};

class KitProtocol : public ::testing::Test {
protected:
    // Polls as the frame loop does until a listener has been called.
    bool Await(const Heard& h, std::chrono::milliseconds limit = std::chrono::seconds(6)) {
        // Six seconds leaves room for the slowest test here, where the server holds its answer
        // back for four.
        auto deadline = std::chrono::steady_clock::now() + limit;
        // A "messages" entry in last place means the real outcome is still due: {"messages"} keeps
        // polling, {"messages", "response"} stops.
        while (h.calls.empty() || h.calls.back() == "messages") {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::Http::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    kittest::KitServer server;
};

TEST_F(KitProtocol, LoginSendsOneBase64DocumentAndKeepsTheTokenThatWasSent) {
    // Carries a foreign token, one empty message and one unknown message key, each of which must
    // leave no trace in what the listeners hear.
    server.Answer(R"({"isok":true,"accountType":2,"token":"ffffffffffffffffffffffffffffffff","age":15,)"
                  R"("restrictType":2,"remainTime":30,"saveTimeStamp":1772650800,)"
                  R"("Message":{"mentionMessage":"","denyLoginMessage":"请休息","other":"x"}})");
    Heard h;
    HttpService::postHttpLogin(kToken, "com.abc.def", h.Login(), h.Messages());
    ASSERT_TRUE(Await(h));

    ASSERT_EQ(server.Requests(), 1);
    // Compared as exact text, including the space after each colon and the lack of one after the
    // commas, so a change in how the document is put together shows up here.
    EXPECT_EQ(server.Documents()[0],
              R"({"state": "login","token": ")" + kToken + R"(","bundleId": "com.abc.def"})");
    EXPECT_EQ(server.Params()[0], engine::Crypto::Base64Encode(std::string_view(server.Documents()[0])));

    // The messages are delivered before the response, so their texts are already in place when the
    // response is handled.
    EXPECT_EQ(h.calls, (std::vector<std::string>{"messages", "response"}));
    // Of the three entries sent only this one arrives: the empty mentionMessage and the key
    // "other" are both dropped.
    EXPECT_EQ(h.messages, (TextMap{{"denyLoginMessage", "请休息"}}));
    ASSERT_TRUE(h.login);
    EXPECT_EQ(h.login->getToken(), kToken);
    EXPECT_TRUE(h.login->isIsok());
    EXPECT_EQ(h.login->getAccountType(), 2);
    EXPECT_EQ(h.login->getAge(), 15);
    EXPECT_EQ(h.login->getRestrictType(), 2);
    EXPECT_EQ(h.login->getRemainTime(), 30);
    EXPECT_EQ(h.login->getSrvTime(), 1772650800);
}

TEST_F(KitProtocol, RegisterAndPaymentDocumentsAndTheirAnswers) {
    server.Answer(
        R"({"isok":false,"token":"ffffffffffffffffffffffffffffffff","msg":"证件号有误","accountType":3,)"
        R"("Message":{"strictRemainMessage":"还剩#分钟#"}})");
    Heard reg;
    HttpService::postHttpRegister("11010519491231002X", "张·三", "com.abc.def", reg.Register(),
                                  reg.Messages());
    ASSERT_TRUE(Await(reg));
    EXPECT_EQ(
        server.Documents()[0],
        R"({"state": "register","cardNo": "11010519491231002X","realName": "张·三","bundleId": "com.abc.def"})");
    EXPECT_EQ(reg.calls, (std::vector<std::string>{"messages", "response"}));
    ASSERT_TRUE(reg.reg);
    EXPECT_FALSE(reg.reg->isIsok());
    EXPECT_EQ(reg.reg->getToken(), "ffffffffffffffffffffffffffffffff");  // the server's, not ours
    EXPECT_EQ(reg.reg->getMsg(), "证件号有误");
    EXPECT_EQ(reg.reg->getAccountType(), 3);

    server.Answer(R"({"restrictType":3,"Message":{"mentionMessage":"ignored"}})");
    Heard pay;
    // Payment takes no message listener. The answer above does hold a Message, and the expected
    // calls show that it is passed over.
    HttpService::postCheckPayment(kToken, 6, "com.abc.def", pay.Pay());
    ASSERT_TRUE(Await(pay));
    // The amount is passed as the number 6 but travels as quoted text.
    EXPECT_EQ(server.Documents()[1], R"({"state": "checkpay","token": ")" + kToken +
                                         R"(","amount": "6","bundleId": "com.abc.def"})");
    EXPECT_EQ(pay.calls, (std::vector<std::string>{"response"}));
    EXPECT_EQ(pay.pay->getRestrictType(), 3);
}

TEST_F(KitProtocol, AnswerBodiesThatAreNotRecordsFailAndThinOnesGiveDefaults) {
    struct Case {
        const char* name;
        std::string body;
        // True sends the body exactly as written; otherwise the server encodes it in Base64 first,
        // as it does for a normal answer.
        bool raw;
        bool fails;
    };
    // Text that cannot be decoded, a top-level array and a number too large for an int
    // (99999999999 against a limit of 2147483647) end in failure. An empty body, broken JSON and
    // members of the wrong type still give a response, made of defaults. The line break after the
    // wrapped text does not disturb decoding.
    const Case cases[] = {
        {"not base64", "%%%not base64%%%", true, true},
        {"an array", "[1]", false, true},
        {"int out of range", R"({"isok":true,"age":99999999999})", false, true},
        {"empty body", "", true, false},
        {"unparsable json", "{\"isok\":tru", false, false},
        {"time without isok", R"({"saveTimeStamp":1772650800})", false, false},
        {"mistyped members", R"({"isok":"yes","age":"old","restrictType":true})", false, false},
        {"wrapped base64", "eyJpc29rIjp0cnVlfQ==\r\n", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Answer(c.body, 200, c.raw);
        Heard h;
        HttpService::postHttpLogin(kToken, "com.abc.def", h.Login(), h.Messages());
        ASSERT_TRUE(Await(h));
        if (c.fails) {
            EXPECT_EQ(h.calls, (std::vector<std::string>{"fail"}));
            EXPECT_EQ(h.fail, "服务器数据错误");
            // After a failure h.login is empty, so the checks below must not be reached.
            continue;
        }
        EXPECT_EQ(h.calls, (std::vector<std::string>{"response"}));  // no Message, no message call
        ASSERT_TRUE(h.login);
        EXPECT_EQ(h.login->getToken(), kToken);
        EXPECT_EQ(h.login->getAge(), 0);
        EXPECT_EQ(h.login->getRestrictType(), 0);
        // The name is turned into a std::string because comparing two char pointers would compare
        // addresses, not text.
        EXPECT_EQ(h.login->isIsok(), std::string(c.name) == "wrapped base64");
        // The server time is read even when isok is absent; in the other cases it stays 0.
        EXPECT_EQ(h.login->getSrvTime(), std::string(c.name) == "time without isok" ? 1772650800 : 0);
    }
    // Register and payment read the same way.
    server.Answer("[1]");
    // Both requests are open at once and share the one scripted answer. Polling for the first may
    // finish the second as well, in which case its Await returns at once.
    Heard reg, pay;
    // A null message listener is accepted.
    HttpService::postHttpRegister("x", "y", "b", reg.Register(), nullptr);
    HttpService::postCheckPayment(kToken, 1, "b", pay.Pay());
    ASSERT_TRUE(Await(reg));
    ASSERT_TRUE(Await(pay));
    EXPECT_EQ(reg.fail, "服务器数据错误");
    EXPECT_EQ(pay.fail, "服务器数据错误");
}

TEST_F(KitProtocol, DeepOrOversizedAnswersAreRefusedWithoutCrashing) {
    // The text is 18 characters plus twice the depth. A depth of 20000 gives 40,018 characters, or
    // 53,360 in Base64; 50000 gives 100,018, or 133,360.
    auto deep = [](size_t depth) { return R"({"isok":true,"x":)" + std::string(depth, '[') + std::string(depth, ']') + "}"; };
    // Base64 of 40,000 levels stays under the answer cap: the parser refuses the nesting.
    server.Answer(deep(20000));
    engine::LogCapture log;
    Heard h;
    HttpService::postHttpLogin(kToken, "b", h.Login(), h.Messages());
    ASSERT_TRUE(Await(h));
    EXPECT_EQ(h.calls, (std::vector<std::string>{"response"}));
    ASSERT_TRUE(h.login);
    // isok stands before the nested member, so a reader that kept what it had parsed up to the
    // error would report true here.
    EXPECT_FALSE(h.login->isIsok()) << "nothing of the refused text is read";
    EXPECT_TRUE(log.Contains("JSONObject JSONObject() failed at index"));

    // 133 KB is over the cap: no answer at all.
    server.Answer(deep(50000));
    Heard big;
    HttpService::postHttpRegister("x", "y", "b", big.Register(), big.Messages());
    ASSERT_TRUE(Await(big));
    EXPECT_EQ(big.calls, (std::vector<std::string>{"fail"}));
    EXPECT_EQ(big.fail, "网络错误， 暂时无法访问");
    EXPECT_TRUE(log.Contains("size limit"));
}

TEST_F(KitProtocol, RealNamesGoOnlyToAnHttpsServer) {
    // In the second address everything before the @ is user information, so the host is
    // kit.example and not the local machine. The third does name the local machine, but with a
    // scheme that is not accepted.
    for (const char* base : {"http://kit.example", "http://127.0.0.1:1@kit.example", "ftp://127.0.0.1"}) {
        SCOPED_TRACE(base);
        engine::Http::SetSetting(HttpService::kServerSetting, base);
        engine::LogCapture log;
        Heard h;
        HttpService::postHttpRegister("110101199003077777", "王小明", "b", h.Register(), nullptr);
        // A refused address still reports through the listener, so callers need no separate path
        // for it.
        ASSERT_TRUE(Await(h));
        EXPECT_EQ(h.fail, "网络错误， 暂时无法访问");
        EXPECT_TRUE(log.Contains("the age-rating server address is refused"));
    }
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(KitProtocol, TransportFailuresLogTheStatusWithTheRequestsPrefix) {
    engine::LogCapture log;
    // The body would pass as a record of defaults, so the failure can only come from the status.
    // The answer stays in force for the payment request below.
    server.Answer("{}", 500);
    Heard reg;
    HttpService::postHttpRegister("x", "y", "b", reg.Register(), reg.Messages());
    ASSERT_TRUE(Await(reg));
    EXPECT_EQ(reg.calls, (std::vector<std::string>{"fail"}));
    EXPECT_EQ(reg.fail, "网络错误， 暂时无法访问");
    EXPECT_TRUE(log.Contains("[Register Error] post方式请求失败, 错误http代码 500"));

    Heard pay;
    HttpService::postCheckPayment(kToken, 6, "b", pay.Pay());
    ASSERT_TRUE(Await(pay));
    EXPECT_TRUE(log.Contains("[Payment Error] post方式请求失败, 错误http代码 500"));

    // No server at the address: no status at all.
    engine::Http::SetSetting(HttpService::kServerSetting, "http://127.0.0.1:1");
    Heard login;
    HttpService::postHttpLogin(kToken, "b", login.Login(), nullptr);
    ASSERT_TRUE(Await(login));
    EXPECT_EQ(login.fail, "网络错误， 暂时无法访问");
    EXPECT_TRUE(log.Contains("服务器无响应 ,错误http代码 0"));
    // Neither the token nor the document went to the log.
    for (auto& [level, line] : log.Lines()) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

TEST_F(KitProtocol, AServerSlowerThanThreeSecondsIsNoAnswer) {
    engine::LogCapture log;
    // Four seconds lies between the three-second limit of the request and the six seconds Await
    // allows, so the request gives up first.
    server.Delay(4000);
    Heard h;
    HttpService::postHttpLogin(kToken, "b", h.Login(), nullptr);
    ASSERT_TRUE(Await(h));
    // The server does answer, a second after the limit: a failure means the limit cut it off.
    EXPECT_EQ(h.fail, "网络错误， 暂时无法访问");
    EXPECT_TRUE(log.Contains("服务器无响应 ,错误http代码 0"));
}

TEST_F(KitProtocol, TheAddressIsASettingTrimmedOfLineFeedsAndWithoutItNothingIsSent) {
    // The blank, the closing slash and the line feed must all go, or the path appended next would
    // give a broken address or a double slash.
    engine::Http::SetSetting(HttpService::kServerSetting, " " + server.Base() + "/\n");
    EXPECT_EQ(HttpService::LOGIN_URL(), server.Base() + "/api/fcm/");
    Heard h;
    HttpService::postHttpLogin(kToken, "b", h.Login(), nullptr);
    ASSERT_TRUE(Await(h));
    EXPECT_EQ(h.calls, (std::vector<std::string>{"response"}));
    EXPECT_EQ(server.Requests(), 1);

    engine::LogCapture log;
    engine::Http::SetSetting(HttpService::kServerSetting, "");
    Heard none;
    HttpService::postHttpLogin(kToken, "b", none.Login(), nullptr);
    ASSERT_TRUE(Await(none));
    EXPECT_EQ(none.fail, "网络错误， 暂时无法访问");
    EXPECT_TRUE(log.Contains("no address for the age-rating server"));
    // Still the one request from the first half: without an address the second one ended before
    // reaching the server.
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(KitProtocol, TheSimulationSwitchOverridesTheAnswer) {
    // The configuration is one shared object, so a switch left on would also change the answers
    // seen by tests that run later.
    auto& config = agekit::CommonConfig::getInstance();
    config.useSimulateLoginData = true;
    server.Answer(R"({"isok":false,"accountType":3,"age":30,"restrictType":0})");
    Heard h, pay;
    HttpService::postHttpLogin(kToken, "b", h.Login(), nullptr);
    ASSERT_TRUE(Await(h));
    server.Answer(R"({"restrictType":0})");
    HttpService::postCheckPayment(kToken, 6, "b", pay.Pay());
    ASSERT_TRUE(Await(pay));
    config.useSimulateLoginData = false;
    // The answer said isok false, age 30 and restriction 0, and all three are replaced. The
    // account type 3 is passed through as sent.
    EXPECT_TRUE(h.login->isIsok());
    EXPECT_EQ(h.login->getAccountType(), 3);
    EXPECT_EQ(h.login->getAge(), 11);
    EXPECT_EQ(h.login->getRestrictType(), 2);
    // Adding the local offset before taking the remainder of a day gives the local time of day:
    // 20:58, or 75,480 seconds after midnight, on whatever date the test runs.
    EXPECT_EQ((h.login->getSrvTime() + engine::Clock::LocalOffsetSeconds()) % 86400, 20 * 3600 + 58 * 60);
    EXPECT_EQ(pay.pay->getRestrictType(), 1);
}

}  // namespace
