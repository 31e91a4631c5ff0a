/*
 * Forwards a button's click to OnViewClicked. A nonzero listener_ keeps a repeated Awake from
 * binding twice, and the Ref guards against clicks after this component is gone.
 */
#include "game/agekit/ViewClickListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"

namespace agekit {

void ViewClickListener::Awake() {
    if (listener_) return;
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        engine::Ref<ViewClickListener> self(this);
        listener_ = button->onClick.AddListener([self] {
            if (self) self->FireClick();
        });
    }
}

void ViewClickListener::FireClick() {
    if (OnViewClicked) OnViewClicked();
}

}  // namespace agekit
