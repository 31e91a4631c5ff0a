/*
 * Keeps one process-wide record of device facts (language, reachability, ids, debug flag) and of
 * what the game asked for (links, clipboard texts, quits), while platform, version and screen
 * calls pass straight through to Application and Screen. The static methods reach the record
 * through S(), which builds it on first use and registers the reboot callback. Ids are loaded
 * lazily: the first request reads a file in the data directory or creates it, and later ones use
 * the cached text. A front-end can plug in hooks for links and the clipboard; requests are
 * recorded before a hook runs.
 */
#include "engine/platform/Device.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr const char* kIdFile = "device_id";

#ifdef MF_DEBUG_BUILD
constexpr bool kDebugBuild = true;
#else
constexpr bool kDebugBuild = false;
#endif

// The first variable that is set and not empty decides, in the POSIX order of precedence. With
// LC_ALL="" and LANG="de_DE.UTF-8" the empty LC_ALL is skipped and the result is German. A locale
// that is set but not recognised gives Unknown; the search does not go on to the next variable.
SystemLanguage LanguageFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return Device::LanguageFromLocale(v);
    }
    return SystemLanguage::English;
}

// The member initialisers are the defaults that Reset returns to, so a new field needs one that
// makes sense there. Building a State also reads the environment again for the language.
struct State {
    // Empty means the compiled-in kDebugBuild applies.
    std::optional<bool> debugOverride;
    // This runs while S() is still constructing its static, so neither LanguageFromEnvironment nor
    // Device::LanguageFromLocale may call S(): entering the initialisation again from within is
    // undefined behaviour.
    SystemLanguage language = LanguageFromEnvironment();
    NetworkReachability reachability = NetworkReachability::ViaLAN;
    std::string deviceId;  // "" until asked
    std::map<std::string, std::string> storedIds;  // by file name, once read
    std::vector<std::string> urls;
    std::function<void(const std::string&)> urlOpener;
    std::string clipboard;
    std::vector<std::string> clipboardWrites;
    std::function<void(const std::string&)> clipboardSet;
    std::function<std::string()> clipboardGet;
    int quits = 0;
};

State& S() {
    static State s;
    // A static initialiser runs once, so the callback is registered a single time however often
    // S() is called. The callback itself calls S(), so it may run only after this initialisation
    // has finished.
    static bool registered = [] {
        // The device stays as it is across a reboot; only the id is read again, as the data
        // directory may have moved.
        ProcessState::Register("engine.Device", [] {
            S().deviceId.clear();
            S().storedIds.clear();
        });
        return true;
    }();
    (void)registered;
    return s;
}

// Accepts upper-case digits too, although NewId writes lower case. The cast to unsigned char
// matters because isxdigit is undefined for negative char values, which a damaged file could
// contain.
bool IsHexId(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string NewId() {
    std::random_device rd;
    // Two draws are joined into one 64-bit seed. The cast comes before the shift because shifting
    // a 32-bit value by 32 is undefined.
    std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
    static const char* hex = "0123456789abcdef";
    std::string id;
    // Each step keeps the low four bits as one digit, so a draw ending in binary 1010 adds 'a'.
    // The count of 32 must match the length IsHexId demands, or the id would be rejected when it
    // is read back.
    for (int i = 0; i < 32; ++i) id += hex[gen() & 15];
    return id;
}
}  // namespace

const char* SystemLanguageName(SystemLanguage lang) {
    // Indexed by the enum's value, so the order must match SystemLanguage exactly; a language
    // inserted in one place must go to the same position in the other.
    static const char* names[] = {"Afrikaans",
                                  "Arabic",
                                  "Basque",
                                  "Belarusian",
                                  "Bulgarian",
                                  "Catalan",
                                  "Chinese",
                                  "Czech",
                                  "Danish",
                                  "Dutch",
                                  "English",
                                  "Estonian",
                                  "Faroese",
                                  "Finnish",
                                  "French",
                                  "German",
                                  "Greek",
                                  "Hebrew",
                                  "Hungarian",
                                  "Icelandic",
                                  "Indonesian",
                                  "Italian",
                                  "Japanese",
                                  "Korean",
                                  "Latvian",
                                  "Lithuanian",
                                  "Norwegian",
                                  "Polish",
                                  "Portuguese",
                                  "Romanian",
                                  "Russian",
                                  "SerboCroatian",
                                  "Slovak",
                                  "Slovenian",
                                  "Spanish",
                                  "Swedish",
                                  "Thai",
                                  "Turkish",
                                  "Ukrainian",
                                  "Vietnamese",
                                  "ChineseSimplified",
                                  "ChineseTraditional",
                                  "Hindi",
                                  "Unknown"};
    // A negative value turns into a huge size_t, so the one upper-bound check covers both ends.
    auto i = static_cast<size_t>(lang);
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "Unknown";
}

// Takes the leading letters as the language and the letters or digits after one '_' or '-' as the
// region; whatever follows is ignored. "zh-Hant-HK" gives code "zh" and region "HANT", hence
// ChineseTraditional. Case does not matter, since the code is lowered and the region raised before
// comparing.
SystemLanguage Device::LanguageFromLocale(const std::string& locale) {
    std::string code, region;
    size_t i = 0;
    while (i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])))
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i++])));
    if (i < locale.size() && (locale[i] == '_' || locale[i] == '-')) {
        ++i;
        while (i < locale.size() && std::isalnum(static_cast<unsigned char>(locale[i])))
            region += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i++])));
    }
    // Text that does not start with a letter leaves the code empty and counts as English, as does
    // "C.UTF-8", where reading stops at the dot.
    if (code.empty() || code == "c" || code == "posix") return SystemLanguage::English;
    // The region matters for Chinese alone. A bare "zh" or any region not listed gives
    // ChineseSimplified; the plain Chinese value is not returned from here.
    if (code == "zh") {
        if (region == "TW" || region == "HK" || region == "MO" || region == "HANT")
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    // Several codes may share a language: "iw" and "in" are the older codes for Hebrew and
    // Indonesian. The whole code must match, so "fil" does not fall under "fi" but ends as
    // Unknown.
    static const std::pair<const char*, SystemLanguage> table[] = {
        {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
        {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
        {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
        {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
        {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
        {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
        {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
        {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
        {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
        {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
        {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
        {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
    };
    for (auto& [c, l] : table)
        if (code == c) return l;
    return SystemLanguage::Unknown;
}

std::string Device::platform() { return Application::platform(); }
void Device::SetPlatform(const std::string& p) { Application::SetPlatform(p); }
bool Device::isEditor() { return Application::isEditor(); }
bool Device::isDebugBuild() { return S().debugOverride.value_or(kDebugBuild); }
void Device::SetDebugBuild(std::optional<bool> overrideValue) { S().debugOverride = overrideValue; }

SystemLanguage Device::systemLanguage() { return S().language; }
void Device::SetSystemLanguage(SystemLanguage lang) { S().language = lang; }

NetworkReachability Device::internetReachability() { return S().reachability; }
void Device::SetInternetReachability(NetworkReachability r) { S().reachability = r; }

int Device::screenWidth() { return Screen::width(); }
int Device::screenHeight() { return Screen::height(); }
void Device::SetScreenSize(int w, int h) { Screen::SetSize(w, h); }
Rect Device::safeArea() { return Screen::safeArea(); }
void Device::SetSafeArea(Rect r) { Screen::SetSafeArea(r); }

std::string Device::version() { return Application::version(); }

namespace {
// A missing file leads quietly to a new id, while one with bad content is logged and overwritten.
// If writing fails the id is still returned and the caller caches it, so it holds for now but a
// later read cannot find it.
std::string ReadOrMakeId(const char* fileName, const std::string& what) {
    std::string path = Files::Join(Files::DataDirectory(), fileName);
    if (auto text = Files::ReadText(path)) {
        // Trailing white space is dropped before the check, so a file ending in a newline still
        // holds a valid id.
        std::string id = *text;
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
        if (IsHexId(id)) return id;
        Log::Warning("Device: the stored " + what + " is unreadable; a new one is made");
    }
    std::string id = NewId();
    if (!Files::WriteAtomic(path, id)) Log::Error("Device: the " + what + " could not be stored in " + path);
    return id;
}
}  // namespace

std::string Device::deviceUniqueIdentifier() {
    State& s = S();
    if (s.deviceId.empty()) s.deviceId = ReadOrMakeId(kIdFile, "device id");
    return s.deviceId;
}

// The file is touched only on the first request for a name; the cache answers after that until a
// reboot or Reset clears it. The name is also the label in log messages.
std::string Device::storedId(const std::string& fileName) {
    auto& ids = S().storedIds;
    auto it = ids.find(fileName);
    if (it == ids.end()) it = ids.emplace(fileName, ReadOrMakeId(fileName.c_str(), fileName)).first;
    return it->second;
}

// Changes the cached value only, not the file, and does not check the format. Since "" means not
// loaded, setting "" makes the next request read the file again.
void Device::SetDeviceUniqueIdentifier(const std::string& id) { S().deviceId = id; }

void Device::OpenURL(const std::string& url) {
    S().urls.push_back(url);
    if (S().urlOpener) S().urlOpener(url);
}
// Refers to the live list, so a later OpenURL or Reset changes what the caller sees and may
// invalidate references to its elements.
const std::vector<std::string>& Device::OpenedURLs() { return S().urls; }
void Device::SetUrlOpener(std::function<void(const std::string&)> opener) {
    S().urlOpener = std::move(opener);
}

// The text is kept here even when a backend is set, so GetClipboard still has an answer if only
// the set hook was supplied.
void Device::SetClipboard(const std::string& text) {
    S().clipboardWrites.push_back(text);
    S().clipboard = text;
    if (S().clipboardSet) S().clipboardSet(text);
}
std::string Device::GetClipboard() { return S().clipboardGet ? S().clipboardGet() : S().clipboard; }
const std::vector<std::string>& Device::ClipboardWrites() { return S().clipboardWrites; }
// Both hooks are replaced together; passing empty functions goes back to the text kept in State.
void Device::SetClipboardBackend(std::function<void(const std::string&)> set,
                                 std::function<std::string()> get) {
    S().clipboardSet = std::move(set);
    S().clipboardGet = std::move(get);
}

void Device::Quit() {
    ++S().quits;
    Application::Quit();
}
int Device::QuitCount() { return S().quits; }

// The hooks are moved out first because assigning a fresh State would destroy them. Ids are read
// from their files again on the next request. Platform and screen settings live in Application and
// Screen and are not touched here.
void Device::Reset() {
    State& s = S();
    auto opener = std::move(s.urlOpener);
    auto cset = std::move(s.clipboardSet);
    auto cget = std::move(s.clipboardGet);
    s = State();
    // The front-end's hooks are not test state.
    s.urlOpener = std::move(opener);
    s.clipboardSet = std::move(cset);
    s.clipboardGet = std::move(cget);
}

}  // namespace engine
