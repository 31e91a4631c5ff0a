/*
 * Writes screenshots to files and encodes RGB pixels as PNG or JPEG in memory. CaptureToFile hands
 * the path to the installed capturer or, without one, encodes a grey picture and writes it through
 * Files. The PNG is put together here chunk by chunk, with zlib doing the compression, while the
 * JPEG comes from stb_image_write, which hands its output back through a callback. Both encoders
 * return an empty vector on failure, and CaptureToFile turns that into false. The capturer and the
 * list of requested paths live in one function-local static.
 */
#include "engine/platform/ScreenCapture.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <string_view>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

// Static, so that no other user of the writer in the program can clash with this copy.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {
struct State {
    ScreenCapture::Capturer capturer;
    std::vector<std::string> captures;
};

State& S() {
    static State s;
    return s;
}

// Most significant byte first, as PNG stores its integers: 1136 (0x470) is appended as 00 00 04
// 70.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// A PNG chunk is length, type, data, CRC. The length counts the data alone but the CRC covers type
// and data, so start is taken after the length has been written.
void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<uint32_t>(crc));
}

// Only s is folded to lower case, so suffix must be given in lower case: "A.JPG" ends with ".jpg".
bool EndsWith(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i])
            return false;
    return true;
}

// Callback for stb_image_write, which may deliver one picture in many pieces; context is the
// vector they are gathered in.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}
}  // namespace

std::vector<uint8_t> ScreenCapture::EncodePng(int width, int height, const std::vector<uint8_t>& rgb) {
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * height * 3) {
        Log::Error("ScreenCapture: bad picture size for PNG");
        return {};
    }
    std::vector<uint8_t> raw;
    // Every row is preceded by one filter byte: a 2 x 2 picture takes 2 * (2 * 3 + 1) = 14 bytes.
    raw.reserve((static_cast<size_t>(width) * 3 + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        auto row = rgb.begin() + static_cast<size_t>(y) * width * 3;
        raw.insert(raw.end(), row, row + static_cast<size_t>(width) * 3);
    }
    // Goes into compress2 as the room available, enough for the worst case, and comes back as the
    // bytes really used, to which packed is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK) {
        Log::Error("ScreenCapture: PNG compression failed");
        return {};
    }
    packed.resize(packedSize);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, static_cast<uint32_t>(width));
    Put32(ihdr, static_cast<uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter set, no interlace
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    return out;
}

std::vector<uint8_t> ScreenCapture::EncodeJpeg(int width, int height, const std::vector<uint8_t>& rgb,
                                               int quality) {
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * height * 3) {
        Log::Error("ScreenCapture: bad picture size for JPEG");
        return {};
    }
    std::vector<uint8_t> out;
    // The clamp keeps quality within the encoder's range: 0 becomes 1 and 150 becomes 100.
    if (!stbi_write_jpg_to_func(AppendBytes, &out, width, height, 3, rgb.data(),
                                std::clamp(quality, 1, 100))) {
        Log::Error("ScreenCapture: JPEG encoding failed");
        return {};
    }
    return out;
}

void ScreenCapture::SetCapturer(Capturer capturer) { S().capturer = std::move(capturer); }

bool ScreenCapture::CaptureToFile(const std::string& path) {
    // Recorded before the attempt, so a capture that fails is listed too.
    S().captures.push_back(path);
    if (S().capturer) return S().capturer(path);
    // The encoders refuse a picture with a side of 0, so a screen without a size still gives one
    // pixel.
    int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    std::vector<uint8_t> grey(static_cast<size_t>(w) * h * 3, 128);
    bool jpeg = EndsWith(path, ".jpg") || EndsWith(path, ".jpeg");
    auto bytes = jpeg ? EncodeJpeg(w, h, grey) : EncodePng(w, h, grey);
    if (bytes.empty()) return false;
    return Files::WriteAtomic(path,
                              std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

const std::vector<std::string>& ScreenCapture::Captures() { return S().captures; }
void ScreenCapture::ClearCaptures() { S().captures.clear(); }

std::string ScreenCapture::NewScreenshotPath(const std::string& dir) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string path = Files::Join(dir, std::string("screenshot-") + stamp + ".png");
    // Names taken within the same second count up from 2, so the second file ends in "-2.png". The
    // name is only looked up; no file is created here.
    for (int n = 2; Files::Exists(path); ++n)
        path = Files::Join(dir, std::string("screenshot-") + stamp + "-" + std::to_string(n) + ".png");
    return path;
}

}  // namespace engine
