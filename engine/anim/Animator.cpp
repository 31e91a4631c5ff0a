/*
 * Runs a state machine on one time line: Update scales the frame's delta, and Advance adds it to
 * time_, fires the events passed on the way and then takes at most one transition. Enter makes a
 * state current and raises serial_, which Advance and FireEvents compare after running handlers to
 * see whether one of them moved the animator on. Transitions read the parameters through Holds,
 * and taking one uses up its triggers.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// A very short state would otherwise spin through millions of passes in one frame.
constexpr float kMinLength = 1e-4f;
// Bounds the loop passes searched in one step: at the shortest length a 1 s step covers about
// 10,000, and events of the older passes are skipped.
constexpr int kMaxPassesPerStep = 1000;
}  // namespace

void Animator::AddState(const std::string& name, float lengthSeconds, bool loop) {
    states_[name] = State{std::max(lengthSeconds, kMinLength), loop};
    if (default_.empty()) default_ = name;
    // SetDefaultState may name a state before it exists; the animator then stays without a state
    // until that one is added here.
    if (current_.empty() && name == default_) Enter(name, 0);
}

bool Animator::HasState(const std::string& name) const { return states_.count(name) > 0; }

void Animator::SetDefaultState(const std::string& name) {
    default_ = name;
    if (current_.empty() && HasState(name)) Enter(name, 0);
}

void Animator::AddTransition(const std::string& from, const std::string& to, AnimatorCondition condition) {
    AddTransition(from, to, std::vector<AnimatorCondition>{std::move(condition)});
}

void Animator::AddTransition(const std::string& from, const std::string& to,
                             std::vector<AnimatorCondition> conditions) {
    // Order matters: among transitions of the same kind (from any state, or from the current one)
    // the first added that holds is taken.
    transitions_.push_back({from, to, std::move(conditions)});
}

void Animator::AddEvent(const std::string& state, float timeSeconds, const std::string& key,
                        const std::string& functionName) {
    events_.push_back({state, std::max(0.f, timeSeconds), key, functionName});
}

int Animator::OnAnimationEvent(std::function<void(const std::string&)> listener) {
    int id = nextListener_++;
    listeners_[id] = std::move(listener);
    return id;
}

void Animator::RemoveAnimationEventListener(int id) { listeners_.erase(id); }

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    // Recorded before the check, so History also shows calls for unknown states.
    history_.push_back({"Play", state, layer, normalizedTime});
    if (!HasState(state)) {
        Log::Warning("Animator.Play: state '" + state + "' could not be found on '" + name() + "'");
        return;
    }
    // The engine's default time (minus infinity) keeps a state that is already playing.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (current_ == state) return;
        normalizedTime = 0;
    }
    // Normalised time counts in lengths: 0.5 in a 2 s state enters at 1 s. An event at exactly 1 s
    // still fires on the next step.
    Enter(state, normalizedTime * Length(state));
}

void Animator::Rebind() {
    triggers_.clear();
    bools_.clear();
    ints_.clear();
    floats_.clear();
    if (HasState(default_))
        Enter(default_, 0);
    else {
        // With no default state to enter the animator stands idle. serial_ still rises, so an
        // event loop in progress stops.
        current_.clear();
        time_ = 0;
        ++serial_;
    }
}

void Animator::SetTrigger(const std::string& name) {
    history_.push_back({"SetTrigger", name, 0, 0});
    // Stays set until a transition uses it, or until ResetTrigger or Rebind; setting it twice
    // counts once.
    triggers_[name] = true;
}

void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

bool Animator::GetTrigger(const std::string& name) const { return triggers_.count(name) > 0; }

// A parameter never set reads as false (numbers as 0), so a condition that wants false holds from
// the start.
bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    info.name = current_;
    if (auto it = states_.find(current_); it != states_.end()) {
        info.length = it->second.length;
        info.loop = it->second.loop;
    }
    info.normalizedTime = normalizedTime();
    return info;
}

// Not wrapped for loops: 5 s into a 2 s state gives 2.5.
float Animator::normalizedTime() const {
    if (current_.empty()) return 0;
    return time_ / Length(current_);
}

float Animator::Length(const std::string& state) const {
    auto it = states_.find(state);
    return it == states_.end() ? 1.f : it->second.length;
}

// Entering the state that is already current counts as a new entry too: serial_ rises and the
// events still due are dropped.
void Animator::Enter(const std::string& state, float timeSeconds) {
    current_ = state;
    time_ = std::max(0.f, timeSeconds);
    ++serial_;
}

void Animator::Update() {
    float dt = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(dt * speed);
}

void Animator::OnDisable() {
    if (!keepStateOnDisable) Rebind();
}

void Animator::Advance(float dt) {
    if (current_.empty()) return;
    Ref<Animator> self(this);
    int serial = serial_;
    float from = time_;
    // A negative speed holds the state still; time never runs backwards.
    time_ += std::max(0.f, dt);
    FireEvents(from, time_);
    if (!self || serial_ != serial) return;  // a handler played another state: it wins

    const Transition* taken = nullptr;
    // Transitions from any state come first, as in the engine.
    for (int pass = 0; pass < 2 && !taken; ++pass)
        for (auto& t : transitions_) {
            bool any = t.from == kAnyState;
            if ((pass == 0) != any) continue;
            if (!any && t.from != current_) continue;
            if (any && t.to == current_) continue;
            if (Holds(t)) {
                taken = &t;
                break;
            }
        }
    // An unknown target changes nothing: the triggers stay set, and no later transition is tried
    // in this step.
    if (!taken || !HasState(taken->to)) return;
    for (auto& c : taken->conditions)
        if (c.kind == AnimatorCondition::Kind::Trigger) triggers_.erase(c.parameter);
    // The overshoot is not carried over: an exit time of 1 s reached at 1.1 s still starts the new
    // state at 0.
    Enter(taken->to, 0);
}

bool Animator::Holds(const Transition& t) const {
    // A transition without conditions is never taken.
    if (t.conditions.empty()) return false;
    for (auto& c : t.conditions) {
        using K = AnimatorCondition::Kind;
        bool ok = false;
        switch (c.kind) {
            case K::Trigger:
                ok = GetTrigger(c.parameter);
                break;
            case K::Bool:
                ok = GetBool(c.parameter) == c.boolValue;
                break;
            case K::IntEquals:
                ok = GetInteger(c.parameter) == c.intValue;
                break;
            case K::IntGreater:
                ok = GetInteger(c.parameter) > c.intValue;
                break;
            case K::IntLess:
                ok = GetInteger(c.parameter) < c.intValue;
                break;
            case K::FloatGreater:
                ok = GetFloat(c.parameter) > c.floatValue;
                break;
            case K::FloatLess:
                ok = GetFloat(c.parameter) < c.floatValue;
                break;
            case K::ExitTime:
                // Since normalised time keeps growing, this stays true on later loops until the
                // state is left.
                ok = normalizedTime() >= c.floatValue;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// The range is half open, so adjoining steps neither repeat nor miss an event: one at 0.5 is left
// out of 0.3 to 0.5 and fires in 0.5 to 0.7.
void Animator::FireEvents(float from, float to) {
    if (to <= from) return;
    auto st = states_.find(current_);
    if (st == states_.end()) return;
    const float len = st->second.length;
    const std::string state = current_;

    // Events whose time in the state's timeline lies in [from, to): once per pass.
    struct Due {
        double at;
        size_t index;
    };
    std::vector<Due> due;
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event& e = events_[i];
        if (e.state != state) continue;
        if (!st->second.loop) {
            if (e.time >= from && e.time < to) due.push_back({e.time, i});
            continue;
        }
        // Starts one pass early because an event at the full length falls on the start of the next
        // pass. With length 2 and an event at 0.5, a step from 1.8 to 4.6 tries passes 0 to 2 and
        // fires at 2.5 and 4.5.
        long first = static_cast<long>(std::floor(from / len)) - 1;
        long last = static_cast<long>(std::floor(to / len));
        first = std::max(first, last - kMaxPassesPerStep);
        for (long k = std::max(0L, first); k <= last; ++k) {
            double at = static_cast<double>(k) * len + std::min(e.time, len);
            if (at >= from && at < to) due.push_back({at, i});
        }
    }
    // Collected event by event, so they must be put in time order; those due at the same time keep
    // the order they were added in.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });

    Ref<Animator> self(this);
    int serial = serial_;
    for (auto& d : due) {
        Event e = events_[d.index];  // a handler may add events
        Dispatch(e);
        // The enabled check is needed besides serial_: with keepStateOnDisable set, disabling does
        // not rebind and leaves serial_ as it was.
        if (!self || serial_ != serial || !isActiveAndEnabled()) return;
    }
}

void Animator::Dispatch(const Event& e) {
    bool handled = false;
    // Works on a copy, since a listener may add or remove listeners; one removed meanwhile still
    // gets this event.
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners)
        if (fn) {
            fn(e.key);
            handled = true;
        }
    if (GameObject* go = gameObject()) {
        // Held as Refs, because an earlier receiver may destroy a later one.
        std::vector<Ref<Behaviour>> receivers;
        for (auto* b : go->GetComponents<Behaviour>())
            if (b != this) receivers.emplace_back(b);
        for (auto& b : receivers) {
            if (!b) continue;
            bool took =
                e.function.empty() ? b->ReceiveMessage(e.key, "") : b->ReceiveMessage(e.function, e.key);
            // The message is sent before this test, so every live receiver gets it even after
            // another has taken it.
            handled = handled || took;
        }
    }
    if (!handled)
        Log::Warning("AnimationEvent '" + (e.function.empty() ? e.key : e.function) + "' on state '" +
                     e.state + "' has no receiver!");
}

}  // namespace engine
