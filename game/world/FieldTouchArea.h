#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/EventHandlers.h"

namespace game {

class FieldCameraControll;

// The field itself as a touch surface: a transparent full-screen target under every widget, so
// a widget or a pop-up over the field takes the press instead.
class FieldTouchArea : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IWorldTouchSurface {
public:
    engine::Ref<FieldCameraControll> camera;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    std::string TypeName() const override { return "FieldTouchArea"; }
};

}  // namespace game
