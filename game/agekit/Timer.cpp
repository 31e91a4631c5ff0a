/*
 * Runs timers from one frame-driven manager object. Register fills in a timer, makes sure the
 * manager exists and adds the timer to a shared registry; each frame the manager updates a
 * snapshot of that registry, then drops the timers that are done. A timer compares its clock with
 * its start time, so pausing and looping work by moving the start. The registry shares ownership,
 * so a timer runs on even if the caller drops the returned pointer.
 */
#include "game/agekit/Timer.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"

namespace agekit {

namespace {
struct Registry {
    std::vector<std::shared_ptr<Timer>> timers;
    engine::Ref<TimerManager> manager;
};
Registry& R() {
    static Registry r;
    return r;
}

void EnsureManager() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::ProcessState::Register("agekit.Timer", [] {
            R().timers.clear();
            R().manager.reset();
        });
    }
    // A manager that is gone gets replaced here, and the new one survives scene loads so that
    // pending timers carry on.
    if (R().manager) return;
    auto* obj = engine::GameObject::Create(TimerManager::kObjectName);
    engine::GameObject::DontDestroyOnLoad(obj);
    R().manager = obj->AddComponent<TimerManager>();
}
}  // namespace

std::shared_ptr<Timer> Timer::Register(float duration, std::function<void()> onComplete,
                                       std::function<void(float)> onUpdate, float interval, bool isLooped,
                                       bool useRealTime, engine::Behaviour* autoDestroyOwner) {
    auto timer = std::make_shared<Timer>();
    timer->duration = duration;
    timer->interval = interval;
    timer->isLooped = isLooped;
    timer->usesRealTime = useRealTime;
    timer->_onComplete = std::move(onComplete);
    timer->_onUpdate = std::move(onUpdate);
    timer->_autoDestroyOwner = autoDestroyOwner;
    timer->hasAutoDestroyOwner_ = autoDestroyOwner != nullptr;
    // usesRealTime must be set before this, since Clock() picks its time source by it.
    timer->_startTime = timer->_lastUpdateTime = timer->Clock();
    timer->cur_interval = interval;
    EnsureManager();
    R().timers.push_back(timer);
    return timer;
}

int Timer::ActiveCount() {
    return static_cast<int>(
        std::count_if(R().timers.begin(), R().timers.end(), [](const auto& t) { return !t->isDone(); }));
}

double Timer::Clock() const {
    return usesRealTime ? engine::Time::realtimeSinceStartup() : engine::Time::time();
}

bool Timer::isDone() const {
    // The flag tells a timer that never had an owner from one whose owner is gone; only the latter
    // counts as done.
    return isCompleted || isCancelled_ || (hasAutoDestroyOwner_ && !_autoDestroyOwner);
}

void Timer::Update() {
    if (isDone()) return;
    const double now = Clock();
    if (isPaused_) {
        // Shifting the start by the paused time keeps the elapsed time as it was.
        _startTime += now - _lastUpdateTime;
        _lastUpdateTime = now;
        return;
    }
    _lastUpdateTime = now;
    // With interval 1 and frames of 0.4 s the countdown goes 1, 0.6, 0.2, -0.2, so the first call
    // comes on the fourth update; interval 0 calls on every unpaused frame.
    if (cur_interval <= 0 && _onUpdate) {
        cur_interval = interval;
        _onUpdate(static_cast<float>(now - _startTime));
    }
    if (isDone()) return;  // the update action may cancel its own timer
    if (_startTime + duration <= now) {
        if (_onComplete) _onComplete();
        if (isLooped)
            _startTime = now;
        else
            isCompleted = true;
    }
    cur_interval -= engine::Time::unscaledDeltaTime();
}

void TimerManager::Update() {
    // A timer's action may register another; those start with the next frame.
    auto timers = R().timers;
    for (auto& t : timers) t->Update();
    auto& all = R().timers;
    all.erase(std::remove_if(all.begin(), all.end(), [](const auto& t) { return t->isDone(); }), all.end());
}

}  // namespace agekit
