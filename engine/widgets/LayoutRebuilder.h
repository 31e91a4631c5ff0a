#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"

namespace engine {

class ILayoutElement;
class ILayoutController;

// The layout components of a subtree in the order a rebuild runs them, found once and kept
// while the tree keeps its shape: most objects of a canvas have none, so a frame's rebuild
// visits only those that do.
struct LayoutPlan {
    struct Input {
        Component* component;
        ILayoutElement* element;
    };
    struct Control {
        Component* component;
        ILayoutController* controller;
    };
    uint64_t version = 0;
    RectTransform* root = nullptr;
    std::vector<Input> inputs;         // children first
    std::vector<Control> controllers;  // parents first
};

// Runs the layouts of a subtree at once: horizontal sizes bottom-up, horizontal placement
// top-down, then the same vertically. Canvas::ForceUpdateCanvases runs it for every canvas
// before hit tests and the render list.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // The same rebuild through a plan kept by the caller (a canvas for its own tree).
    static void Rebuild(RectTransform* root, LayoutPlan& plan);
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
