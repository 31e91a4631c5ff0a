#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace game {

// The change callbacks a record runs after its amounts change (the HUD's redraws). A callback
// is removed by the id Add gave, since callbacks cannot be compared. Never saved.
class ChangeListeners {
public:
    int Add(std::function<void()> callback) {
        const int id = ++lastId_;
        list_.emplace_back(id, std::move(callback));
        return id;
    }
    void Remove(int id) {
        std::erase_if(list_, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { list_.clear(); }
    bool Empty() const { return list_.empty(); }
    size_t Count() const { return list_.size(); }

    // A callback may add or remove callbacks; the ones present when the call began all run.
    void Invoke() const {
        const auto snapshot = list_;
        for (const auto& entry : snapshot)
            if (entry.second) entry.second();
    }

private:
    std::vector<std::pair<int, std::function<void()>>> list_;
    int lastId_ = 0;
};

}  // namespace game
