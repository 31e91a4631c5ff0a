#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace agekit {

// Seals the kit's store file: AES-256-GCM under a random key made for this installation and
// kept in its own owner-only file beside the store, so no key ships inside the program.
class KitCipher {
public:
    static constexpr const char* KeyFileName = "aak.key";

    // Base64 text of nonce, cipher text and tag; nullopt when no key can be had.
    static std::optional<std::string> Seal(std::string_view plain);
    // Nullopt when the text was not sealed under this installation's key or was altered.
    static std::optional<std::string> Open(std::string_view sealed);

    static std::string KeyPath();
};

}  // namespace agekit
