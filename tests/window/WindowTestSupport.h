#pragma once
// A private X server for the window tests, fake input through the XTest extension, and
// reading screenshots back.
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/ImageDecode.h"
#include "engine/storage/Files.h"

extern char** environ;

namespace windowtest {

inline std::string FindProgram(const char* name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// Xvfb on a display it picks itself (-displayfd), so parallel test programs never race for
// a number; the display is ready once it has written the number.
class Xvfb {
public:
    // screen: WIDTHxHEIGHTxDEPTH of the server's one screen.
    bool Start(std::string& error, const std::string& screen = "1024x1280x24") {
        std::string exe = FindProgram("Xvfb");
        if (exe.empty()) {
            error = "Xvfb is not installed";
            return false;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            error = "pipe failed";
            return false;
        }
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addclose(&fa, fds[0]);
        posix_spawn_file_actions_adddup2(&fa, fds[1], 3);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args = {exe, "-displayfd",   "3",         "-screen",
                                         "0", screen,         "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int rc = posix_spawn(&pid_, exe.c_str(), &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            pid_ = -1;
            error = "cannot start Xvfb";
            return false;
        }
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (poll(&p, 1, 10000) > 0) {
            char buf[16];
            ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, static_cast<size_t>(n));
            if (number.find('\n') != std::string::npos) break;
        }
        close(fds[0]);
        while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
        if (number.empty()) {
            Stop();
            error = "Xvfb did not start";
            return false;
        }
        display_ = ":" + number;
        return true;
    }

    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }

    const std::string& display() const { return display_; }
    ~Xvfb() { Stop(); }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// Points SDL (and this process's X clients) at a test server: software drawing, no sound.
inline void UseServer(const Xvfb& server) {
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Presenting through OpenGL would load the server's GL driver, which leaks at unload.
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
}

// Real pointer and key events through the X server (the XTest extension, loaded at run time
// so the build needs no X development files).
class FakeInput {
public:
    bool Open(const std::string& display) {
        x11_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        xtst_ = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!x11_ || !xtst_) return false;
        openDisplay_ = reinterpret_cast<OpenDisplay>(dlsym(x11_, "XOpenDisplay"));
        closeDisplay_ = reinterpret_cast<CloseDisplay>(dlsym(x11_, "XCloseDisplay"));
        sync_ = reinterpret_cast<Sync>(dlsym(x11_, "XSync"));
        keycode_ = reinterpret_cast<KeysymToKeycode>(dlsym(x11_, "XKeysymToKeycode"));
        motion_ = reinterpret_cast<FakeMotion>(dlsym(xtst_, "XTestFakeMotionEvent"));
        button_ = reinterpret_cast<FakeButton>(dlsym(xtst_, "XTestFakeButtonEvent"));
        key_ = reinterpret_cast<FakeKey>(dlsym(xtst_, "XTestFakeKeyEvent"));
        if (!openDisplay_ || !closeDisplay_ || !sync_ || !keycode_ || !motion_ || !button_ || !key_)
            return false;
        dpy_ = openDisplay_(display.c_str());
        return dpy_ != nullptr;
    }
    void MoveTo(int x, int y) {
        motion_(dpy_, -1, x, y, 0);
        sync_(dpy_, 0);
    }
    void Button(bool press) {
        button_(dpy_, 1, press ? 1 : 0, 0);
        sync_(dpy_, 0);
    }
    // One notch of the wheel: X buttons 4 (away from the player) and 5 (towards).
    void Wheel(bool away) {
        button_(dpy_, away ? 4 : 5, 1, 0);
        button_(dpy_, away ? 4 : 5, 0, 0);
        sync_(dpy_, 0);
    }
    void Key(unsigned long keysym) {
        unsigned char code = keycode_(dpy_, keysym);
        key_(dpy_, code, 1, 0);
        key_(dpy_, code, 0, 0);
        sync_(dpy_, 0);
    }
    ~FakeInput() {
        if (dpy_) closeDisplay_(dpy_);
        if (xtst_) dlclose(xtst_);
        if (x11_) dlclose(x11_);
    }

private:
    using OpenDisplay = void* (*)(const char*);
    using CloseDisplay = int (*)(void*);
    using Sync = int (*)(void*, int);
    using KeysymToKeycode = unsigned char (*)(void*, unsigned long);
    using FakeMotion = int (*)(void*, int, int, int, unsigned long);
    using FakeButton = int (*)(void*, unsigned int, int, unsigned long);
    using FakeKey = int (*)(void*, unsigned int, int, unsigned long);
    void* x11_ = nullptr;
    void* xtst_ = nullptr;
    void* dpy_ = nullptr;
    OpenDisplay openDisplay_ = nullptr;
    CloseDisplay closeDisplay_ = nullptr;
    Sync sync_ = nullptr;
    KeysymToKeycode keycode_ = nullptr;
    FakeMotion motion_ = nullptr;
    FakeButton button_ = nullptr;
    FakeKey key_ = nullptr;
};

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A screenshot read back; (x, y) with y up from the bottom row, as the engine counts.
struct Picture {
    engine::ImageData data;
    int w() const { return data.w; }
    int h() const { return data.h; }
    Rgb At(int x, int y) const {
        int row = data.h - 1 - y;
        const uint8_t* p = &data.rgba[(static_cast<size_t>(row) * data.w + x) * 4];
        return {p[0], p[1], p[2]};
    }
    static std::optional<Picture> Load(const std::string& path) {
        auto bytes = engine::Files::ReadBytes(path);
        if (!bytes) return std::nullopt;
        auto img = engine::DecodeImage(std::span<const uint8_t>(bytes->data(), bytes->size()));
        if (!img) return std::nullopt;
        return Picture{std::move(*img)};
    }
};

inline bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A fresh temporary directory, removed with the object.
class TempDir {
public:
    TempDir() {
        std::string t = (std::filesystem::temp_directory_path() / "mf-window-XXXXXX").string();
        if (mkdtemp(t.data())) path_ = t;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace windowtest
