#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/agekit/JSONObject.h"

namespace agekit {

// The login answer. Its token is always the one that was sent.
class LoginResponseData {
public:
    LoginResponseData() = default;
    LoginResponseData(std::string token, bool isok, int accountType, int age, int restrictType)
        : token(std::move(token)),
          isok(isok),
          accountType(accountType),
          age(age),
          restrictType(restrictType) {}

    std::string token;
    bool isok = false;
    int accountType = 0;
    int age = 0;
    int restrictType = 0;
    int remainTime = 0;
    int64_t srvTime = 0;  // Unix seconds

    const std::string& getToken() const { return token; }
    void setToken(const std::string& t) { token = t; }
    bool isIsok() const { return isok; }
    int getAccountType() const { return accountType; }
    int getAge() const { return age; }
    int getRestrictType() const { return restrictType; }
    int getRemainTime() const { return remainTime; }
    int64_t getSrvTime() const { return srvTime; }

    // Nullopt (logged) when the text holds no object or a number out of range.
    static std::optional<LoginResponseData> fromJson(const std::string& text);
    void checkSimulateData();
};

class RegisterResponseData {
public:
    bool isok = false;
    int accountType = 0;
    std::string token;
    int age = 0;
    std::string msg;
    int restrictType = 0;
    int remainTime = 0;
    int64_t srvTime = 0;

    bool isIsok() const { return isok; }
    int getAccountType() const { return accountType; }
    const std::string& getToken() const { return token; }
    int getAge() const { return age; }
    const std::string& getMsg() const { return msg; }
    int getRestrictType() const { return restrictType; }
    int getRemainTime() const { return remainTime; }
    int64_t getSrvTime() const { return srvTime; }

    static RegisterResponseData createErrorData(const std::string& msg);
    static std::optional<RegisterResponseData> fromJson(const std::string& text);
};

class PayLimitResponseData {
public:
    PayLimitResponseData() = default;
    explicit PayLimitResponseData(int s) : restrictType(s) {}
    int restrictType = 0;
    int getRestrictType() const { return restrictType; }

    static std::optional<PayLimitResponseData> fromJson(const std::string& text);
    void checkSimulateData();
};

class ISrvLoginListener {
public:
    virtual ~ISrvLoginListener() = default;
    virtual void onResponse(const LoginResponseData& data) = 0;
    virtual void onFail(const std::string& msg) = 0;
};
class ISrvRegisterListener {
public:
    virtual ~ISrvRegisterListener() = default;
    virtual void onResponse(const RegisterResponseData& data) = 0;
    virtual void onFail(const std::string& msg) = 0;
};
class ISrvCheckPayListener {
public:
    virtual ~ISrvCheckPayListener() = default;
    virtual void onResponse(const PayLimitResponseData& data) = 0;
    virtual void onFail(const std::string& msg) = 0;
};
class ISrvMessageListener {
public:
    virtual ~ISrvMessageListener() = default;
    virtual void onUpdate(const TextMap& messages) = 0;
};

// Adapters: each call goes to its action when one is set.
template <class Data, class Interface>
class SrvListenerAdapter : public Interface {
public:
    SrvListenerAdapter(std::function<void(const Data&)> onResponse,
                       std::function<void(const std::string&)> onFail)
        : m_onResponse(std::move(onResponse)), m_onFail(std::move(onFail)) {}
    void onResponse(const Data& data) override {
        if (m_onResponse) m_onResponse(data);
    }
    void onFail(const std::string& msg) override {
        if (m_onFail) m_onFail(msg);
    }
    std::function<void(const Data&)> m_onResponse;
    std::function<void(const std::string&)> m_onFail;
};
using SrvLoginListener = SrvListenerAdapter<LoginResponseData, ISrvLoginListener>;
using SrvRegisterListener = SrvListenerAdapter<RegisterResponseData, ISrvRegisterListener>;
using SrvCheckPayListener = SrvListenerAdapter<PayLimitResponseData, ISrvCheckPayListener>;

class SrvMessageListener : public ISrvMessageListener {
public:
    explicit SrvMessageListener(std::function<void(const TextMap&)> onUpdate)
        : m_onUpdate(std::move(onUpdate)) {}
    void onUpdate(const TextMap& messages) override {
        if (m_onUpdate) m_onUpdate(messages);
    }
    std::function<void(const TextMap&)> m_onUpdate;
};

// The kit's client of the age-rating server: one JSON document per request, Base64 in the form
// field "params"; answers are Base64 JSON too. Listeners are called later, on the main thread,
// exactly one of onResponse and onFail per request.
class HttpService {
public:
    // The server's base address is a setting of the build, not part of the program.
    static constexpr const char* kServerSetting = "agekit.server";
    static constexpr const char* kPath = "/api/fcm/";
    static constexpr long kTimeoutMs = 3000;
    static constexpr std::size_t kMaxAnswerBytes = 64u << 10;

    static std::string LOGIN_URL();
    static std::string REGISTER_URL();
    static std::string CHECKPAY_URL();

    using Continuation = std::function<void(const TextMap& result)>;

    static void postHttpLogin(const std::string& token, const std::string& bundleId,
                              std::shared_ptr<ISrvLoginListener> requestListener,
                              std::shared_ptr<ISrvMessageListener> messageListener);
    static void postHttpRegister(const std::string& cardNo, const std::string& realName,
                                 const std::string& bundleId,
                                 std::shared_ptr<ISrvRegisterListener> requestListener,
                                 std::shared_ptr<ISrvMessageListener> messageListener);
    static void postCheckPayment(const std::string& token, int amount, const std::string& bundleId,
                                 std::shared_ptr<ISrvCheckPayListener> requestListener);

    static void sendJsonRequest(const TextMap& requestInfo, const std::string& cUrl, Continuation onSuccess,
                                Continuation onFail);
    static void processUrlPost(const std::string& requestUrl, const std::string& postStr,
                               Continuation onSuccess, Continuation onFail);
    static std::vector<std::pair<std::string, std::string>> getRequestData(const TextMap& fields);

    // The non-empty replacement texts of an answer's "Message" object.
    static TextMap getMessages(const std::string& jsonString);
    static void writeMap(const JSONObject& message, TextMap& map, const std::string& key);

    // The answer text of a "result": Base64, then UTF-8 with bad bytes as U+FFFD. Nullopt when
    // the text is not Base64.
    static std::optional<std::string> decodeAnswer(const std::string& result);

    static constexpr const char* kNetworkError = "网络错误， 暂时无法访问";
    static constexpr const char* kDataError = "服务器数据错误";
};

}  // namespace agekit
