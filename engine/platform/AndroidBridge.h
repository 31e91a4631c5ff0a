#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// The Android bridge: plug-in classes registered by name stand in for the Java side, and
// plug-ins answer through SendMessage to scene objects by name. A failed call (unknown class
// or method, wrong argument or result type, or an exception raised by the plug-in) is logged
// as "AndroidJavaException: ..." and gives the default value of the result type.

struct BridgeObject;
using BridgeObjectRef = std::shared_ptr<BridgeObject>;
using BridgeValue =
    std::variant<std::monostate, bool, int, int64_t, float, double, std::string, BridgeObjectRef>;
using BridgeArgs = std::vector<BridgeValue>;

// In the order of BridgeValue's alternatives; Null is Java's null (and "no result").
enum class BridgeType { Null, Bool, Int, Long, Float, Double, String, Object };
BridgeType TypeOf(const BridgeValue& v);
const char* BridgeTypeName(
    BridgeType t);  // "null", "boolean", "int", "long", "float", "double", "String", "Object"
std::string BridgeValueText(const BridgeValue& v);

// Raised by a stand-in's method to fail like Java code does; BridgeArg raises it too.
class AndroidJavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using BridgeStatic = std::function<BridgeValue(const BridgeArgs& args)>;
using BridgeMethod = std::function<BridgeValue(BridgeObject& self, const BridgeArgs& args)>;
// Declared parameter types of a method, checked before it runs; null passes for String and
// Object parameters. A method without a declared signature checks its own arguments.
using BridgeSignature = std::vector<BridgeType>;

struct BridgeObject {
    std::string className;
    std::map<std::string, BridgeMethod> methods;
    std::map<std::string, BridgeSignature> signatures;
    std::map<std::string, BridgeValue> fields;
};

struct BridgeClass {
    std::map<std::string, BridgeStatic> statics;
    std::map<std::string, BridgeSignature> signatures;  // of the static methods
    std::map<std::string, BridgeValue> staticFields;
    // Makes an instance; null: the class has no public constructor.
    std::function<BridgeObjectRef(const BridgeArgs& args)> constructor;
    BridgeSignature constructorSignature;
    bool constructorChecked = false;  // constructorSignature is to be checked
};

// Argument i as T (a long accepts an int, a double a float, a String or Object a null);
// raises AndroidJavaException when it is missing or of another type.
template <class T>
T BridgeArg(const BridgeArgs& args, size_t i);

struct BridgeCall {
    std::string kind;  // "static", "call", "new", "getStatic", "setStatic", "get", "set"
    std::string className;
    std::string member;             // method or field; "<init>" for a constructor
    std::vector<std::string> args;  // as text
    BridgeArgs values;
    bool ok = true;
    std::string error;
    std::string ArgsText() const;  // "a, 1, true"
};

struct BridgeMessage {
    std::string objectName, method, text;
    bool operator==(const BridgeMessage&) const = default;
};

class AndroidBridge {
public:
    // The engine's Android player class; its static field "currentActivity" is the activity.
    static constexpr const char* kPlayerClass = "com.marrowfield.player.GamePlayer";
    static constexpr const char* kActivityClass = "android.app.Activity";

    static void RegisterClass(const std::string& name, BridgeClass cls);
    static void Unregister(const std::string& name);
    static bool Has(const std::string& name);
    // Every class, record and pending message goes; the player class comes back fresh.
    static void ClearAll();
    static BridgeObjectRef CurrentActivity();

    // Every call through the bridge, failed ones included.
    static const std::vector<BridgeCall>& Calls();
    static std::vector<BridgeCall> CallsTo(const std::string& className, const std::string& member = "");
    static void ClearCalls();
    // "" when the last call succeeded.
    static const std::string& LastError();

    // Untyped entry points of AndroidJavaClass and AndroidJavaObject. expected: the caller's
    // result type (void: any). ok is false when the call failed.
    static BridgeValue CallStatic(const std::string& cls, const std::string& method, const BridgeArgs& args,
                                  std::optional<BridgeType> expected, bool& ok);
    static BridgeValue CallMethod(const BridgeObjectRef& obj, const std::string& method,
                                  const BridgeArgs& args, std::optional<BridgeType> expected, bool& ok);
    static BridgeObjectRef Construct(const std::string& cls, const BridgeArgs& args, bool& ok);
    static BridgeValue GetStatic(const std::string& cls, const std::string& field,
                                 std::optional<BridgeType> expected, bool& ok);
    static void SetStatic(const std::string& cls, const std::string& field, const BridgeValue& value,
                          bool& ok);
    static BridgeValue GetField(const BridgeObjectRef& obj, const std::string& field,
                                std::optional<BridgeType> expected, bool& ok);
    static void SetField(const BridgeObjectRef& obj, const std::string& field, const BridgeValue& value,
                         bool& ok);

    // Messages to scene objects by name. Any thread may send; delivery is on the main thread
    // in the frame's message phase, first in first out. Messages sent while delivering wait
    // for the next delivery.
    static void SendMessage(const std::string& objectName, const std::string& method,
                            const std::string& text);
    static void DeliverMessages();
    static size_t PendingMessages();
    // Every message sent, delivered or not.
    static std::vector<BridgeMessage> SentMessages();
    static void ClearSentMessages();
};

void SendMessage(const std::string& objectName, const std::string& method, const std::string& text);

// ---- Typed handles, in the style of the engine's Java bridge ----

namespace bridge_detail {
template <class T>
struct ResultType;
}

class AndroidJavaObject;

class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string className) : name_(std::move(className)) {}
    const std::string& className() const { return name_; }
    bool exists() const { return AndroidBridge::Has(name_); }

    template <class R = void, class... A>
    R CallStatic(const std::string& method, A&&... args);
    template <class T>
    T GetStatic(const std::string& field);
    template <class T>
    void SetStatic(const std::string& field, T&& value);

    // The last call on this handle failed.
    bool failed() const { return failed_; }

private:
    std::string name_;
    bool failed_ = false;
};

class AndroidJavaObject {
public:
    AndroidJavaObject() = default;
    // A new instance through the class's constructor; invalid (and logged) when that fails.
    template <class... A>
    explicit AndroidJavaObject(const std::string& className, A&&... ctorArgs);
    explicit AndroidJavaObject(BridgeObjectRef obj) : obj_(std::move(obj)) {}

    bool valid() const { return obj_ != nullptr; }
    explicit operator bool() const { return valid(); }
    const BridgeObjectRef& ref() const { return obj_; }
    std::string className() const { return obj_ ? obj_->className : std::string(); }

    template <class R = void, class... A>
    R Call(const std::string& method, A&&... args);
    // Static methods of the object's class.
    template <class R = void, class... A>
    R CallStatic(const std::string& method, A&&... args);
    template <class T>
    T Get(const std::string& field);
    template <class T>
    void Set(const std::string& field, T&& value);

    bool failed() const { return failed_; }

private:
    BridgeObjectRef obj_;
    bool failed_ = false;
};

namespace bridge_detail {

template <class T>
BridgeValue ToBridge(T&& v) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, BridgeValue>) {
        return v;
    } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
        return std::monostate{};
    } else if constexpr (std::is_same_v<D, bool>) {
        return v;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        if constexpr (sizeof(D) <= 4)
            return static_cast<int>(v);
        else
            return static_cast<int64_t>(v);
    } else if constexpr (std::is_same_v<D, float>) {
        return v;
    } else if constexpr (std::is_same_v<D, double>) {
        return v;
    } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
        return std::string(std::string_view(v));
    } else if constexpr (std::is_same_v<D, AndroidJavaObject>) {
        return v.ref();
    } else if constexpr (std::is_convertible_v<D, BridgeObjectRef>) {
        return BridgeObjectRef(v);
    } else {
        static_assert(sizeof(D) == 0, "type cannot cross the Android bridge");
    }
}

template <class... A>
BridgeArgs Pack(A&&... args) {
    BridgeArgs out;
    out.reserve(sizeof...(A));
    (out.push_back(ToBridge(std::forward<A>(args))), ...);
    return out;
}

// What the caller asks for: the BridgeType to check (none for void) and the conversion.
template <class T>
struct ResultType {
    using D = std::remove_cvref_t<T>;
    static std::optional<BridgeType> Expected() {
        if constexpr (std::is_void_v<D>)
            return std::nullopt;
        else if constexpr (std::is_same_v<D, bool>)
            return BridgeType::Bool;
        else if constexpr (std::is_integral_v<D> && sizeof(D) <= 4)
            return BridgeType::Int;
        else if constexpr (std::is_integral_v<D>)
            return BridgeType::Long;
        else if constexpr (std::is_same_v<D, float>)
            return BridgeType::Float;
        else if constexpr (std::is_same_v<D, double>)
            return BridgeType::Double;
        else if constexpr (std::is_same_v<D, std::string>)
            return BridgeType::String;
        else if constexpr (std::is_same_v<D, BridgeObjectRef> || std::is_same_v<D, AndroidJavaObject>)
            return BridgeType::Object;
        else if constexpr (std::is_same_v<D, BridgeValue>)
            return std::nullopt;
        else
            static_assert(sizeof(D) == 0, "type cannot cross the Android bridge");
    }
    // v has the expected type, a type that widens to it (int to long, float to double), or is null.
    static D From(const BridgeValue& v) {
        if constexpr (std::is_same_v<D, BridgeValue>)
            return v;
        else if constexpr (std::is_same_v<D, bool>)
            return std::holds_alternative<bool>(v) && std::get<bool>(v);
        else if constexpr (std::is_integral_v<D> && sizeof(D) <= 4)
            return std::holds_alternative<int>(v) ? static_cast<D>(std::get<int>(v)) : D{};
        else if constexpr (std::is_integral_v<D>) {
            if (std::holds_alternative<int>(v)) return static_cast<D>(std::get<int>(v));  // widening
            return std::holds_alternative<int64_t>(v) ? static_cast<D>(std::get<int64_t>(v)) : D{};
        } else if constexpr (std::is_same_v<D, float>)
            return std::holds_alternative<float>(v) ? std::get<float>(v) : 0.f;
        else if constexpr (std::is_same_v<D, double>) {
            if (std::holds_alternative<float>(v)) return static_cast<double>(std::get<float>(v));  // widening
            return std::holds_alternative<double>(v) ? std::get<double>(v) : 0.0;
        } else if constexpr (std::is_same_v<D, std::string>)
            return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string();
        else if constexpr (std::is_same_v<D, BridgeObjectRef>)
            return std::holds_alternative<BridgeObjectRef>(v) ? std::get<BridgeObjectRef>(v) : nullptr;
        else if constexpr (std::is_same_v<D, AndroidJavaObject>)
            return AndroidJavaObject(std::holds_alternative<BridgeObjectRef>(v) ? std::get<BridgeObjectRef>(v)
                                                                                : nullptr);
    }
};

// Throws when the argument does not fit; BridgeArg's check.
void CheckArg(const BridgeArgs& args, size_t i, BridgeType want);

}  // namespace bridge_detail

template <class T>
T BridgeArg(const BridgeArgs& args, size_t i) {
    using D = std::remove_cvref_t<T>;
    auto want = bridge_detail::ResultType<D>::Expected();
    if (!want) return D{};
    bridge_detail::CheckArg(args, i, *want);
    return bridge_detail::ResultType<D>::From(args[i]);
}

template <class R, class... A>
R AndroidJavaClass::CallStatic(const std::string& method, A&&... args) {
    using RT = bridge_detail::ResultType<R>;
    bool ok = true;
    BridgeValue v = AndroidBridge::CallStatic(name_, method, bridge_detail::Pack(std::forward<A>(args)...),
                                              RT::Expected(), ok);
    failed_ = !ok;
    if constexpr (!std::is_void_v<R>) return RT::From(v);
}

template <class T>
T AndroidJavaClass::GetStatic(const std::string& field) {
    using RT = bridge_detail::ResultType<T>;
    bool ok = true;
    BridgeValue v = AndroidBridge::GetStatic(name_, field, RT::Expected(), ok);
    failed_ = !ok;
    return RT::From(v);
}

template <class T>
void AndroidJavaClass::SetStatic(const std::string& field, T&& value) {
    bool ok = true;
    AndroidBridge::SetStatic(name_, field, bridge_detail::ToBridge(std::forward<T>(value)), ok);
    failed_ = !ok;
}

template <class... A>
AndroidJavaObject::AndroidJavaObject(const std::string& className, A&&... ctorArgs) {
    bool ok = true;
    obj_ = AndroidBridge::Construct(className, bridge_detail::Pack(std::forward<A>(ctorArgs)...), ok);
    failed_ = !ok;
}

template <class R, class... A>
R AndroidJavaObject::Call(const std::string& method, A&&... args) {
    using RT = bridge_detail::ResultType<R>;
    bool ok = true;
    BridgeValue v = AndroidBridge::CallMethod(obj_, method, bridge_detail::Pack(std::forward<A>(args)...),
                                              RT::Expected(), ok);
    failed_ = !ok;
    if constexpr (!std::is_void_v<R>) return RT::From(v);
}

template <class R, class... A>
R AndroidJavaObject::CallStatic(const std::string& method, A&&... args) {
    using RT = bridge_detail::ResultType<R>;
    bool ok = true;
    BridgeValue v = AndroidBridge::CallStatic(
        className(), method, bridge_detail::Pack(std::forward<A>(args)...), RT::Expected(), ok);
    failed_ = !ok;
    if constexpr (!std::is_void_v<R>) return RT::From(v);
}

template <class T>
T AndroidJavaObject::Get(const std::string& field) {
    using RT = bridge_detail::ResultType<T>;
    bool ok = true;
    BridgeValue v = AndroidBridge::GetField(obj_, field, RT::Expected(), ok);
    failed_ = !ok;
    return RT::From(v);
}

template <class T>
void AndroidJavaObject::Set(const std::string& field, T&& value) {
    bool ok = true;
    AndroidBridge::SetField(obj_, field, bridge_detail::ToBridge(std::forward<T>(value)), ok);
    failed_ = !ok;
}

}  // namespace engine
