/*
 * Runs tweens: values, paths, typed text and timers that change over time. The factories build a
 * tween, and Register puts it into the TweenRegistry and returns a weak handle whose methods have
 * no effect once the tween is killed or gone. Time enters through Advance as a frame's step or
 * through the Goto methods as an absolute time. Both turn it into a loop step and a position and
 * end in MoveTo, which renders and then fires the callbacks. A callback may kill or move the same
 * tween, so each move raises moves_ and the code stops when the count no longer matches.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

// Float deltas summed in double land a hair short of round numbers; a microsecond is far
// below a frame.
constexpr double kEps = 1e-6;
// Upper limit for the loop step of an endless tween, so that adding to it can't overflow an int.
constexpr int kMaxStep = 1 << 30;

// Moves a point along a Catmull-Rom curve through the start value and the waypoints. Arc lengths
// sampled at capture turn eased progress into distance, so the speed doesn't depend on how far
// apart the points are.
class PathTween final : public Tween {
public:
    std::function<Vec3()> getter;
    std::function<void(Vec3)> setter;
    std::vector<Vec3> waypoints;

private:
    static constexpr int kSamples = 16;  // per segment, for the even speed
    std::vector<Vec3> pts_;
    std::vector<float> lengths_;  // arc length at each sample

    void Capture() override {
        Vec3 s = getter ? getter() : Vec3{};
        pts_.clear();
        pts_.reserve(waypoints.size() + 1);
        pts_.push_back(s);
        // Relative waypoints are offsets from the start value, not from the waypoint before.
        for (const Vec3& w : waypoints) pts_.push_back(relative_ ? s + w : w);
        // One running total for the whole path: three waypoints make three segments and 1 + 3 * 16
        // = 49 entries.
        lengths_.assign(1, 0.f);
        Vec3 prev = pts_[0];
        for (int i = 0; i + 1 < static_cast<int>(pts_.size()); ++i)
            for (int k = 1; k <= kSamples; ++k) {
                Vec3 p = Segment(i, static_cast<float>(k) / kSamples);
                lengths_.push_back(lengths_.back() + Vec3::Distance(prev, p));
                prev = p;
            }
    }

    // The ends are mirrored so the curve leaves and arrives along its first and last legs.
    Vec3 Control(int i) const {
        // Needs at least two points. With points at 0 and 10, index -1 gives -10 and index 2 gives
        // 20.
        const int n = static_cast<int>(pts_.size());
        if (i < 0) return pts_[0] + (pts_[0] - pts_[1]);
        if (i >= n) return pts_[n - 1] + (pts_[n - 1] - pts_[n - 2]);
        return pts_[i];
    }

    Vec3 Segment(int i, float u) const {
        // The curve runs from p1 at u = 0 to p2 at u = 1; p0 and p3 only shape the tangents, so
        // each waypoint is hit exactly.
        Vec3 p0 = Control(i - 1), p1 = Control(i), p2 = Control(i + 1), p3 = Control(i + 2);
        float u2 = u * u, u3 = u2 * u;
        return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
                (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
               0.5f;
    }

    Vec3 At(float e) const {
        const int segs = static_cast<int>(pts_.size()) - 1;
        // Overshoot from Back or Elastic is cut off here; the point stays on the path's ends.
        if (segs <= 0 || e <= 0) return pts_.front();
        if (e >= 1) return pts_.back();
        const float total = lengths_.back();
        double g;  // in samples
        if (total <= 0) {
            // All the points coincide, so there is no length to divide by and progress is spread
            // evenly over the samples.
            g = static_cast<double>(e) * segs * kSamples;
        } else {
            float d = e * total;
            size_t j =
                static_cast<size_t>(std::upper_bound(lengths_.begin(), lengths_.end(), d) - lengths_.begin());
            // Finds the sample interval that holds d. With lengths 0, 2, 5 and d = 3, upper_bound
            // gives 2, so j is 1 and g = 1 + (3 - 2) / (5 - 2). The clamp keeps j + 1 inside the
            // array.
            j = std::clamp<size_t>(j, 1, lengths_.size() - 1) - 1;
            float a = lengths_[j], b = lengths_[j + 1];
            g = j + (b > a ? (d - a) / (b - a) : 0.f);
        }
        // Rounding can bring g up to the very end of the path, which must count as the end of the
        // last segment and not as the start of another.
        int seg = std::min(static_cast<int>(g / kSamples), segs - 1);
        return Segment(seg, static_cast<float>(g / kSamples - seg));
    }

    void ApplyEased(float e, int increments) override {
        if (!setter || pts_.empty()) return;
        Vec3 p = At(e);
        // Each incremental loop starts where the last one ended, shifted by the path's whole
        // travel.
        if (increments) p = p + (pts_.back() - pts_.front()) * static_cast<float>(increments);
        setter(p);
    }
};

// Shows a growing prefix of a text, cut between UTF-8 code points so that no character is split.
class TypingTween final : public Tween {
public:
    std::function<void(const std::string&)> setter;

    void SetText(std::string text) {
        full_ = std::move(text);
        bounds_.clear();
        // Bytes of the form 10xxxxxx continue a character and start none. With the end added
        // below, a one-byte letter followed by a two-byte one gives the bounds 0, 1, 3.
        for (size_t i = 0; i < full_.size(); ++i)
            if (i == 0 || (static_cast<unsigned char>(full_[i]) & 0xC0) != 0x80) bounds_.push_back(i);
        bounds_.push_back(full_.size());
        if (full_.empty()) bounds_.assign(1, 0);
    }

private:
    std::string full_, shown_;
    std::vector<size_t> bounds_{0};  // byte length of the first n code points
    // -1 equals no real count, so the first render calls the setter even when nothing is shown
    // yet.
    int shownCount_ = -1;

    void ApplyEased(float e, int) override {
        const int n = static_cast<int>(bounds_.size()) - 1;
        // An ease that overshoots can give e below 0, hence the clamp. Ten characters at e = 0.37
        // show three.
        int k = e >= 1 ? n : std::clamp(static_cast<int>(std::floor(e * n)), 0, n);
        // The setter runs only when the number of visible characters changes, not on each frame.
        if (k == shownCount_) return;
        shownCount_ = k;
        shown_.assign(full_, 0, bounds_[k]);
        if (setter) setter(shown_);
    }
};

template <class T>
std::shared_ptr<ValueTween<T>> NewValue(std::function<T()> getter, std::function<void(T)> setter, T end) {
    auto t = std::make_shared<ValueTween<T>>();
    t->getter = std::move(getter);
    t->setter = std::move(setter);
    t->endArg = end;
    return t;
}

}  // namespace

// ---- Tween ----

Tween::~Tween() = default;

TweenPtr Tween::Register(const std::shared_ptr<Tween>& t, Object* target, float seconds) {
    // Negative, NaN and infinite durations become 0; such a tween ends on its first advance unless
    // it loops endlessly.
    t->duration_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    if (target) {
        t->target_ = Ref<Object>(target);
        t->hasTarget_ = true;
    }
    TweenRegistry::Get().Add(t);
    return TweenPtr(t);
}

TweenPtr Tween::To(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                   float end, float seconds) {
    return Register(NewValue(std::move(getter), std::move(setter), end), target, seconds);
}
TweenPtr Tween::To(Object* target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                   float seconds) {
    return Register(NewValue(std::move(getter), std::move(setter), end), target, seconds);
}
TweenPtr Tween::To(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
                   float seconds) {
    return Register(NewValue(std::move(getter), std::move(setter), end), target, seconds);
}
TweenPtr Tween::To(Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                   Color end, float seconds) {
    return Register(NewValue(std::move(getter), std::move(setter), end), target, seconds);
}

TweenPtr Tween::Timer(float seconds) {
    // With neither getter nor setter, a timer changes no value and serves only through its
    // callbacks and elapsed time.
    auto t = NewValue<float>({}, {}, 1);
    t->fixedStart = true;
    t->ease_ = Ease::Linear;
    return Register(t, nullptr, seconds);
}

TweenPtr Tween::Float(float from, float to, float seconds, std::function<void(float)> onValue) {
    auto t = NewValue<float>({}, std::move(onValue), to);
    t->fixedStart = true;
    t->start = from;
    return Register(t, nullptr, seconds);
}

TweenPtr Tween::Path(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                     std::vector<Vec3> points, float seconds) {
    auto t = std::make_shared<PathTween>();
    t->getter = std::move(getter);
    t->setter = std::move(setter);
    t->waypoints = std::move(points);
    return Register(t, target, seconds);
}

TweenPtr Tween::Typing(Object* target, std::function<void(const std::string&)> setter, std::string fullText,
                       float seconds) {
    auto t = std::make_shared<TypingTween>();
    t->setter = std::move(setter);
    t->SetText(std::move(fullText));
    t->ease_ = Ease::Linear;
    return Register(t, target, seconds);
}

// hasTarget_ tells a tween that never had a target from one whose target is gone; both have an
// empty target_.
bool Tween::TargetDead() const { return hasTarget_ && !target_; }

void Tween::MarkKilled() { killed_ = true; }

void Tween::KillNow(bool callbacks) {
    if (killed_) return;
    // Marked before the callback runs, so a Kill from inside it returns at once.
    MarkKilled();
    if (callbacks && onKill_) onKill_();
}

const Tween* Tween::Root() const {
    const Tween* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

double Tween::FullDuration() const {
    return loops_ < 0 ? std::numeric_limits<double>::infinity() : duration_ * loops_;
}

double Tween::LocalTime() const {
    // Gives exactly the value of FullDuration, because Sequence::Sweep compares the two for
    // equality to skip finished children.
    if (complete_ && loops_ >= 0) return FullDuration();
    return step_ * duration_ + pos_;
}

float Tween::ElapsedSeconds(bool includeLoops) const {
    if (!started_) return 0;
    if (includeLoops) return static_cast<float>(LocalTime());
    return static_cast<float>(complete_ ? duration_ : pos_);
}

float Tween::DurationSeconds(bool includeLoops) const {
    return static_cast<float>(includeLoops ? FullDuration() : duration_);
}

void Tween::Start() {
    // Set before the callback, so that changes allowed only before the start are already refused
    // inside OnStart.
    started_ = true;
    Capture();
    if (onStart_) onStart_();
}

bool Tween::Fire(const std::function<void()>& fn, unsigned move) {
    if (fn) fn();
    // False means that the callback killed or moved the tween; the caller has to stop, as its step
    // and position are out of date.
    return !killed_ && move == moves_;
}

void Tween::Advance(double dt) {
    if (!delayDone_) {
        delayElapsed_ += dt;
        if (delayElapsed_ + kEps < delay_) return;
        // Time beyond the delay isn't lost: with delay 0.5, 0.48 elapsed and a step of 0.03, the
        // tween starts 0.01 in.
        dt = std::max(0.0, delayElapsed_ - delay_);
        delayElapsed_ = delay_;
        delayDone_ = true;
    }
    if (!started_) {
        const unsigned move = moves_;
        Start();
        // OnStart may have killed, moved or paused the tween; this frame's time is then not
        // applied.
        if (killed_ || move != moves_ || !playing_) return;
    }
    int step = step_;
    double pos = pos_ + dt;
    bool final = false;
    const int last = loops_ < 0 ? kMaxStep : loops_ - 1;
    if (duration_ <= 0) {
        if (loops_ < 0) {
            step = std::min(step + 1, kMaxStep);  // an endless zero-length tween loops once a frame
        } else {
            // A tween without length goes through all its loops in a single advance.
            step = last;
            final = true;
        }
        pos = 0;
    } else if (pos >= duration_ - kEps) {
        // One long frame can cross several loops. With duration 1 and 3 loops from step 0,
        // position 2.3 gives n = 2, so step 2 at 0.3. Position 3.1 gives n = 3, past the last
        // step, so the tween ends at step 2 with position 1.
        double n = std::floor((pos + kEps) / duration_);
        if (loops_ >= 0 && step + n > last) {
            step = last;
            pos = duration_;
            final = true;
        } else {
            // Limits n before the cast, so that the step can't pass kMaxStep.
            n = std::min(n, static_cast<double>(kMaxStep - step));
            step += static_cast<int>(n);
            // kEps may have rounded n up, which would leave a tiny negative position.
            pos = std::max(0.0, pos - n * duration_);
        }
    }
    MoveTo(step, pos, final);
}

void Tween::MoveTo(int step, double pos, bool final) {
    const int prevStep = step_;
    const double prevPos = pos_;
    // Marks any move still in progress as outdated; an outer MoveTo or Sweep sees the change and
    // stops.
    const unsigned move = ++moves_;
    const bool wasComplete = complete_;
    step_ = step;
    pos_ = pos;
    complete_ = final;  // set first, so a Complete() from the callbacks below is a no-op
    Render(prevStep, prevPos, step, pos);
    // Setters and nested callbacks run inside Render and may already have ended this move.
    if (killed_ || move != moves_) return;
    if (!Fire(onUpdate_, move)) return;
    // Fires once for each loop crossed; the last loop has no step after it and gets its call
    // below. Going from step 0 to the end of 3 loops makes 2 + 1 calls. A move backwards makes
    // none.
    for (int s = prevStep; s < step; ++s)
        if (!Fire(onStepComplete_, move)) return;
    if (final && !wasComplete) {
        if (!Fire(onStepComplete_, move)) return;
        if (!Fire(onComplete_, move)) return;
        // A tween inside a sequence stays alive after completing, because the sequence may loop or
        // go back over it.
        if (!sequenced_) KillNow(true);
    }
}

void Tween::Render(int, double, int step, double pos) {
    // A tween without length shows its end value.
    double u = duration_ > 0 ? std::clamp(pos / duration_, 0.0, 1.0) : 1.0;
    // Odd yoyo steps run backwards; the mirroring comes before the ease, so the way back retraces
    // the same curve.
    if (loopType_ == LoopType::Yoyo && (step & 1)) u = 1 - u;
    ApplyEased(EaseEval(ease_, static_cast<float>(u)), loopType_ == LoopType::Incremental ? step : 0);
}

void Tween::StepAt(double t, int& step, double& pos, bool& final) const {
    // With the arguments in this order, NaN becomes 0 as well.
    t = std::max(0.0, t);
    final = false;
    if (duration_ <= 0) {
        step = loops_ < 0 ? 0 : loops_ - 1;
        pos = 0;
        final = loops_ >= 0;
        return;
    }
    // The very end belongs to the last loop. With duration 2 and 3 loops, t = 6 is step 2 at
    // position 2 and not step 3 at 0, while t = 5 is step 2 at position 1.
    if (loops_ >= 0 && t >= FullDuration() - kEps) {
        step = loops_ - 1;
        pos = duration_;
        final = true;
        return;
    }
    double n = std::min(std::floor(t / duration_), static_cast<double>(kMaxStep));
    step = static_cast<int>(n);
    pos = std::max(0.0, t - n * duration_);
}

// Used by the owning sequence. It skips the checks in GotoTop, which would refuse a tween that is
// part of a sequence, and leaves playing_ alone.
void Tween::GotoLocal(double t) {
    if (!started_) {
        delayDone_ = true;
        Start();
        if (killed_) return;
    }
    int step;
    double pos;
    bool final;
    StepAt(t, step, pos, final);
    MoveTo(step, pos, final);
}

void Tween::GotoTop(double t, bool andPlay) {
    if (sequenced_ || !Alive()) return;
    // A jump skips whatever is left of the delay.
    delayDone_ = true;
    if (!started_) {
        Start();
        if (killed_) return;
    }
    int step;
    double pos;
    bool final;
    StepAt(t, step, pos, final);
    MoveTo(step, pos, final);
    // Set after the callbacks have run, so andPlay decides over a Pause or Play made inside them.
    if (!killed_) playing_ = andPlay;
}

void Tween::CompleteNow() {
    // An endless tween has no end to jump to, and a completed one must not fire its callbacks
    // twice.
    if (sequenced_ || loops_ < 0 || complete_ || !Alive()) return;
    GotoTop(FullDuration(), true);
}

// ---- handles ----

template <class Self>
std::shared_ptr<Tween> TweenHandle<Self>::Live() const {
    // The returned shared pointer keeps the tween alive for the whole call, even if a callback
    // makes its owner drop it.
    auto t = w_.lock();
    return t && !t->killed_ ? t : nullptr;
}

template <class Self>
Self TweenHandle<Self>::SetId(std::string id) const {
    if (auto t = Live()) t->id_ = std::move(id);
    return Self(w_);
}

template <class Self>
Self TweenHandle<Self>::SetTarget(Object* target) const {
    if (auto t = Live()) {
        t->target_ = Ref<Object>(target);
        // A null target unbinds the tween, which then no longer counts as dead for want of one.
        t->hasTarget_ = target != nullptr;
    }
    return Self(w_);
}

template <class Self>
Self TweenHandle<Self>::SetEase(Ease ease) const {
    if (auto t = Live()) t->ease_ = ease;
    return Self(w_);
}

template <class Self>
Self TweenHandle<Self>::SetDelay(float seconds) const {
    // In a sequence the delay has already become an offset, and after the start it is no longer
    // waited for, so a change is ignored.
    if (auto t = Live(); t && !t->started_ && !t->sequenced_)
        t->delay_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    return Self(w_);
}

template <class Self>
Self TweenHandle<Self>::SetLoops(int count, LoopType type) const {
    if (auto t = Live(); t && !t->sequenced_) {
        // Any negative count means endless, and 0 becomes 1. Tweens in a sequence are left out
        // because their full length is already part of its duration.
        t->loops_ = count < 0 ? -1 : std::max(1, count);
        t->loopType_ = type;
    }
    return Self(w_);
}

template <class Self>
Self TweenHandle<Self>::SetUpdate(bool unscaled) const {
    if (auto t = Live()) t->unscaled_ = unscaled;
    return Self(w_);
}

template <class Self>
Self TweenHandle<Self>::OnStart(std::function<void()> fn) const {
    // Callbacks can still be set on a tween inside a sequence, unlike the delay and the loops,
    // since they don't alter its timing.
    if (auto t = Live()) t->onStart_ = std::move(fn);
    return Self(w_);
}
template <class Self>
Self TweenHandle<Self>::OnUpdate(std::function<void()> fn) const {
    if (auto t = Live()) t->onUpdate_ = std::move(fn);
    return Self(w_);
}
template <class Self>
Self TweenHandle<Self>::OnStepComplete(std::function<void()> fn) const {
    if (auto t = Live()) t->onStepComplete_ = std::move(fn);
    return Self(w_);
}
template <class Self>
Self TweenHandle<Self>::OnComplete(std::function<void()> fn) const {
    if (auto t = Live()) t->onComplete_ = std::move(fn);
    return Self(w_);
}
template <class Self>
Self TweenHandle<Self>::OnKill(std::function<void()> fn) const {
    if (auto t = Live()) t->onKill_ = std::move(fn);
    return Self(w_);
}

template <class Self>
Self TweenHandle<Self>::Pause() const {
    // Within a sequence, only the outermost one can be paused.
    if (auto t = Live(); t && !t->sequenced_) t->playing_ = false;
    return Self(w_);
}

template <class Self>
Self TweenHandle<Self>::Play() const {
    if (auto t = Live(); t && !t->sequenced_) t->playing_ = true;
    return Self(w_);
}

template <class Self>
bool TweenHandle<Self>::IsActive() const {
    auto t = Live();
    return t && t->Root()->Alive();
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
    auto t = Live();
    // A nested tween plays only as long as its outermost sequence does, so that one's state is
    // asked.
    return t && t->Root()->Alive() && t->Root()->playing_ && !t->complete_;
}

template <class Self>
std::string TweenHandle<Self>::Id() const {
    auto t = Live();
    return t ? t->id_ : std::string();
}

template <class Self>
float TweenHandle<Self>::Elapsed(bool includeLoops) const {
    auto t = Live();
    return t ? t->ElapsedSeconds(includeLoops) : 0;
}

template <class Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
    auto t = Live();
    return t ? t->DurationSeconds(includeLoops) : 0;
}

template <class Self>
float TweenHandle<Self>::ElapsedPercentage(bool includeLoops) const {
    auto t = Live();
    if (!t) return 0;
    if (t->complete_) return 1;
    // With duration 2, 4 loops, step 1 and position 1, the share with loops is 3 / 8 and without
    // them 1 / 2. An endless tween has no full length and gives the share of its current loop.
    if (includeLoops && t->loops_ >= 0) {
        double full = t->FullDuration();
        return full > 0 ? static_cast<float>(t->LocalTime() / full) : 0;
    }
    return t->duration_ > 0 ? static_cast<float>(t->pos_ / t->duration_) : 0;
}

template <class Self>
int TweenHandle<Self>::CompletedLoops() const {
    auto t = Live();
    if (!t) return 0;
    // step_ stays at the last loop's index, one below the count, when the tween completes.
    return t->complete_ ? t->loops_ : t->step_;
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) const {
    auto t = Live();
    if (!t || t->sequenced_) return;
    // Completing normally kills the tween already, and KillNow then does nothing, so OnKill runs
    // once. An endless tween can't complete and is just killed.
    if (complete) t->CompleteNow();
    t->KillNow(true);
}

template <class Self>
void TweenHandle<Self>::Complete() const {
    if (auto t = Live()) t->CompleteNow();
}

template <class Self>
void TweenHandle<Self>::Goto(float seconds, bool andPlay) const {
    if (auto t = Live()) t->GotoTop(seconds, andPlay);
}

// The method bodies are in this file, so the two handle types have to be instantiated here for
// other files to link.
template class TweenHandle<TweenPtr>;
template class TweenHandle<SequencePtr>;

TweenPtr TweenPtr::From() const {
    if (auto t = Live(); t && !t->started_) t->MakeFrom();
    return *this;
}

TweenPtr TweenPtr::SetRelative(bool relative) const {
    // Capture reads this flag at the start, so a later change would come too late.
    if (auto t = Live(); t && !t->started_) t->relative_ = relative;
    return *this;
}

TweenPtr TweenPtr::ChangeDuration(float seconds, bool keepProgressShare) const {
    auto t = Live();
    // A sequence gets its length from its items, and a tween inside one has already been counted,
    // so neither can be changed here.
    if (!t || t->sequenced_ || dynamic_cast<Sequence*>(t.get())) return *this;
    double d = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    // Needs the old duration, so it comes before the assignment. At 1 of 2 seconds, a new duration
    // of 4 moves the position to 2; without keepProgressShare it stays at 1.
    if (keepProgressShare) t->pos_ = t->duration_ > 0 ? t->pos_ * (d / t->duration_) : 0;
    // A shorter duration must not leave the position beyond its end.
    t->pos_ = std::min(t->pos_, d);
    t->duration_ = d;
    return *this;
}

}  // namespace engine
