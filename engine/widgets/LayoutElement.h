/*
 * Holds six size overrides and a priority as plain values, which the ILayoutElement getters hand
 * back unchanged. Each size starts at -1, so a fresh component overrides nothing until a setter is
 * called. The setters only store their value and start no rebuild, so a new size counts from the
 * next time a layout reads it.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/widgets/ILayoutElement.h"

namespace engine {

// Overrides the sizes a layout group reads for this object (-1: not set), or takes it out of
// the layout.
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    // Nothing in this class acts on the flag: the getters return the stored sizes even while it is
    // true.
    bool ignoreLayout = false;

    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }
    void SetMinWidth(float v) { minWidth_ = v; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    void SetMinHeight(float v) { minHeight_ = v; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
    void SetLayoutPriority(int v) { layoutPriority_ = v; }

private:
    float minWidth_ = -1, preferredWidth_ = -1, flexibleWidth_ = -1;
    float minHeight_ = -1, preferredHeight_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace engine
