/*
 * Sets the main camera's orthographic size once, on Awake, from the screen's pixel size.
 */
#include "game/world/MainCameraScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/sprites/Camera.h"

namespace game {

float MainCameraScaler::OrthographicSize(float screenWidth, float screenHeight) const {
    const float match = std::clamp(m_MatchWidthOrHeight, 0.f, 1.f);
    const float s = engine::Lerp(std::log2(screenWidth / fixScreenSize.x),
                                 std::log2(screenHeight / fixScreenSize.y), match);
    // With the default fields, 750 x 1334 gives s = 0 and 1334 * 0.5 / 100 + 1 = 7.67; 1500 x 2668
    // gives s = 1 and the same 7.67.
    return screenHeight / std::pow(2.f, s) * 0.5f / 100 + 1;
}

void MainCameraScaler::Awake() {
    engine::Camera* cam = engine::Camera::main();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (cam && w > 0 && h > 0) cam->orthographicSize = OrthographicSize(w, h);
}

}  // namespace game
