/*
 * Drives a value from 0 to 1 over a duration by calling the tween's TweenValue each frame. Init
 * must set the host first, because the host's routines carry the tween. Starting a tween stops the
 * previous one, whose completion action then never runs.
 */
#pragma once
#include <algorithm>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace agekit {

// Runs one tween at a time as a timed routine of its host, so fades keep going while the
// objects they fade are switched on and off.
template <class T>
class TweenRunner {
public:
    void Init(engine::Behaviour* host) { m_CoroutineContainer = host; }

    void StartTween(T info, std::function<void()> onComplete) {
        auto* host = m_CoroutineContainer.get();
        if (!host) {
            engine::Log::Warning("TweenRunner: the host of the tween was not set");
            return;
        }
        StopTween();
        if (host->gameObject()->activeInHierarchy()) {
            m_Tween = host->StartRoutine(Run(std::move(info), std::move(onComplete)));
        } else {
            // On an inactive host the tween jumps to its end value and completes before StartTween
            // returns.
            info.TweenValue(1);
            if (onComplete) onComplete();
        }
    }

    void StopTween() {
        if (m_Tween && m_CoroutineContainer) m_CoroutineContainer->StopRoutine(m_Tween);
        m_Tween = 0;
    }

    // m_Tween keeps its id after a tween ends by itself, so the id alone does not prove that it is
    // still running.
    bool running() const { return m_Tween && engine::Routines::IsRunning(m_Tween); }

private:
    static engine::Routine Run(T info, std::function<void()> onComplete) {
        // An invalid target ends the tween without calling onComplete.
        if (!info.ValidTarget()) co_return;
        float elapsed = 0;
        while (elapsed < info.m_Duration) {
            elapsed += info.m_IgnoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
            // With a duration of 0.5 and frames of 0.2 s the values are 0.4, 0.8 and 1, the last
            // clamped from 1.2. A zero duration skips the loop and goes straight to the final
            // value.
            info.TweenValue(std::clamp(elapsed / info.m_Duration, 0.f, 1.f));
            co_await engine::NextFrame();
        }
        info.TweenValue(1);
        if (onComplete) onComplete();
    }

    engine::Ref<engine::Behaviour> m_CoroutineContainer;
    engine::RoutineId m_Tween = 0;
};

}  // namespace agekit
