#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// A decoded picture: 8-bit RGBA, rows top to bottom, w * h * 4 bytes.
struct ImageData {
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> rgba;
};

// Decodes PNG, JPEG and the other formats stb_image reads. Empty, damaged or absurdly
// large pictures give nullopt.
// maxSide > 0 also refuses, before decoding, a picture wider or taller than that.
std::optional<ImageData> DecodeImage(std::span<const std::uint8_t> bytes, int maxSide = 0);
std::optional<ImageData> DecodeImage(std::string_view bytes, int maxSide = 0);

}  // namespace engine
