#pragma once
#include <memory>
#include <string>

namespace engine {

// Base of scene objects and components. The token is what weak handles watch: it dies with
// the object.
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
