/*
 * Shares a picture or a screenshot through one fixed file. ShareTexture and ShareScreenShot both
 * start shareCoro, which makes the directory, writes the JPEG, waits briefly and then calls Share.
 * As the path is the same each time, a new share replaces the previous picture. In the editor the
 * file is still written, but Share stops before the hand-over.
 */
#include "game/services/CorvanesNativeShare.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/storage/Files.h"
#include "game/services/CVCoreUtils.h"

namespace game {

using engine::Files;
using engine::Log;

std::string CorvanesNativeShare::ShareDirectory() { return Files::Join(Files::DataDirectory(), "datas"); }

std::string CorvanesNativeShare::ShareFilePath() {
    return Files::Join(ShareDirectory(), "screencapture.jpg");
}

void CorvanesNativeShare::ShareTexture(const std::string& title, const std::string& desc,
                                       const std::string& url, const engine::ImageData* texture) {
    if (!texture) {
        ShareScreenShot(title, desc, url);
        return;
    }
    // The picture is copied into the routine's own parameter, so the caller may release its
    // texture once this returns.
    StartRoutine(shareCoro(title, desc, url, *texture));
}

void CorvanesNativeShare::ShareScreenShot(const std::string& title, const std::string& desc,
                                          const std::string& url) {
    StartRoutine(shareCoro(title, desc, url, std::nullopt));
}

void CorvanesNativeShare::Share(const std::string& title, const std::string& desc, const std::string& url,
                                const std::string& imagePath) {
    if (engine::Device::isEditor()) return;
    CVCoreUtils::SocialShare(title, desc, url, imagePath);
}

// Strings and picture are taken by value because the routine suspends and outlives the call;
// references could dangle by the time it resumes. An empty texture selects the screen capture.
engine::Routine CorvanesNativeShare::shareCoro(std::string title, std::string desc, std::string url,
                                               std::optional<engine::ImageData> texture) {
    const std::string dir = ShareDirectory();
    if (!Files::Exists(dir)) {
        Log::Info("create temp screenshot directory");
        Files::CreateDirectory(dir);
    }
    co_await engine::NextFrame();
    const std::string path = ShareFilePath();
    bool written = false;
    if (texture) {
        // Zero or negative dimensions give 0, which the next test rejects. Widening to size_t
        // before multiplying avoids int overflow.
        const size_t pixels =
            texture->w > 0 && texture->h > 0 ? static_cast<size_t>(texture->w) * texture->h : 0;
        // The buffer must hold exactly four bytes per pixel: a 2 by 2 picture needs 16. Any other
        // size leaves written false.
        if (pixels && texture->rgba.size() == pixels * 4) {
            std::vector<uint8_t> rgb;
            rgb.reserve(pixels * 3);
            // Copies three bytes of every four and drops the alpha, so those 16 bytes become 12.
            for (size_t i = 0; i + 4 <= texture->rgba.size(); i += 4)
                rgb.insert(rgb.end(), texture->rgba.begin() + i, texture->rgba.begin() + i + 3);
            auto jpeg = engine::ScreenCapture::EncodeJpeg(texture->w, texture->h, rgb);
            // An empty result means that encoding failed, and no file is written for it.
            written = !jpeg.empty() &&
                      Files::WriteAtomic(
                          path, std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
        }
    } else {
        written = engine::ScreenCapture::CaptureToFile(path);
    }
    if (!written) {
        // Nothing to hand over: a stale or missing file would be shared otherwise.
        Log::Error("share: could not write " + path);
        co_return;
    }
    // The hand-over waits one more frame and a further 0.2 seconds after the write.
    co_await engine::NextFrame();
    co_await engine::WaitForSecondsRealtime(0.2);
    Instance()->Share(title, desc, url, path);
}

}  // namespace game
