/*
 * Plays named animations on numbered tracks, each holding one current entry with a linked queue
 * behind it. SetAnimation and AddAnimation make an entry and pass it to Install or to the queue's
 * tail; Update moves the current entries on, fires their completions and installs queued entries
 * that are due. Tracks and queues hold raw pointers into entries_, which Prune thins out only
 * while busy_ is zero. Handlers may call back into the state, so slots change before End fires and
 * are checked again afterwards.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Past this many entries the oldest ended ones are freed; raw pointers to them stay valid
// long after any caller still watches them.
constexpr size_t kKeepEntries = 1024;
constexpr size_t kPruneTo = 768;
constexpr long kMaxLoopsPerStep = 1000;

// Track time at which the entry next reaches its end. A 2 s loop at 3 s gives 2 * (1 + 1) = 4; an
// entry that doesn't loop gives its length, or its present time once past it.
float TrackComplete(const TrackEntry& e) {
    float d = e.duration();
    if (d > 0) {
        if (e.loop) return d * (1 + static_cast<int>(e.trackTime / d));
        if (e.trackTime < d) return d;
    }
    return e.trackTime;
}

// How many times the entry reaches its end while its time goes from prev to now.
long Completions(const TrackEntry& e, float prev, float now) {
    if (now <= prev) return 0;
    float d = e.duration();
    // Without a length there are no passes to count: a loop completes once a step, another entry
    // only in a step that starts at 0.
    if (d <= 0) return e.loop || prev <= 0 ? 1 : 0;
    if (!e.loop) return prev < d && now >= d ? 1 : 0;
    // Counts the loop ends crossed: length 2, from 1.5 to 4.5, gives 2 - 0 = 2.
    long a = static_cast<long>(std::floor(prev / d));
    long b = static_cast<long>(std::floor(now / d));
    return std::min(b - a, kMaxLoopsPerStep);
}
}  // namespace

float TrackEntry::AnimationTime() const {
    float d = duration();
    if (loop) return d > 0 ? animationStart + std::fmod(trackTime, d) : animationStart;
    return std::min(animationStart + trackTime, animationEnd);
}

TrackEntry*& AnimationState::Slot(int track) {
    if (track < 0) {
        Log::Error("AnimationState: track index " + std::to_string(track) + " is negative; track 0 is used");
        track = 0;
    }
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1, nullptr);
    return tracks_[track];
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[track];
}

TrackEntry* AnimationState::Make(int track, const std::string& animation, bool loop) {
    Prune();
    auto e = std::make_unique<TrackEntry>();
    e->trackIndex = std::max(0, track);
    e->animationName = animation;
    e->loop = loop;
    e->animationEnd = SkeletonData::AnimationLength(dataName_ ? *dataName_ : std::string(), animation);
    entries_.push_back(std::move(e));
    return entries_.back().get();
}

// Frees ended entries only, oldest first; current and queued ones stay, even if that leaves more
// than kPruneTo.
void AnimationState::Prune() {
    if (busy_ > 0 || entries_.size() <= kKeepEntries) return;
    size_t excess = entries_.size() - kPruneTo;
    std::deque<std::unique_ptr<TrackEntry>> kept;
    for (auto& p : entries_) {
        if (excess > 0 && p->ended) {
            --excess;
            continue;
        }
        kept.push_back(std::move(p));
    }
    entries_.swap(kept);
}

void AnimationState::DropQueue(TrackEntry* e) {
    TrackEntry* n = e->next;
    e->next = nullptr;
    while (n) {
        TrackEntry* nn = n->next;
        n->next = nullptr;
        n->ended = true;  // never started: no events
        n = nn;
    }
}

void AnimationState::EndEntry(TrackEntry* e) {
    if (e->ended) return;
    // Set before the handlers run, so one that clears or replaces the track can't make End fire
    // twice.
    e->ended = true;
    ++busy_;
    e->End(e);
    End(e);
    --busy_;
}

void AnimationState::Install(int track, TrackEntry* entry) {
    TrackEntry* old = Slot(track);
    // The new entry takes the slot before the old one's End fires, so an animation set by an End
    // handler isn't overwritten here.
    Slot(track) = entry;
    if (old && old != entry) {
        DropQueue(old);
        EndEntry(old);
    }
    if (GetCurrent(entry->trackIndex) != entry) return;  // an End handler moved on already
    ++busy_;
    entry->Start(entry);
    Start(entry);
    --busy_;
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
    history_.push_back({"set", track, animation, loop, 0});
    TrackEntry* e = Make(track, animation, loop);
    Install(e->trackIndex, e);
    return e;
}

TrackEntry* AnimationState::AddAnimation(int track, const std::string& animation, bool loop, float delay) {
    history_.push_back({"add", track, animation, loop, delay});
    TrackEntry* e = Make(track, animation, loop);
    TrackEntry* last = Slot(e->trackIndex);
    if (!last) {
        Install(e->trackIndex, e);
        e->delay = std::max(0.f, delay);
        return e;
    }
    while (last->next) last = last->next;
    last->next = e;
    // An unfinished last entry of 2 s with delay -0.5 gives 1.5, in that entry's track time.
    if (delay <= 0) delay = std::max(delay + TrackComplete(*last), 0.f);
    e->delay = delay;
    return e;
}

void AnimationState::ClearTrack(int track) {
    history_.push_back({"clear", track, "", false, 0});
    TrackEntry* e = GetCurrent(track);
    if (!e) return;
    // Emptied first, so an animation that an End handler sets on this track stays.
    tracks_[track] = nullptr;
    DropQueue(e);
    EndEntry(e);
}

void AnimationState::ClearTracks() {
    history_.push_back({"clear", -1, "", false, 0});
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntry* e = tracks_[i];
        if (!e) continue;
        tracks_[i] = nullptr;
        DropQueue(e);
        EndEntry(e);
    }
}

void AnimationState::Reset() {
    for (TrackEntry* e : tracks_)
        if (e) {
            DropQueue(e);
            e->ended = true;
        }
    tracks_.clear();
    Start.Clear();
    Complete.Clear();
    End.Clear();
    timeScale = 1;
}

std::vector<std::string> AnimationState::AnimationsOn(int track) const {
    std::vector<std::string> out;
    for (auto& r : history_)
        if (r.track == track && r.kind != "clear") out.push_back(r.animation);
    return out;
}

void AnimationState::Update(float delta) {
    ++busy_;
    delta *= timeScale;
    for (size_t i = 0; i < tracks_.size(); ++i) UpdateTrack(static_cast<int>(i), delta);
    --busy_;
}

void AnimationState::UpdateTrack(int track, float delta) {
    TrackEntry* cur = tracks_[track];
    if (!cur) return;
    float d = delta * cur->timeScale;
    if (cur->delay > 0) {
        cur->delay -= d;
        if (cur->delay > 0) return;
        // What is left once the wait ends: a delay of 0.3 and a step of 0.5 play 0.2.
        d = -cur->delay;
        cur->delay = 0;
    }
    // Each pass plays one entry; a queued one that is due takes over with what is left.
    for (int guard = 0; guard < 64 && cur; ++guard) {
        float prev = cur->trackTime;
        float now = prev + d;
        TrackEntry* next = cur->next;
        bool switching = next && now >= next->delay;
        // Completions count only up to the switch. If the queued delay has already passed, the
        // switch happens at prev and none are counted.
        float upTo = switching ? std::max(prev, next->delay) : now;
        cur->trackTime = now;
        for (long k = Completions(*cur, prev, upTo); k > 0; --k) {
            cur->Complete(cur);
            Complete(cur);
            if (tracks_[track] != cur) return;  // a handler set another animation
        }
        if (!switching || cur->next != next) return;
        // Time past the switch is turned back into seconds, then into the next entry's scale: 0.3
        // over at scale 0.5 is 0.6 s, which plays 1.2 at scale 2.
        float overflow = now - std::max(prev, next->delay);
        float seconds = cur->timeScale == 0 ? 0 : overflow / cur->timeScale;
        // Unlinked before Install, whose DropQueue would otherwise end next and everything queued
        // behind it.
        cur->next = nullptr;
        // This delay was in the old entry's track time; left set, the next step would wait it out
        // again.
        next->delay = 0;
        Install(track, next);
        if (tracks_[track] != next) return;
        cur = next;
        d = seconds * cur->timeScale;
    }
}

}  // namespace engine
