#include "engine/widgets/EventTrigger.h"

namespace engine {

// Entries stay in the map once made, so a listener may add or remove listeners while it runs.
int EventTrigger::AddListener(EventTriggerType type, Callback fn) {
    return signals_[type].AddListener(std::move(fn));
}

void EventTrigger::RemoveListener(EventTriggerType type, int id) {
    auto it = signals_.find(type);
    if (it != signals_.end()) it->second.RemoveListener(id);
}

void EventTrigger::RemoveAllListeners() {
    for (auto& [type, s] : signals_) s.RemoveAllListeners();
}

bool EventTrigger::Has(EventTriggerType type) const {
    auto it = signals_.find(type);
    return it != signals_.end() && it->second.ListenerCount() > 0;
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    auto it = signals_.find(type);
    if (it != signals_.end()) it->second.Invoke(e);
}

}  // namespace engine
