#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

// Fits a full-screen panel to the device's safe area by its anchors, once.
class SafeAreaPanel : public engine::Behaviour {
public:
    void Refresh();
    engine::Rect lastSafeArea() const { return _lastSafeArea; }

    void Awake() override;
    std::string TypeName() const override { return "SafeAreaPanel"; }

    // "(x:0.00, y:0.00, width:1080.00, height:2400.00)"
    static std::string RectText(engine::Rect r);

private:
    engine::Ref<engine::RectTransform> _panel;
    engine::Rect _lastSafeArea{0, 0, 0, 0};
};

}  // namespace game
