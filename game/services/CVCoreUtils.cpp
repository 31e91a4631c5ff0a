#include "game/services/CVCoreUtils.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Device.h"
#include "game/framework/FrameworkUtils.h"

namespace game {

using engine::AndroidJavaClass;
using engine::AndroidJavaObject;
using engine::Log;

namespace {

// Class handles, made on first use and kept for the run.
AndroidJavaClass& UtilsClass() {
    static AndroidJavaClass cls(CVCoreUtils::JAVA_CLASS);
    return cls;
}
AndroidJavaClass& PlayerClass() {
    static AndroidJavaClass cls(engine::AndroidBridge::kPlayerClass);
    return cls;
}
AndroidJavaClass& ApkClass() {
    static AndroidJavaClass cls(CVCoreUtils::APK_CLASS);
    return cls;
}

// Read anew for each call.
AndroidJavaObject Activity() { return PlayerClass().GetStatic<AndroidJavaObject>("currentActivity"); }

template <class R, class... A>
R CallWithFallback(AndroidJavaClass& cls, R fallback, const std::string& method, A&&... args) {
    R r = cls.CallStatic<R>(method, std::forward<A>(args)...);
    return cls.failed() ? fallback : r;
}

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

bool IsUtf8(const std::string& s) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len = 0;
        uint32_t cp = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n) return false;
        for (size_t k = 1; k < len; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

}  // namespace

bool CVCoreUtils::OnDevice() { return engine::Device::platform() == "android"; }

std::string CVCoreUtils::ReadTextFileFromAssets(const std::string& fileName) {
    if (!OnDevice()) return "";
    return CallWithFallback<std::string>(UtilsClass(), "", "readTextFileFromAssets", Activity(), fileName);
}

std::string CVCoreUtils::EncodeBase64(const std::string& value) {
    if (!OnDevice()) return "";
    return CallWithFallback<std::string>(UtilsClass(), "", "encodeBase64", value);
}

std::string CVCoreUtils::DecodeBase64(const std::string& value) {
    if (!OnDevice()) return "";
    return CallWithFallback<std::string>(UtilsClass(), "", "decodeBase64", value);
}

std::string CVCoreUtils::GetDeviceCRC() {
    if (!OnDevice()) return "unknown";
    return CallWithFallback<std::string>(UtilsClass(), "unknown", "getDeviceCRC", Activity());
}

std::string CVCoreUtils::GetAppName() {
    if (!OnDevice()) return "unknown";
    return CallWithFallback<std::string>(UtilsClass(), "unknown", "getAppName", Activity());
}

std::string CVCoreUtils::GetAppVersion() {
    if (!OnDevice()) return "unknown";
    return CallWithFallback<std::string>(UtilsClass(), "unknown", "getAppVersion", Activity());
}

bool CVCoreUtils::IsDebugVersion() {
    if (!OnDevice()) return false;
    return CallWithFallback<bool>(UtilsClass(), false, "isDebugVersion", Activity());
}

void CVCoreUtils::ShowAlertDialog(const std::string& title, const std::string& desc) {
    if (engine::Device::isEditor()) {
        Log::Warning("[" + title + "]" + desc);
        return;
    }
    if (!OnDevice()) return;
    UtilsClass().CallStatic("showAlertDialog", Activity(), title, desc);
}

std::string CVCoreUtils::ShareText(const std::string& title, const std::string& desc,
                                   const std::string& url) {
    if (title.empty()) return desc + " " + url;
    return "【" + title + "】\n" + desc + " " + url;
}

void CVCoreUtils::SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                              const std::string& imagePath) {
    if (!OnDevice()) return;
    UtilsClass().CallStatic("openShareDialog", Activity(), ShareText(title, desc, url), imagePath);
}

void CVCoreUtils::BroadcastCommand(int code, const std::optional<std::string>& command) {
    if (!OnDevice()) return;
    if (command)
        UtilsClass().CallStatic("broadcastCommand", Activity(), code, *command);
    else
        UtilsClass().CallStatic("broadcastCommand", Activity(), code, nullptr);
}

void CVCoreUtils::ExecApplicationQuit() {
    if (!OnDevice()) return;
    UtilsClass().CallStatic("execApplicationQuit");
}

bool CVCoreUtils::IsAppOnDevice(const std::string& packageName) {
    if (!OnDevice()) return false;
    return UtilsClass().CallStatic<bool>("isAppOnDevice", Activity(), packageName);
}

std::vector<uint8_t> CVCoreUtils::GetDataFromAssets(const std::string& fileName) {
    if (!OnDevice()) return {};
    return Bytes(ApkClass().CallStatic<std::string>("getDataFromAssets", Activity(), fileName));
}

std::vector<uint8_t> CVCoreUtils::GetDataFromAPK(const std::string& fileName) {
    if (!OnDevice()) return {};
    return Bytes(ApkClass().CallStatic<std::string>("getDataFromAPK", Activity(), fileName));
}

void from_json(const engine::OrderedJson& j, CVCoreUtils::GameConf& conf) {
    if (!j.is_object()) throw std::invalid_argument("GameConf is not a JSON object");
    auto read = [&](const char* key, bool& field) {
        auto it = j.find(key);
        if (it != j.end() && !it->is_null()) field = it->get<bool>();
    };
    read("ShowPellamAd", conf.ShowPellamAd);
    read("ShowExternalLinks", conf.ShowExternalLinks);
    read("ShowContact", conf.ShowContact);
    read("ShowFcm", conf.ShowFcm);
    read("EnableIap", conf.EnableIap);
    read("IsCn", conf.IsCn);
}

CVCoreUtils::GameConf CVCoreUtils::GetGameConf() {
    std::string text = ReadTextFileFromAssets(GAME_CONF_FILE);
    try {
        // All or nothing: a member of the wrong type spoils the whole file.
        if (auto conf = FrameworkUtils::JsonDeserialize<GameConf>(text)) return *conf;
    } catch (const std::exception& e) {
        Log::Error(std::string(GAME_CONF_FILE) + " unreadable, the defaults apply: " + e.what());
    }
    return GameConf{};
}

std::string CVCoreUtils::GetMD5Hash(const std::string& msg) { return engine::Crypto::Md5Hex(msg); }

bool CVCoreUtils::isChineseUser() {
    return engine::Device::systemLanguage() == engine::SystemLanguage::ChineseSimplified;
}

std::string CVCoreUtils::Encrypter::Base64Encode(const std::string& source) {
    return engine::Crypto::Base64Encode(std::string_view(source));
}

std::optional<std::string> CVCoreUtils::Encrypter::Base64Decode(const std::string& result) {
    auto bytes = engine::Crypto::Base64Decode(result);
    if (!bytes) return std::nullopt;
    if (!IsUtf8(*bytes)) return result;
    return bytes;
}

}  // namespace game
