#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct TrackEntry;

// A list of handlers: entry.Complete += fn.
class TrackEntryEvent {
public:
    using Handler = std::function<void(TrackEntry*)>;
    TrackEntryEvent& operator+=(Handler h) {
        if (h) handlers_.push_back(std::move(h));
        return *this;
    }
    TrackEntryEvent& operator=(Handler h) {
        handlers_.clear();
        return *this += std::move(h);
    }
    void Clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    void operator()(TrackEntry* e) const {
        auto copy = handlers_;  // a handler may add or clear handlers
        for (auto& h : copy) h(e);
    }

private:
    std::vector<Handler> handlers_;
};

// One animation playing, or queued, on a track.
struct TrackEntry {
    int trackIndex = 0;
    std::string animationName;
    bool loop = false;
    float delay = 0;      // seconds still to wait (queued: track time of the previous entry)
    float trackTime = 0;  // seconds played; goes on past the end
    float animationStart = 0;
    float animationEnd = 0;  // the animation's length
    float timeScale = 1;
    TrackEntry* next = nullptr;  // queued after this one
    bool ended = false;          // replaced or cleared

    TrackEntryEvent Start, Complete, End;

    float duration() const { return animationEnd - animationStart; }
    bool IsComplete() const { return trackTime >= duration(); }
    // Time inside the animation: wraps when looping, holds the last frame otherwise.
    float AnimationTime() const;
};

// Tracks of animations. Start fires when an entry becomes current, Complete each time it
// reaches its end (every loop), End when it is replaced or cleared; the entry's handlers run
// before the state's. A returned TrackEntry stays readable after it ended, until the state is
// destroyed or many later entries have been made.
class AnimationState {
public:
    // dataName: where the animations' lengths are looked up (the owner's skeleton data).
    explicit AnimationState(const std::string* dataName = nullptr) : dataName_(dataName) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    float timeScale = 1;
    TrackEntryEvent Start, Complete, End;

    TrackEntry* SetAnimation(int track, const std::string& animation, bool loop);
    // Queued after the track's last entry: delay > 0 is seconds after that entry starts,
    // delay <= 0 is relative to its end (its next loop end when it loops). On an empty track
    // the entry starts at once, waiting delay seconds first.
    TrackEntry* AddAnimation(int track, const std::string& animation, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    void Update(float delta);

    // What was asked, in order, for tests.
    struct Request {
        std::string kind;  // "set", "add", "clear"
        int track = 0;     // -1 for ClearTracks
        std::string animation;
        bool loop = false;
        float delay = 0;
    };
    const std::vector<Request>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }
    // Animations set or added on one track, in order.
    std::vector<std::string> AnimationsOn(int track) const;

    // Drops every track and handler without events (a skeleton initialised anew).
    void Reset();

private:
    TrackEntry* Make(int track, const std::string& animation, bool loop);
    void Install(int track, TrackEntry* entry);
    void EndEntry(TrackEntry* e);
    void DropQueue(TrackEntry* e);
    void Prune();
    void UpdateTrack(int track, float delta);
    TrackEntry*& Slot(int track);

    const std::string* dataName_;
    std::vector<TrackEntry*> tracks_;
    std::deque<std::unique_ptr<TrackEntry>> entries_;  // every entry made, oldest first
    std::vector<Request> history_;
    int busy_ = 0;  // inside Update or a handler: nothing is freed
};

}  // namespace engine
