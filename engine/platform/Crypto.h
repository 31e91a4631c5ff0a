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

    // CRC-32 (IEEE, as zlib and zip use).
    static uint32_t Crc32(const void* data, size_t size);
    static uint32_t Crc32(std::string_view data) { return Crc32(data.data(), data.size()); }
};

}  // namespace engine
