#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// Smoothed frame time for developers.
class frame_count : public engine::Behaviour {
public:
    float deltaTime = 0;

    void Start() override;
    void Update() override;
    // "12.3 ms (81 fps)"; no draw pass exists, so whoever shows it reads this.
    std::string Label() const;
};

// Hides its own object as soon as it exists.
class DebugObject : public engine::Behaviour {
public:
    void Awake() override;
};

class TempScript : public engine::Behaviour {};
class LocalPositionPrinter : public engine::Behaviour {};

}  // namespace game
