/*
 * Picks an image's sprite and sets its fill and native size.
 */
#include "engine/widgets/Image.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void Image::SetSprite(const std::string& atlas, const std::string& name) {
    sprite_ = Sprites::Get(atlas, name);
}

// NaN is turned into 0 first.
void Image::SetFillAmount(float v) { fillAmount_ = std::isnan(v) ? 0.f : Clamp01(v); }

void Image::SetNativeSize() {
    if (!hasSprite()) return;
    if (auto* rt = rectTransform()) {
        // With the anchors joined, sizeDelta is the whole size.
        rt->SetAnchorMax(rt->anchorMin());
        rt->SetSizeDelta(sprite_.size);
    }
}

}  // namespace engine
