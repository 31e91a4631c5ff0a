#pragma once
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Signal.h"

namespace engine {

class ToggleGroup;

// A click flips isOn. The graphic (a checkmark) is shown when on, by its rendererColor alpha.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Signal<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateGraphic();
    void RefreshVisuals() override {
        Selectable::RefreshVisuals();
        UpdateGraphic();
    }

private:
    void Set(bool on, bool sendCallback);
    friend class ToggleGroup;
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
