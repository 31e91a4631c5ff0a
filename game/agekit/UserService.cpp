/*
 * Keeps player records as JSON text in the shared key-value store. Each record sits under a prefix
 * plus its token, and a separate key remembers the latest token, so loading the last player takes
 * two steps: getLastestToken, then getUserData with that token. Saving a record does not make it
 * the current one; setCurrentToken does that.
 */
#include "game/agekit/UserService.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/agekit/JSONObject.h"
#include "game/agekit/JavaDate.h"
#include "game/agekit/SharedPreferences.h"

namespace agekit {

namespace cvaddiction {

// Changes only the record in memory; saveUser has to follow for the day to be kept.
void UserData::updateTimestamp() { lastLoginDay = TimeUtil::today(); }

std::optional<std::string> UserData::toJsonString() const {
    try {
        JSONObject o;
        o.put("token", token);
        o.put("accountType", int32_t{accountType});
        o.put("onlineTime", int32_t{onlineTime});
        o.put("payMonthNum", int32_t{payMonthNum});
        o.put("saveTimeStamp", int64_t{saveTimeStamp});
        o.put("lastLoginDay", int32_t{lastLoginDay});
        o.put("age", int32_t{age});
        return o.toString();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UserData toJsonString: ") + e.what());
        return std::nullopt;
    }
}

std::optional<UserData> UserData::getUserFromJson(const std::string& jsonString) {
    try {
        JSONObject o(jsonString);
        UserData user(o.getString("token"));
        user.accountType = o.optInt("accountType");
        user.onlineTime = o.optInt("onlineTime");
        user.payMonthNum = o.optInt("payMonthNum");
        user.saveTimeStamp = o.optLong("saveTimeStamp");
        user.lastLoginDay = o.optInt("lastLoginDay");
        user.age = o.optInt("age");
        return user;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UserData getUserFromJson: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace cvaddiction

std::string UserService::getLastestToken() { return SharedPreferences::GetString(kLatestTokenKey, ""); }

// Checks the length alone, 32 bytes, not which characters the token holds.
bool UserService::validateToken(const std::string& token) { return token.size() == 32; }

std::optional<cvaddiction::UserData> UserService::getUserData(const std::string& userId) {
    if (userId.empty()) return std::nullopt;
    auto text = SharedPreferences::GetString(kUserKeyPrefix + userId, std::nullopt);
    // An absent record and an empty one both count as no user, and neither reaches the parser.
    if (!text || text->empty()) return std::nullopt;
    return cvaddiction::UserData::getUserFromJson(*text);
}

void UserService::setCurrentToken(const std::string& token) {
    SharedPreferences::SetString(kLatestTokenKey, token);
    SharedPreferences::Save();
}

void UserService::saveUser(cvaddiction::UserData* user) {
    if (!user || user->token.empty()) return;
    user->saveTimeStamp = JavaDate::GetJavaTimeStampMilliSeconds(JavaDate::UtcNow());
    // If the record cannot be turned into JSON, the stored one stays as it was, though the
    // caller's record already carries the new save time.
    if (auto json = user->toJsonString()) SharedPreferences::SetString(kUserKeyPrefix + user->token, *json);
    SharedPreferences::Save();
}

// Empties the whole store, including the latest token and keys that other code keeps there.
void UserService::clearLocalUsers() { SharedPreferences::DeleteAll(); }

// Age 0 has a type of its own and must be tested first, or it would fall into the under-8 band.
// Upper bounds are exclusive: 7 gives 1, 8 and 15 give 2, 16 and 17 give 3, 18 gives 4.
int UserService::getUserTypeByAge(int age) {
    if (age == 0) return 0;
    if (age < 8) return 1;
    if (age < 16) return 2;
    if (age < 18) return 3;
    return 4;
}

}  // namespace agekit
