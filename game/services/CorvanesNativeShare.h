#pragma once
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/ImageDecode.h"
#include "game/framework/SingletonMono.h"

namespace game {

// Writes a screenshot or a picture to the share file and hands it to the platform's share
// dialog.
class CorvanesNativeShare : public SingletonMono<CorvanesNativeShare> {
public:
    // "<data directory>/datas" and "<data directory>/datas/screencapture.jpg".
    static std::string ShareDirectory();
    static std::string ShareFilePath();

    // Without a picture, a screenshot is shared.
    void ShareTexture(const std::string& title, const std::string& desc, const std::string& url,
                      const engine::ImageData* texture);
    void ShareScreenShot(const std::string& title, const std::string& desc, const std::string& url);
    // Outside the editor, to the platform's share dialog; in the editor nothing.
    void Share(const std::string& title, const std::string& desc, const std::string& url,
               const std::string& imagePath);

private:
    engine::Routine shareCoro(std::string title, std::string desc, std::string url,
                              std::optional<engine::ImageData> texture);
};

}  // namespace game
