#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase;
    Vec2 screen;  // pixels, origin at the lower left
    int pointerId = 0;
};

enum class KeyCode { Escape, Backspace, F12, C, Other };

// Input as the front-end delivers it. Events queued between frames are handed out in the
// input phase of the next frame; polling answers for that frame.
class Input {
public:
    static void QueuePointer(PointerEvent e);
    static void QueueKey(KeyCode key);
    // The engine's input phase: moves the queue into this frame's events.
    static void BeginFrame();
    static const std::vector<PointerEvent>& FramePointerEvents();
    static bool GetKeyDown(KeyCode key);
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static bool GetMouseButton(int button = 0);
    static Vec2 mousePosition();
    static int touchCount();  // 1 while the pointer is held
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);
    static void Reset();
};

// Screen facts: size in pixels, safe area and the sleep setting.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int w, int h);
    static Rect safeArea();
    static void SetSafeArea(Rect r);  // width 0: the whole screen
    static int sleepTimeout();        // -1: never sleep
    static void SetSleepTimeout(int v);
    static float dpi();
    static void Reset();
};

}  // namespace engine
