#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // each loop runs from the start again
    Yoyo,         // every other loop runs backwards
    Incremental,  // each loop adds the change again
};

class Tween;
class Sequence;
class TweenPtr;
class SequencePtr;
class TweenRegistry;

// What tweens and sequences share. A handle does not own its tween: the registry (or the
// sequence holding it) does. Once the tween is dead every setter is a no-op and the queries
// read as inactive.
template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;

    Self SetId(std::string id) const;
    // The object the tween dies with; Tweens::Kill(Object*) and friends match it.
    Self SetTarget(Object* target) const;
    Self SetEase(Ease ease) const;
    // Seconds before the tween starts; set before its first update.
    Self SetDelay(float seconds) const;
    // count: total runs, -1 endless.
    Self SetLoops(int count, LoopType type = LoopType::Restart) const;
    // true: runs on unscaled time (ignores Time::timeScale).
    Self SetUpdate(bool unscaled) const;
    Self OnStart(std::function<void()> fn) const;
    Self OnUpdate(std::function<void()> fn) const;
    Self OnStepComplete(std::function<void()> fn) const;
    Self OnComplete(std::function<void()> fn) const;
    Self OnKill(std::function<void()> fn) const;
    Self Pause() const;
    Self Play() const;

    bool IsActive() const;
    bool IsPlaying() const;
    std::string Id() const;
    // Seconds past the delay; with includeLoops the earlier loops count.
    float Elapsed(bool includeLoops = true) const;
    // One loop or all of them (infinity when endless).
    float Duration(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;

    // complete: jump to the end first (OnComplete runs); endless loops have no end.
    void Kill(bool complete = false) const;
    void Complete() const;
    // Jumps to a time (seconds, loops included, no delay); stays paused unless andPlay.
    void Goto(float seconds, bool andPlay = false) const;

    explicit operator bool() const { return IsActive(); }

protected:
    friend class Sequence;
    explicit TweenHandle(std::weak_ptr<Tween> w) : w_(std::move(w)) {}
    // The tween when it is still alive.
    std::shared_ptr<Tween> Live() const;
    std::weak_ptr<Tween> w_;
};

class TweenPtr : public TweenHandle<TweenPtr> {
public:
    TweenPtr() = default;
    explicit TweenPtr(std::weak_ptr<Tween> w) : TweenHandle(std::move(w)) {}

    // Sends the target to the end value now and tweens back to where it was. Uses the
    // relative flag as set so far, so call SetRelative first.
    TweenPtr From() const;
    // The end value becomes an offset from the start value read when the tween starts.
    TweenPtr SetRelative(bool relative = true) const;
    // Re-times the tween; keepProgressShare keeps the completed fraction of the running loop.
    TweenPtr ChangeDuration(float seconds, bool keepProgressShare = true) const;
};

// A tween: the heap object behind a handle. Creating one registers it; it starts updating
// with the next Tweens::Update. The start value is read when it starts (after its delay).
// When its target is destroyed it is killed without touching the target again (OnKill
// still runs). Once complete it is killed. Default ease OutQuad (Linear for Timer and Typing).
class Tween {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // target may be null; when given, the tween dies with it.
    static TweenPtr To(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                       float end, float seconds);
    static TweenPtr To(Object* target, std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                       Vec2 end, float seconds);
    static TweenPtr To(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                       Vec3 end, float seconds);
    static TweenPtr To(Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                       Color end, float seconds);
    // Runs 0..1 over the time; read it in OnUpdate through ElapsedPercentage().
    static TweenPtr Timer(float seconds);
    static TweenPtr Float(float from, float to, float seconds, std::function<void(float)> onValue);
    // Catmull-Rom through the points, starting from the getter's value, at an even speed.
    static TweenPtr Path(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                         std::vector<Vec3> points, float seconds);
    // Reveals fullText code point by code point (UTF-8, never half a character).
    static TweenPtr Typing(Object* target, std::function<void(const std::string&)> setter,
                           std::string fullText, float seconds);

protected:
    Tween() = default;

    template <class>
    friend class TweenHandle;
    friend class TweenPtr;
    friend class Sequence;
    friend class SequencePtr;
    friend class TweenRegistry;
    friend class Tweens;

    // Reads the start values; the tween starts.
    virtual void Capture() {}
    virtual void MakeFrom() {}
    // Shows the tween at (step, pos); the previous place is for sequences.
    virtual void Render(int prevStep, double prevPos, int step, double pos);
    virtual void ApplyEased(float eased, int increments) {}
    virtual bool TargetDead() const;
    virtual void MarkKilled();

    bool Alive() const { return !killed_ && !TargetDead(); }
    const Tween* Root() const;
    double FullDuration() const;
    double LocalTime() const;
    void Advance(double dt);
    void Start();
    void MoveTo(int step, double pos, bool final);
    void StepAt(double t, int& step, double& pos, bool& final) const;
    void GotoLocal(double t);
    void GotoTop(double t, bool andPlay);
    void CompleteNow();
    void KillNow(bool callbacks);
    bool Fire(const std::function<void()>& fn, unsigned move);
    float ElapsedSeconds(bool includeLoops) const;
    float DurationSeconds(bool includeLoops) const;
    // Sets the common fields of a new tween and registers it.
    static TweenPtr Register(const std::shared_ptr<Tween>& t, Object* target, float seconds);

    std::string id_;
    Ref<Object> target_;
    bool hasTarget_ = false;
    Ease ease_ = Ease::OutQuad;
    LoopType loopType_ = LoopType::Restart;
    int loops_ = 1;
    bool unscaled_ = false;
    bool relative_ = false;
    double delay_ = 0;
    double delayElapsed_ = 0;
    double duration_ = 0;
    int step_ = 0;    // loops completed so far
    double pos_ = 0;  // seconds into the running loop
    unsigned moves_ = 0;
    bool delayDone_ = false;
    bool started_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    bool sequenced_ = false;
    Sequence* parent_ = nullptr;
    std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace engine
