/*
 * Plays tweens and callbacks from one shared timeline. A sequence is built through SequencePtr
 * before it starts; Adopt takes tweens over and AddItem keeps the items sorted by time. Once it
 * runs, the Tween base class works out the loop step and position and calls Render, which converts
 * them with Timeline and passes over the items with Sweep. Callbacks may kill or move the sequence
 * in the middle of this, so Sweep compares moves_ with the value Render noted and gives up when it
 * has changed.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenRegistry.h"

namespace engine {

namespace {
// Negative, NaN and infinite times become 0.
double NonNegative(float s) { return std::isfinite(s) && s > 0 ? s : 0; }
}  // namespace

SequencePtr Sequence::Create() {
    auto s = std::make_shared<Sequence>();
    s->ease_ = Ease::Linear;
    // Starts with no length; duration_ grows as items are added.
    Register(s, nullptr, 0);
    return SequencePtr(s);
}

bool Sequence::CanEdit() const {
    if (killed_) return false;
    // A parent has already counted this sequence's length, and a running Sweep relies on items_
    // staying as it is.
    if (started_ || sequenced_) {
        Log::Warning("Sequence: can't be changed once it runs or sits in another sequence");
        return false;
    }
    return true;
}

bool Sequence::Adopt(const TweenPtr& handle, double at) {
    std::shared_ptr<Tween> t = handle.w_.lock();
    if (!t || t->killed_ || !CanEdit()) return false;
    if (t->sequenced_ || t->started_) {
        Log::Warning("Sequence: a tween that already runs or sits in a sequence can't be added");
        return false;
    }
    // Checks this sequence and its parents. A cycle would keep the walk in Root from ending.
    for (const Tween* p = this; p; p = p->parent_)
        if (p == t.get()) {
            Log::Warning("Sequence: can't hold itself");
            return false;
        }
    t->sequenced_ = true;  // the registry lets go of it
    t->parent_ = this;
    // The delay turns into an offset: a tween with delay 0.5 appended at 2 sits at 2.5. It is then
    // cleared so that it isn't waited for again.
    at += t->delay_;
    t->delay_ = 0;
    t->delayDone_ = true;
    t->playing_ = true;
    // An endless tween has an infinite FullDuration, which would make the sequence infinite too.
    if (t->loops_ < 0) t->loops_ = 1;
    lastInsert_ = at;
    // The end only moves outwards: 3 seconds inserted at 1 into a sequence of 2 make it 4. This
    // must come before t is moved into the item.
    duration_ = std::max(duration_, at + t->FullDuration());
    AddItem({at, std::move(t), {}});
    return true;
}

void Sequence::AddCallback(double at, std::function<void()> fn) {
    if (!CanEdit()) return;
    lastInsert_ = at;
    duration_ = std::max(duration_, at);
    AddItem({at, nullptr, std::move(fn)});
}

void Sequence::AddItem(Item item) {
    // upper_bound puts an item after those with the same time, so ties run in the order they were
    // added.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                                [](double at, const Item& i) { return at < i.at; });
    items_.insert(pos, std::move(item));
}

bool Sequence::TargetDead() const {
    if (Tween::TargetDead()) return true;
    // One dead target, even in a nested sequence, makes the whole sequence count as dead.
    for (const Item& i : items_)
        if (i.tween && i.tween->TargetDead()) return true;
    return false;
}

void Sequence::MarkKilled() {
    killed_ = true;
    // Children are marked without running their kill callbacks.
    for (Item& i : items_)
        if (i.tween) i.tween->MarkKilled();
}

double Sequence::Timeline(int step, double pos) const {
    if (duration_ <= 0) return 0;
    double u = std::clamp(pos / duration_, 0.0, 1.0);
    // With duration 4, position 1 of an odd yoyo step gives u = 0.25, mirrored to 0.75, so the
    // timeline stands at 3.
    if (loopType_ == LoopType::Yoyo && (step & 1)) u = 1 - u;
    if (ease_ == Ease::Linear) return duration_ * u;
    // An overshooting ease can leave 0..duration_; Sweep clamps the time of each child.
    return duration_ * EaseEval(ease_, static_cast<float>(u));
}

void Sequence::Render(int prevStep, double prevPos, int step, double pos) {
    const unsigned move = moves_;
    bool inclusive = false;
    if (!rendered_) {
        rendered_ = true;
        prevStep = 0;
        prevPos = 0;
        inclusive = true;  // callbacks at 0 run on the first frame
    }
    const bool forward = step > prevStep || (step == prevStep && pos >= prevPos);
    if (!forward) {
        // Going back takes a single sweep and runs no callbacks. A yoyo's return leg isn't this
        // case: its step still grows, so its callbacks run.
        Sweep(Timeline(prevStep, prevPos), Timeline(step, pos), false, false, move);
        return;
    }
    const bool restarts = loopType_ != LoopType::Yoyo;
    int s = prevStep;
    double p = prevPos;
    // Plays each loop that was crossed. With restarts and duration 2, going from step 0 at 1.5 to
    // step 1 at 0.5 sweeps 1.5 to 2, 2 to 0, then 0 to 0.5.
    while (s < step) {
        if (!Sweep(Timeline(s, p), Timeline(s, duration_), true, inclusive, move)) return;
        ++s;
        p = 0;
        if (restarts) {
            // Back to the start values, latest tweens first, so the earliest wins.
            if (!Sweep(duration_, 0, false, false, move)) return;
            // The silent sweep back ended at 0, so callbacks placed there are due again in the new
            // loop.
            inclusive = true;
        } else {
            inclusive = false;  // a yoyo turn already ran the callbacks at the turning point
        }
    }
    Sweep(Timeline(s, p), Timeline(step, pos), true, inclusive, move);
}

bool Sequence::Sweep(double from, double to, bool callbacks, bool inclusiveStart, unsigned move) {
    const bool forward = to >= from;
    const size_t n = items_.size();
    for (size_t k = 0; k < n; ++k) {
        // Items run in time order going forward and in reverse going back.
        Item& it = items_[forward ? k : n - 1 - k];
        if (!it.tween) {
            if (!callbacks || !it.callback) continue;
            // The start is left out and the end included, so a callback at 2 runs on the way from
            // 1 to 2 and not again from 2 to 3.
            bool hit = forward ? it.at <= to && (it.at > from || (inclusiveStart && it.at == from))
                               : it.at >= to && it.at < from;
            if (!hit) continue;
            it.callback();
        } else {
            Tween* c = it.tween.get();
            if (!c->started_ && to < it.at) continue;  // not reached yet: its start value waits
            double target = std::clamp(to - it.at, 0.0, c->FullDuration());
            // A child already in place isn't rendered again, so a finished tween doesn't overwrite
            // what a later one sets on the same property.
            if (c->started_ && c->LocalTime() == target) continue;
            c->GotoLocal(target);
        }
        // Both a callback and a child can run outside code, so this is checked after each item.
        if (killed_ || move != moves_) return false;
    }
    return true;
}

// ---- handle ----

SequencePtr SequencePtr::Append(const TweenPtr& tween) const {
    if (auto t = Live()) {
        auto* s = static_cast<Sequence*>(t.get());
        s->Adopt(tween, s->duration_);
    }
    return *this;
}

SequencePtr SequencePtr::Join(const TweenPtr& tween) const {
    if (auto t = Live()) {
        auto* s = static_cast<Sequence*>(t.get());
        s->Adopt(tween, s->lastInsert_);
    }
    return *this;
}

SequencePtr SequencePtr::Insert(float at, const TweenPtr& tween) const {
    if (auto t = Live()) static_cast<Sequence*>(t.get())->Adopt(tween, NonNegative(at));
    return *this;
}

SequencePtr SequencePtr::AppendInterval(float seconds) const {
    if (auto t = Live()) {
        auto* s = static_cast<Sequence*>(t.get());
        if (s->CanEdit()) {
            // A Join after the interval starts where the interval starts, not where it ends.
            s->lastInsert_ = s->duration_;
            s->duration_ += NonNegative(seconds);
        }
    }
    return *this;
}

SequencePtr SequencePtr::PrependInterval(float seconds) const {
    if (auto t = Live()) {
        auto* s = static_cast<Sequence*>(t.get());
        if (s->CanEdit()) {
            double d = NonNegative(seconds);
            // All items shift by the same amount, so the list stays sorted.
            for (auto& i : s->items_) i.at += d;
            s->duration_ += d;
            s->lastInsert_ = 0;
        }
    }
    return *this;
}

SequencePtr SequencePtr::AppendCallback(std::function<void()> fn) const {
    if (auto t = Live()) {
        auto* s = static_cast<Sequence*>(t.get());
        s->AddCallback(s->duration_, std::move(fn));
    }
    return *this;
}

SequencePtr SequencePtr::InsertCallback(float at, std::function<void()> fn) const {
    if (auto t = Live()) static_cast<Sequence*>(t.get())->AddCallback(NonNegative(at), std::move(fn));
    return *this;
}

}  // namespace engine
