#include "engine/tween/TweenRegistry.h"

#include "engine/core/ProcessState.h"
#include "engine/tween/Tweens.h"

namespace engine {

TweenRegistry& TweenRegistry::Get() {
    // Never destroyed: tweens may hold things whose teardown at exit would come too late.
    static TweenRegistry* r = [] {
        ProcessState::Register("Tweens", [] { Tweens::Reset(); });
        return new TweenRegistry();
    }();
    return *r;
}

TweenRegistry::Scope::Scope() { ++Get().depth_; }

TweenRegistry::Scope::~Scope() {
    TweenRegistry& r = Get();
    if (--r.depth_ == 0) r.Flush();
}

void TweenRegistry::Add(const std::shared_ptr<Tween>& t) { active_.push_back(t); }

void TweenRegistry::Update(double dt, double unscaledDt) {
    if (updating_) return;  // a callback stepping the tweens again
    Scope scope;
    updating_ = true;
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween* t = active_[i].get();  // the tween stays put even if a callback grows the list
        if (t->killed_ || t->sequenced_) continue;
        if (t->TargetDead()) {
            t->KillNow(true);
            continue;
        }
        if (!t->playing_) continue;
        t->Advance(t->unscaled_ ? unscaledDt : dt);
    }
    updating_ = false;
}

void TweenRegistry::Reset() {
    for (auto& t : active_) t->MarkKilled();
    if (depth_ == 0) Flush();
}

void TweenRegistry::Flush() {
    if (flushing_) return;
    flushing_ = true;
    auto gone = [](const std::shared_ptr<Tween>& t) { return t->killed_ || t->sequenced_; };
    size_t w = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        if (gone(active_[i])) {
            graveyard_.push_back(std::move(active_[i]));
        } else {
            if (w != i) active_[w] = std::move(active_[i]);
            ++w;
        }
    }
    active_.resize(w);
    graveyard_.clear();  // last owners go here; their captures may call back in
    flushing_ = false;
}

}  // namespace engine
