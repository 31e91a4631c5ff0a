#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace agekit {

// The kit's frame-driven timer: an update call about every `interval` seconds and a completion
// after `duration`, on real time or on game time. One manager object drives every timer.
class Timer {
public:
    static std::shared_ptr<Timer> Register(float duration, std::function<void()> onComplete,
                                           std::function<void(float)> onUpdate = {}, float interval = 0,
                                           bool isLooped = false, bool useRealTime = false,
                                           engine::Behaviour* autoDestroyOwner = nullptr);

    float duration = 0;
    float interval = 0;
    bool isLooped = false;
    bool isCompleted = false;
    bool usesRealTime = false;

    void Cancel() { isCancelled_ = true; }
    void Pause() { isPaused_ = true; }
    void Resume() { isPaused_ = false; }
    bool isCancelled() const { return isCancelled_; }
    bool isPaused() const { return isPaused_; }
    bool isDone() const;

    // One frame of the manager.
    void Update();

    // Timers registered and not yet done.
    static int ActiveCount();

private:
    double Clock() const;
    std::function<void()> _onComplete;
    std::function<void(float)> _onUpdate;
    double _startTime = 0;
    double _lastUpdateTime = 0;
    float cur_interval = 0;
    engine::Ref<engine::Behaviour> _autoDestroyOwner;
    bool hasAutoDestroyOwner_ = false;
    bool isCancelled_ = false;
    bool isPaused_ = false;
};

class TimerManager : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "TimerManager";
    void Update() override;
};

}  // namespace agekit
