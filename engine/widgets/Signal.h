#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added. Invoke calls the listeners present
// when it starts; one removed meanwhile (itself included) is skipped, one added waits for the
// next Invoke.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) {
        int id = ++nextId_;
        listeners_.push_back({id, std::make_shared<Listener>(std::move(fn))});
        return id;
    }
    bool RemoveListener(int id) {
        auto it =
            std::find_if(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.id == id; });
        if (it == listeners_.end()) return false;
        listeners_.erase(it);
        return true;
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) {
        auto snapshot = listeners_;  // shared functions: a listener may remove itself while running
        for (auto& e : snapshot) {
            if (!Has(e.id)) continue;
            (*e.fn)(args...);
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;
    };
    bool Has(int id) const {
        for (auto& e : listeners_)
            if (e.id == id) return true;
        return false;
    }
    std::vector<Entry> listeners_;
    int nextId_ = 0;
};

}  // namespace engine
