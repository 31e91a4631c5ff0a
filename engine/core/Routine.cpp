/*
 * Runs coroutines across frames from a table keyed by id. Start takes over the coroutine handle
 * and resumes it to its first wait, where the awaited condition leaves a predicate in the promise;
 * Tick polls those predicates and resumes what is ready. A waiting parent polls its child's
 * finished flag. The g_running variables tell nested starts and Stop which routine is executing,
 * and coroutine frames in the table are freed through Erase.
 */
#include "engine/core/Routine.h"

#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct Entry {
    Routine::Handle h;
    Ref<Behaviour> owner;
    // Tells a routine that never had an owner from one whose owner has died; owner reads null in
    // both cases.
    bool owned = false;
    bool stopRequested = false;
};
std::map<RoutineId, Entry>& Entries() {
    static std::map<RoutineId, Entry> e;
    return e;
}
RoutineId g_next = 1;
RoutineId g_running = 0;         // the routine being resumed
Behaviour* g_runningOwner = nullptr;
bool g_runningOwned = false;

void Erase(RoutineId id) {
    auto it = Entries().find(id);
    if (it == Entries().end()) return;
    auto h = it->second.h;
    // The entry goes first: destroying the frame runs destructors of its locals, which may call
    // back into Routines.
    Entries().erase(it);
    if (h) h.destroy();
}

// Resumes one routine; returns false when it is gone.
bool Resume(RoutineId id) {
    auto it = Entries().find(id);
    if (it == Entries().end()) return false;
    auto h = it->second.h;
    // Resumes nest, since awaiting a child starts it inside this call, so the outer state is saved
    // and restored.
    RoutineId prevId = g_running;
    Behaviour* prevOwner = g_runningOwner;
    bool prevOwned = g_runningOwned;
    g_running = id;
    g_runningOwner = it->second.owner.get();
    g_runningOwned = it->second.owned;
    h.promise().ready = nullptr;
    h.resume();
    g_running = prevId;
    g_runningOwner = prevOwner;
    g_runningOwned = prevOwned;
    // Looked up again because the resumed code may have erased the entry.
    it = Entries().find(id);
    if (it == Entries().end()) return false;
    if (it->second.stopRequested || h.done()) {
        Erase(id);
        return false;
    }
    return true;
}
}  // namespace

// Returning normally lets the coroutine reach its final suspend, which sets finished, so a waiting
// parent goes on after a failed child.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

void Routine::await_suspend(Handle parent) {
    // Copied before the move: a child that ends at once is freed inside Start, while the flag must
    // outlive it.
    auto finished = h_.promise().finished;
    Behaviour* owner = g_runningOwned ? g_runningOwner : nullptr;
    Routines::Start(owner, std::move(*this));
    parent.promise().ready = [finished] { return *finished; };
}

WaitCondition NextFrame() {
    int f = Time::frameCount();
    return {[f] { return Time::frameCount() > f; }};
}
WaitCondition WaitForSeconds(double seconds) {
    double end = Time::time() + seconds;
    return {[end] { return Time::time() >= end; }};
}
WaitCondition WaitForSecondsRealtime(double seconds) {
    double end = Time::unscaledTime() + seconds;
    return {[end] { return Time::unscaledTime() >= end; }};
}
WaitCondition WaitUntil(std::function<bool()> pred) { return {std::move(pred)}; }
WaitCondition WaitWhile(std::function<bool()> pred) {
    return {[p = std::move(pred)] { return !p(); }};
}

RoutineId Routines::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return 0;
    RoutineId id = g_next++;
    Entry e;
    e.h = routine.release();
    e.owner = owner;
    e.owned = owner != nullptr;
    Entries()[id] = std::move(e);
    return Resume(id) ? id : id;
}

void Routines::Stop(RoutineId id) {
    auto it = Entries().find(id);
    if (it == Entries().end()) return;
    if (id == g_running || !it->second.h || !it->second.h.done()) {
        // A routine can't be freed while it runs; it ends when it next suspends.
        if (id == g_running) {
            it->second.stopRequested = true;
            return;
        }
    }
    Erase(id);
}

void Routines::StopAll(const Behaviour* owner) {
    // Ids are gathered first because Stop erases from the map being walked.
    std::vector<RoutineId> ids;
    for (auto& [id, e] : Entries())
        if (e.owned && e.owner.get() == owner) ids.push_back(id);
    for (auto id : ids) Stop(id);
}

bool Routines::IsRunning(RoutineId id) {
    auto it = Entries().find(id);
    return it != Entries().end() && !it->second.stopRequested;
}

int Routines::Count() { return static_cast<int>(Entries().size()); }

void Routines::Tick() {
    // A snapshot: routines started during this tick are first polled in the next. A parent has a
    // lower id than its child, so it sees the child's end one tick later.
    std::vector<RoutineId> ids;
    ids.reserve(Entries().size());
    for (auto& [id, e] : Entries()) ids.push_back(id);
    for (auto id : ids) {
        auto it = Entries().find(id);
        if (it == Entries().end()) continue;
        Entry& e = it->second;
        if (e.owned) {
            Behaviour* b = e.owner.get();
            // An inactive object's routines are dropped, not paused; reactivating it does not
            // bring them back.
            if (!b || b->IsDestroying() || !b->gameObject() || !b->gameObject()->activeInHierarchy()) {
                Erase(id);
                continue;
            }
        }
        auto& ready = e.h.promise().ready;
        if (ready && !ready()) continue;
        Resume(id);
    }
}

void Routines::Reset() {
    // One entry at a time, as destroying a frame may change the map.
    auto& m = Entries();
    while (!m.empty()) Erase(m.begin()->first);
    g_running = 0;
    g_runningOwner = nullptr;
    g_runningOwned = false;
}

}  // namespace engine
