#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Behaviour;
class Transform;
class RectTransform;
class Routine;
using RoutineId = int;

class Component : public Object {
public:
    GameObject* gameObject() const { return go_; }
    Transform* transform() const;
    RectTransform* rectTransform() const;
    const std::string& name() const;
    template <class T>
    T* GetComponent() const;
    std::string TypeName() const override;

    // The behaviour this component is, found once when it is added (frames walk many components).
    Behaviour* asBehaviour() const { return asBehaviour_; }
    // The layout roles of this component, found once by the layout pass (0: not looked at yet).
    uint32_t layoutKinds = 0;

protected:
    friend class GameObject;
    GameObject* go_ = nullptr;
    Behaviour* asBehaviour_ = nullptr;
};

// The engine's script component.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine's own versions only note that there is nothing to call, so a frame stops
    // visiting behaviours that have no Update or LateUpdate of their own.
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    // Timed routines owned by this behaviour: stopped when it is disabled by deactivation or
    // destroyed. Runs the routine at once up to its first wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Messages by method name (plug-in answers, SendMessage).
    void OnMessage(const std::string& method, std::function<void(const std::string&)> handler);
    bool ReceiveMessage(const std::string& method, const std::string& arg);

    // Lifecycle bookkeeping read by the engine.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool enableCalled() const { return enableCalled_; }
    bool hasUpdate() const { return hasUpdate_; }
    bool hasLateUpdate() const { return hasLateUpdate_; }
    // The frame still calls this one, when live.
    bool calledByFrames() const { return hasUpdate_ || hasLateUpdate_ || !started_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class DestroyQueue;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    std::map<std::string, std::function<void(const std::string&)>> messages_;
};

}  // namespace engine
