/*
 * Gives the game device, asset, sharing and text-encoding helpers. Calls that need Java first pass
 * the OnDevice check and then go through cached class handles, most with the current activity as
 * an argument; elsewhere they return a neutral value or do nothing. The encoding helpers and the
 * hash need no Java: Encrypter converts text between UTF-8 and the chosen encoding by way of code
 * points, and leaves Base64 to the engine. GetGameConf combines both sides, reading an asset and
 * parsing it as JSON over built-in defaults.
 */
#include "game/services/CVCoreUtils.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Device.h"
#include "game/framework/FrameworkUtils.h"
#include "game/framework/Utf8.h"

namespace game {

using engine::AndroidJavaClass;
using engine::AndroidJavaObject;
using engine::Log;

namespace {

// Class handles, made on first use and kept for the run.
AndroidJavaClass& UtilsClass() {
    // A function-local static delays creating the handle until the first call that needs it, so
    // nothing touches Java during static initialisation.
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

// The result is kept only if the call did not fail; failed() is read straight after the call,
// before the shared handle is used again. R is given explicitly by the callers so that a literal
// such as "unknown" becomes a std::string.
template <class R, class... A>
R CallWithFallback(AndroidJavaClass& cls, R fallback, const std::string& method, A&&... args) {
    R r = cls.CallStatic<R>(method, std::forward<A>(args)...);
    return cls.failed() ? fallback : r;
}

// Copies by length, so zero bytes inside the string are kept.
std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// The code points of UTF-8 text; false for bytes that are no UTF-8.
bool DecodeUtf8(const std::string& s, std::vector<uint32_t>* out) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could compare as negative
        // and pass for ASCII.
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            // With a null out the function only validates. After a false result, out may already
            // hold the characters before the bad byte.
            if (out) out->push_back(c);
            ++i;
            continue;
        }
        size_t len = 0;
        uint32_t cp = 0;
        // 0xC0 and 0xC1 are left out because they could only start overlong forms of values below
        // 0x80, so two-byte sequences need no range check later.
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
        // A sequence cut off by the end of the text is rejected before its missing bytes are read.
        if (i + len > n) return false;
        for (size_t k = 1; k < len; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits. For E2 82 AC, cp goes from 0x02 to 0x82 and
            // then to 0x20AC, the euro sign.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Rejects overlong forms (E0 80 80 gives 0, below 0x800), values past the Unicode range
        // (F4 90 80 80 gives 0x110000) and surrogates, which are no characters by themselves.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        if (out) out->push_back(cp);
        i += len;
    }
    return true;
}

bool IsUtf8(const std::string& s) { return DecodeUtf8(s, nullptr); }

using TextEncoding = CVCoreUtils::TextEncoding;

// UTF-8 text as bytes of the encoding; nullopt when a character has no place in it.
std::optional<std::string> EncodeText(TextEncoding encoding, const std::string& text) {
    std::vector<uint32_t> cps;
    // Checked before the UTF-8 shortcut, so malformed input yields nullopt for every encoding.
    if (!DecodeUtf8(text, &cps)) return std::nullopt;
    if (encoding == TextEncoding::UTF8) return text;
    std::string out;
    auto unit16 = [&](uint32_t u) {
        // The unit is split by shifts, so the byte order depends on the encoding asked for and not
        // on the machine. No byte order mark is written.
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        if (encoding == TextEncoding::UTF16LE) {
            out += lo;
            out += hi;
        } else {
            out += hi;
            out += lo;
        }
    };
    for (uint32_t cp : cps) {
        switch (encoding) {
            case TextEncoding::ASCII:
            case TextEncoding::Latin1:
                // For these two encodings a code point equals its byte, so the limit is the whole
                // test: U+00E9 becomes the byte E9 in Latin1 and nullopt in ASCII.
                if (cp > (encoding == TextEncoding::ASCII ? 0x7Fu : 0xFFu)) return std::nullopt;
                out += static_cast<char>(cp);
                break;
            default:
                if (cp < 0x10000) {
                    unit16(cp);
                } else {
                    // Code points past 0xFFFF need a surrogate pair. U+1F600 less 0x10000 is
                    // 0xF600; its upper ten bits, 0x3D, give 0xD83D, and its lower ten, 0x200,
                    // give 0xDE00.
                    unit16(0xD800 + ((cp - 0x10000) >> 10));
                    unit16(0xDC00 + ((cp - 0x10000) & 0x3FF));
                }
                break;
        }
    }
    return out;
}

// Bytes of the encoding as UTF-8 text; nullopt for bytes that are no text in it.
std::optional<std::string> DecodeText(TextEncoding encoding, const std::string& bytes) {
    if (encoding == TextEncoding::UTF8) return IsUtf8(bytes) ? std::optional<std::string>(bytes) : std::nullopt;
    std::string out;
    if (encoding == TextEncoding::ASCII || encoding == TextEncoding::Latin1) {
        for (char ch : bytes) {
            const auto b = static_cast<unsigned char>(ch);
            if (encoding == TextEncoding::ASCII && b > 0x7F) return std::nullopt;
            // A Latin1 byte from 0x80 up grows to two bytes of UTF-8: E9 becomes C3 A9.
            AppendUtf8(out, b);
        }
        return out;
    }
    // UTF-16 units take two bytes each, so an odd length cannot be valid; the check also keeps
    // unit(i) from reading past the end.
    if (bytes.size() % 2 != 0) return std::nullopt;
    auto unit = [&](size_t i) -> uint32_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return encoding == TextEncoding::UTF16LE ? (b << 8 | a) : (a << 8 | b);
    };
    for (size_t i = 0; i < bytes.size(); i += 2) {
        uint32_t u = unit(i);
        // A low surrogate is legal only as the second half of a pair, and that half is consumed
        // below, so meeting one here means broken text.
        if (u >= 0xDC00 && u <= 0xDFFF) return std::nullopt;
        if (u >= 0xD800 && u <= 0xDBFF) {
            // i + 3 is the last byte of the second unit; a high surrogate at the very end has no
            // partner.
            if (i + 3 >= bytes.size()) return std::nullopt;
            const uint32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            // Reverses the split in EncodeText: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200,
            // which is 0x1F600.
            u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
            // Skips the second half; the loop's own step skips the first.
            i += 2;
        }
        AppendUtf8(out, u);
    }
    return out;
}

}  // namespace

// Guards the Java calls of this class, so a new helper that uses a class handle should test it
// first.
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
    // In the editor the text goes to the log, since there is no Android dialog to show it.
    if (engine::Device::isEditor()) {
        Log::Warning("[" + title + "]" + desc);
        return;
    }
    if (!OnDevice()) return;
    UtilsClass().CallStatic("showAlertDialog", Activity(), title, desc);
}

std::string CVCoreUtils::ShareText(const std::string& title, const std::string& desc,
                                   const std::string& url) {
    // An empty title drops the brackets and the line break with it. Title "A", text "B" and link
    // "C" give "【A】", a line break, then "B C"; without the title the result is just "B C".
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
    // A missing command is sent as a Java null, which a std::string cannot express, hence the two
    // calls; an empty command still goes out as an empty string.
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

bool CVCoreUtils::JoinQQGroup() {
    if (!OnDevice()) return false;
    // The method belongs to the activity itself, not to the helper class. The object is kept in a
    // local because failed() must be asked of the same object that made the call.
    AndroidJavaObject activity = Activity();
    if (!activity) return false;
    const bool joined = activity.Call<bool>("joinQQGroup");
    return !activity.failed() && joined;
}

void from_json(const engine::OrderedJson& j, CVCoreUtils::GameConf& conf) {
    if (!j.is_object()) throw std::invalid_argument("GameConf is not a JSON object");
    auto read = [&](const char* key, bool& field) {
        auto it = j.find(key);
        // A missing or null member leaves the field at its default. A value of another type makes
        // get throw, which GetGameConf catches.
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
    // Reached both after an exception and when JsonDeserialize gives no value.
    return GameConf{};
}

std::string CVCoreUtils::GetMD5Hash(const std::string& msg) { return engine::Crypto::Md5Hex(msg); }

bool CVCoreUtils::isChineseUser() {
    // Only the Simplified Chinese system language counts; Traditional Chinese gives false.
    return engine::Device::systemLanguage() == engine::SystemLanguage::ChineseSimplified;
}

std::string CVCoreUtils::Encrypter::Base64Encode(const std::string& source) {
    // Encodes the bytes as they are, without the UTF-8 check that the overload with an encoding
    // makes.
    return engine::Crypto::Base64Encode(std::string_view(source));
}

std::string CVCoreUtils::Encrypter::Base64Encode(TextEncoding encoding, const std::string& source) {
    const auto bytes = EncodeText(encoding, source);
    // Text the encoding cannot hold comes back unchanged, not as Base64: "é" with ASCII returns
    // "é".
    return bytes ? engine::Crypto::Base64Encode(std::string_view(*bytes)) : source;
}

std::optional<std::string> CVCoreUtils::Encrypter::Base64Decode(const std::string& result) {
    return Base64Decode(TextEncoding::UTF8, result);
}

std::optional<std::string> CVCoreUtils::Encrypter::Base64Decode(TextEncoding encoding, const std::string& result) {
    auto bytes = engine::Crypto::Base64Decode(result);
    // Input that is not Base64 gives nullopt, while valid Base64 whose bytes are no text in the
    // encoding gives the input back. "/w==" holds the single byte FF, which is not UTF-8, so
    // decoding it as UTF8 returns "/w==".
    if (!bytes) return std::nullopt;
    auto text = DecodeText(encoding, *bytes);
    return text ? *text : result;
}

}  // namespace game
