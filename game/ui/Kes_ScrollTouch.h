#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/EventHandlers.h"

namespace engine {
class Button;
}

namespace game {

// On a button over the scrollable field: a drag that starts on the button scrolls the field
// and releasing after the drag is no click.
class Kes_ScrollTouch : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void Start() override;
    std::string TypeName() const override { return "Kes_ScrollTouch"; }

private:
    engine::Ref<engine::Button> button;
};

}  // namespace game
