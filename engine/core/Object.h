#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of scene objects and components. The token is what weak handles watch: it dies with
// the object.
// Moves whenever the scene tree does. Get(): with every change. Shape(): when an object or
// component is added, removed, reparented, reordered or marked for destruction, not when one
// is only switched on or off. Calls(): with the shape, and when a behaviour the frame calls
// (one with an Update or LateUpdate, or not yet started) is switched on or off. What the
// engine derives from the tree (the behaviours a frame calls, the layout passes of a canvas)
// is kept while the version it depends on stays.
class TreeVersion {
public:
    static uint64_t Get() { return value_; }
    static uint64_t Shape() { return shape_; }
    static uint64_t Calls() { return calls_; }
    // Moves when an object is renamed (paths derived from names are kept while it stays).
    static uint64_t Names() { return names_; }
    static void BumpName() { ++names_; }
    static void Bump() {
        ++value_;
        ++shape_;
        ++calls_;
    }
    static void BumpSwitch(bool calls) {
        ++value_;
        if (calls) ++calls_;
    }

private:
    static inline uint64_t value_ = 1, shape_ = 1, calls_ = 1, names_ = 1;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return id_; }
    // Destroy was called; the object is still there until the end of the frame.
    bool IsDestroying() const { return destroying_; }
    const std::shared_ptr<Object*>& Token() const { return token_; }

    // Type name for dumps and logs.
    virtual std::string TypeName() const { return "Object"; }

protected:
    friend class GameObject;
    friend class DestroyQueue;
    bool destroying_ = false;

private:
    int id_;
    std::shared_ptr<Object*> token_;
};

}  // namespace engine
