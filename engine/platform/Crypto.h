#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Crypto {
  public:
    // MD5 digest as 32 lowercase hex digits.
    static std::string Md5Hex(std::string_view data);

    // Standard alphabet with '=' padding.
    static std::string Base64Encode(std::string_view data);
    static std::string Base64Encode(std::span<const uint8_t> data);
    // Strict: nullopt on any character outside the alphabet (whitespace included), on a
    // length that cannot be Base64, or on misplaced '='. Padding may be present or left out.
    static std::optional<std::string> Base64Decode(std::string_view text);

    // Bytes from the system's cryptographic random source; nullopt when it fails.
    static std::optional<std::string> RandomBytes(size_t count);
    // AES-256-GCM with a fresh 12-byte nonce: nonce, cipher text and 16-byte tag, in that order.
    // Nullopt for a key that is not 32 bytes or a failure of the library.
    static std::optional<std::string> SealAesGcm(std::string_view key, std::string_view plain);
    // Nullopt when the sealed bytes were altered or sealed under another key.
    static std::optional<std::string> OpenAesGcm(std::string_view key, std::string_view sealed);

    // CRC-32 (IEEE, as zlib and zip use).
    static uint32_t Crc32(const void* data, size_t size);
    static uint32_t Crc32(std::string_view data) { return Crc32(data.data(), data.size()); }
};

}  // namespace engine
