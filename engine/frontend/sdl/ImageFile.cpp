/*
 * Checks that the pixel buffer matches the given size, encodes it in memory as JPEG or PNG
 * according to the path's ending, and hands the finished bytes to Files::WriteAtomic. Nothing is
 * written when the check or the encoding fails.
 */
#include "engine/frontend/sdl/ImageFile.h"

#include <cctype>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/storage/Files.h"

// Static, so that this copy of the writer cannot clash with another one in the program.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine::frontend {
namespace {
// The encoder's output callback: context is the string being filled, and each piece goes at its
// end.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

// Folds the case of s alone, so the suffix must be given in lower case. The unsigned char cast
// keeps bytes above 127 valid for tolower.
bool EndsWithNoCase(const std::string& s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i])
            return false;
    return true;
}
}  // namespace

bool WriteImageFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
    // The cast comes first, so the product is formed in size_t and not in int. A 2 x 3 picture
    // needs exactly 18 bytes.
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * height * 3) {
        Log::Error("screenshot: bad picture size");
        return false;
    }
    if (EndsWithNoCase(path, ".jpg") || EndsWithNoCase(path, ".jpeg")) {
        auto jpeg = ScreenCapture::EncodeJpeg(width, height, rgb);
        return !jpeg.empty() &&
               Files::WriteAtomic(path,
                                  std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
    }
    std::string png;
    if (!stbi_write_png_to_func(Append, &png, width, height, 3, rgb.data(), width * 3) || png.empty()) {
        Log::Error("screenshot: cannot encode " + path);
        return false;
    }
    return Files::WriteAtomic(path, png);
}

}  // namespace engine::frontend
