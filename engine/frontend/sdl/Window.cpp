/*
 * Runs the game in an SDL window until it is closed, the game quits, a limit is reached or a
 * script ends. Start brings up SDL, fonts, window, painter, sound and then the host; the
 * destructor takes down whatever was reached. In Run a frame polls events, advances the wheel's
 * drag, steps the game, follows the focused text field, draws, saves a wanted screenshot and only
 * then presents. With a script the runner drives the frames instead, and the window's work hangs
 * on the host's after-frame hook. Mouse positions become game positions in Pointer.
 */
#include "engine/frontend/sdl/Window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/frontend/sdl/FontSet.h"
#include "engine/frontend/sdl/ImageFile.h"
#include "engine/frontend/sdl/Painter.h"
#include "engine/frontend/sdl/SdlAudio.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/storage/Files.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/RenderList.h"
#include "engine/widgets/Text.h"

namespace engine::frontend {
namespace {

constexpr float kMaxDelta = 1.f / 3;   // a stall (a drag of the window, a breakpoint) is not a leap
constexpr int kReadyFrames = 60 * 60;  // a screenshot waits this long for the game to get ready
// The mouse wheel scrolls as a drag would: each notch moves a pointer held down where the
// mouse is by this many window pixels; it lifts once the wheel has rested a few frames.
constexpr float kWheelStep = 60;
constexpr int kWheelRestFrames = 6;

// Everything one RunWindow owns, torn down in reverse.
class WindowRun {
public:
    explicit WindowRun(const WindowOptions& o) : options_(o) {}
    ~WindowRun();
    int Run();

private:
    bool Start(std::string& error);
    void HandleEvent(const SDL_Event& e);
    void Pointer(PointerPhase phase, float x, float y);
    void Wheel(int notches);
    void StepWheel();
    int RunScript();
    void SyncTyping();
    void DrawFrame();
    bool SaveFrame(const std::string& path);
    void Finish();

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // Set once the library has started, so the destructor quits only what began.
    bool sdl_ = false, ttf_ = false;
    FontSet fonts_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<testing::Host> host_;
    SdlAudio* audio_ = nullptr;  // owned by Audio once plugged in
    int width_ = 0, height_ = 0;
    bool quit_ = false, pointerDown_ = false, screenshotKey_ = false;
    // The drag a wheel turn stands for, in window pixels.
    bool wheelDrag_ = false, wheelDownSent_ = false;
    float wheelX_ = 0, wheelY_ = 0, wheelPending_ = 0;
    int wheelRest_ = 0;
    // The field typed_ belongs to. It is only compared with the focused field and not followed, so
    // it may outlast the field it points at.
    InputField* typingInto_ = nullptr;
    std::string typed_;
    double drawMs_ = 0, listMs_ = 0;
};

// Also runs after a Start that failed halfway, so it checks what exists. The capturer and the
// metrics hold this object and must be taken back before it goes. The painter's textures belong to
// the renderer and the fonts to SDL_ttf, so both go before their owners.
WindowRun::~WindowRun() {
    // A run that got going has already finished and reset its host; this is for a boot that
    // failed.
    if (host_) Finish();
    ScreenCapture::SetCapturer(nullptr);
    if (audio_) Audio::SetBackend(nullptr);
    Text::SetMetrics({});
    painter_.reset();
    fonts_.Close();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttf_) TTF_Quit();
    if (sdl_) SDL_Quit();
}

bool WindowRun::Start(std::string& error) {
    // The first click on a window in the background is a tap too, as on a phone.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The software renderer's frame goes straight to the window, not through an OpenGL
    // texture (which on a display without a GPU costs more than the drawing).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window (") + SDL_GetError() +
                "); without a display, run the game headless: ./play --headless --script FILE";
        return false;
    }
    sdl_ = true;
    // Where no display answers SDL falls back to drawing off screen: a window nobody sees.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // An off-screen driver is accepted when it was asked for by name: with SDL_VIDEODRIVER=dummy
    // the window starts, while the same driver picked by SDL itself ends in the error.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "no display answers (" + std::string(std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "") +
                "); run the game headless: ./play --headless --script FILE";
        return false;
    }
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return false;
    }
    ttf_ = true;
    if (!fonts_.Open(error)) return false;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, options_.width), std::max(1, options_.height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // SDL_RENDER_DRIVER in the environment chooses; the software renderer is the fallback.
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    // In pixels, which on a high-DPI display can be more than the window's own units. The game's
    // screen gets this size, and Pointer scales the mouse to match.
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    if (SDL_RendererInfo info; SDL_GetRendererInfo(renderer_, &info) == 0)
        Log::Info(std::string("window: ") + SDL_GetCurrentVideoDriver() + " video, drawing with the " +
                  info.name + " renderer");
    painter_ = std::make_unique<Painter>(renderer_, fonts_);
    SDL_StopTextInput();  // on only while a text field has the focus

    // Layout measures text with the font that draws it.
    Text::SetMetrics(
        {[this](std::string_view s, float size, bool bold) { return fonts_.Width(s, size, bold); },
         [this](float size) { return fonts_.LineHeight(size); }});
    ScreenCapture::SetCapturer([this](const std::string& path) {
        DrawFrame();
        return SaveFrame(path);
    });
    // A screenshot run plays no sound. Without a sound device audio_ stays null and Audio's
    // backend is left as it was.
    if (options_.screenshot.empty()) {
        if (auto a = SdlAudio::Open()) {
            audio_ = a.get();
            Audio::SetBackend(std::move(a));
        }
    }

    testing::HostOptions ho = options_.host;
    ho.screenWidth = width_;
    ho.screenHeight = height_;
    host_ = std::make_unique<testing::Host>(ho);
    if (!host_->Boot()) {
        error = testing::DataFolderError();
        return false;
    }
    if (options_.realClock && options_.screenshot.empty()) Clock::SetReal();
    return true;
}

// x and y are in window units from the top left. In an 800 by 600 window with 1600 by 1200 pixels
// both scales are 2, so a click at (0, 0) is queued as (1, 1199). The window size is asked for
// each time, as it can change during the run.
void WindowRun::Pointer(PointerPhase phase, float x, float y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    float sx = static_cast<float>(width_) / std::max(1, ww),
          sy = static_cast<float>(height_) / std::max(1, wh);
    // Pixel centres, with the origin at the lower left.
    Input::QueuePointer({phase, {(x + 0.5f) * sx, height_ - (y + 0.5f) * sy}});
}

void WindowRun::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                painter_->Forget();  // a new window surface
                SDL_GetRendererOutputSize(renderer_, &width_, &height_);
                if (host_->running()) Screen::SetSize(width_, height_);
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                host_->Pause();
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                host_->Resume();
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            painter_->Forget();
            break;
        case SDL_APP_DIDENTERBACKGROUND:
            host_->Pause();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            host_->Resume();
            break;
        case SDL_MOUSEWHEEL:
            Wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Of the buttons only the left one is a pointer. Motion and release are passed on only
            // after a press was taken here, so a release without one is dropped.
            if (e.button.button == SDL_BUTTON_LEFT && !pointerDown_) {
                if (wheelDrag_) {  // a click ends the wheel's drag first
                    Pointer(PointerPhase::Up, wheelX_, wheelY_);
                    wheelDrag_ = false;
                }
                pointerDown_ = true;
                Pointer(PointerPhase::Down, e.button.x, e.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (pointerDown_) Pointer(PointerPhase::Move, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && pointerDown_) {
                pointerDown_ = false;
                Pointer(PointerPhase::Up, e.button.x, e.button.y);
            }
            break;
        case SDL_TEXTINPUT:
            // Text goes only to the field SyncTyping saw last: right after a change of focus
            // typed_ still holds the other field's text.
            if (InputField* f = InputField::Focused(); f && f == typingInto_) {
                typed_ += e.text.text;
                f->SetText(typed_);
                typed_ = f->text();  // as the field filters it
            }
            break;
        case SDL_KEYDOWN: {
            // Held keys act once, except Backspace, which goes on deleting in a field; outside a
            // field its first press stands for the back key.
            if (e.key.repeat && e.key.keysym.sym != SDLK_BACKSPACE) break;
            InputField* f = InputField::Focused();
            bool typing = f && f == typingInto_;
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    if (typing) {
                        DropLastCodePoint(typed_);
                        f->SetText(typed_);
                    } else if (!e.key.repeat) {
                        Input::QueueKey(KeyCode::Escape);
                    }
                    break;
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    // The back key first closes the keyboard, as on a phone: the edit ends with
                    // what was typed.
                    if (typing)
                        f->SubmitText(typed_);
                    else
                        Input::QueueKey(KeyCode::Escape);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    if (typing) f->SubmitText(typed_);
                    break;
                case SDLK_c:
                    // Typed into a field it is a letter, not a key of the game.
                    if (!typing) Input::QueueKey(KeyCode::C);
                    break;
                case SDLK_F12:
                    Input::QueueKey(KeyCode::F12);
                    // Only noted here: the picture is taken once a frame has been drawn, before it
                    // is presented.
                    screenshotKey_ = true;
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
}

// Gathers the notches; StepWheel sends them. The drag starts where the mouse was at its first
// notch and does not follow the mouse afterwards. Two notches in one frame make a single move of
// 120 window pixels. While the button is held the wheel is ignored, so that the two drags do not
// mix.
void WindowRun::Wheel(int notches) {
    if (pointerDown_ || notches == 0) return;
    if (!wheelDrag_) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        wheelX_ = static_cast<float>(x);
        wheelY_ = static_cast<float>(y);
        wheelDrag_ = true;
        wheelDownSent_ = false;
        wheelPending_ = 0;
    }
    // The wheel turned away from the player shows what is above: the finger moves down.
    wheelPending_ += static_cast<float>(notches) * kWheelStep;
    wheelRest_ = 0;
}

// Once a frame: the press, then one move a frame, so the field reads each step as a drag.
void WindowRun::StepWheel() {
    // One notch, traced: the Down goes out in its own frame, the Move of 60 pixels in the next,
    // then frames without a notch are counted and the sixth sends the Up. A notch in between
    // starts the count again and carries on the same drag.
    if (!wheelDrag_) return;
    if (!wheelDownSent_) {
        Pointer(PointerPhase::Down, wheelX_, wheelY_);
        wheelDownSent_ = true;
    } else if (wheelPending_ != 0) {
        wheelY_ += wheelPending_;
        wheelPending_ = 0;
        Pointer(PointerPhase::Move, wheelX_, wheelY_);
    } else if (++wheelRest_ >= kWheelRestFrames) {
        Pointer(PointerPhase::Up, wheelX_, wheelY_);
        wheelDrag_ = false;
    }
}

// Runs after the game has stepped, when the focus may have moved. The newly focused field's text
// becomes the start of the edit; the field that lost the focus is not submitted here. SDL sends
// typed text only while text input is started.
void WindowRun::SyncTyping() {
    InputField* f = InputField::Focused();
    if (f == typingInto_) return;
    typingInto_ = f;
    if (f) {
        typed_ = f->text();
        SDL_StartTextInput();
    } else {
        typed_.clear();
        SDL_StopTextInput();
    }
}

// Leaves the frame unpresented, so that callers can still read it back. The flush makes SDL carry
// out its queued drawing, so the time measured includes it.
void WindowRun::DrawFrame() {
    auto t0 = std::chrono::steady_clock::now();
    RenderList list = BuildRenderList();
    auto t1 = std::chrono::steady_clock::now();
    painter_->Draw(list, width_, height_);
    SDL_RenderFlush(renderer_);
    drawMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    listMs_ = std::chrono::duration<double, std::milli>(t1 - t0).count();
}

// Must come after DrawFrame and before the present, which leaves the renderer's pixels undefined.
bool WindowRun::SaveFrame(const std::string& path) {
    // Three bytes a pixel with no padding between rows: 800 by 600 takes 1440000 bytes. The cast
    // comes first so that the product is not worked out in int.
    std::vector<uint8_t> rgb(static_cast<size_t>(width_) * height_ * 3);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), width_ * 3) != 0) {
        Log::Error(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
        return false;
    }
    return WriteImageFile(path, width_, height_, rgb);
}

void WindowRun::Finish() {
    // The dump needs the host, so it is written before the Quit. Resetting host_ afterwards keeps
    // the destructor from finishing a second time.
    if (!options_.dump.empty()) {
        std::ofstream f(options_.dump);
        f << host_->Dump() << "\n";
        if (!f) Log::Error("window: cannot write the dump to " + options_.dump);
    }
    host_->Quit();
    host_.reset();
}

// Returns 2 when the start failed, 1 when a wanted screenshot could not be made and 0 otherwise; a
// script gives its own result.
int WindowRun::Run() {
    std::string error;
    if (!Start(error)) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return 2;
    }
    if (!options_.script.empty()) return RunScript();
    const bool shot = !options_.screenshot.empty();
    const int shotFrames = std::max(1, options_.frames);
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 begun = SDL_GetPerformanceCounter();
    Uint64 last = begun;
    int drawn = 0, shotCounted = 0, waited = 0;
    int rc = 0;
    while (!quit_ && host_->running()) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e);
        if (quit_) break;
        StepWheel();

        if (shot || !options_.realClock) {
            host_->Frames(1);  // fixed steps; the host handles the game's own quit
        } else {
            // last moves on during a pause too, so the game does not jump by the time it was
            // paused. After a stall of 2 seconds the step is still a third of a second.
            float dt = std::min(kMaxDelta, static_cast<float>(frameStart - last) / static_cast<float>(freq));
            if (!host_->paused()) Engine::Frame(dt);
            // Engine::Frame is called here without going through the host, so the game's quit
            // request is answered in this loop.
            if (Application::QuitRequested()) {
                Application::ClearQuitRequest();
                break;
            }
        }
        last = frameStart;
        if (!host_->running()) break;
        SyncTyping();

        DrawFrame();
        ++drawn;
        // ready is asked after each drawn frame until it first says yes, and not again. With
        // frames at 3 and a game ready at the 10th frame, frames 1 to 9 only add to waited, the
        // 10th counts as the first, and the 12th is saved.
        if (shot && shotCounted == 0 && options_.ready && !options_.ready()) {
            if (++waited >= kReadyFrames) {
                std::fprintf(stderr,
                             "error: the game scene did not show within %d frames; no screenshot taken\n",
                             kReadyFrames);
                rc = 1;
                break;
            }
        } else if (shot && ++shotCounted >= shotFrames) {
            if (!SaveFrame(options_.screenshot)) {
                std::fprintf(stderr, "error: cannot save the screenshot to %s\n",
                             options_.screenshot.c_str());
                rc = 1;
            }
            break;
        }
        if (screenshotKey_) {
            screenshotKey_ = false;
            std::string path = ScreenCapture::NewScreenshotPath(Files::DataDirectory());
            if (SaveFrame(path)) std::printf("screenshot saved: %s\n", path.c_str());
        }
        SDL_RenderPresent(renderer_);

        if (options_.onFrame) {
            WindowFrame wf;
            wf.frame = drawn;
            SDL_GetWindowPosition(window_, &wf.windowX, &wf.windowY);
            wf.width = width_;
            wf.height = height_;
            wf.drawMilliseconds = drawMs_;
            wf.listMilliseconds = listMs_;
            wf.redrawnShare = painter_->redrawnShare();
            wf.host = host_.get();
            wf.window = window_;
            if (!options_.onFrame(wf)) break;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        if (options_.maxSeconds > 0 && static_cast<double>(now - begun) / freq >= options_.maxSeconds) break;
        // Without a screenshot, frames is the length of the run, and zero means no limit, as it
        // does for maxSeconds.
        if (!shot && options_.frames > 0 && drawn >= options_.frames) break;
        if (!options_.uncapped && !shot) {
            int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
            // At 60 frames a second a frame has 16.67 ms: one that took 5 ms sleeps 11 whole
            // milliseconds and spins through the last 0.67. A frame already over its time does
            // neither.
            double left = 1.0 / fps - static_cast<double>(now - frameStart) / freq;
            if (left > 0.0005) SDL_Delay(static_cast<Uint32>(left * 1000));
            // The rest by spinning, for an even pace (SDL_Delay wakes late by up to a millisecond).
            while (static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / freq < 1.0 / fps) {
            }
        }
    }
    if (host_) Finish();
    return rc;
}

int WindowRun::RunScript() {
    // The script decides when frames run, so the window's share of each one is done here. Events
    // are read after the game's step, so their input waits for the next one.
    host_->SetAfterFrame([this] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e);
        if (quit_) {
            host_->Quit();
            return;
        }
        StepWheel();
        SyncTyping();
        DrawFrame();
        if (screenshotKey_) {
            screenshotKey_ = false;
            std::string path = ScreenCapture::NewScreenshotPath(Files::DataDirectory());
            if (SaveFrame(path)) std::printf("screenshot saved: %s\n", path.c_str());
        }
        SDL_RenderPresent(renderer_);
    });
    testing::ScriptRunner runner = testing::ScriptRunner::ToConsole(*host_);
    std::istringstream in(options_.script);
    std::string line;
    while (!quit_ && std::getline(in, line))
        if (!runner.Line(line)) break;
    int rc = runner.result();
    // A line left over shows that closing the window cut the script short; closing it during the
    // last line is no error. max keeps a higher result from the runner.
    if (quit_ && std::getline(in, line)) {
        std::fprintf(stderr, "error: the window was closed before the script ended\n");
        rc = std::max(rc, 1);
    }
    // The hook draws in this window, so it is taken off before the host quits.
    host_->SetAfterFrame(nullptr);
    Finish();
    return rc;
}

}  // namespace

// Blocks until the run is over; the window is closed by run's destructor before the caller gets
// the exit code.
int RunWindow(const WindowOptions& options) {
    WindowRun run(options);
    return run.Run();
}

}  // namespace engine::frontend
