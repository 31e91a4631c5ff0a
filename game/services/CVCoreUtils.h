#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Json.h"

namespace game {

// The maker's Android utility classes, reached through the Android bridge, and the edition
// switches of the packaged "GameConf.json". Off the device (the editor, desktop platforms)
// there is no Android runtime: calls with a fallback give it, the others do nothing.
class CVCoreUtils {
public:
    static constexpr const char* JAVA_CLASS = "com.telmora.cvjniutils.cvcoreutils.CVCoreUtils";
    static constexpr const char* APK_CLASS = "com.telmora.cvjniutils.cvcoreutils.apk.CVApkUtils";
    static constexpr const char* GAME_CONF_FILE = "GameConf.json";

    // The edition switches.
    struct GameConf {
        bool ShowPellamAd = true;
        bool ShowExternalLinks = true;
        bool ShowContact = true;
        bool ShowFcm = false;
        bool EnableIap = false;
        bool IsCn = true;
    };

    static std::string ReadTextFileFromAssets(const std::string& fileName);  // "" on failure
    static std::string EncodeBase64(const std::string& value);               // "" on failure
    static std::string DecodeBase64(const std::string& value);               // "" on failure
    static std::string GetDeviceCRC();                                       // "unknown" on failure
    static std::string GetAppName();                                         // "unknown" on failure
    static std::string GetAppVersion();                                      // "unknown" on failure
    static bool IsDebugVersion();                                            // false on failure
    static void ShowAlertDialog(const std::string& title, const std::string& desc);
    static void SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                            const std::string& imagePath);
    // nullopt sends Java's null.
    static void BroadcastCommand(int code, const std::optional<std::string>& command);
    static void ExecApplicationQuit();
    static bool IsAppOnDevice(const std::string& packageName);
    static std::vector<uint8_t> GetDataFromAssets(const std::string& fileName);
    static std::vector<uint8_t> GetDataFromAPK(const std::string& fileName);
    // The current activity's "joinQQGroup"; false on any failure and off the device.
    static bool JoinQQGroup();

    // Read anew on every call; missing keys keep their defaults, and an unreadable or
    // malformed file gives all defaults.
    static GameConf GetGameConf();
    // 32 lower-case hex digits of the UTF-8 bytes.
    static std::string GetMD5Hash(const std::string& msg);
    static bool isChineseUser();

    // The share text: "desc url", or with a title "【title】\ndesc url".
    static std::string ShareText(const std::string& title, const std::string& desc, const std::string& url);

    // Text encodings the Base64 helpers can use for the bytes; the game's own text is UTF-8.
    enum class TextEncoding { UTF8, UTF16LE, UTF16BE, Latin1, ASCII };

    class Encrypter {
    public:
        static std::string Base64Encode(const std::string& source);
        // Base64 of the text's bytes in that encoding; text it cannot encode is returned as it is.
        static std::string Base64Encode(TextEncoding encoding, const std::string& source);
        // nullopt for malformed Base64; bytes that are not UTF-8 text give the input unchanged.
        static std::optional<std::string> Base64Decode(const std::string& result);
        // As above with the bytes read in that encoding.
        static std::optional<std::string> Base64Decode(TextEncoding encoding, const std::string& result);
    };

private:
    static bool OnDevice();
};

void from_json(const engine::OrderedJson& j, CVCoreUtils::GameConf& conf);

}  // namespace game
