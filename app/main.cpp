// The desktop game: a window when a display is there, headless with --headless.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include "app/Boot.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "engine/testing/Host.h"
#include "game/services/standins/PortalPluginStandIns.h"
#if MF_HAVE_SDL
#include "engine/frontend/sdl/Window.h"
#endif

namespace {

void Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: marrowfield [--headless] [--data-dir DIR] [--clock ISO8601] [--script FILE]\n"
                 "                   [--dump FILE] [--screenshot FILE] [--frames N] [--size WxH]\n"
                 "                   [--lang CODE] [--server NAME=URL] [--region CODE] [--debug]\n"
                 "  --headless        run without a window; commands come from --script or, one\n"
                 "                    at a time as they arrive, from standard input\n"
                 "  --data-dir DIR    where the saved game lives (default: %s)\n"
                 "  --clock ISO8601   start the game clock at this UTC time and keep it fixed\n"
                 "  --script FILE     run host commands from FILE (advance, tap, expect-text, ...);\n"
                 "                    without --headless they run in the window\n"
                 "  --dump FILE       write the scene tree and the settings store as JSON at the end\n"
                 "  --screenshot FILE wait for the game scene, draw --frames N more frames (default\n"
                 "                    1) in the window, save a PNG and exit\n"
                 "  --frames N        in the window: quit after N frames (0: no limit)\n"
                 "  --size WxH        the window's size, and the screen's size headless (540x960)\n"
                 "  --lang CODE       the device's language for this run (ko, ja, en, ...); by\n"
                 "                    default the system locale's (LC_ALL, LC_MESSAGES, LANG)\n"
                 "  --server NAME=URL the address of an outside service (portal.web, portal.config,\n"
                 "                    cloudsave.server, agekit.server); none is set by default\n"
                 "  --region CODE     the region the device reports (default JP; the age-rating\n"
                 "                    kit acts only for its rated region)\n"
                 "  --debug           run as a debug build: the cheat pop-up (key C) and the debug tools\n",
                 engine::Files::DataDirectory().c_str());
}

// A whole decimal number in [low, high], nothing else.
bool ParseInt(const std::string& text, long long low, long long high, long long& out) {
    if (text.empty() || text.size() > 18) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::stoll(text);
    return out >= low && out <= high;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    long long a = 0, b = 0;
    if (x == std::string::npos || !ParseInt(text.substr(0, x), 1, 16384, a) ||
        !ParseInt(text.substr(x + 1), 1, 16384, b))
        return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

int Fail(const char* message) {
    std::fprintf(stderr, "error: %s\n", message);
    return 2;
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    bool debug = false;
    std::string dataDir, clock, script, dump, screenshot;
    long long frames = 0;
    bool framesGiven = false;
    int width = 540, height = 960;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "error: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            out = argv[++i];
        };
        if (a == "--headless") headless = true;
        else if (a == "--debug") debug = true;
        else if (a == "--data-dir") value(dataDir);
        else if (a == "--clock") value(clock);
        else if (a == "--script") value(script);
        else if (a == "--dump") value(dump);
        else if (a == "--screenshot") value(screenshot);
        else if (a == "--server") {
            std::string kv;
            value(kv);
            const size_t eq = kv.find('=');
            if (eq == std::string::npos || eq == 0 || eq + 1 == kv.size())
                return Fail("--server wants NAME=URL, such as cloudsave.server=https://example.org");
            engine::Http::SetSetting(kv.substr(0, eq), kv.substr(eq + 1));
        } else if (a == "--region") {
            std::string code;
            value(code);
            game::PortalPluginStandIns::SetCommandLineRegion(code);
        } else if (a == "--frames") {
            std::string n;
            value(n);
            if (!ParseInt(n, 0, std::numeric_limits<int>::max(), frames)) {
                std::fprintf(stderr,
                             "error: --frames wants a whole number of frames from 0 to %d, not '%s'\n",
                             std::numeric_limits<int>::max(), n.c_str());
                return 2;
            }
            framesGiven = true;
        } else if (a == "--size") {
            std::string v;
            value(v);
            if (!ParseSize(v, width, height)) {
                std::fprintf(
                    stderr,
                    "error: --size wants WIDTHxHEIGHT in pixels (1 to 16384), such as 540x960, not '%s'\n",
                    v.c_str());
                return 2;
            }
        } else if (a == "--lang") {
            std::string code;
            value(code);
            const engine::SystemLanguage lang = engine::Device::LanguageFromLocale(code);
            if (code.empty() || lang == engine::SystemLanguage::Unknown) {
                std::fprintf(stderr, "error: --lang wants a language code such as ko, ja or en, not '%s'\n",
                             code.c_str());
                return 2;
            }
            engine::Device::SetSystemLanguage(lang);
        } else if (a == "--help" || a == "-h") {
            Usage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "error: unknown option %s\n", a.c_str());
            Usage(stderr);
            return 2;
        }
    }
    if (headless && !screenshot.empty())
        return Fail(
            "--screenshot draws the window and a headless run draws nothing; run it with a display "
            "(or under Xvfb) and without --headless");
    if (headless && framesGiven)
        return Fail(
            "--frames counts window frames; in a headless run, step frames with the script command "
            "'frames N'");

    // A desktop run is a debug build only when asked, whatever the build type.
    engine::Device::SetDebugBuild(debug);

    engine::testing::HostOptions opts;
    opts.dataDir = dataDir.empty() ? engine::Files::DataDirectory() : dataDir;
    opts.localOffsetSeconds.reset();  // the player's own zone
    opts.boot = app::BootGame;
    opts.requireStore = true;
    opts.screenWidth = width;
    opts.screenHeight = height;
    if (!clock.empty()) {
        int64_t ticks = 0;
        if (!engine::Clock::ParseIso8601(clock.c_str(), ticks))
            return Fail("--clock wants an ISO 8601 time such as 2026-12-31T10:00:00Z");
        opts.clockTicks = ticks;
    }

    std::ifstream scriptFile;
    if (!script.empty()) {
        scriptFile.open(script);
        if (!scriptFile) {
            std::fprintf(stderr, "error: cannot read script %s\n", script.c_str());
            return 2;
        }
    }

    // Progress could not be kept: say so before anything starts, and play nothing.
    if (!engine::testing::CheckDataFolder(opts.dataDir)) {
        std::fprintf(stderr, "error: %s\n", engine::testing::DataFolderError().c_str());
        return 2;
    }

    if (!headless) {
#if MF_HAVE_SDL
        if (!HasDisplay()) {
            std::fprintf(stderr,
                         "No display found. Run the game headless instead:\n"
                         "  ./play --headless --script FILE   (or commands on standard input)\n");
            return 2;
        }
        engine::frontend::WindowOptions w;
        w.host = opts;
        w.realClock = clock.empty();
        w.screenshot = screenshot;
        w.frames = static_cast<int>(frames);
        w.dump = dump;
        w.width = width;
        w.height = height;
        w.ready = app::GameSceneShown;
        if (!script.empty()) {
            std::stringstream ss;
            ss << scriptFile.rdbuf();
            w.script = ss.str();
        }
        return engine::frontend::RunWindow(w);
#else
        std::fprintf(stderr, "This build has no window front-end. Run: ./play --headless --script FILE\n");
        return 2;
#endif
    }

    engine::testing::Host host(opts);
    if (!host.Boot()) {
        std::fprintf(stderr, "error: %s\n", engine::testing::DataFolderError().c_str());
        return 2;
    }
    // Each command runs as its line arrives and what it prints is out before the next is read,
    // so a driver can read a dump and then decide.
    auto runner = engine::testing::ScriptRunner::ToConsole(host);
    std::istream& in = script.empty() ? std::cin : static_cast<std::istream&>(scriptFile);
    std::string line;
    while (std::getline(in, line))
        if (!runner.Line(line)) break;
    if (!dump.empty()) {
        std::ofstream f(dump);
        f << host.Dump() << "\n";
    }
    return runner.result();
}
