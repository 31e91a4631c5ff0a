#pragma once

namespace game {

// A bus client that subscribes and unsubscribes its own listeners.
class IGameEventReceiver {
public:
    virtual ~IGameEventReceiver() = default;
    virtual void RegisterEvents() = 0;
    virtual void UnRegisterEvents() = 0;
};

}  // namespace game
