#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Screenshots to a file. The window front-end plugs in a capturer that saves what is on
// screen; without one (headless) a picture of the screen's size filled grey is written, so
// the file exists and decodes. ".jpg" and ".jpeg" paths get a JPEG, every other a PNG.
class ScreenCapture {
public:
    using Capturer = std::function<bool(const std::string& path)>;
    static void SetCapturer(Capturer capturer);  // null: back to headless
    static bool CaptureToFile(const std::string& path);
    // Paths asked for, in order (kept across a reboot).
    static const std::vector<std::string>& Captures();
    static void ClearCaptures();
    // "screenshot-<local date and time>.png" in dir, numbered when that is taken already.
    static std::string NewScreenshotPath(const std::string& dir);

    // 8-bit RGB pixels, rows top first.
    static std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgb);
    static std::vector<uint8_t> EncodeJpeg(int width, int height, const std::vector<uint8_t>& rgb,
                                           int quality = 90);
};

}  // namespace engine
