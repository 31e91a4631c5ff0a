#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

// Base of what a canvas draws and hit-tests.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // Nearest enabled canvas in this object and its parents; null: not drawn.
    Canvas* canvas() const;
    // Enabled, on an active object, not being destroyed.
    bool IsLive() const;

    // Multiplier driven by selectables and toggles (transition tint, a checkmark's alpha);
    // color stays what the game set.
    Color rendererColor() const { return rendererColor_; }
    void SetRendererColor(Color c) { rendererColor_ = c; }
    void SetRendererAlpha(float a) { rendererColor_.a = a; }

    virtual void SetNativeSize() {}

private:
    Color rendererColor_ = Color::white();
};

}  // namespace engine
