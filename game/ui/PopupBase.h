#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game {

// Base of every modal window. A pop-up is closed only through hidePopup, which destroys it.
class PopupBase : public engine::Behaviour {
public:
    std::function<void()> _closeCB;
    bool isDontBackButton = false;
    bool isQueue = false;

    void SetPopupQueue() { isQueue = true; }
    void setCloseCB(std::function<void()> closeCB) { _closeCB = std::move(closeCB); }
    void SetDontBackButton(bool on) { isDontBackButton = on; }
    bool IsDontBackButton() const { return isDontBackButton; }

    // Closes the pop-up: close callback, hidden, template dropped from the cache, out of the
    // open list, then the next queued pop-up (queued) or the close sound, and destroyed. A
    // second call does nothing.
    virtual void hidePopup();
    // hidePopup has run (the object goes at the end of the frame).
    bool IsClosed() const { return closed_; }

    std::string TypeName() const override { return "PopupBase"; }

private:
    bool closed_ = false;
};

}  // namespace game
