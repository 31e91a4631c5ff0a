#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace agekit {

namespace cvaddiction {

// The kit's record of one player: the server's token, the account band and age.
class UserData {
public:
    explicit UserData(const std::string& userToken) { token = userToken; }

    std::string token;
    int accountType = 0;
    int age = 0;
    int onlineTime = 0;
    int payMonthNum = 0;
    int64_t saveTimeStamp = 0;  // ms since 1970 UTC, set when saved
    int lastLoginDay = 0;

    int getAccountType() const { return accountType; }
    void setAccountType(int v) { accountType = v; }
    int getAge() const { return age; }
    void setAge(int v) { age = v; }
    int getOnlineTime() const { return onlineTime; }
    void setOnlineTime(int v) { onlineTime = v; }
    int getPayMonthNum() const { return payMonthNum; }
    void setPayMonthNum(int v) { payMonthNum = v; }
    int64_t getSaveTimeStamp() const { return saveTimeStamp; }
    void setSaveTimeStamp(int64_t v) { saveTimeStamp = v; }
    const std::string& getUserToken() const { return token; }
    void setUserToken(const std::string& v) { token = v; }
    int getLastLoginDay() const { return lastLoginDay; }
    void setLastLoginDay(int v) { lastLoginDay = v; }

    void updateOnlineTime(int time) { onlineTime += time; }
    void updatePayMonthNum(int num) { payMonthNum += num; }
    void updateTimestamp();

    // Keys in the order token, accountType, onlineTime, payMonthNum, saveTimeStamp,
    // lastLoginDay, age. Nullopt (logged) when it cannot be written.
    std::optional<std::string> toJsonString() const;
    // Nullopt (logged) for a text that is not an object or holds numbers out of range.
    static std::optional<UserData> getUserFromJson(const std::string& jsonString);
};

}  // namespace cvaddiction

// The kit's user records in its store: the last token and one record per token.
class UserService {
public:
    static constexpr const char* USER_PREFIX = "AAKUser";
    static constexpr const char* kLatestTokenKey = "aak.userToken";
    static constexpr const char* kUserKeyPrefix = "aak.user.";

    static std::string getLastestToken();
    static bool validateToken(const std::string& token);
    static std::optional<cvaddiction::UserData> getUserData(const std::string& userId);
    static void setCurrentToken(const std::string& token);
    // Stamps the record's save time, then stores it; nothing for a record without a token.
    static void saveUser(cvaddiction::UserData* user);
    static void saveUser(cvaddiction::UserData& user) { saveUser(&user); }
    static void clearLocalUsers();
    static int getUserTypeByAge(int age);
};

}  // namespace agekit
