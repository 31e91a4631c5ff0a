/*
 * Lets game code hang callbacks on pointer events without writing a handler class of its own. The
 * On... overrides pass their event to Fire, which finds the signal of that kind in signals_ and
 * invokes it with the same event object, so a callback can change the event for whoever reads it
 * next. AddListener makes the signal of a kind on first use; RemoveListener leaves it in place
 * even when it runs empty.
 */
#pragma once
#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/widgets/EventHandlers.h"
#include "engine/widgets/Signal.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
};

// Pointer callbacks for game code. It takes only the kinds it has listeners for, so a trigger
// with a click callback inside a ScrollRect still lets the ScrollRect take the drag.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    using Callback = std::function<void(PointerEventData&)>;
    // The id comes from the signal of this kind, so RemoveListener needs the same type along with
    // it.
    int AddListener(EventTriggerType type, Callback fn);
    void RemoveListener(EventTriggerType type, int id);
    void RemoveAllListeners();
    // Counts listeners rather than looking for an entry, since a kind whose listeners are gone
    // still has one.
    bool Has(EventTriggerType type) const;

    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Fire(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }

private:
    // A kind that never had a listener has no entry; Fire then does nothing and adds none.
    void Fire(EventTriggerType type, PointerEventData& e);
    std::map<EventTriggerType, Signal<PointerEventData&>> signals_;
};

}  // namespace engine
