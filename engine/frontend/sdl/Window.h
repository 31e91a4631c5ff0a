#pragma once
#include <functional>
#include <string>

#include "engine/testing/Host.h"

struct SDL_Window;

namespace engine::frontend {

// What a frame hook sees after each drawn frame.
struct WindowFrame {
    int frame = 0;    // drawn frames so far, this one included
    int windowX = 0;  // the window's client area on the desktop (top-left, pixels)
    int windowY = 0;
    int width = 0;  // drawable size in pixels
    int height = 0;
    double drawMilliseconds = 0;  // building the render list and drawing it, this frame
    double listMilliseconds = 0;  // the building part
    float redrawnShare = 1;       // the share of the window drawn again (the rest was kept)
    testing::Host* host = nullptr;
    SDL_Window* window = nullptr;
};

struct WindowOptions {
    testing::HostOptions host;  // the screen size is taken from the window
    bool realClock = true;      // the wall clock runs; else the host's fixed clock moves a frame a step
    std::string screenshot;     // render `frames` frames at fixed steps, save a PNG here and exit
    int frames = 0;             // without a screenshot: quit after this many frames (0: no limit)
    // With a screenshot: frames are stepped until this holds (the game scene is there), and
    // `frames` are counted from then. Unset: from the first frame.
    std::function<bool()> ready;
    // Host commands run in the window, each frame drawn; the run ends with the script's exit
    // code (1 too when the window is closed before the end).
    std::string script;
    std::string dump;  // the scene tree and the settings store as JSON, written at the end
    int width = 540;   // window size, portrait
    int height = 960;
    std::string title = "marrowfield";
    // Ends the run (with the quit notices) after this much wall time; 0: no limit.
    double maxSeconds = 0;
    // Called after each drawn frame; false ends the run (with the quit notices).
    std::function<bool(const WindowFrame&)> onFrame;
    // No waiting between frames (measuring how fast frames can be drawn).
    bool uncapped = false;
};

// Boots the game through the host and runs it in a window until it quits. The exit code: 0,
// 1 when a screenshot asked for could not be saved or the game never got ready for it, 2 when
// the window or the font could not be had; with a script, the script's code.
int RunWindow(const WindowOptions& options);

}  // namespace engine::frontend
