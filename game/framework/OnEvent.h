#pragma once
#include <any>
#include <cstring>
#include <functional>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace game {

using EventParams = std::vector<std::any>;

// A bus listener: a method of an object, or a free function. Two listeners are the same when
// they call the same method on the same object, so the bus can refuse a double subscription
// and find the one to remove.
class OnEvent {
public:
    using Function = void (*)(int key, const EventParams& param);

    OnEvent(Function fn) : type_(typeid(Function)), call_([fn](int k, const EventParams& p) { fn(k, p); }) {
        std::memcpy(method_, &fn, sizeof fn);
    }

    template <class C>
    OnEvent(C* obj, void (C::*method)(int key, const EventParams& param))
        : target_(obj),
          type_(typeid(C)),
          call_([obj, method](int k, const EventParams& p) { (obj->*method)(k, p); }) {
        static_assert(sizeof method <= sizeof method_);
        std::memcpy(method_, &method, sizeof method);
    }

    void operator()(int key, const EventParams& param) const { call_(key, param); }

    bool operator==(const OnEvent& o) const {
        return target_ == o.target_ && type_ == o.type_ &&
               std::memcmp(method_, o.method_, sizeof method_) == 0;
    }

private:
    const void* target_ = nullptr;
    std::type_index type_;
    unsigned char method_[4 * sizeof(void*)] = {};
    std::function<void(int, const EventParams&)> call_;
};

}  // namespace game
