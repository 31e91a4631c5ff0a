/*
 * Backs the header's templates with byte-order mark trimming and Base64, and keeps a persistent
 * player id. The id is read from the settings store first; only an empty answer leads to
 * generating, storing and saving a new one.
 */
#include "game/framework/FrameworkUtils.h"

#include <random>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/storage/SettingsStore.h"

namespace game {
namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// From the system's entropy, not the game's seeded random source: every install must get
// its own id.
std::string NewGuidHex() {
    static const char* digits = "0123456789abcdef";
    std::random_device rd;
    std::string out(32, '0');
    // Each digit uses the low four bits of one draw: a draw ending in binary 1011 gives index 11,
    // 'b'.
    for (auto& c : out) c = digits[rd() & 15];
    out[12] = '4';                     // version 4
    out[16] = digits[8 + (rd() & 3)];  // variant 10xx
    return out;
}

std::string PlatformPrefix() {
    const std::string p = engine::Application::platform();
    if (p == "ios" || p == "iphone") return "ios";
    if (p == "android") return "android";
    return "player";
}
}  // namespace

// The result is a view into the caller's buffer, which must outlive it.
std::string_view FrameworkUtils::TrimByteOrderMarks(std::string_view text) {
    while (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    while (text.ends_with(kByteOrderMark)) text.remove_suffix(kByteOrderMark.size());
    return text;
}

std::string FrameworkUtils::EncodeBase64(std::string_view bytes) {
    return engine::Crypto::Base64Encode(bytes);
}

std::optional<std::string> FrameworkUtils::DecodeBase64(std::string_view text) {
    return engine::Crypto::Base64Decode(text);
}

std::string FrameworkUtils::GetRandomUserId() {
    std::string id = engine::SettingsStore::GetString("player-uuid", "");
    if (!id.empty()) {
        engine::Log::Info(id);
        return id;
    }
    // Prefix and 32 hex digits are joined without a separator, for example "ios" followed directly
    // by the digits.
    id = PlatformPrefix() + NewGuidHex();
    engine::SettingsStore::SetString("player-uuid", id);
    engine::SettingsStore::Save();
    return id;
}

}  // namespace game
