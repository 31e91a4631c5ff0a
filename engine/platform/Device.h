#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLAN };

// The engine's language names.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};
const char* SystemLanguageName(SystemLanguage lang);  // "English", "Korean", ...

// Facts of the device and the few things the game asks of it. The facts are settings a test
// (or the host) may change; what the game asked (links, clipboard, quit) is recorded. All of
// it is the device's, so it stays when the game reboots in the same process; Reset goes back
// to the defaults.
class Device {
public:
    // Forward to Application: "android" (default), "editor", ...
    static std::string platform();
    static void SetPlatform(const std::string& p);
    static bool isEditor();
    // Compiled in with MF_DEBUG_BUILD unless a test overrides it.
    static bool isDebugBuild();
    static void SetDebugBuild(std::optional<bool> overrideValue);

    // Default from LC_ALL, LC_MESSAGES or LANG.
    static SystemLanguage systemLanguage();
    static std::string systemLanguageName() { return SystemLanguageName(systemLanguage()); }
    static void SetSystemLanguage(SystemLanguage lang);
    // "ko_KR.UTF-8" -> Korean, "zh_TW" -> ChineseTraditional, "C" or "" -> English.
    static SystemLanguage LanguageFromLocale(const std::string& locale);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability r);

    // Forward to Screen.
    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int w, int h);
    static Rect safeArea();
    static void SetSafeArea(Rect r);

    static std::string version();  // Application::version()

    // 32 hex digits, kept in the data directory so it stays across runs.
    static std::string deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(const std::string& id);
    // Another id of the same kind, kept beside the device id under its own file name: for a
    // service that must tell installations apart without learning the device id.
    static std::string storedId(const std::string& fileName);

    // Recorded; a front-end may plug in a real opener. Nothing is run through a shell.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedURLs();
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    static void SetClipboard(const std::string& text);
    static std::string GetClipboard();
    static const std::vector<std::string>& ClipboardWrites();
    // A front-end's system clipboard; without one the text is kept here.
    static void SetClipboardBackend(std::function<void(const std::string&)> set,
                                    std::function<std::string()> get);

    // Records, then asks the host to end the game (Application::Quit).
    static void Quit();
    static int QuitCount();

    static void Reset();
};

}  // namespace engine
