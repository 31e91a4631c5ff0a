/*
 * Boots a headless game, steps it frame by frame and feeds it taps, drags and keys. StartRun and
 * EndRun bracket each run, and Boot, Restart, Kill, Quit and a quit requested by the game go
 * through them. Input is queued first and then carried into the game by Frames, which moves the
 * clock by 1/60 s before it steps the engine. Named taps go through TapPointOf, which decides
 * whether a finger at that spot would reach the object. The clock, the settings store, the data
 * directory and the plug-in table are process-wide, so two hosts cannot run side by side.
 */
#include "engine/testing/Host.h"

#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/platform/Json.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/sprites/Camera.h"
#include "engine/sprites/Physics.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"
#include "engine/testing/Inspect.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/EventHandlers.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/InputField.h"

namespace engine::testing {
namespace {
// Built on first use, so a static initializer in another source file can register a command before
// main starts.
std::map<std::string, Host::PluginCommand>& PluginCommands() {
    static std::map<std::string, Host::PluginCommand> m;
    return m;
}

// Counts g itself as within root; a null g is within nothing.
bool Within(GameObject* g, GameObject* root) {
    for (; g; g = g->parent())
        if (g == root) return true;
    return false;
}

// The tap reaches the object itself, something of it, or what it is part of.
bool Related(GameObject* hit, GameObject* target) { return Within(hit, target) || Within(target, hit); }

// Marks a hit that TapPointOf lets through to the ray picking instead of treating it as a cover.
bool IsWorldSurface(GameObject* g) {
    for (auto& c : g->Components())
        if (dynamic_cast<IWorldTouchSurface*>(c.get())) return true;
    return false;
}

bool Inside(const Rect& view, Vec2 p) {
    return p.x >= view.xMin() && p.x < view.xMax() && p.y >= view.yMin() && p.y < view.yMax();
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// Rounds to one decimal and prints no trailing zero: 12.34 gives "12.3" and 12.0 gives "12".
std::string Pixels(float v) {
    std::ostringstream o;
    o << std::round(v * 10) / 10;
    return o.str();
}

}  // namespace

// The clock is set here and not in StartRun, so a restarted or killed game goes on from the time
// already reached.
Host::Host(HostOptions options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "mf-host-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) Log::Error("Host: no temporary data directory");
        dataDir_ = tmpl;
        ownsDir_ = true;
    } else {
        dataDir_ = options_.dataDir;
    }
    if (!options_.clockTicks) {
        // The real clock must be in force before it is read, or the start time would be whatever
        // fixed time was set before.
        Clock::SetReal();
        options_.clockTicks = Clock::UtcNowTicks();
    }
    Clock::SetFixed(*options_.clockTicks);
    if (options_.localOffsetSeconds) Clock::SetLocalOffset(*options_.localOffsetSeconds);
    else Clock::ClearLocalOffset();
}

Host::~Host() {
    // The run ends before the directory is removed, so the store is closed while its file still
    // exists.
    if (running_) EndRun(true);
    Clock::SetReal();
    Clock::ClearLocalOffset();
    if (ownsDir_) {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

// Data directory and store come before the engine and the callbacks, so beforeBoot can already
// write settings that boot will read.
bool Host::StartRun() {
    Files::SetDataDirectory(dataDir_);
    // Without requireStore a failed Open is no obstacle: the run goes on with the in-memory store
    // and its settings are lost at the end.
    if (!SettingsStore::Open(Files::Join(dataDir_, "settings.db")) && options_.requireStore) {
        SettingsStore::Close();
        return false;
    }
    Screen::SetSize(options_.screenWidth, options_.screenHeight);
    Engine::Init();
    if (options_.beforeBoot) options_.beforeBoot();
    // Set before boot so that Find works from inside that callback; during beforeBoot it still
    // returns null.
    running_ = true;
    paused_ = false;
    if (options_.boot) options_.boot();
    else {
        // A scene 0 that is already registered, for instance by beforeBoot, is kept and loaded.
        if (!SceneManager::HasScene(0)) SceneManager::RegisterScene(0, "Empty", [](Scene&) {});
        SceneManager::LoadSceneNow(0);
    }
    return true;
}

// The engine shuts down first, so settings written while it does still reach the file; after Close
// they would go to memory.
void Host::EndRun(bool quitNotice) {
    Engine::Shutdown(quitNotice);
    SettingsStore::Close();
    running_ = false;
    paused_ = false;
}

bool Host::Boot() {
    if (running_) EndRun(true);
    if (!StartRun()) return false;
    Frames(1);
    return true;
}

// The running_ test in the loop drops the remaining frames once the game quits: a quit in frame 3
// of 10 steps no more. The after-frame callback also runs while paused, and it sees the quitting
// frame before the run ends.
void Host::Frames(int n) {
    for (int i = 0; i < n && running_; ++i) {
        if (!paused_) {
            Clock::Advance(1.0 / 60);
            Engine::Frame(kFrame);
        } else {
            Clock::Advance(1.0 / 60);
        }
        if (afterFrame_) afterFrame_();
        if (Application::QuitRequested()) {
            // Cleared before the run ends, so the same request cannot end the next run at its
            // first frame.
            Application::ClearQuitRequest();
            EndRun(true);
        }
    }
}

// Rounds to whole frames: 0.5 s is 30 frames, 0.01 s is 1 and 0.005 s is none.
void Host::Advance(double seconds) {
    const double frames = std::round(seconds * 60);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too,
    // before the cast to int.
    if (!(frames >= 0 && frames <= std::numeric_limits<int>::max())) {
        Log::Error("Host: cannot advance " + std::to_string(seconds) + " seconds");
        return;
    }
    Frames(static_cast<int>(frames));
}

// Moves the clock alone; no frame runs, so the game sees the whole jump at its next one.
void Host::WaitWall(double seconds) { Clock::Advance(seconds); }

bool Host::AwaitNetwork(double wallSeconds) {
    // Measured on the steady clock because the game's own clock moves only when the host advances
    // it. One deadline covers all rounds, including requests sent by later callbacks.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(wallSeconds));
    while (Http::PendingCount() > 0) {
        if (!Http::Settle(deadline)) return false;
        Frames(1);
    }
    return true;
}

GameObject* Host::Find(const std::string& nameOrPath) const {
    if (!running_) return nullptr;
    return FindObject(nameOrPath, true);
}

std::optional<Vec2> Host::ScreenPointOf(GameObject* obj) const { return ScreenCenterOf(obj); }

std::optional<Rect> Host::ScreenRectOf(GameObject* obj) const { return testing::ScreenRectOf(obj); }

std::optional<Rect> Host::ScreenRectOf(const std::string& nameOrPath) const {
    GameObject* g = Find(nameOrPath);
    return g ? testing::ScreenRectOf(g) : std::nullopt;
}

// Returns the point or fills why with the first check that failed. The centre is kept in two
// forms: engine pixels for the raycasts, top-left pixels for the view test, the message and the
// result.
std::optional<Vec2> Host::TapPointOf(const std::string& nameOrPath, std::string* why) const {
    auto no = [&](const std::string& reason) -> std::optional<Vec2> {
        if (why) *why = reason;
        return std::nullopt;
    };
    const std::string name = Quoted(nameOrPath);
    if (!running_) return no("the game is not running");
    GameObject* g = Find(nameOrPath);
    // Find sees active objects only; the second, wider search just tells an inactive object from a
    // missing one.
    if (!g) return no(FindObject(nameOrPath, false) ? name + " is inactive" : "no object " + name);
    auto centre = ScreenCenterOf(g);
    auto view = ViewRectOf(g);
    if (!centre || !view) return no(name + " is seen through no camera");
    const Vec2 at = ToTopLeft(*centre);
    if (!Inside(*view, at))
        return no(name + " is off screen: its centre (" + Pixels(at.x) + ", " + Pixels(at.y) +
                  ") is outside the " + std::to_string(Screen::width()) + " x " +
                  std::to_string(Screen::height()) + " screen");
    if (!EventSystem::enabled()) return no("taps are switched off (the event system is disabled)");
    auto hits = EventSystem::RaycastAll(*centre);
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
    // A canvas object needs a canvas hit related to it in either direction, so a button counts as
    // reached when its label is on top.
    if (g->rectTransform() && FindCanvas(g)) {
        if (!top) return no("nothing at " + name + " takes a tap");
        if (!Related(top, g)) return no(name + " is covered by " + Quoted(top->Path()));
        return at;
    }
    // A field object: the canvases first, then the field's own ray picking.
    if (top && !IsWorldSurface(top)) return no(name + " is covered by " + Quoted(top->Path()));
    Camera* cam = Camera::main();
    RaycastHit hit;
    // The ray's hit must have an object too, since the lines below name it or compare it with the
    // target.
    if (!cam || !Physics::Raycast(cam->ScreenPointToRay(*centre), hit) || !hit.gameObject())
        return no(name + " takes no tap: no collider under its centre");
    if (!Related(hit.gameObject(), g)) return no(name + " is covered by " + Quoted(hit.gameObject()->Path()));
    return at;
}

bool Host::Tap(const std::string& nameOrPath, std::string* why) {
    auto at = TapPointOf(nameOrPath, why);
    if (!at) return false;
    TapAt(*at);
    return true;
}

// Down and up are queued in separate frames, so one tap takes two frames of game time.
void Host::TapScreen(Vec2 screen) {
    Input::QueuePointer({PointerPhase::Down, screen});
    Frames(1);
    Input::QueuePointer({PointerPhase::Up, screen});
    Frames(1);
}

// Checks the screen bounds only; unlike Tap, it does not ask what covers the point.
bool Host::TapWorld(Vec3 world) {
    auto p = WorldToScreen(world);
    if (!p || !(p->x >= 0 && p->x < Screen::width() && p->y >= 0 && p->y < Screen::height())) return false;
    TapScreen(*p);
    return true;
}

// 0.5 s gives 30 moves, 32 frames with the press and the release. The last move has t = 1, so the
// pointer is at the end point before it is released.
void Host::Drag(Vec2 from, Vec2 to, double seconds) {
    const double frames = std::round(seconds * 60);
    // A duration that rounds below one frame, is NaN or overflows int becomes a single move.
    int steps = frames >= 1 && frames <= std::numeric_limits<int>::max() ? static_cast<int>(frames) : 1;
    Input::QueuePointer({PointerPhase::Down, from});
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        Input::QueuePointer({PointerPhase::Move, from + (to - from) * t});
        Frames(1);
    }
    Input::QueuePointer({PointerPhase::Up, to});
    Frames(1);
}

// A focused field takes the key instead of the game. An unknown name returns before any frame is
// stepped; digits and multi-byte characters are unknown here and go through Type.
bool Host::Key(const std::string& name) {
    InputField* typing = InputField::Focused();
    if (name == "Escape") {
        // The back key first closes the keyboard, keeping what was typed.
        if (typing)
            typing->SubmitText(typing->text());
        else
            Input::QueueKey(KeyCode::Escape);
    } else if (name == "Backspace") {
        if (typing) {
            std::string t = typing->text();
            DropLastCodePoint(t);
            typing->SetText(t);
        } else {
            Input::QueueKey(KeyCode::Escape);
        }
    } else if (name == "F12") {
        Input::QueueKey(KeyCode::F12);
        ScreenCapture::CaptureToFile(ScreenCapture::NewScreenshotPath(Files::DataDirectory()));
    } else if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        // The cast is needed because isalpha is undefined for negative char values.
        if (typing)
            typing->SetText(typing->text() + name);
        else
            Input::QueueKey(KeyCode::Other);
    } else {
        return false;
    }
    Frames(1);
    return true;
}

// Sends Escape even when a text field has the focus, where Key("Escape") would submit the field
// instead.
void Host::Back() {
    Input::QueueKey(KeyCode::Escape);
    Frames(1);
}

// Notices go out at once, without a frame, and a second Pause sends none. From then on Frames
// moves the clock but leaves the engine still.
void Host::Pause() {
    if (!running_ || paused_) return;
    Application::NotifyPause(true);
    Application::NotifyFocus(false);
    paused_ = true;
}

void Host::Resume() {
    if (!running_ || !paused_) return;
    paused_ = false;
    Application::NotifyFocus(true);
    Application::NotifyPause(false);
}

void Host::Focus(bool on) {
    if (running_) Application::NotifyFocus(on);
}

void Host::Quit() {
    if (running_) EndRun(true);
}

// On a stopped host this is a plain boot, as is Kill.
void Host::Restart() {
    if (running_) EndRun(true);
    if (StartRun()) Frames(1);
}

// Settings set outside an open transaction are already committed, so they are there after the new
// boot.
void Host::Kill() {
    if (running_) EndRun(false);
    if (StartRun()) Frames(1);
}

std::optional<std::string> Host::Text(const std::string& nameOrPath) const {
    GameObject* g = Find(nameOrPath);
    return g ? TextOf(g) : std::nullopt;
}

std::optional<std::string> Host::SpriteName(const std::string& nameOrPath) const {
    GameObject* g = Find(nameOrPath);
    return g ? SpriteOf(g) : std::nullopt;
}

bool Host::Active(const std::string& nameOrPath) const { return Find(nameOrPath) != nullptr; }

void Host::EditStore(const std::function<void()>& edit) {
    if (running_) {
        edit();
        return;
    }
    // Between quit and restart the store is closed; an edit must not go to a throwaway memory store.
    SettingsStore::Open(Files::Join(dataDir_, "settings.db"));
    edit();
    // Closing releases the folder's lock and leaves the store as it was between runs.
    SettingsStore::Close();
}

static OrderedJson DumpObject(GameObject* g) {
    OrderedJson o;
    o["name"] = g->name();
    o["active"] = g->activeSelf();
    if (auto r = ScreenRectOf(g)) {
        // Rounded in double, because a float rounded to 0.1 would become 0.10000000149 in the
        // JSON.
        auto px = [](float v) { return std::round(static_cast<double>(v) * 100) / 100; };
        o["rect"] = {px(r->x), px(r->y), px(r->width), px(r->height)};
        auto c = ScreenCenterOf(g);
        auto view = ViewRectOf(g);
        // Only the centre counts: an object half in view with its centre outside is reported as
        // off screen. "active" above is the object's own flag, while this one needs its parents
        // active too.
        o["onScreen"] = c && view && g->activeInHierarchy() && Inside(*view, ToTopLeft(*c));
    }
    OrderedJson comps = OrderedJson::array();
    for (auto& c : g->Components()) comps.push_back(c->TypeName());
    o["components"] = comps;
    if (auto t = TextOf(g)) o["text"] = *t;
    if (auto s = SpriteOf(g)) o["sprite"] = *s;
    if (g->childCount() > 0) {
        OrderedJson kids = OrderedJson::array();
        for (auto* c : g->Children()) kids.push_back(DumpObject(c));
        o["children"] = kids;
    }
    return o;
}

// While the game is stopped the scene is empty and the settings come from the in-memory store, not
// from the saved file.
std::string Host::Dump() const {
    OrderedJson doc;
    Scene* s = running_ ? SceneManager::ActiveScene() : nullptr;
    doc["scene"] = s ? s->name() : "";
    OrderedJson roots = OrderedJson::array();
    if (running_)
        for (auto* r : SceneManager::AllRoots()) roots.push_back(DumpObject(r));
    doc["objects"] = roots;
    OrderedJson settings = OrderedJson::object();
    for (auto& e : SettingsStore::AllAsText()) settings[e.key] = {{"type", e.type}, {"value", e.text}};
    doc["settings"] = settings;
    return doc.dump(2);
}

// The whole text is appended in one change and one frame, not letter by letter.
bool Host::Type(const std::string& text) {
    auto* f = engine::InputField::Focused();
    if (!f) return false;
    f->SetText(f->text() + text);
    Frames(1);
    return true;
}

// Reports on the latest Open in the process, so ask before another one replaces the answer.
std::string DataFolderError() {
    const auto& e = SettingsStore::LastOpenError();
    switch (e.kind) {
        case SettingsStore::OpenError::Kind::None:
            return "";
        case SettingsStore::OpenError::Kind::InUse:
            return "the game already runs with the data folder '" + e.folder + "'";
        case SettingsStore::OpenError::Kind::Unusable:
            break;
    }
    return "cannot use the data folder '" + e.folder + "': " + e.cause;
}

// Not a read-only probe: Open creates a missing folder and database and moves a damaged file
// aside. Call it only between runs, since Close would take the store away from a running game.
bool CheckDataFolder(const std::string& dataDir) {
    const bool ok = SettingsStore::Open(Files::Join(dataDir, "settings.db"));
    SettingsStore::Close();
    return ok;
}

// Registering a name again replaces its earlier command, for every host in the process.
void Host::RegisterPluginCommand(const std::string& name, PluginCommand fn) { PluginCommands()[name] = std::move(fn); }

// Sets error itself only for an unknown name; otherwise the command decides both the result and
// the message.
bool Host::Plugin(const std::string& name, const std::vector<std::string>& args, std::string& error) {
    auto it = PluginCommands().find(name);
    if (it == PluginCommands().end()) {
        error = "no plug-in named '" + name + "'";
        return false;
    }
    return it->second(args, error);
}

}  // namespace engine::testing
