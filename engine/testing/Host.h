#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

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

    // Taps the centre of an active object (by path "A/B" or by name) through the hit test,
    // so a tap on a covered object reaches what covers it. False when no such object is shown.
    bool Tap(const std::string& nameOrPath);
    void TapScreen(Vec2 screen);
    bool TapWorld(Vec3 world);
    void Drag(Vec2 from, Vec2 to, double seconds);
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
    std::optional<Vec2> ScreenPointOf(GameObject* obj) const;

    // Runs an edit of the settings store; while the game is stopped it still lands in the saved data.
    void EditStore(const std::function<void()>& edit);

    // The scene tree and the settings store as JSON.
    std::string Dump() const;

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
};

// Why the last boot found no usable data folder, for the player: the folder and the cause.
std::string DataFolderError();
// Opens and closes the folder's store once: false (and DataFolderError()) when a run could not
// use it, before anything else starts.
bool CheckDataFolder(const std::string& dataDir);

// Runs a script of host commands, one a line ('#' starts a comment). Returns 0 when every
// expectation held, 1 when one failed, 2 for a script error; each with its line number on err.
int RunScript(Host& host, const std::string& text, std::string& err, std::string* out = nullptr);

}  // namespace engine::testing
