#pragma once
#include <string>

#include "engine/sprites/Sprite.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/ILayoutElement.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// fillOrigin by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 the
// corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; Radial180 0 bottom, 1 left,
// 2 top, 3 right; Radial360 0 bottom, 1 right, 2 top, 3 left.
class Image : public Graphic, public ILayoutElement {
public:
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // No sprite: a plain box in the image's colour.
    void SetSprite(const std::string& atlas, const std::string& name);
    void SetSprite(const Sprite& sprite) { sprite_ = sprite; }
    void ClearSprite() { sprite_ = Sprite{}; }
    const Sprite& sprite() const { return sprite_; }
    bool hasSprite() const { return sprite_.valid(); }
    const std::string& spriteName() const { return sprite_.name; }
    const std::string& atlasName() const { return sprite_.atlas; }

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);  // clamped to 0..1

    // The rect takes the sprite's native size in pixels (one canvas unit a pixel).
    void SetNativeSize() override;

    float minWidth() const override { return 0; }
    float preferredWidth() const override { return hasSprite() ? sprite_.size.x : 0; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return hasSprite() ? sprite_.size.y : 0; }

private:
    Sprite sprite_;
    float fillAmount_ = 1;
};

}  // namespace engine
