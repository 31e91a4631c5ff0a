#pragma once
// Internal to the tween module.
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Owns the running tweens. While any walk over them is going on (the update, a kill by id,
// a callback inside either) nothing leaves the list: kills only mark, and the dead go when
// the outermost walk ends. New tweens are appended and the walks stop at the length they
// began with, so a tween made in a callback waits for the next update.
class TweenRegistry {
public:
    static TweenRegistry& Get();
    void Add(const std::shared_ptr<Tween>& t);
    void Update(double dt, double unscaledDt);
    void Reset();

    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // Calls fn on each live top-level tween that existed when the walk began; fn returns
    // whether it counts.
    template <class Fn>
    int ForEachLive(Fn&& fn) {
        Scope scope;
        int count = 0;
        const size_t n = active_.size();
        for (size_t i = 0; i < n; ++i) {
            std::shared_ptr<Tween> t = active_[i];  // keeps it alive through its callbacks
            if (t->sequenced_ || !t->Alive()) continue;
            if (fn(t)) ++count;
        }
        return count;
    }

private:
    TweenRegistry() = default;
    void Flush();
    std::vector<std::shared_ptr<Tween>> active_, graveyard_;
    int depth_ = 0;
    bool flushing_ = false;
    bool updating_ = false;
};

}  // namespace engine
