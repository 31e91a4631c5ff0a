#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace agekit {

// A tappable element's click, bound to its button when it has one.
class ViewClickListener : public engine::Behaviour {
public:
    std::function<void()> OnViewClicked;
    void Awake() override;
    void FireClick();

private:
    int listener_ = 0;
};

}  // namespace agekit
