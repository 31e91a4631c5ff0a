#pragma once
#include "engine/core/Component.h"

namespace engine {

// A particle effect without particles: only its playing state over time, which is what the
// game watches. Play, Stop, Pause and Clear reach the systems on child objects too unless
// withChildren is false.
class ParticleSystem : public Behaviour {
public:
    float duration = 5;  // seconds of game time one cycle lasts
    bool loop = true;
    bool playOnAwake = true;  // plays each time the object becomes active
    bool useUnscaledTime = false;
    float simulationSpeed = 1;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    float time() const { return time_; }  // seconds into the current cycle
    int particleCount() const { return particles_; }
    int playCount() const { return plays_; }
    int clearCount() const { return clears_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    std::string TypeName() const override { return "ParticleSystem"; }

private:
    template <class Fn>
    void ForEach(bool withChildren, Fn fn);
    bool playing_ = false, paused_ = false;
    float time_ = 0;
    int particles_ = 0;  // 1 while emitting: enough to tell an empty system from a busy one
    int plays_ = 0, clears_ = 0;
};

}  // namespace engine
