#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/testing/Inspect.h"

namespace engine {
class GameObject;
}

namespace engine::testing {

struct HostOptions {
    // Empty: a fresh temporary directory, removed when the host goes.
    std::string dataDir;
    // The fixed clock the run starts at (UTC ticks); unset: the wall clock now, then fixed.
    std::optional<int64_t> clockTicks;
    std::optional<int64_t> localOffsetSeconds = 0;
    int screenWidth = 640;
    int screenHeight = 1136;
    // Registers the game's scenes and templates and loads its first scene. Unset: an empty scene.
    std::function<void()> boot;
    // Called before each boot, after the stores are open (test set-up of a saved game).
    std::function<void()> beforeBoot;
    // The game must not start without its file store: when the data folder cannot be used
    // (SettingsStore::LastOpenError() says why) the run does not start and Boot returns false.
    bool requireStore = false;
};

// Boots the game headless and drives it as a player would: frames at 60 fps, taps through the
// real hit test, the back key, pause and resume, quit, restart and kill on the same data.
class Host {
public:
    static constexpr float kFrame = 1.f / 60;

    explicit Host(HostOptions options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // False when the run did not start (requireStore and no file store).
    bool Boot();
    bool running() const { return running_; }
    const std::string& dataDir() const { return dataDir_; }

    void Frames(int n);
    // Game and wall time move together; while paused only the wall clock moves.
    void Advance(double seconds);
    void WaitWall(double seconds);
    // Frames, each once the network has answered what is in flight, until no request is left
    // (the answers' own callbacks may send more): a headless game steps faster than a server
    // answers. False when requests still run after wallSeconds of real time.
    bool AwaitNetwork(double wallSeconds);

    // Two kinds of screen pixels: TapScreen, Drag and ScreenPointOf take the engine's (origin at
    // the lower left, as pointer events); what a player sees (TapAt, DragAt, ScreenRectOf, Tap's
    // reasons, the dump's rects and the script's tap-screen and drag-screen) has the origin at
    // the top left, as a screenshot.

    // Taps the centre of an object (by name, or by path "A/B" where "B[1]" is the second of the
    // same-named siblings) through the hit test and the field's ray picking, as a finger would.
    // False, saying why, when there is no such object or it is inactive, off screen, or covered
    // by another object that would take the tap.
    bool Tap(const std::string& nameOrPath, std::string* why = nullptr);
    // Where Tap would touch (top-left origin), after the same checks.
    std::optional<Vec2> TapPointOf(const std::string& nameOrPath, std::string* why = nullptr) const;
    void TapScreen(Vec2 screen);
    void TapAt(Vec2 topLeft) { TapScreen(FromTopLeft(topLeft)); }
    // False when the point lies outside the screen.
    bool TapWorld(Vec3 world);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void DragAt(Vec2 fromTopLeft, Vec2 toTopLeft, double seconds) {
        Drag(FromTopLeft(fromTopLeft), FromTopLeft(toTopLeft), seconds);
    }
    // "Escape", "Backspace", "F12" or a letter; a letter or Backspace types into the focused
    // text field, else Backspace is the back key too. False for a name it doesn't know.
    bool Key(const std::string& name);
    void Back();
    void Pause();   // pause(true) then focus(false)
    void Resume();  // focus(true) then pause(false)
    void Focus(bool on);
    bool paused() const { return paused_; }

    void Quit();     // quit notices, then the run ends
    void Restart();  // quit, then boot on the same data
    void Kill();     // ends with no notice at all, then boots on the same data

    GameObject* Find(const std::string& nameOrPath) const;
    std::optional<std::string> Text(const std::string& nameOrPath) const;
    // Types text into the focused text field, as the keyboard would; false when none has the focus.
    bool Type(const std::string& text);
    std::optional<std::string> SpriteName(const std::string& nameOrPath) const;
    bool Active(const std::string& nameOrPath) const;
    // The centre of what the object shows (engine pixels), and its bounds (top-left origin).
    std::optional<Vec2> ScreenPointOf(GameObject* obj) const;
    std::optional<Rect> ScreenRectOf(GameObject* obj) const;
    std::optional<Rect> ScreenRectOf(const std::string& nameOrPath) const;

    // Runs an edit of the settings store; while the game is stopped it still lands in the saved data.
    void EditStore(const std::function<void()>& edit);

    // The scene tree (with each shown object's screen rect) and the settings store as JSON.
    std::string Dump() const;

    // Runs after every frame the host steps (a window draws it).
    void SetAfterFrame(std::function<void()> fn) { afterFrame_ = std::move(fn); }

    // Script commands for the stand-in plug-ins: "plugin NAME COMMAND ARGS...".
    using PluginCommand = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    static void RegisterPluginCommand(const std::string& name, PluginCommand fn);
    bool Plugin(const std::string& name, const std::vector<std::string>& args, std::string& error);

private:
    bool StartRun();
    void EndRun(bool quitNotice);
    HostOptions options_;
    std::string dataDir_;
    bool ownsDir_ = false;
    bool running_ = false;
    bool paused_ = false;
    std::function<void()> afterFrame_;
};

// Why the last boot found no usable data folder, for the player: the folder and the cause.
std::string DataFolderError();
// Opens and closes the folder's store once: false (and DataFolderError()) when a run could not
// use it, before anything else starts.
bool CheckDataFolder(const std::string& dataDir);

// Runs host commands one line at a time, as they arrive ('#' starts a comment). What a command
// prints (dump -) goes to out and messages, each with its line number, to err, both as soon as
// the command has run. A failed expectation makes the result 1 and the run goes on; a script
// error makes it 2 and stops the run.
class ScriptRunner {
public:
    using Sink = std::function<void(const std::string&)>;
    ScriptRunner(Host& host, Sink out, Sink err);
    // Output to stdout and messages to stderr, each flushed at once.
    static ScriptRunner ToConsole(Host& host);
    // False once a script error has stopped the run.
    bool Line(const std::string& line);
    int result() const { return result_; }

private:
    Host& host_;
    Sink out_, err_;
    int lineNo_ = 0;
    int result_ = 0;
};

// Runs a whole script. Returns 0 when every expectation held, 1 when one failed, 2 for a script
// error; each with its line number on err.
int RunScript(Host& host, const std::string& text, std::string& err, std::string* out = nullptr);

}  // namespace engine::testing
