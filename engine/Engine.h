#pragma once
#include <functional>
#include <string>

namespace engine {

enum class FramePhase {
    Messages,  // plug-in messages and HTTP completions
    Input,     // input and pointer events
    Tweens,
    Render,
};

// The frame loop, in this order: messages and HTTP completions, input and pointer events,
// Update, timed routines, tweens, LateUpdate, deferred destroys (and a pending scene load),
// render.
class Engine {
public:
    // Installs the module hooks (once per process) and clears per-run state.
    static void Init();
    static void Frame(float unscaledDelta);
    // Ends a run: with a quit notice the behaviours get OnApplicationQuit and the usual
    // OnDisable/OnDestroy; without (a kill) everything is dropped silently. Process state
    // is reset either way.
    static void Shutdown(bool quitNotice);
    static int AddPhaseHook(FramePhase phase, std::function<void()> fn);
    static void RemovePhaseHook(int id);
    static void ProcessDestroys();
};

}  // namespace engine
