#include "engine/net/ImageDecode.h"

#include <climits>

// Downloaded bytes are untrusted: cap the size stb_image will allocate for.
#define STBI_MAX_DIMENSIONS 8192
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace engine {

std::optional<ImageData> DecodeImage(std::span<const std::uint8_t> bytes, int maxSide) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    // The header alone tells the size: a small file can still ask for a huge allocation.
    if (maxSide > 0 &&
        (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) ||
         w > maxSide || h > maxSide))
        return std::nullopt;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (pixels == nullptr) return std::nullopt;
    ImageData image;
    image.w = w;
    image.h = h;
    image.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return image;
}

std::optional<ImageData> DecodeImage(std::string_view bytes, int maxSide) {
    return DecodeImage(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), maxSide);
}

}  // namespace engine
