/*
 * Sets the camera's orthographic size in Awake: the default first, then one derived from the
 * screen's shape when the screen is narrower than the design ratio.
 */
#include "game/world/CameraAspectComponents2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/sprites/Camera.h"

namespace game {

void CameraAspectComponents2::Awake() {
    engine::Camera* cam = GetComponent<engine::Camera>();
    if (!cam) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    cam->orthographicSize = DefaultOrthographicSize;
    // The default size is already set, so a screen without an area keeps it, and the divisions
    // below never meet a zero.
    if (w <= 0 || h <= 0) return;
    if (w / h < DesignRatioW / DesignRatioH) {
        cam->backgroundColor = engine::Color{0, 0, 0, 0.1f};
        cam->orthographicSize = h / w * MaxDesignWidth * 0.5f;
    }
}

}  // namespace game
