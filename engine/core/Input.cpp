/*
 * Buffers pointer and key events as they arrive and publishes them once per frame. The queue
 * functions append to pending lists, BeginFrame moves those into the frame lists and folds the
 * pointer events into position and button state, and the polling functions read only that result.
 * Screen keeps its size, safe area and sleep value beside them in unlocked file-level state, so
 * calls belong on one thread.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<PointerEvent> g_queue, g_frame;
std::vector<KeyCode> g_keyQueue, g_keys;
bool g_down = false, g_downThisFrame = false, g_upThisFrame = false;
Vec2 g_pos;
bool g_multiTouch = true;

int g_w = 640, g_h = 1136;
Rect g_safe{};
int g_sleep = -2;
}  // namespace

void Input::QueuePointer(PointerEvent e) { g_queue.push_back(e); }
void Input::QueueKey(KeyCode key) { g_keyQueue.push_back(key); }

void Input::BeginFrame() {
    g_frame = std::move(g_queue);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    g_queue.clear();
    g_keys = std::move(g_keyQueue);
    g_keyQueue.clear();
    g_downThisFrame = g_upThisFrame = false;
    // A Down and an Up in one frame set both edge flags and leave g_down false, so a quick tap
    // still shows.
    for (auto& e : g_frame) {
        g_pos = e.screen;
        if (e.phase == PointerPhase::Down) {
            g_down = true;
            g_downThisFrame = true;
        } else if (e.phase == PointerPhase::Up) {
            g_down = false;
            g_upThisFrame = true;
        }
    }
}

const std::vector<PointerEvent>& Input::FramePointerEvents() { return g_frame; }
bool Input::GetKeyDown(KeyCode key) { return std::find(g_keys.begin(), g_keys.end(), key) != g_keys.end(); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && g_downThisFrame; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && g_upThisFrame; }
bool Input::GetMouseButton(int button) { return button == 0 && g_down; }
Vec2 Input::mousePosition() { return g_pos; }
// The release frame still counts as one touch.
int Input::touchCount() { return g_down || g_upThisFrame ? 1 : 0; }
bool Input::multiTouchEnabled() { return g_multiTouch; }
void Input::SetMultiTouchEnabled(bool on) { g_multiTouch = on; }

void Input::Reset() {
    g_queue.clear();
    g_frame.clear();
    g_keyQueue.clear();
    g_keys.clear();
    g_down = g_downThisFrame = g_upThisFrame = false;
    g_pos = {};
    g_multiTouch = true;
}

int Screen::width() { return g_w; }
int Screen::height() { return g_h; }
void Screen::SetSize(int w, int h) {
    g_w = w > 0 ? w : 1;
    g_h = h > 0 ? h : 1;
}
Rect Screen::safeArea() {
    // An area without size means none was set; the fallback follows later SetSize calls.
    if (g_safe.width <= 0 || g_safe.height <= 0)
        return {0, 0, static_cast<float>(g_w), static_cast<float>(g_h)};
    return g_safe;
}
void Screen::SetSafeArea(Rect r) { g_safe = r; }
int Screen::sleepTimeout() { return g_sleep; }
void Screen::SetSleepTimeout(int v) { g_sleep = v; }
float Screen::dpi() { return 320; }
// The size given to SetSize survives a reset.
void Screen::Reset() {
    g_safe = {};
    g_sleep = -2;
}

}  // namespace engine
