#pragma once
#include "engine/core/Transform.h"

namespace engine {

// Runs the layouts of a subtree at once: horizontal sizes bottom-up, horizontal placement
// top-down, then the same vertically. Canvas::ForceUpdateCanvases runs it for every canvas
// before hit tests and the render list.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

// The sizes a layout group reads for a rect (axis 0: width, 1: height).
class LayoutUtility {
public:
    static float GetMinSize(RectTransform* rect, int axis);
    static float GetPreferredSize(RectTransform* rect, int axis);  // at least the min size
    static float GetFlexibleSize(RectTransform* rect, int axis);
    static float GetMinWidth(RectTransform* r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(RectTransform* r) { return GetPreferredSize(r, 0); }
    static float GetMinHeight(RectTransform* r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(RectTransform* r) { return GetPreferredSize(r, 1); }
};

}  // namespace engine
