/*
 * Runs a line-based test script against a Host. Each line loses its comment, is split into words
 * and is dispatched on the first word, with its arguments checked before they reach the host. Two
 * kinds of failure share result_: a failed step sets 1 and the script goes on, while a script
 * error sets 2 and stops it. RunScript feeds the lines of a string and gathers the messages in
 * strings; ToConsole makes a runner that writes to stdout and stderr.
 */
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/storage/SettingsStore.h"
#include "engine/testing/Host.h"

namespace engine::testing {
namespace {

// Words can't be quoted. Commands whose argument may hold spaces go back to the line through Rest.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// The rest of the line after n words.
std::string Rest(const std::string& line, int n) {
    // Inner spacing is kept and the ends are trimmed: two words off "expect-text A/B  Hello  you "
    // leave "Hello  you". With no more than n words the result is empty. The casts to unsigned
    // char are needed because isspace is undefined for negative values.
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
    // The whole word must be consumed, so "1.5s" fails. The isfinite test turns away "inf", "nan"
    // and values that overflow, such as "1e999". out is written even on failure.
    return !s.empty() && end && *end == '\0' && std::isfinite(out);
}

bool Integer(const std::string& s, long long& out) {
    char* end = nullptr;
    // strtoll sets errno only on an error, so an ERANGE left from an earlier call has to be
    // cleared first.
    errno = 0;
    out = std::strtoll(s.c_str(), &end, 10);
    return !s.empty() && end && *end == '\0' && errno != ERANGE;
}

// A coordinate: a finite number that a float holds.
bool Coordinate(const std::string& s, float& out) {
    double d = 0;
    // The range is tested before the cast, since converting a double beyond float's range is
    // undefined; 1e39 fails here.
    if (!Number(s, d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

// A duration the host can step: at least 0, and a frame count an int holds at 60 a second.
bool Seconds(const std::string& s, double& out) {
    // 0.5 seconds count as 30 frames. The limit comes to 35791394 whole seconds, the number the
    // advance error prints.
    return Number(s, out) && out >= 0 && std::round(out * 60) <= std::numeric_limits<int>::max();
}

// Wall time the clock can move by without running past its range.
bool WallSeconds(const std::string& s, double& out) {
    if (!Number(s, out) || out < 0) return false;
    // The room is what remains of the 64-bit tick range after now. The product is compared as a
    // double, so a huge number of seconds can't wrap around.
    const double room = static_cast<double>(std::numeric_limits<int64_t>::max() - Clock::UtcNowTicks());
    return out * Clock::kTicksPerSecond < room;
}

// The caller must have checked that w holds first + count words and that out has room for count
// floats. Below, the size test stands before the call in the same condition for that reason.
bool Points(const std::vector<std::string>& w, size_t first, size_t count, float* out) {
    for (size_t i = 0; i < count; ++i)
        if (!Coordinate(w[first + i], out[i])) return false;
    return true;
}

// The far edges are outside: on a screen 800 wide, x 799 is on it and 800 is not.
bool OnScreen(Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x < Screen::width() && p.y < Screen::height(); }

std::string Num(float v) {
    std::ostringstream o;
    // A stream prints 12.5 as "12.5", where std::to_string would give "12.500000".
    o << v;
    return o.str();
}

}  // namespace

ScriptRunner::ScriptRunner(Host& host, Sink out, Sink err)
    : host_(host), out_(std::move(out)), err_(std::move(err)) {}

ScriptRunner ScriptRunner::ToConsole(Host& host) {
    auto to = [](std::FILE* f) {
        return [f](const std::string& s) {
            // fputs adds no newline, so each message brings its own. The flush shows it at once,
            // even if the process ends abruptly later.
            std::fputs(s.c_str(), f);
            std::fflush(f);
        };
    };
    return ScriptRunner(host, to(stdout), to(stderr));
}

bool ScriptRunner::Line(const std::string& raw) {
    // A script error is final: later lines are refused, and fail can't lower the result from 2 to
    // 1.
    if (result_ == 2) return false;
    // Blank and comment lines count too, so the number in a message matches the script's text.
    ++lineNo_;
    Host& host = host_;
    // Records a failed step. The callers ignore its return value and run on to the end of Line,
    // which returns true, so the next line is still carried out.
    auto fail = [&](const std::string& msg) {
        err_("line " + std::to_string(lineNo_) + ": " + msg + "\n");
        result_ = 1;
        return true;
    };
    // Callers return this value at once; the false tells whoever feeds the lines to stop.
    auto bad = [&](const std::string& msg) {
        err_("line " + std::to_string(lineNo_) + ": script error: " + msg + "\n");
        result_ = 2;
        return false;
    };
    std::string line = raw;
    // getline leaves the carriage return of a CRLF line end in place; it would become part of the
    // last argument.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A '#' inside a word, as in "tap Item#2", leaves the line whole.
    if (auto h = line.find('#');
        h != std::string::npos && (h == 0 || std::isspace(static_cast<unsigned char>(line[h - 1]))))
        line = line.substr(0, h);
    auto w = Split(line);
    if (w.empty()) return true;
    const std::string& cmd = w[0];
    // Scratch values for the argument parsers, shared by the branches; a drag fills all four
    // floats.
    double d = 0;
    long long n = 0;
    float v[4];
    if (cmd == "advance") {
        if (w.size() != 2 || !Seconds(w[1], d))
            return bad("advance needs SECONDS, from 0 to " +
                       std::to_string(std::numeric_limits<int>::max() / 60));
        host.Advance(d);
    } else if (cmd == "wait-wall") {
        if (w.size() != 2 || !WallSeconds(w[1], d))
            return bad("wait-wall needs SECONDS, 0 or more, that the clock can hold");
        host.WaitWall(d);
    } else if (cmd == "await-network") {
        // The bound only matters when a server never answers.
        constexpr double kWallSeconds = 30;
        if (w.size() != 1) return bad("await-network takes nothing");
        if (!host.AwaitNetwork(kWallSeconds))
            fail("await-network: requests still unanswered after " + std::to_string(static_cast<int>(kWallSeconds)) + " s");
    } else if (cmd == "frames") {
        if (w.size() != 2 || !Integer(w[1], n) || n < 0 || n > std::numeric_limits<int>::max())
            return bad("frames needs N, from 0 to " + std::to_string(std::numeric_limits<int>::max()));
        host.Frames(static_cast<int>(n));
    } else if (cmd == "tap") {
        if (w.size() < 2) return bad("tap needs NAME_OR_PATH");
        // The target is the rest of the line, so "tap Main Camera" works without quotes.
        std::string target = Rest(line, 1);
        if (!host.running()) return bad("the game is not running");
        std::string why;
        if (!host.Tap(target, &why)) fail("tap: " + why);
    } else if (cmd == "tap-screen") {
        if (w.size() != 3 || !Points(w, 1, 2, v)) return bad("tap-screen needs X Y");
        if (!host.running()) return bad("the game is not running");
        // Numbers that parse but lie off the screen are a failed step, not a script error, so the
        // script goes on.
        if (!OnScreen({v[0], v[1]}))
            fail("tap-screen: (" + Num(v[0]) + ", " + Num(v[1]) + ") is outside the " +
                 std::to_string(Screen::width()) + " x " + std::to_string(Screen::height()) + " screen");
        else
            host.TapAt({v[0], v[1]});
    } else if (cmd == "tap-world") {
        if (w.size() != 3 || !Points(w, 1, 2, v)) return bad("tap-world needs X Y");
        if (!host.TapWorld({v[0], v[1], 0})) fail("tap-world: the point is not on screen");
    } else if (cmd == "drag" || cmd == "drag-screen") {
        if (w.size() != 6 || !Points(w, 1, 4, v) || !Seconds(w[5], d))
            return bad(cmd + " needs X1 Y1 X2 Y2 SECONDS");
        // Both forms take the same arguments; only drag-screen requires its end points to be on
        // the screen.
        if (cmd == "drag") {
            host.Drag({v[0], v[1]}, {v[2], v[3]}, d);
        } else if (!OnScreen({v[0], v[1]}) || !OnScreen({v[2], v[3]})) {
            fail("drag-screen: a point lies outside the " + std::to_string(Screen::width()) + " x " +
                 std::to_string(Screen::height()) + " screen");
        } else {
            host.DragAt({v[0], v[1]}, {v[2], v[3]}, d);
        }
    } else if (cmd == "key") {
        if (w.size() != 2) return bad("key needs NAME");
        if (!host.Key(w[1]))
            return bad("key: no key named '" + w[1] + "' (Escape, Backspace, F12 or a letter)");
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
        // The path is one word here and all that follows is the expected text. With no text given,
        // the expected text is empty, so the line checks for an empty label.
        if (w.size() < 2) return bad("expect-text needs PATH TEXT");
        std::string want = Rest(line, 2);
        auto got = host.Text(w[1]);
        if (!got)
            fail("expect-text: no active text at '" + w[1] + "'");
        else if (*got != want)
            fail("expect-text " + w[1] + ": expected '" + want + "', found '" + *got + "'");
    } else if (cmd == "expect-active") {
        if (w.size() < 3 || (w.back() != "on" && w.back() != "off"))
            return bad("expect-active needs PATH on|off");
        // Object names may hold spaces ("Main Camera"): the path is all but the last word.
        std::string path = Rest(line, 1);
        // For "expect-active Main Camera on", Rest gives "Main Camera on"; cutting the length of
        // "on" and the space before it leaves "Main Camera". Rest has already trimmed the end, so
        // the last word is exactly the tail.
        path = path.substr(0, path.size() - w.back().size());
        while (!path.empty() && std::isspace(static_cast<unsigned char>(path.back()))) path.pop_back();
        bool want = w.back() == "on";
        // With two possible states, a mismatch means that the opposite of want was found.
        if (host.Active(path) != want)
            fail("expect-active " + path + ": expected " + w.back() + ", found " + (want ? "off" : "on"));
    } else if (cmd == "type") {
        if (w.size() < 2) return bad("type needs TEXT");
        if (!host.Type(Rest(line, 1))) fail("type: no text field has the focus");
    } else if (cmd == "store-set") {
        if (w.size() < 2) return bad("store-set needs KEY TEXT");
        std::string value = Rest(line, 2);
        // The lambda refers to locals of this call, so EditStore has to run it before it returns.
        host.EditStore([&] { SettingsStore::SetString(w[1], value); });
    } else if (cmd == "store-int") {
        if (w.size() != 3 || !Integer(w[2], n)) return bad("store-int needs KEY N");
        // The number was parsed as a long long, so 3000000000 gets this far and must be stopped
        // before the cast to int.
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
            out_(doc + "\n");
        } else {
            std::ofstream f(w[1]);
            f << doc << "\n";
            // A failed open also leaves the stream in a failed state and turns the write into a
            // no-op, so one test covers both.
            if (!f) return bad("dump: cannot write '" + w[1] + "'");
        }
    } else if (cmd == "plugin") {
        if (w.size() < 3) return bad("plugin needs NAME COMMAND ARGS...");
        // The plugin's own command is the first of the arguments; w[1] names the plugin.
        std::vector<std::string> args(w.begin() + 2, w.end());
        std::string e;
        if (!host.Plugin(w[1], args, e)) return bad("plugin " + w[1] + ": " + e);
    } else {
        return bad("unknown command '" + cmd + "'");
    }
    return true;
}

int RunScript(Host& host, const std::string& text, std::string& err, std::string* out) {
    // Messages are appended to err and out without clearing them. With a null out, the output of
    // "dump -" is dropped.
    ScriptRunner runner(
        host,
        [&](const std::string& s) {
            if (out) *out += s;
        },
        [&](const std::string& s) { err += s; });
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (!runner.Line(line)) break;
    return runner.result();
}

}  // namespace engine::testing
