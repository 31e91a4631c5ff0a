/*
 * Fits the HUD to the screen once: it converts the unsafe strips from screen pixels to canvas
 * units, moves the two bars, keeps their resting heights in resultTopY and resultBottomY, and
 * lowers the top edge of the pop-up layers.
 */
#include "game/ui/Kes_SafeArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/widgets/Canvas.h"

namespace game {
namespace {
// The top edge (offset max y) of a rect, keeping its bottom edge.
void SetOffsetMaxY(engine::RectTransform* rt, float top) {
    // For a stretched rect with position 0, size 0 and pivot 0.5, a top of -80 gives bottom 0,
    // height -80 and position -40.
    float pivot = rt->pivot().y;
    float bottom = rt->anchoredPosition().y - rt->sizeDelta().y * pivot;
    float height = top - bottom;
    rt->SetSizeDelta({rt->sizeDelta().x, height});
    rt->SetAnchoredPosition({rt->anchoredPosition().x, bottom + height * pivot});
}
}  // namespace

void Kes_SafeArea::Start() { Apply(); }

void Kes_SafeArea::Apply() {
    // A second run would shift the bars again, as each target starts from the current position.
    if (applied_) return;
    applied_ = true;
    if (auto* canvas = engine::FindCanvas(gameObject())) canvas->rootCanvas()->UpdateLayout();
    const float H = static_cast<float>(engine::Screen::height());
    const float W = static_cast<float>(engine::Screen::width());
    const float h = rectTransform() ? rectTransform()->rect().height : H;
    engine::Rect safe = engine::Screen::safeArea();
    // With h 1920, H 2400 and a safe yMax of 2300, t is 1920 * 100 / 2400 = 80 units.
    const float t = std::max(0.f, h * (H - safe.yMax()) / H);
    const float b = std::max(0.f, h * safe.yMin() / H);
    if (auto* top = rtTop.get()) {
        resultTopY = top->anchoredPosition().y - t - 20;
        top->SetAnchoredPosition({top->anchoredPosition().x, resultTopY});
    }
    if (auto* bottom = rtBottom.get()) {
        resultBottomY = b * 0.5f + bottom->anchoredPosition().y + (H / W >= 2.f ? 120.f : 100.f);
        bottom->SetAnchoredPosition({bottom->anchoredPosition().x, resultBottomY});
    }
    if (auto* middle = rtPopup_Middle.get()) SetOffsetMaxY(middle, -t);
    if (auto* front = rtPopup_Front.get()) SetOffsetMaxY(front, -t);
}

}  // namespace game
