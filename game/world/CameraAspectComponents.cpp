/*
 * Works out a viewport with the design's shape for the current screen, sets it on the camera once
 * in Awake, and then destroys the component.
 */
#include "game/world/CameraAspectComponents.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/sprites/Camera.h"

namespace game {
namespace {

float Round2(double v) { return static_cast<float>(std::nearbyint(v * 100) / 100); }

}  // namespace

engine::Rect CameraAspectComponents::FitRect(float designRatio, float screenWidth, float screenHeight) {
    const double r = designRatio;
    const double a = static_cast<double>(screenHeight) / screenWidth;
    // Ratios are height over width. With r 1.775 on a square screen a is 1, so the width is 0.56
    // and the left edge 0.22; at 640 x 1420 a is 2.21875, so the height is 0.8 and the lower edge
    // 0.1.
    if (r > a) return {Round2((1 - a / r) * 0.5), 0, Round2(a / r), 1};
    if (r < a) return {0, Round2((1 - r / a) * 0.5), 1, Round2(r / a)};
    return {0, 0, 1, 1};
}

void CameraAspectComponents::Awake() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    engine::Camera* cam = GetComponent<engine::Camera>();
    if (!cam) cam = engine::Camera::main();
    if (cam && w > 0 && h > 0) {
        const float r = _sizeH / _sizeW;
        const float a = static_cast<float>(h) / w;
        if (r != a) cam->rect = FitRect(r, static_cast<float>(w), static_cast<float>(h));
    }
    engine::GameObject::Destroy(this);
}

}  // namespace game
