/*
 * Sends the kit's login, registration and payment checks and turns the answers into records for
 * the listeners. A request goes from a text map through JSON and Base64 into one form post; its
 * answer comes back as a map with "result" and "code", is decoded and parsed, and ends in the
 * listener's onResponse or onFail. Failures to read an answer travel as nullopt rather than as
 * exceptions. No state is kept between requests: the completion callback owns the listeners and
 * whatever else it needs.
 */
#include "game/agekit/HttpService.h"

#include <cctype>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/platform/Crypto.h"
#include "game/agekit/CommonConfig.h"
#include "game/agekit/JavaDate.h"

namespace agekit {

namespace {

// The fields that login and registration answers have in common, so both records are filled from
// one reader; the login record leaves out token and msg.
struct Fields {
    bool isok = false;
    int accountType = 0, age = 0, restrictType = 0, remainTime = 0;
    std::string token, msg;
    int64_t srvTime = 0;
};

// Raises JSONTypeError for a text that holds no object and std::overflow_error for numbers out of
// range; the callers turn both into "no record".
Fields ReadFields(const std::string& text) {
    JSONObject o(text);
    Fields f;
    f.isok = o.optBoolean("isok");
    f.accountType = o.optInt("accountType");
    if (o.has("token")) f.token = o.optString("token");
    f.age = o.optInt("age");
    if (o.has("msg")) f.msg = o.optString("msg");
    f.restrictType = o.optInt("restrictType");
    f.remainTime = o.optInt("remainTime");
    // The server's time arrives under the key "saveTimeStamp", not under the name of the field.
    f.srvTime = o.optLong("saveTimeStamp");
    return f;
}

template <class F>
auto Guarded(const char* what, F&& read) -> std::optional<decltype(read())> {
    // Runs a reader and turns a std::exception into a logged nullopt, with the reader's name in
    // front of the message. The fromJson methods rely on this to keep malformed text from throwing
    // into the completion callback.
    try {
        return read();
    } catch (const std::exception& e) {
        JSharpLangUtils::printStackTrace(std::string(what) + ": " + e.what());
        return std::nullopt;
    }
}

std::string StatusText(long code) {
    // Code 0 stands for no response from the server; another code, such as 404, is reported as a
    // failed post with that number.
    return (code != 0 ? "post方式请求失败, 错误http代码 " : "服务器无响应 ,错误http代码 ") +
           std::to_string(code);
}

std::string Trimmed(std::string s);

std::string Base() {
    // The setting is read on each call, so a changed address applies to the next request. Trailing
    // slashes are removed because kPath brings its own. Problems are only logged here, and the
    // address is returned all the same.
    std::string base = Trimmed(engine::Http::Setting(HttpService::kServerSetting));
    if (base.empty()) engine::Log::Warning("AntiAddictionKit: no address for the age-rating server is set");
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Real names and identity numbers go there: the engine refuses anything but https (or a
    // local test server), and the log says why.
    if (!base.empty())
        if (std::string problem = engine::Http::AddressProblem(base + HttpService::kPath); !problem.empty())
            engine::Log::Error("AntiAddictionKit: the age-rating server address is refused: " + problem);
    return base + HttpService::kPath;
}

std::string Trimmed(std::string s) {
    std::string out;
    // Line feeds go even from the middle, other white space only from the ends: " a\nb " becomes
    // "ab".
    for (char c : s)
        if (c != '\n') out += c;
    size_t b = 0, e = out.size();
    while (b < e && std::isspace(static_cast<unsigned char>(out[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(out[e - 1]))) --e;
    return out.substr(b, e - b);
}

// Bytes that are not UTF-8 become U+FFFD, one per bad sequence start.
std::string ValidUtf8(const std::string& in) {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const size_t n = in.size();
    for (size_t i = 0; i < n;) {
        unsigned char c = p[i];
        // The high bits of the first byte give the sequence length: 0xE4 >> 4 is 14, so three
        // bytes. A stray continuation byte or a value from 0xF8 up gives 0 and counts as bad.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // The length check comes first, so a sequence cut off at the end of the text is rejected
        // without reading past it.
        bool ok = len > 0 && i + len <= n;
        for (size_t k = 1; ok && k < len; ++k) ok = (p[i + k] & 0xC0) == 0x80;
        if (ok && len > 1) {
            // The mask keeps the payload bits of the first byte, 0x0F for length 3. E4 B8 AD gives
            // 4, then 0x138, then 0x4E2D.
            uint32_t cp = c & (0x7F >> len);
            for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (p[i + k] & 0x3F);
            // Smallest code point allowed for each length. It rejects overlong forms such as C0
            // 80, which decodes to 0 but needs only one byte; surrogates and values above 0x10FFFF
            // are rejected too.
            static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
            ok = cp >= kMin[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (ok) {
            out.append(in, i, len);
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so good text after a bad start survives: C3 41 becomes
            // U+FFFD followed by "A".
            ++i;
        }
    }
    return out;
}

// Two minutes before the play window closes: CountTimeService::start gets 120001 ms from this
// time, so a simulated login soon runs through the last-minute tip and the deny notice. The
// division turns milliseconds into the Unix seconds that srvTime holds.
int64_t TodayAt2058UnixSeconds() {
    KitDate local = TimeUtil::LocalTimeOnDayOf({engine::Clock::LocalNowTicks(), false}, 20, 58, 0);
    return JavaDate::GetJavaTimeStampMilliSeconds(local) / 1000;
}

void DeliverMessages(const std::string& text, const std::shared_ptr<ISrvMessageListener>& listener) {
    if (!listener) return;
    // This parses the answer a second time and may throw, which DeliverAnswer catches. An answer
    // without replacement texts causes no onUpdate call.
    TextMap messages = HttpService::getMessages(text);
    if (!messages.empty()) listener->onUpdate(messages);
}

}  // namespace

// ---- records

std::optional<LoginResponseData> LoginResponseData::fromJson(const std::string& text) {
    return Guarded("LoginResponseData fromJson", [&] {
        Fields f = ReadFields(text);
        LoginResponseData d;
        d.isok = f.isok;
        d.accountType = f.accountType;
        d.age = f.age;
        d.restrictType = f.restrictType;
        d.remainTime = f.remainTime;
        d.srvTime = f.srvTime;
        return d;
    });
}

void LoginResponseData::checkSimulateData() {
    auto& config = CommonConfig::getInstance();
    if (!config.useSimulateLoginData) return;
    // Only these four values are simulated; accountType, remainTime and the token stay as they
    // were.
    isok = true;
    age = config.simulateLoginAge;
    restrictType = config.simulateLoginRestrictType;
    srvTime = TodayAt2058UnixSeconds();
}

RegisterResponseData RegisterResponseData::createErrorData(const std::string& msg) {
    // isok keeps its default of false, so the record reads as a refusal that carries the message.
    RegisterResponseData d;
    d.msg = msg;
    return d;
}

std::optional<RegisterResponseData> RegisterResponseData::fromJson(const std::string& text) {
    return Guarded("RegisterResponseData fromJson", [&] {
        Fields f = ReadFields(text);
        RegisterResponseData d;
        d.isok = f.isok;
        d.accountType = f.accountType;
        d.token = f.token;
        d.age = f.age;
        d.msg = f.msg;
        d.restrictType = f.restrictType;
        d.remainTime = f.remainTime;
        d.srvTime = f.srvTime;
        return d;
    });
}

std::optional<PayLimitResponseData> PayLimitResponseData::fromJson(const std::string& text) {
    return Guarded("PayLimitResponseData fromJson", [&] {
        // Reads its single field directly instead of through ReadFields, so an out-of-range number
        // in another field does not spoil a payment answer.
        JSONObject o(text);
        return PayLimitResponseData(o.optInt("restrictType"));
    });
}

void PayLimitResponseData::checkSimulateData() {
    auto& config = CommonConfig::getInstance();
    if (config.useSimulateLoginData) restrictType = config.simulatePaymentRestrictType;
}

// ---- transport

std::string HttpService::LOGIN_URL() { return Base(); }
// Login, registration and payment share one address; the requests differ in their "state" field.
std::string HttpService::REGISTER_URL() { return Base(); }
std::string HttpService::CHECKPAY_URL() { return Base(); }

std::vector<std::pair<std::string, std::string>> HttpService::getRequestData(const TextMap& fields) {
    return {fields.begin(), fields.end()};
}

void HttpService::processUrlPost(const std::string& requestUrl, const std::string& postStr,
                                 Continuation onSuccess, Continuation onFail) {
    engine::HttpOptions options;
    options.timeoutMs = kTimeoutMs;
    options.connectTimeoutMs = kTimeoutMs;
    options.maxBodyBytes = kMaxAnswerBytes;
    auto request = engine::Http::PostForm(requestUrl, getRequestData({{"params", postStr}}), {}, options);
    // The callback takes over both continuations, because it runs after this method has returned.
    request->OnComplete(
        [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](const engine::HttpResponse& r) {
            const std::string code = std::to_string(r.status);
            if (r.ok) {
                if (onSuccess) onSuccess({{"result", r.body}, {"code", code}});
            } else if (onFail) {
                // The status text takes the place of the body under "result", which is where
                // LogTransportFailure looks for it.
                onFail({{"result", StatusText(r.status)}, {"code", code}});
            }
        });
}

void HttpService::sendJsonRequest(const TextMap& requestInfo, const std::string& cUrl, Continuation onSuccess,
                                  Continuation onFail) {
    // Base64 is applied to the whole JSON text, so names and other non-ASCII characters travel as
    // plain ASCII in the form field.
    const std::string json = JSONObject(requestInfo).toString();
    processUrlPost(Trimmed(cUrl), engine::Crypto::Base64Encode(std::string_view(json)), std::move(onSuccess),
                   std::move(onFail));
}

std::optional<std::string> HttpService::decodeAnswer(const std::string& result) {
    // The server may wrap or end its Base64 with white space, which Base64 readers skip.
    std::string compact;
    for (char c : result)
        if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
    auto bytes = engine::Crypto::Base64Decode(compact);
    if (!bytes) return std::nullopt;
    return ValidUtf8(*bytes);
}

TextMap HttpService::getMessages(const std::string& jsonString) {
    TextMap map;
    JSONObject answer(jsonString);
    auto message = answer.optJSONObject("Message");
    for (const char* key : {"payLimitDay8", "denyLoginMessage", "payLimitUnidentify", "unidentifyMessage",
                            "strictLoginMessage", "strictLimitMessage", "payLimitMonth17", "mentionMessage",
                            "payLimitMonth15", "payLimitDay15", "payLimitDay17", "strictRemainMessage"})
        writeMap(*message, map, key);
    return map;
}

void HttpService::writeMap(const JSONObject& message, TextMap& map, const std::string& key) {
    std::string text = message.optString(key);
    // Empty texts are left out, so a blank field in the answer cannot wipe a notice in
    // CommonConfig. The map is appended to without a search for duplicates; getMessages passes
    // each key once.
    if (!text.empty()) map.emplace_back(key, std::move(text));
}

namespace {

// Decodes an answer and reads it into a record; nullopt (logged) on any failure.
template <class Record>
std::optional<std::pair<Record, std::string>> ReadAnswer(const TextMap& result, const char* what) {
    const std::string* body = FindText(result, "result");
    auto text = HttpService::decodeAnswer(body ? *body : "");
    if (!text) {
        JSharpLangUtils::printStackTrace(std::string(what) + ": the answer is not Base64");
        return std::nullopt;
    }
    auto record = Record::fromJson(*text);
    if (!record) return std::nullopt;
    // The decoded text goes along with the record because DeliverAnswer still has to take the
    // server messages from it. It is moved only now, after fromJson has read it.
    return std::make_pair(std::move(*record), std::move(*text));
}

void LogTransportFailure(const char* prefix, const TextMap& result) {
    const std::string* status = FindText(result, "result");
    engine::Log::Error(std::string(prefix) + (status ? *status : ""));
}

}  // namespace

namespace {
// A read answer: its server messages first, then the answer itself; an unreadable one is a data error.
template <class Record, class Listener>
void DeliverAnswer(const std::optional<std::pair<Record, std::string>>& answer,
                   const std::shared_ptr<Listener>& requestListener,
                   const std::shared_ptr<ISrvMessageListener>& messageListener) {
    if (!answer) {
        if (requestListener) requestListener->onFail(HttpService::kDataError);
        return;
    }
    // A failure in the messages is logged and goes no further, so the request listener still gets
    // its answer. Messages go first so that texts applied in onUpdate are in place when onResponse
    // runs.
    try {
        DeliverMessages(answer->second, messageListener);
    } catch (const std::exception& e) {
        JSharpLangUtils::printStackTrace(e);
    }
    if (requestListener) requestListener->onResponse(answer->first);
}
}  // namespace

void HttpService::postHttpLogin(const std::string& token, const std::string& bundleId,
                                std::shared_ptr<ISrvLoginListener> requestListener,
                                std::shared_ptr<ISrvMessageListener> messageListener) {
    TextMap request{{"state", "login"}, {"token", token}, {"bundleId", bundleId}};
    // The token is captured by value: the answer comes after this method has returned, when a
    // reference to the caller's string could be dangling.
    sendJsonRequest(
        request, LOGIN_URL(),
        [token, requestListener, messageListener](const TextMap& result) {
            auto answer = ReadAnswer<LoginResponseData>(result, "postHttpLogin");
            if (answer) {
                // The sent token is put into the record because fromJson does not read one.
                // Simulation then changes an answer that was read successfully; it does not
                // replace a failed one.
                answer->first.setToken(token);
                answer->first.checkSimulateData();
            }
            DeliverAnswer(answer, requestListener, messageListener);
        },
        [requestListener](const TextMap& result) {
            LogTransportFailure("", result);
            if (requestListener) requestListener->onFail(kNetworkError);
        });
}

void HttpService::postHttpRegister(const std::string& cardNo, const std::string& realName,
                                   const std::string& bundleId,
                                   std::shared_ptr<ISrvRegisterListener> requestListener,
                                   std::shared_ptr<ISrvMessageListener> messageListener) {
    // No token is sent here; a successful answer can bring one, which the record keeps. Unlike
    // login, the result is passed on without simulated values.
    TextMap request{
        {"state", "register"}, {"cardNo", cardNo}, {"realName", realName}, {"bundleId", bundleId}};
    sendJsonRequest(
        request, REGISTER_URL(),
        [requestListener, messageListener](const TextMap& result) {
            auto answer = ReadAnswer<RegisterResponseData>(result, "postHttpRegister");
            DeliverAnswer(answer, requestListener, messageListener);
        },
        [requestListener](const TextMap& result) {
            LogTransportFailure("[Register Error] ", result);
            if (requestListener) requestListener->onFail(kNetworkError);
        });
}

void HttpService::postCheckPayment(const std::string& token, int amount, const std::string& bundleId,
                                   std::shared_ptr<ISrvCheckPayListener> requestListener) {
    // The amount is sent as decimal text because the request map holds only strings. There is no
    // message listener, so replacement texts in a payment answer are not looked at.
    TextMap request{
        {"state", "checkpay"}, {"token", token}, {"amount", std::to_string(amount)}, {"bundleId", bundleId}};
    sendJsonRequest(
        request, CHECKPAY_URL(),
        [requestListener](const TextMap& result) {
            auto answer = ReadAnswer<PayLimitResponseData>(result, "postCheckPayment");
            if (!answer) {
                if (requestListener) requestListener->onFail(kDataError);
                return;
            }
            // Runs before delivery, so the listener sees the simulated restrictType when
            // simulation is on.
            answer->first.checkSimulateData();
            if (requestListener) requestListener->onResponse(answer->first);
        },
        [requestListener](const TextMap& result) {
            LogTransportFailure("[Payment Error] ", result);
            if (requestListener) requestListener->onFail(kNetworkError);
        });
}

}  // namespace agekit
