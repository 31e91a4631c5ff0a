/*
 * Maps the screen's safe rectangle onto the panel's anchors. Awake fetches the panel's transform
 * and then calls Refresh, which compares the current rectangle with the last one seen and moves
 * the anchors only when it differs.
 */
#include "game/ui/SafeAreaPanel.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace game {

std::string SafeAreaPanel::RectText(engine::Rect r) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", r.x, r.y, r.width, r.height);
    return buf;
}

void SafeAreaPanel::Awake() {
    _panel = rectTransform();
    engine::Log::Info("Screen.safeArea " + RectText(engine::Screen::safeArea()));
    Refresh();
}

void SafeAreaPanel::Refresh() {
    engine::Rect safe = engine::Screen::safeArea();
    engine::Log::Info("Screen.safeArea " + RectText(safe));
    if (safe.x == _lastSafeArea.x && safe.y == _lastSafeArea.y && safe.width == _lastSafeArea.width &&
        safe.height == _lastSafeArea.height)
        return;
    _lastSafeArea = safe;
    auto* panel = _panel.get();
    if (!panel) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Anchors are fractions of the screen, so pixels are divided by its size: on 1080x2400, a safe
    // area with y 120 and height 2160 gives 0.05 to 0.95 vertically.
    panel->SetAnchors({safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}

}  // namespace game
