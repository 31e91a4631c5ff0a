/*
 * Keeps a play clock and a few counters for an effect that draws nothing. The calls that start,
 * stop, pause and clear it go through ForEach, which applies a lambda to this system or to those
 * found under its object. Update then advances time_ and wraps or ends the cycle.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn fn) {
    if (!withChildren || !gameObject()) {
        fn(this);
        return;
    }
    for (auto* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem* ps) {
        // Resuming returns before the counter, so a pause and resume is still one play.
        if (ps->paused_) {
            ps->paused_ = false;  // resumes where it was
            ps->playing_ = true;
            return;
        }
        // A system that is already playing keeps its place in the cycle, yet the call still counts
        // as a play.
        if (!ps->playing_) ps->time_ = 0;
        ps->playing_ = true;
        ps->particles_ = 1;
        ++ps->plays_;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem* ps) {
        ps->playing_ = false;
        ps->paused_ = false;
        ps->time_ = 0;
        ps->particles_ = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem* ps) {
        if (ps->playing_) ps->paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem* ps) {
        ps->particles_ = 0;
        ++ps->clears_;
    });
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false); }

void ParticleSystem::Update() {
    if (!playing_ || paused_) return;
    float dt = (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * simulationSpeed;
    time_ += dt;
    if (time_ < duration) return;
    if (loop) {
        // The overshoot carries into the next cycle: duration 5 and time 5.2 continue at 0.2. A
        // duration of 0 skips fmod, which would give NaN.
        time_ = duration > 0 ? std::fmod(time_, duration) : 0;
        particles_ = 1;
        return;
    }
    playing_ = false;
    particles_ = 0;
    time_ = std::max(duration, 0.f);
}

}  // namespace engine
