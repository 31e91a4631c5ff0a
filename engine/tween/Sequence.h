#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class SequencePtr : public TweenHandle<SequencePtr> {
public:
    SequencePtr() = default;
    explicit SequencePtr(std::weak_ptr<Tween> w) : TweenHandle(std::move(w)) {}
    // A sequence nests in another one as a tween.
    operator TweenPtr() const { return TweenPtr(w_); }

    // Building is done before the sequence starts. A tween handed over must not have
    // started; from then on the sequence drives it (its delay becomes an offset, endless
    // loops become one, it is not updated nor matched by id on its own, and its own Kill,
    // Pause, Play, Goto and Complete do nothing).
    SequencePtr Append(const TweenPtr& tween) const;
    // At the time of the previous Append, Join or Insert.
    SequencePtr Join(const TweenPtr& tween) const;
    SequencePtr Insert(float at, const TweenPtr& tween) const;
    SequencePtr AppendInterval(float seconds) const;
    // Moves everything added so far later.
    SequencePtr PrependInterval(float seconds) const;
    SequencePtr AppendCallback(std::function<void()> fn) const;
    SequencePtr InsertCallback(float at, std::function<void()> fn) const;
};

// Tweens and callbacks on one timeline. The ease (Linear by default) bends the whole
// timeline. Callbacks run when the timeline passes them, also on Goto and Complete.
class Sequence : public Tween {
public:
    static SequencePtr Create();

private:
    friend class SequencePtr;
    struct Item {
        double at = 0;
        std::shared_ptr<Tween> tween;  // or a callback
        std::function<void()> callback;
    };

    void Render(int prevStep, double prevPos, int step, double pos) override;
    bool TargetDead() const override;
    void MarkKilled() override;

    bool CanEdit() const;
    bool Adopt(const TweenPtr& handle, double at);
    void AddItem(Item item);
    void AddCallback(double at, std::function<void()> fn);
    double Timeline(int step, double pos) const;
    // Moves the timeline from one place to another; false when the sequence was killed or
    // moved elsewhere by a callback.
    bool Sweep(double from, double to, bool callbacks, bool inclusiveStart, unsigned move);

    std::vector<Item> items_;
    double lastInsert_ = 0;
    bool rendered_ = false;
};

}  // namespace engine
