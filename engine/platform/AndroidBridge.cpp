/*
 * Imitates calls into Java with C++ handlers looked up by class name, and carries text messages
 * back to game objects. Each call first opens a CallScope, which records it, then finds its
 * target, checks any declared argument types, runs a copy of the handler with exceptions caught,
 * and checks the result type. Failures come back through the ok flag, the call's record, LastError
 * and the log. Messages take a separate path: SendMessage queues them under a mutex and
 * DeliverMessages later hands them to Behaviours. All of it shares one process-wide State.
 */
#include "engine/platform/AndroidBridge.h"

#include <cstdio>
#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/storage/SettingsStore.h"

namespace engine {
namespace {

// Makes a new activity object on every run, so after ClearAll a handle taken earlier is no longer
// the one CurrentActivity returns.
BridgeClass PlayerClass() {
    auto activity = std::make_shared<BridgeObject>();
    activity->className = AndroidBridge::kActivityClass;
    BridgeClass player;
    player.staticFields["currentActivity"] = activity;
    return player;
}

// Only the message lists have a lock. The classes, the call records and lastError are read and
// written without one, so calls and registrations must stay on one thread.
struct State {
    std::map<std::string, BridgeClass> classes{{AndroidBridge::kPlayerClass, PlayerClass()}};
    std::vector<BridgeCall> calls;
    std::string lastError;
    std::mutex mu;  // guards the two message lists: plug-ins may send from their own threads
    // queue holds what still waits for delivery; sent is a history that delivery does not shorten,
    // so it grows until ClearSentMessages or ClearAll.
    std::vector<BridgeMessage> queue, sent;
};

State& S() {
    // Built on first use, so static initialisers in other files may register classes whatever
    // order they run in. The second static ties the reset hook to that same first use and
    // registers it once.
    static State s;
    static bool registered = [] {
        // Registered plug-ins and the records are the device's; what was in flight to the
        // old run is lost with it.
        ProcessState::Register("engine.AndroidBridge", [] {
            // The hook calls S() itself, so it must run only after the registration has returned:
            // entering S() again while its static is still being initialised is undefined.
            State& st = S();
            std::lock_guard<std::mutex> lock(st.mu);
            st.queue.clear();
            st.lastError.clear();
        });
        return true;
    }();
    (void)registered;
    return s;
}

// Widening goes one way: an Int passes for Long and a Float for Double, but a Long is refused for
// Int and an Int for Double. Null passes only for String or Object. Nothing is converted, so a
// value accepted as Long may still hold an int, and whoever reads it must cope with both.
bool Fits(BridgeType have, BridgeType want) {
    if (have == want) return true;
    if (have == BridgeType::Null) return want == BridgeType::String || want == BridgeType::Object;
    if (want == BridgeType::Long && have == BridgeType::Int) return true;
    if (want == BridgeType::Double && have == BridgeType::Float) return true;
    return false;
}

// Renders the actual argument types for error texts, such as "(int, String)", or "()" for no
// arguments.
std::string TypesText(const BridgeArgs& args) {
    std::string out = "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += BridgeTypeName(TypeOf(args[i]));
    }
    return out + ")";
}

std::string TypesText(const BridgeSignature& sig) {
    std::string out = "(";
    for (size_t i = 0; i < sig.size(); ++i) {
        if (i) out += ", ";
        out += BridgeTypeName(sig[i]);
    }
    return out + ")";
}

// The counts must be equal, then each argument is tested with Fits. A signature of (Long, String)
// accepts (Int, Null), while (Int, Null, Null) fails on the count alone.
bool Matches(const BridgeSignature& sig, const BridgeArgs& args) {
    if (sig.size() != args.size()) return false;
    for (size_t i = 0; i < sig.size(); ++i)
        if (!Fits(TypeOf(args[i]), sig[i])) return false;
    return true;
}

// The record of one call; failures are logged as the bridge's exceptions.
class CallScope {
public:
    // The record is added before anything is looked up, so calls that fail to find their class or
    // member are listed too. The argument texts are made now, before a handler can change an
    // object passed to it.
    CallScope(const char* kind, const std::string& cls, const std::string& member, const BridgeArgs& args) {
        BridgeCall c;
        c.kind = kind;
        c.className = cls;
        c.member = member;
        c.values = args;
        for (auto& a : args) c.args.push_back(BridgeValueText(a));
        S().calls.push_back(std::move(c));
        // An index rather than a pointer: a handler may make bridge calls of its own, and their
        // push_back can move the whole vector.
        index_ = S().calls.size() - 1;
        S().lastError.clear();
    }
    // Returns false in every case, so callers can report and clear their flag in one step with ok
    // = scope.Fail(...).
    bool Fail(const std::string& error) {
        // A nested call may have changed the record meanwhile; this call's outcome is what stays.
        if (index_ < S().calls.size()) {
            auto& c = S().calls[index_];
            c.ok = false;
            c.error = error;
        }
        S().lastError = error;
        Log::Warning("AndroidJavaException: " + error);
        return false;
    }
    // Clears the error again although the constructor did so, because a nested call that failed
    // inside the handler may have left its own text there.
    void Succeed() { S().lastError.clear(); }

private:
    size_t index_;
};

// The pointer leads into the map. Registering other classes leaves it valid, but unregistering
// this one does not, so callers copy the handler out before running it.
const BridgeClass* FindClass(const std::string& name) {
    auto it = S().classes.find(name);
    return it == S().classes.end() ? nullptr : &it->second;
}

// Writes ok only on failure, so the caller must have set it to true beforehand. Without an
// expected type any result passes. With Long expected, an Int result is returned still as an int;
// with Int expected, a Long result fails and an empty value is returned.
BridgeValue CheckResult(CallScope& scope, BridgeValue result, std::optional<BridgeType> expected,
                        const std::string& what, bool& ok) {
    if (expected && !Fits(TypeOf(result), *expected)) {
        ok = scope.Fail("java.lang.NoSuchMethodError: " + what + " gives " + BridgeTypeName(TypeOf(result)) +
                        ", not " + BridgeTypeName(*expected));
        return {};
    }
    scope.Succeed();
    return result;
}

// Turns an exception derived from std::exception into a failed call carrying its what() text;
// other exceptions pass through. On failure out keeps the value it had.
template <class Fn>
bool Guarded(CallScope& scope, Fn&& fn, BridgeValue& out) {
    try {
        out = fn();
        return true;
    } catch (const std::exception& e) {
        scope.Fail(e.what());
        return false;
    }
}

}  // namespace

// ---- Values ----

BridgeType TypeOf(const BridgeValue& v) { return static_cast<BridgeType>(v.index()); }

const char* BridgeTypeName(BridgeType t) {
    switch (t) {
        case BridgeType::Null:
            return "null";
        case BridgeType::Bool:
            return "boolean";
        case BridgeType::Int:
            return "int";
        case BridgeType::Long:
            return "long";
        case BridgeType::Float:
            return "float";
        case BridgeType::Double:
            return "double";
        case BridgeType::String:
            return "String";
        case BridgeType::Object:
            return "Object";
    }
    // Reached only when t holds none of the listed values.
    return "?";
}

std::string BridgeValueText(const BridgeValue& v) {
    char buf[64];
    switch (TypeOf(v)) {
        case BridgeType::Null:
            return "null";
        case BridgeType::Bool:
            return std::get<bool>(v) ? "true" : "false";
        case BridgeType::Int:
            return std::to_string(std::get<int>(v));
        case BridgeType::Long:
            return std::to_string(std::get<int64_t>(v));
        case BridgeType::Float:
            std::snprintf(buf, sizeof buf, "%g", static_cast<double>(std::get<float>(v)));
            return buf;
        case BridgeType::Double:
            // 17 significant digits are enough to read the same double back, at the price of texts
            // such as 0.10000000000000001 for 0.1. The float case above uses %g, which keeps six
            // digits and gives 0.1.
            std::snprintf(buf, sizeof buf, "%.17g", std::get<double>(v));
            return buf;
        case BridgeType::String:
            return std::get<std::string>(v);
        case BridgeType::Object: {
            auto& o = std::get<BridgeObjectRef>(v);
            // A null reference stored as an Object prints like Null but keeps the type Object, so
            // Fits refuses it where a String is wanted.
            return o ? o->className : "null";
        }
    }
    return "?";
}

namespace bridge_detail {
// Applies the same Fits rule as the signatures, so an Int passes where Long is wanted. The range
// test comes first because the type test reads args[i]; indexes in the messages count from 0.
void CheckArg(const BridgeArgs& args, size_t i, BridgeType want) {
    if (i >= args.size())
        throw AndroidJavaException("java.lang.IllegalArgumentException: argument " + std::to_string(i) +
                                   " (" + BridgeTypeName(want) + ") is missing");
    if (!Fits(TypeOf(args[i]), want))
        throw AndroidJavaException("java.lang.IllegalArgumentException: argument " + std::to_string(i) +
                                   " is " + BridgeTypeName(TypeOf(args[i])) + ", not " +
                                   BridgeTypeName(want));
}
}  // namespace bridge_detail

// Strings are joined without quotes, so the single argument "a, b" reads the same as the two
// arguments "a" and "b".
std::string BridgeCall::ArgsText() const {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += args[i];
    }
    return out;
}

// ---- Registry ----

void AndroidBridge::RegisterClass(const std::string& name, BridgeClass cls) {
    // Replaces an earlier class of that name whole, without merging members. A handler of the old
    // class that is running finishes undisturbed, since calls run a copy.
    S().classes[name] = std::move(cls);
}
void AndroidBridge::Unregister(const std::string& name) { S().classes.erase(name); }
bool AndroidBridge::Has(const std::string& name) { return FindClass(name) != nullptr; }

// Puts the player class back at once, so CurrentActivity still finds an activity afterwards. The
// lock is taken only when the message lists are reached.
void AndroidBridge::ClearAll() {
    State& s = S();
    s.classes.clear();
    s.classes[kPlayerClass] = PlayerClass();
    s.calls.clear();
    s.lastError.clear();
    std::lock_guard<std::mutex> lock(s.mu);
    s.queue.clear();
    s.sent.clear();
}

// Reads the field directly, without a CallScope, so it leaves no record and does not touch
// LastError. Gives null when the player class was unregistered or the field now holds something
// other than an object.
BridgeObjectRef AndroidBridge::CurrentActivity() {
    const BridgeClass* c = FindClass(kPlayerClass);
    if (!c) return nullptr;
    auto it = c->staticFields.find("currentActivity");
    if (it == c->staticFields.end() || !std::holds_alternative<BridgeObjectRef>(it->second)) return nullptr;
    return std::get<BridgeObjectRef>(it->second);
}

// Refers to the live list: the next bridge call appends to it and may move its elements, so copy
// what must outlast that.
const std::vector<BridgeCall>& AndroidBridge::Calls() { return S().calls; }

// An empty member selects every call to the class. Constructions are listed under "<init>", and
// calls on a null object under an empty class name.
std::vector<BridgeCall> AndroidBridge::CallsTo(const std::string& className, const std::string& member) {
    std::vector<BridgeCall> out;
    for (auto& c : S().calls)
        if (c.className == className && (member.empty() || c.member == member)) out.push_back(c);
    return out;
}

void AndroidBridge::ClearCalls() { S().calls.clear(); }
const std::string& AndroidBridge::LastError() { return S().lastError; }

// ---- Calls ----

BridgeValue AndroidBridge::CallStatic(const std::string& cls, const std::string& method,
                                      const BridgeArgs& args, std::optional<BridgeType> expected, bool& ok) {
    // Opened before the lookup, so the failures below have a record to be written to.
    CallScope scope("static", cls, method, args);
    ok = true;
    auto fail = [&](const std::string& error) -> BridgeValue {
        ok = scope.Fail(error);
        return {};
    };
    const BridgeClass* c = FindClass(cls);
    if (!c) return fail("java.lang.ClassNotFoundException: " + cls);
    auto it = c->statics.find(method);
    if (it == c->statics.end() || !it->second)
        return fail("java.lang.NoSuchMethodError: no static method '" + method + TypesText(args) +
                    "' in class " + cls);
    // Signatures are optional: a method without one receives whatever arguments were passed, and
    // its handler has to check them itself.
    if (auto sig = c->signatures.find(method); sig != c->signatures.end() && !Matches(sig->second, args))
        return fail("java.lang.NoSuchMethodError: no static method '" + method + TypesText(args) +
                    "' in class " + cls + "; it takes " + TypesText(sig->second));
    BridgeStatic fn = it->second;  // the method may unregister its class
    // From here on c and it are not read again, since the handler may have removed what they point
    // to.
    BridgeValue result;
    if (!Guarded(
            scope, [&] { return fn(args); }, result)) {
        ok = false;
        return {};
    }
    return CheckResult(scope, std::move(result), expected, "static method '" + method + "' of class " + cls,
                       ok);
}

// Works like CallStatic, but looks in the object's own tables and not in the registry, so an
// object can be called even when its class was never registered.
BridgeValue AndroidBridge::CallMethod(const BridgeObjectRef& obj, const std::string& method,
                                      const BridgeArgs& args, std::optional<BridgeType> expected, bool& ok) {
    CallScope scope("call", obj ? obj->className : std::string(), method, args);
    ok = true;
    auto fail = [&](const std::string& error) -> BridgeValue {
        ok = scope.Fail(error);
        return {};
    };
    if (!obj) return fail("java.lang.NullPointerException: method '" + method + "' called on a null object");
    auto it = obj->methods.find(method);
    if (it == obj->methods.end() || !it->second)
        return fail("java.lang.NoSuchMethodError: no non-static method '" + method + TypesText(args) +
                    "' in class " + obj->className);
    if (auto sig = obj->signatures.find(method); sig != obj->signatures.end() && !Matches(sig->second, args))
        return fail("java.lang.NoSuchMethodError: no non-static method '" + method + TypesText(args) +
                    "' in class " + obj->className + "; it takes " + TypesText(sig->second));
    // Copied because the method may replace or erase its own entry in the object while it runs.
    BridgeMethod fn = it->second;
    BridgeObjectRef keep = obj;  // alive through the call even if the caller drops it
    BridgeValue result;
    if (!Guarded(
            scope, [&] { return fn(*keep, args); }, result)) {
        ok = false;
        return {};
    }
    return CheckResult(scope, std::move(result), expected,
                       "method '" + method + "' of class " + obj->className, ok);
}

BridgeObjectRef AndroidBridge::Construct(const std::string& cls, const BridgeArgs& args, bool& ok) {
    CallScope scope("new", cls, "<init>", args);
    ok = true;
    auto failNull = [&](const std::string& error) -> BridgeObjectRef {
        ok = scope.Fail(error);
        return nullptr;
    };
    const BridgeClass* c = FindClass(cls);
    if (!c) return failNull("java.lang.ClassNotFoundException: " + cls);
    if (!c->constructor) return failNull("java.lang.NoSuchMethodError: no constructor in class " + cls);
    // constructorChecked tells a constructor with no declared signature from one declared to take
    // nothing: with an empty signature and the flag set, a call with one argument fails, as 1 is
    // not 0.
    if (c->constructorChecked && !Matches(c->constructorSignature, args))
        return failNull("java.lang.NoSuchMethodError: no constructor " + TypesText(args) + " in class " +
                        cls + "; it takes " + TypesText(c->constructorSignature));
    auto ctor = c->constructor;
    BridgeObjectRef obj;
    try {
        obj = ctor(args);
    } catch (const std::exception& e) {
        ok = scope.Fail(e.what());
        return nullptr;
    }
    // A constructor that returns null without throwing counts as a failure too, so ok being true
    // means the object exists.
    if (!obj) return failNull("java.lang.InstantiationException: " + cls);
    // Later records and error texts take the class name from the object, so one left blank is
    // filled in; a name the constructor chose itself stays.
    if (obj->className.empty()) obj->className = cls;
    scope.Succeed();
    return obj;
}

BridgeValue AndroidBridge::GetStatic(const std::string& cls, const std::string& field,
                                     std::optional<BridgeType> expected, bool& ok) {
    CallScope scope("getStatic", cls, field, {});
    ok = true;
    auto fail = [&](const std::string& error) -> BridgeValue {
        ok = scope.Fail(error);
        return {};
    };
    const BridgeClass* c = FindClass(cls);
    if (!c) return fail("java.lang.ClassNotFoundException: " + cls);
    auto it = c->staticFields.find(field);
    if (it == c->staticFields.end())
        return fail("java.lang.NoSuchFieldError: no static field '" + field + "' in class " + cls);
    return CheckResult(scope, it->second, expected, "static field '" + field + "' of class " + cls, ok);
}

// Writes only to a field that is already there and never adds one. The new value may be of another
// type than the old, in which case a later GetStatic expecting the old type can fail.
void AndroidBridge::SetStatic(const std::string& cls, const std::string& field, const BridgeValue& value,
                              bool& ok) {
    CallScope scope("setStatic", cls, field, {value});
    ok = true;
    // Searches the map itself because FindClass gives only a const class.
    auto it = S().classes.find(cls);
    if (it == S().classes.end()) {
        ok = scope.Fail("java.lang.ClassNotFoundException: " + cls);
        return;
    }
    auto f = it->second.staticFields.find(field);
    if (f == it->second.staticFields.end()) {
        ok = scope.Fail("java.lang.NoSuchFieldError: no static field '" + field + "' in class " + cls);
        return;
    }
    f->second = value;
    scope.Succeed();
}

BridgeValue AndroidBridge::GetField(const BridgeObjectRef& obj, const std::string& field,
                                    std::optional<BridgeType> expected, bool& ok) {
    CallScope scope("get", obj ? obj->className : std::string(), field, {});
    ok = true;
    auto fail = [&](const std::string& error) -> BridgeValue {
        ok = scope.Fail(error);
        return {};
    };
    if (!obj) return fail("java.lang.NullPointerException: field '" + field + "' read on a null object");
    auto it = obj->fields.find(field);
    if (it == obj->fields.end())
        return fail("java.lang.NoSuchFieldError: no field '" + field + "' in class " + obj->className);
    return CheckResult(scope, it->second, expected, "field '" + field + "' of class " + obj->className, ok);
}

// Follows the rules of SetStatic, on the object's own fields. The object is shared, so everyone
// holding a reference to it sees the new value.
void AndroidBridge::SetField(const BridgeObjectRef& obj, const std::string& field, const BridgeValue& value,
                             bool& ok) {
    CallScope scope("set", obj ? obj->className : std::string(), field, {value});
    ok = true;
    if (!obj) {
        ok = scope.Fail("java.lang.NullPointerException: field '" + field + "' written on a null object");
        return;
    }
    auto it = obj->fields.find(field);
    if (it == obj->fields.end()) {
        ok = scope.Fail("java.lang.NoSuchFieldError: no field '" + field + "' in class " + obj->className);
        return;
    }
    it->second = value;
    scope.Succeed();
}

// ---- Messages ----

void AndroidBridge::SendMessage(const std::string& objectName, const std::string& method,
                                const std::string& text) {
    // One lock covers both pushes, so the two lists keep the same order even when several threads
    // send. The object name is not checked until delivery.
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mu);
    s.queue.push_back({objectName, method, text});
    s.sent.push_back({objectName, method, text});
}

void SendMessage(const std::string& objectName, const std::string& method, const std::string& text) {
    AndroidBridge::SendMessage(objectName, method, text);
}

void AndroidBridge::DeliverMessages() {
    State& s = S();
    std::vector<BridgeMessage> batch;
    {
        // The lock is released before any receiver runs, because a receiver may call SendMessage,
        // which takes the same mutex. What it sends waits for the next delivery: with A and B
        // queued and A's receiver sending C, this pass handles A and B and leaves C pending.
        std::lock_guard<std::mutex> lock(s.mu);
        batch.swap(s.queue);
    }
    for (auto& m : batch) {
        // Looked up when the message's turn comes, after the receivers of earlier messages in the
        // batch have run.
        GameObject* go = GameObject::FindGlobal(m.objectName);
        if (!go) {
            Log::Warning("SendMessage: object " + m.objectName + " not found!");
            continue;
        }
        // The list is taken before any receiver runs, as one may add or destroy components. Each
        // is tested again just before its turn.
        std::vector<Ref<Behaviour>> receivers;
        for (auto* b : go->GetComponents<Behaviour>()) receivers.emplace_back(b);
        // A plug-in's answer (a video watched, a purchase) pays out as one commit.
        SettingsStore::Transaction tx;
        // The first component to return true takes the message and the rest are not asked: if the
        // second of three accepts, the third never sees it.
        bool handled = false;
        for (auto& b : receivers)
            if (b && !b->IsDestroying() && b->ReceiveMessage(m.method, m.text)) {
                handled = true;
                break;
            }
        // Runs whether or not the message was taken, once per message, so two messages in a batch
        // are two commits.
        tx.Commit();
        if (!handled) Log::Warning("SendMessage " + m.method + " has no receiver!");
    }
}

size_t AndroidBridge::PendingMessages() {
    std::lock_guard<std::mutex> lock(S().mu);
    return S().queue.size();
}

// Returns a copy made under the lock; a reference would be read while other threads may be adding
// to the list.
std::vector<BridgeMessage> AndroidBridge::SentMessages() {
    std::lock_guard<std::mutex> lock(S().mu);
    return S().sent;
}

// Forgets the history only: messages still in queue are delivered as before.
void AndroidBridge::ClearSentMessages() {
    std::lock_guard<std::mutex> lock(S().mu);
    S().sent.clear();
}

}  // namespace engine
