#pragma once

namespace game {

// Marks a class that sends on the bus.
class IGameEventSender {
public:
    virtual ~IGameEventSender() = default;
};

}  // namespace game
