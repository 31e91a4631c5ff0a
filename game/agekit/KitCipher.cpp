/*
 * Turns text into a sealed, printable form and back, using one key per installation that is stored
 * in a file. Seal and Open both get that key from Key, which answers from a cache, then from the
 * file, and otherwise makes and stores a new one. Failures come back as nullopt at each step, so
 * callers must handle a missing result.
 */
#include "game/agekit/KitCipher.h"

#include <cstdint>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Crypto.h"
#include "engine/storage/Files.h"

namespace agekit {

namespace {

constexpr size_t kKeySize = 32;
// Written in front of the Base64 text by Seal and required by Open, so changing it makes text
// sealed earlier unreadable.
constexpr std::string_view kMagic = "AAK1:";

// The path is kept with the key so that a key read from one data directory is not used after the
// directory changes.
struct KeyCache {
    std::string path;
    std::string key;
};

KeyCache& Cache() {
    static KeyCache cache;
    static bool registered = false;
    if (!registered) {
        // Set before registering, so the reset callback can call Cache again without registering a
        // second time.
        registered = true;
        engine::ProcessState::Register("agekit.KitCipher", [] { Cache() = {}; });
    }
    return cache;
}

// The installation's key, made on first need.
std::optional<std::string> Key() {
    const std::string path = KitCipher::KeyPath();
    auto& cache = Cache();
    if (cache.path == path && cache.key.size() == kKeySize) return cache.key;
    if (auto text = engine::Files::ReadText(path)) {
        auto key = engine::Crypto::Base64Decode(*text);
        // A key counts only if it decodes and has exactly 32 bytes; anything else is treated as
        // damaged.
        if (key && key->size() == kKeySize) {
            cache = {path, *key};
            return *key;
        }
        engine::Log::Error("AntiAddictionKit: the store key is damaged; a new one is made");
        // The old key is the only way to read what it sealed: kept, never overwritten.
        if (!engine::Files::MoveAside(path, "is not a store key")) return std::nullopt;
    }
    auto made = engine::Crypto::RandomBytes(kKeySize);
    if (!made) {
        engine::Log::Error("AntiAddictionKit: no random source for the store key");
        return std::nullopt;
    }
    const std::string key = *made;
    // The key is cached and returned only once it is on disk. Text sealed under an unsaved key
    // could not be opened in the next run.
    if (!engine::Files::WriteAtomic(path, engine::Crypto::Base64Encode(std::string_view(key))))
        return std::nullopt;
    std::error_code ec;
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
    cache = {path, key};
    return key;
}


}  // namespace

std::string KitCipher::KeyPath() { return engine::Files::Join(engine::Files::DataDirectory(), KeyFileName); }

std::optional<std::string> KitCipher::Seal(std::string_view plain) {
    auto key = Key();
    if (!key) return std::nullopt;
    auto sealed = engine::Crypto::SealAesGcm(*key, plain);
    if (!sealed) return std::nullopt;
    return std::string(kMagic) + engine::Crypto::Base64Encode(std::string_view(*sealed));
}

std::optional<std::string> KitCipher::Open(std::string_view sealed) {
    // A shorter text simply fails the comparison, and after a match the second substr cannot go
    // out of range.
    if (sealed.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    auto bytes = engine::Crypto::Base64Decode(sealed.substr(kMagic.size()));
    if (!bytes) return std::nullopt;
    // Asked for last, so text with a wrong prefix or bad Base64 does not cause a key file to be
    // made.
    auto key = Key();
    if (!key) return std::nullopt;
    return engine::Crypto::OpenAesGcm(*key, *bytes);
}

}  // namespace agekit
