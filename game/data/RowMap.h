#pragma once
#include <cstddef>
#include <deque>
#include <unordered_map>

namespace game {

// Records by int key, kept in the order they were added. Records never move once added, so a
// pointer from Find stays valid for the life of the map.
template <class T>
class RowMap {
public:
    // False (nothing added) when the key is already there: the first record of a key wins.
    bool Add(int key, T value) {
        if (index_.count(key) != 0) return false;
        index_.emplace(key, rows_.size());
        rows_.push_back(std::move(value));
        return true;
    }
    T* Find(int key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &rows_[it->second];
    }
    const T* Find(int key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &rows_[it->second];
    }
    bool Contains(int key) const { return index_.count(key) != 0; }
    const std::deque<T>& Rows() const { return rows_; }
    std::deque<T>& Rows() { return rows_; }
    size_t Count() const { return rows_.size(); }
    bool Empty() const { return rows_.empty(); }
    void Clear() {
        rows_.clear();
        index_.clear();
    }

private:
    std::deque<T> rows_;
    std::unordered_map<int, size_t> index_;
};

}  // namespace game
