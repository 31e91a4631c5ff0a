/*
 * Holds an on/off state per toggle and keeps the toggles of a group exclusive. Set stores the
 * state, consults the group, redraws and only then invokes the callback. When one toggle goes on,
 * the group writes the others' state directly, so that step doesn't come back through Set. Toggles
 * join the group's list when enabled and leave it when disabled.
 */
#include "engine/widgets/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/widgets/ToggleGroup.h"

namespace engine {

// ---- Toggle ----

void Toggle::Set(bool on, bool sendCallback) {
    bool was = isOn_;
    // Stored before the group is asked, because AnyTogglesOn reads it.
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // Switching off the last toggle of a group without allowSwitchOff is undone here; the
        // state then equals was, so no callback follows.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    UpdateGraphic();
    if (sendCallback && isOn_ != was) onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_.get() == g) return;
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    // An inactive toggle is not registered yet; OnEnable does it later.
    if (g && IsActive()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
    UpdateGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.get()) g->SetRendererAlpha(isOn_ ? 1.f : 0.f);
}

// ---- ToggleGroup ----

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (!t) return;
    // SetGroup and OnEnable can both register the same toggle, so a repeat is ignored.
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&](const Ref<Toggle>& r) { return !r || r.get() == t; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
    // A copy, since a callback may register or unregister toggles while the loop runs.
    auto list = toggles_;
    for (auto& r : list) {
        Toggle* o = r.get();
        if (!o || o == t || !o->isOn_) continue;
        o->isOn_ = false;
        o->UpdateGraphic();
        if (sendCallback) o->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& r : toggles_)
        if (r && r->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (r && r->isOn()) out.push_back(r.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool keep = allowSwitchOff;
    // Raised for the loop, or Set would turn the last toggle on again.
    allowSwitchOff = true;
    auto list = toggles_;
    for (auto& r : list)
        if (r) sendCallback ? r->SetIsOn(false) : r->SetIsOnWithoutNotify(false);
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> live;
    for (auto& r : toggles_)
        if (r) live.push_back(r.get());
    if (live.empty()) return;
    if (!allowSwitchOff && !AnyTogglesOn()) {
        live.front()->SetIsOn(true);
        return;
    }
    auto on = ActiveToggles();
    // The first toggle in list order stays on, the later ones go off with their callbacks.
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace engine
