#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/sprites/BoxCollider2D.h"
#include "engine/sprites/Camera.h"
#include "engine/sprites/Physics.h"
#include "engine/storage/SettingsStore.h"
#include "engine/testing/Host.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

using namespace engine;
using engine::testing::Host;
using engine::testing::HostOptions;

namespace {

// A small game: a counter button that saves every tap, a cover that can hide it, a field box.
class CounterGame : public Behaviour {
public:
    int taps = 0;
    Text* label = nullptr;
    void Awake() override {
        taps = SettingsStore::GetInt("taps", 0);
        Redraw();
    }
    void Tap() {
        ++taps;
        SettingsStore::SetInt("taps", taps);
        Redraw();
    }
    void Update() override {
        if (!Camera::main() || !Input::GetMouseButtonDown(0)) return;
        RaycastHit hit;
        if (Physics::Raycast(Camera::main()->ScreenPointToRay(Input::mousePosition()), hit))
            SettingsStore::SetString("field", hit.gameObject()->name());
    }
    void OnApplicationPause(bool p) override {
        if (p) SettingsStore::SetInt("pauses", SettingsStore::GetInt("pauses") + 1);
    }
    void OnApplicationQuit() override { SettingsStore::SetInt("quits", SettingsStore::GetInt("quits") + 1); }
    void Redraw() {
        if (label) label->text = "Taps " + std::to_string(taps);
    }
};

void BuildCounterScene(Scene&) {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();

    auto* box = GameObject::Create("FieldBox");
    box->transform()->SetPosition({2, 2, 0});
    box->AddComponent<BoxCollider2D>()->size = {1, 1, 0};

    auto* canvasGo = GameObject::CreateUI("Canvas");
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvasGo->AddComponent<CanvasScaler>();
    auto* game = canvasGo->AddComponent<CounterGame>();

    auto* btnGo = GameObject::CreateUI("Button", canvasGo);
    btnGo->rectTransform()->SetSizeDelta({200, 80});
    btnGo->AddComponent<Image>()->SetSprite("Atlas_GameUI", "btn_green");
    btnGo->AddComponent<Button>()->onClick.AddListener([game] { game->Tap(); });
    auto* labelGo = GameObject::CreateUI("Label", btnGo);
    game->label = labelGo->AddComponent<Text>();

    auto* cover = GameObject::CreateUI("Cover", canvasGo);
    cover->rectTransform()->SetAnchors({0, 0}, {1, 1});
    cover->rectTransform()->SetSizeDelta({0, 0});
    cover->AddComponent<Image>()->color = Color(0, 0, 0, 0.5f);
    cover->SetActive(false);
}

HostOptions CounterOptions(const std::string& dir = "") {
    HostOptions o;
    o.dataDir = dir;
    o.clockTicks = Clock::TicksFromCivil(2026, 12, 31, 9, 0, 0);
    o.boot = [] {
        SceneManager::RegisterScene(0, "Counter", BuildCounterScene);
        SceneManager::LoadSceneNow(0);
    };
    return o;
}

}  // namespace

TEST(Host, TapsGoThroughTheHitTestAndCoversBlockThem) {
    Host host(CounterOptions());
    host.Boot();
    EXPECT_EQ(host.Text("Label"), "Taps 0");
    ASSERT_TRUE(host.Tap("Button"));
    EXPECT_EQ(host.Text("Canvas/Button/Label"), "Taps 1");
    EXPECT_EQ(host.SpriteName("Button"), "btn_green");

    host.Find("Canvas")->Find("Cover")->SetActive(true);
    ASSERT_TRUE(host.Tap("Button"));  // the tap lands on the cover
    EXPECT_EQ(host.Text("Label"), "Taps 1");
    EXPECT_FALSE(host.Tap("NoSuchThing"));

    ASSERT_TRUE(host.TapWorld({2, 2, 0}));
    EXPECT_EQ(SettingsStore::GetString("field"), "FieldBox");
}

TEST(Host, FixedClockMovesWithFramesAndWallWaits) {
    Host host(CounterOptions());
    host.Boot();
    int64_t t0 = Clock::UtcNowTicks();
    host.Advance(2);
    EXPECT_EQ(Clock::UtcNowTicks() - t0, 2 * Clock::kTicksPerSecond);
    double game0 = Time::time();
    host.WaitWall(3600);
    EXPECT_EQ(Time::time(), game0);
    EXPECT_EQ(Clock::UtcNowTicks() - t0, 3602 * Clock::kTicksPerSecond);
    // While paused the wall clock runs and the game does not.
    host.Pause();
    int frames = Time::frameCount();
    host.Advance(1);
    EXPECT_EQ(Time::frameCount(), frames);
    host.Resume();
    host.Advance(1);
    EXPECT_EQ(Time::frameCount(), frames + 60);
}

TEST(Host, RestartAndKillKeepTheSavedGame) {
    Host host(CounterOptions());
    host.Boot();
    host.Tap("Button");
    host.Tap("Button");
    host.Pause();
    host.Resume();
    host.Restart();
    EXPECT_EQ(host.Text("Label"), "Taps 2");
    EXPECT_EQ(SettingsStore::GetInt("quits"), 1);
    EXPECT_EQ(SettingsStore::GetInt("pauses"), 1);
    host.Tap("Button");
    host.Kill();  // no quit notice
    EXPECT_EQ(host.Text("Label"), "Taps 3");
    EXPECT_EQ(SettingsStore::GetInt("quits"), 1);
}

TEST(Host, ScriptCommandsAndExitCodes) {
    Host host(CounterOptions());
    host.Boot();
    std::string err, out;
    const char* script =
        "# a comment\n"
        "tap Button\n"
        "expect-text Label Taps 1\n"
        "expect-active Canvas/Cover off\n"
        "advance 1.5\nframes 3\nwait-wall 10\n"
        "drag 100 100 100 300 0.2\n"
        "tap-world 2 2\nback\npause\nresume\nfocus off\nfocus on\n"
        "store-set note hello world\nstore-int coins 12\nstore-delete coins\n"
        "restart\nexpect-text Label Taps 1\nkill\n"
        "dump -\n";
    EXPECT_EQ(engine::testing::RunScript(host, script, err, &out), 0) << err;
    EXPECT_EQ(SettingsStore::GetString("note"), "hello world");
    EXPECT_FALSE(SettingsStore::HasKey("coins"));
    EXPECT_NE(out.find("\"Label\""), std::string::npos);
    EXPECT_NE(out.find("\"taps\""), std::string::npos);

    err.clear();
    EXPECT_EQ(engine::testing::RunScript(host, "advance 1\nexpect-text Label Taps 9\nexpect-active Button off\n", err), 1);
    EXPECT_NE(err.find("line 2:"), std::string::npos);
    EXPECT_NE(err.find("line 3:"), std::string::npos);

    err.clear();
    EXPECT_EQ(engine::testing::RunScript(host, "advance 1\nfly away\n", err), 2);
    EXPECT_NE(err.find("line 2: script error"), std::string::npos);
    err.clear();
    EXPECT_EQ(engine::testing::RunScript(host, "advance soon\n", err), 2);
    err.clear();
    EXPECT_EQ(engine::testing::RunScript(host, "plugin nobody next\n", err), 2);
}


TEST(Host, ScriptPreparesASavedGameWhileTheGameIsStopped) {
    Host host(CounterOptions());
    host.Boot();
    std::string err;
    const char* script =
        "quit\n"
        "store-int taps 7\nstore-set note set while stopped\nstore-delete quits\n"
        "restart\n"
        "expect-text Label Taps 7\n"
        "expect-active Main Camera on\nexpect-active Canvas/Cover off\n";
    EXPECT_EQ(engine::testing::RunScript(host, script, err), 0) << err;
    EXPECT_EQ(SettingsStore::GetString("note"), "set while stopped");
    EXPECT_FALSE(SettingsStore::HasKey("quits"));

    // A number the store cannot hold is refused, not cut down to another value.
    for (const char* line : {"store-int taps 4294967297\n", "store-int taps 99999999999999999999\n"}) {
        err.clear();
        EXPECT_EQ(engine::testing::RunScript(host, line, err), 2) << line;
        EXPECT_EQ(SettingsStore::GetInt("taps"), 7) << line;
    }
}
