#pragma once
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// One condition of a transition. All conditions of a transition must hold; a trigger that
// takes part is consumed when the transition is taken.
struct AnimatorCondition {
    enum class Kind { Trigger, Bool, IntEquals, IntGreater, IntLess, FloatGreater, FloatLess, ExitTime };
    Kind kind = Kind::Trigger;
    std::string parameter;
    bool boolValue = true;
    int intValue = 0;
    float floatValue = 0;  // threshold, or the normalised exit time

    static AnimatorCondition Trigger(std::string name) { return {Kind::Trigger, std::move(name)}; }
    static AnimatorCondition Bool(std::string name, bool value) {
        AnimatorCondition c{Kind::Bool, std::move(name)};
        c.boolValue = value;
        return c;
    }
    static AnimatorCondition IntEquals(std::string name, int v) {
        return Int(Kind::IntEquals, std::move(name), v);
    }
    static AnimatorCondition IntGreater(std::string name, int v) {
        return Int(Kind::IntGreater, std::move(name), v);
    }
    static AnimatorCondition IntLess(std::string name, int v) {
        return Int(Kind::IntLess, std::move(name), v);
    }
    static AnimatorCondition FloatGreater(std::string name, float v) {
        return Float(Kind::FloatGreater, std::move(name), v);
    }
    static AnimatorCondition FloatLess(std::string name, float v) {
        return Float(Kind::FloatLess, std::move(name), v);
    }
    // Taken once the source state's normalised time reaches t (1 = the end of the first pass).
    static AnimatorCondition ExitTime(float t = 1.f) {
        AnimatorCondition c{Kind::ExitTime, {}};
        c.floatValue = t;
        return c;
    }

private:
    static AnimatorCondition Int(Kind k, std::string n, int v) {
        AnimatorCondition c{k, std::move(n)};
        c.intValue = v;
        return c;
    }
    static AnimatorCondition Float(Kind k, std::string n, float v) {
        AnimatorCondition c{k, std::move(n)};
        c.floatValue = v;
        return c;
    }
};

struct AnimatorStateInfo {
    std::string name;
    float length = 0;
    float normalizedTime = 0;
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

// A Play or SetTrigger call, as tests read them back.
struct AnimatorCall {
    std::string kind;  // "Play", "SetTrigger"
    std::string name;
    int layer = 0;
    float normalizedTime = 0;
    bool operator==(const AnimatorCall&) const = default;
};

// State machine built by code: states with a length and a loop flag, parameters, transitions
// and events keyed to times in a state. One layer; the layer argument of Play is recorded
// but every state lives on layer 0.
class Animator : public Behaviour {
public:
    static constexpr const char* kAnyState = "Any State";

    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Off: disabling the animator sends it back to its default state with default parameters.
    bool keepStateOnDisable = false;

    // States. The first state added is the default one.
    void AddState(const std::string& name, float lengthSeconds, bool loop);
    bool HasState(const std::string& name) const;
    void SetDefaultState(const std::string& name);
    const std::string& defaultState() const { return default_; }

    // from may be kAnyState (never to the state itself).
    void AddTransition(const std::string& from, const std::string& to, AnimatorCondition condition);
    void AddTransition(const std::string& from, const std::string& to,
                       std::vector<AnimatorCondition> conditions);

    // An event at timeSeconds into a state, once per pass. It goes to the OnAnimationEvent
    // listeners with the key, and to the object's behaviours as ReceiveMessage(key, "") — or,
    // with a function name, as ReceiveMessage(functionName, key).
    void AddEvent(const std::string& state, float timeSeconds, const std::string& key,
                  const std::string& functionName = "");
    int OnAnimationEvent(std::function<void(const std::string&)> listener);
    void RemoveAnimationEventListener(int id);

    // Jumps to a state at once; layer -1 means the default layer. With the default time a
    // state that is already playing goes on, another one starts at 0; an explicit time (0 =
    // from its start) always jumps. An unknown state is logged and changes nothing.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
    // Back to the default state at time 0, parameters cleared.
    void Rebind();
    // Recorder playback is not modelled; kept so callers read like the engine's.
    void StopPlayback() {}

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;
    void SetBool(const std::string& name, bool v) { bools_[name] = v; }
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int v) { ints_[name] = v; }
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;

    const std::string& GetCurrentStateName() const { return current_; }
    bool IsInState(const std::string& name) const { return current_ == name; }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    float normalizedTime() const;
    float stateTime() const { return time_; }  // seconds since the state was entered

    // Moves the animator by dt seconds (already scaled by the caller), firing events and
    // taking at most one transition. Update() calls it with the frame's delta.
    void Advance(float dt);

    const std::vector<AnimatorCall>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }

    void Update() override;
    void OnDisable() override;
    std::string TypeName() const override { return "Animator"; }

private:
    struct State {
        float length = 1;
        bool loop = false;
    };
    struct Transition {
        std::string from, to;
        std::vector<AnimatorCondition> conditions;
    };
    struct Event {
        std::string state;
        float time;
        std::string key, function;
    };
    void Enter(const std::string& state, float timeSeconds);
    void FireEvents(float from, float to);
    void Dispatch(const Event& e);
    bool Holds(const Transition& t) const;
    float Length(const std::string& state) const;

    std::map<std::string, State> states_;
    std::string default_, current_;
    float time_ = 0;
    int serial_ = 0;  // bumped on every state entry, so events stop when a handler moves on
    std::vector<Transition> transitions_;
    std::vector<Event> events_;
    std::map<std::string, bool> triggers_, bools_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::map<int, std::function<void(const std::string&)>> listeners_;
    int nextListener_ = 1;
    std::vector<AnimatorCall> history_;
};

}  // namespace engine
