// The desktop game: a window when a display is there, headless with --headless.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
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

// The stream is a parameter because --help prints to stdout, while an unknown option prints the
// same text to stderr. The single %s takes the default data folder.
void Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: marrowfield [--headless] [--data-dir DIR] [--clock ISO8601] [--script FILE]\n"
                 "                   [--dump FILE] [--screenshot FILE --frames N] [--server NAME=URL]\n"
                 "                   [--region CODE] [--debug]\n"
                 "  --headless        run without a window; commands come from --script or stdin\n"
                 "  --data-dir DIR    where the saved game lives (default: %s)\n"
                 "  --clock ISO8601   start the game clock at this UTC time and keep it fixed\n"
                 "  --script FILE     run host commands from FILE (advance, tap, expect-text, ...)\n"
                 "  --dump FILE       write the scene tree and the settings store as JSON at the end\n"
                 "  --screenshot FILE render --frames N frames in the window, save a PNG and exit\n"
                 "  --server NAME=URL the address of an outside service (portal.web, portal.config,\n"
                 "                    cloudsave.server, agekit.server); none is set by default\n"
                 "  --region CODE     the region the device reports (default JP; the age-rating\n"
                 "                    kit acts only for its rated region)\n"
                 "  --debug           run as a debug build: the cheat pop-up (key C) and the debug tools\n",
                 engine::Files::DataDirectory().c_str());
}

// Either an X11 or a Wayland display will do; a variable that is set but empty counts as absent.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace

// Parses every option first, then checks the clock and the data folder, and only then starts a
// window or a headless host. Bad options and failed starts return 2; otherwise the exit code is
// that of RunWindow or RunScript.
int main(int argc, char** argv) {
    bool headless = false;
    bool debug = false;
    std::string dataDir, clock, script, dump, screenshot;
    int frames = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it: for "--clock T
        // --debug", i goes from 1 to 2 here and the loop continues at 3. The next argument is
        // taken even if it starts with dashes.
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
            // Splits at the first '=', so the URL may contain more of them: "a=b=c" gives the name
            // "a" and the value "b=c". An empty name or an empty URL is refused.
            if (eq == std::string::npos || eq == 0 || eq + 1 == kv.size()) {
                std::fprintf(stderr, "error: --server wants NAME=URL, such as cloudsave.server=https://example.org\n");
                return 2;
            }
            engine::Http::SetSetting(kv.substr(0, eq), kv.substr(eq + 1));
        }
        else if (a == "--region") {
            std::string code;
            value(code);
            game::PortalPluginStandIns::SetCommandLineRegion(code);
        }
        else if (a == "--frames") {
            std::string n;
            value(n);
            // Text that is not a number gives 0, the same as leaving --frames out.
            frames = std::atoi(n.c_str());
        } else if (a == "--help" || a == "-h") {
            Usage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "error: unknown option %s\n", a.c_str());
            Usage(stderr);
            return 2;
        }
    }

    // A desktop run is a debug build only when asked, whatever the build type.
    engine::Device::SetDebugBuild(debug);

    // Both ways of running use these options, so the window and the headless host get the same
    // folder, clock and boot function.
    engine::testing::HostOptions opts;
    opts.dataDir = dataDir.empty() ? engine::Files::DataDirectory() : dataDir;
    opts.localOffsetSeconds.reset();  // the player's own zone
    opts.boot = app::BootGame;
    opts.requireStore = true;
    // Without --clock, clockTicks keeps its default; the window is also told below to follow the
    // real clock.
    if (!clock.empty()) {
        int64_t ticks = 0;
        if (!engine::Clock::ParseIso8601(clock.c_str(), ticks)) {
            std::fprintf(stderr, "error: --clock wants an ISO 8601 time such as 2026-12-31T10:00:00Z\n");
            return 2;
        }
        opts.clockTicks = ticks;
    }

    // Progress could not be kept: say so before anything starts, and play nothing.
    if (!engine::testing::CheckDataFolder(opts.dataDir)) {
        std::fprintf(stderr, "error: %s\n", engine::testing::DataFolderError().c_str());
        return 2;
    }

    // Each path through this block returns, so everything after it is the headless run.
    if (!headless) {
#if MF_HAVE_SDL
        if (!HasDisplay()) {
            std::fprintf(stderr,
                         "No display found. Run the game headless instead:\n"
                         "  ./play --headless --script FILE   (or commands on standard input)\n");
            return 2;
        }
        // --screenshot and --frames are passed on only here; a headless run ignores them.
        engine::frontend::WindowOptions w;
        w.host = opts;
        w.realClock = clock.empty();
        w.screenshot = screenshot;
        w.frames = frames;
        w.dump = dump;
        return engine::frontend::RunWindow(w);
#else
        std::fprintf(stderr, "This build has no window front-end. Run: ./play --headless --script FILE\n");
        return 2;
#endif
    }

    // The commands are read to the end before the game boots. On standard input that means nothing
    // runs until the input is closed. An empty source leaves text empty, although the stream
    // insertion then sets the failbit.
    std::string text;
    if (!script.empty()) {
        std::ifstream f(script);
        if (!f) {
            std::fprintf(stderr, "error: cannot read script %s\n", script.c_str());
            return 2;
        }
        std::stringstream ss;
        ss << f.rdbuf();
        text = ss.str();
    } else {
        std::stringstream ss;
        ss << std::cin.rdbuf();
        text = ss.str();
    }

    // Lives until main returns, because the dump below still needs the scene after the script has
    // ended.
    engine::testing::Host host(opts);
    if (!host.Boot()) {
        std::fprintf(stderr, "error: %s\n", engine::testing::DataFolderError().c_str());
        return 2;
    }
    std::string err, out;
    // The script's output is collected and printed once it has finished, output first and errors
    // after.
    int rc = engine::testing::RunScript(host, text, err, &out);
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    // Written whatever rc is, so a failed script still leaves its final state on disk.
    if (!dump.empty()) {
        std::ofstream f(dump);
        f << host.Dump() << "\n";
    }
    return rc;
}
