/*
 * Pairs a raw pointer with a weak reference to the object's token and checks the token on each
 * access, so a handle never keeps its object alive.
 */
#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace engine {

// Weak handle to a scene object or component: reads null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) token_ = static_cast<const Object*>(p)->Token();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}

    // ptr_ may dangle after the object dies; the token is tested first, so it isn't handed out.
    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Two handles whose objects are gone compare equal, both reading null.
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<Object*> token_;
};

}  // namespace engine
