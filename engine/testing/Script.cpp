#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/storage/SettingsStore.h"
#include "engine/testing/Host.h"

namespace engine::testing {
namespace {

std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// The rest of the line after n words.
std::string Rest(const std::string& line, int n) {
    size_t i = 0;
    for (int k = 0; k < n; ++k) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    }
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    std::string r = line.substr(i);
    while (!r.empty() && std::isspace(static_cast<unsigned char>(r.back()))) r.pop_back();
    return r;
}

bool Number(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && std::isfinite(out);
}

bool Integer(const std::string& s, long long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(s.c_str(), &end, 10);
    return !s.empty() && end && *end == '\0' && errno != ERANGE;
}

}  // namespace

int RunScript(Host& host, const std::string& text, std::string& err, std::string* out) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    int result = 0;
    auto fail = [&](const std::string& msg) {
        err += "line " + std::to_string(lineNo) + ": " + msg + "\n";
        result = 1;
    };
    auto bad = [&](const std::string& msg) {
        err += "line " + std::to_string(lineNo) + ": script error: " + msg + "\n";
        return 2;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = raw;
        if (auto h = line.find('#'); h != std::string::npos && (h == 0 || std::isspace(static_cast<unsigned char>(line[h - 1]))))
            line = line.substr(0, h);
        auto w = Split(line);
        if (w.empty()) continue;
        const std::string& cmd = w[0];
        auto needRunning = [&]() { return host.running(); };
        double d = 0;
        long long n = 0;
        if (cmd == "advance" || cmd == "wait-wall") {
            if (w.size() != 2 || !Number(w[1], d) || d < 0) return bad(cmd + " needs SECONDS");
            if (cmd == "advance") host.Advance(d);
            else host.WaitWall(d);
        } else if (cmd == "frames") {
            if (w.size() != 2 || !Integer(w[1], n) || n < 0) return bad("frames needs N");
            host.Frames(static_cast<int>(n));
        } else if (cmd == "tap") {
            if (w.size() < 2) return bad("tap needs NAME_OR_PATH");
            std::string target = Rest(line, 1);
            if (!needRunning()) return bad("the game is not running");
            if (!host.Tap(target)) fail("tap: no active object '" + target + "' on screen");
        } else if (cmd == "tap-world") {
            double x = 0, y = 0;
            if (w.size() != 3 || !Number(w[1], x) || !Number(w[2], y)) return bad("tap-world needs X Y");
            if (!host.TapWorld({static_cast<float>(x), static_cast<float>(y), 0}))
                fail("tap-world: no camera to tap through");
        } else if (cmd == "drag") {
            double v[5];
            if (w.size() != 6) return bad("drag needs X1 Y1 X2 Y2 SECONDS");
            for (int i = 0; i < 5; ++i)
                if (!Number(w[i + 1], v[i])) return bad("drag needs numbers");
            host.Drag({static_cast<float>(v[0]), static_cast<float>(v[1])},
                      {static_cast<float>(v[2]), static_cast<float>(v[3])}, v[4]);
        } else if (cmd == "back") {
            host.Back();
        } else if (cmd == "pause") {
            host.Pause();
        } else if (cmd == "resume") {
            host.Resume();
        } else if (cmd == "focus") {
            if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return bad("focus needs on|off");
            host.Focus(w[1] == "on");
        } else if (cmd == "quit") {
            host.Quit();
        } else if (cmd == "restart") {
            host.Restart();
        } else if (cmd == "kill") {
            host.Kill();
        } else if (cmd == "expect-text") {
            if (w.size() < 2) return bad("expect-text needs PATH TEXT");
            std::string want = Rest(line, 2);
            auto got = host.Text(w[1]);
            if (!got) fail("expect-text: no active text at '" + w[1] + "'");
            else if (*got != want) fail("expect-text " + w[1] + ": expected '" + want + "', found '" + *got + "'");
        } else if (cmd == "expect-active") {
            if (w.size() < 3 || (w.back() != "on" && w.back() != "off")) return bad("expect-active needs PATH on|off");
            // Object names may hold spaces ("Main Camera"): the path is all but the last word.
            std::string path = Rest(line, 1);
            path = path.substr(0, path.size() - w.back().size());
            while (!path.empty() && std::isspace(static_cast<unsigned char>(path.back()))) path.pop_back();
            bool want = w.back() == "on";
            if (host.Active(path) != want)
                fail("expect-active " + path + ": expected " + w.back() + ", found " + (want ? "off" : "on"));
        } else if (cmd == "type") {
            if (w.size() < 2) return bad("type needs TEXT");
            if (!host.Type(Rest(line, 1))) fail("type: no text field has the focus");
        } else if (cmd == "store-set") {
            if (w.size() < 2) return bad("store-set needs KEY TEXT");
            std::string value = Rest(line, 2);
            host.EditStore([&] { SettingsStore::SetString(w[1], value); });
        } else if (cmd == "store-int") {
            if (w.size() != 3 || !Integer(w[2], n)) return bad("store-int needs KEY N");
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                return bad("store-int: " + w[2] + " does not fit a stored int");
            host.EditStore([&] { SettingsStore::SetInt(w[1], static_cast<int>(n)); });
        } else if (cmd == "store-delete") {
            if (w.size() != 2) return bad("store-delete needs KEY");
            host.EditStore([&] { SettingsStore::DeleteKey(w[1]); });
        } else if (cmd == "dump") {
            if (w.size() != 2) return bad("dump needs FILE or -");
            std::string doc = host.Dump();
            if (w[1] == "-") {
                if (out) *out += doc + "\n";
            } else {
                std::ofstream f(w[1]);
                f << doc << "\n";
                if (!f) return bad("dump: cannot write '" + w[1] + "'");
            }
        } else if (cmd == "plugin") {
            if (w.size() < 3) return bad("plugin needs NAME COMMAND ARGS...");
            std::vector<std::string> args(w.begin() + 2, w.end());
            std::string e;
            if (!host.Plugin(w[1], args, e)) return bad("plugin " + w[1] + ": " + e);
        } else {
            return bad("unknown command '" + cmd + "'");
        }
    }
    return result;
}

}  // namespace engine::testing
