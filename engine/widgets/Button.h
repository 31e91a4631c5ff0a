#pragma once
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Signal.h"

namespace engine {

// onClick fires when the pointer goes down and up on the button without dragging past the
// threshold, while it is active and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
