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
#include "engine/platform/Json.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/sprites/BoxCollider2D.h"
#include "engine/sprites/Camera.h"
#include "engine/sprites/MeshRenderer.h"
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
        if (Input::GetKeyDown(KeyCode::Escape))
            SettingsStore::SetInt("backs", SettingsStore::GetInt("backs") + 1);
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
    box->AddComponent<MeshRenderer>()->size = {1, 1};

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

    // Two slots of one name, told apart by their place among the siblings.
    for (int i = 0; i < 2; ++i) {
        auto* slot = GameObject::CreateUI("Slot", canvasGo);
        slot->rectTransform()->SetAnchoredPosition({-200.f + 400 * i, -300});
        slot->rectTransform()->SetSizeDelta({100, 100});
        slot->AddComponent<Image>();
        slot->AddComponent<Button>()->onClick.AddListener(
            [i] { SettingsStore::SetString("slot", std::to_string(i)); });
    }

    auto* cover = GameObject::CreateUI("Cover", canvasGo);
    cover->rectTransform()->SetAnchors({0, 0}, {1, 1});
    cover->rectTransform()->SetSizeDelta({0, 0});
    cover->AddComponent<Image>()->color = Color(0, 0, 0, 0.5f);
    cover->SetActive(false);
}

HostOptions CounterOptions(const std::string& dir = "", int width = 640, int height = 1136) {
    HostOptions o;
    o.screenWidth = width;
    o.screenHeight = height;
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
    std::string why;
    EXPECT_FALSE(host.Tap("Button", &why));
    EXPECT_EQ(why, "'Button' is covered by 'Canvas/Cover'");
    // A finger at the button's place taps the cover.
    host.TapAt(*host.TapPointOf("Canvas/Cover"));
    EXPECT_EQ(host.Text("Label"), "Taps 1");
    EXPECT_FALSE(host.Tap("NoSuchThing", &why));
    EXPECT_EQ(why, "no object 'NoSuchThing'");
    host.Find("Canvas")->Find("Cover")->SetActive(false);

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

// A tap that a finger could not make fails and says why, from C++ and from a script alike.
TEST(Host, ATapOfAnObjectOutOfReachFailsSayingWhy) {
    Host host(CounterOptions());
    host.Boot();
    GameObject* button = host.Find("Canvas/Button");
    GameObject* cover = GameObject::FindGlobal("Canvas")->Find("Cover");
    GameObject* box = host.Find("FieldBox");
    struct Case {
        const char* target;
        std::function<void(bool on)> set;
        const char* reason;
    } cases[] = {
        {"Button", [&](bool on) { button->SetActive(!on); }, "'Button' is inactive"},
        {"Canvas/Button",
         [&](bool on) {
             button->rectTransform()->SetAnchoredPosition({0, on ? 700.f : 0.f});
         },
         "'Canvas/Button' is off screen: its centre (320, -132) is outside the 640 x 1136 screen"},
        {"Button", [&](bool on) { cover->SetActive(on); }, "'Button' is covered by 'Canvas/Cover'"},
        {"FieldBox", [&](bool on) { cover->SetActive(on); }, "'FieldBox' is covered by 'Canvas/Cover'"},
        {"FieldBox",
         [&](bool on) {
             box->transform()->SetPosition({on ? 4.f : 2.f, 2, 0});
         },
         "'FieldBox' is off screen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        c.set(true);
        std::string why, err;
        EXPECT_FALSE(host.Tap(c.target, &why));
        EXPECT_EQ(why.rfind(c.reason, 0), 0u) << why;
        EXPECT_EQ(engine::testing::RunScript(host, std::string("tap ") + c.target + "\n", err), 1);
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        c.set(false);
        EXPECT_TRUE(host.Tap(c.target, &why)) << why;
    }
    EXPECT_EQ(host.Text("Label"), "Taps 3") << "only the taps in reach counted";
    std::string err;
    EXPECT_EQ(engine::testing::RunScript(host, "tap-screen 640 10\ntap-screen -1 10\n", err), 1);
    EXPECT_NE(err.find("line 2: tap-screen: (-1, 10) is outside the 640 x 1136 screen"), std::string::npos)
        << err;
}

TEST(Host, SameNamedSiblingsArePickedByTheirPlace) {
    Host host(CounterOptions());
    host.Boot();
    std::string err;
    EXPECT_EQ(engine::testing::RunScript(host, "tap Canvas/Slot[1]\nexpect-active Slot[1] on\n", err), 0)
        << err;
    EXPECT_EQ(SettingsStore::GetString("slot"), "1");
    ASSERT_TRUE(host.Tap("Slot[0]"));
    EXPECT_EQ(SettingsStore::GetString("slot"), "0");
    EXPECT_NE(host.Find("Canvas/Slot[0]"), host.Find("Canvas/Slot[1]"));
    EXPECT_EQ(host.Find("Canvas/Slot"), host.Find("Canvas/Slot[0]"));
    std::string why;
    EXPECT_FALSE(host.Tap("Canvas/Slot[2]", &why));
    EXPECT_EQ(why, "no object 'Canvas/Slot[2]'");

    // The index counts hidden siblings too; a plain name finds the shown one.
    host.Find("Canvas/Slot[0]")->SetActive(false);
    EXPECT_FALSE(host.Tap("Canvas/Slot[0]", &why));
    EXPECT_EQ(why, "'Canvas/Slot[0]' is inactive");
    ASSERT_TRUE(host.Tap("Canvas/Slot"));
    EXPECT_EQ(SettingsStore::GetString("slot"), "1");
}

// What the dump says is where a finger lands: tap-screen at a rect's centre is a click on it.
TEST(Host, DumpRectsAreWhereTapScreenLandsAndFollowTheScreenSize) {
    auto rectsAt = [](int w, int h, std::map<std::string, Rect>& rects) {
        Host host(CounterOptions("", w, h));
        host.Boot();
        std::string err, out;
        EXPECT_EQ(engine::testing::RunScript(host, "dump -\n", err, &out), 0) << err;
        Json doc = Json::parse(out);
        std::function<void(const Json&, const std::string&)> walk = [&](const Json& o,
                                                                        const std::string& at) {
            std::string path =
                at.empty() ? o["name"].get<std::string>() : at + "/" + o["name"].get<std::string>();
            if (o.contains("rect")) {
                auto r = o["rect"];
                rects[path] = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
                EXPECT_EQ(o["onScreen"].get<bool>(), path != "Canvas/Cover") << path;
            }
            if (o.contains("children"))
                for (auto& c : o["children"]) walk(c, path);
        };
        for (auto& r : doc["objects"]) walk(r, "");
        for (const char* target : {"Canvas/Button", "FieldBox"}) {
            SCOPED_TRACE(target);
            ASSERT_TRUE(rects.count(target));
            Vec2 c = rects[target].center();
            std::string line = "tap-screen " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n";
            EXPECT_EQ(engine::testing::RunScript(host, line, err), 0) << err;
        }
        EXPECT_EQ(host.Text("Label"), "Taps 1");
        EXPECT_EQ(SettingsStore::GetString("field"), "FieldBox");
    };
    std::map<std::string, Rect> full, half;
    rectsAt(640, 1136, full);
    rectsAt(320, 568, half);
    for (const char* path : {"Canvas/Button", "FieldBox", "Canvas"}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(full.count(path) && half.count(path));
        EXPECT_NEAR(half[path].x * 2, full[path].x, 0.1);
        EXPECT_NEAR(half[path].y * 2, full[path].y, 0.1);
        EXPECT_NEAR(half[path].width * 2, full[path].width, 0.1);
        EXPECT_NEAR(half[path].height * 2, full[path].height, 0.1);
    }
    // The field box sits 2 units right of and above the centre, at 100 pixels a unit.
    EXPECT_NEAR(full["FieldBox"].x, 470, 0.1);
    EXPECT_NEAR(full["FieldBox"].y, 318, 0.1);
    EXPECT_NEAR(full["FieldBox"].width, 100, 0.1);
}

TEST(Host, AwaitNetworkWithNothingInFlightRunsNoFrame) {
    Host host(CounterOptions());
    host.Boot();
    const int frames = Time::frameCount();
    std::string err;
    EXPECT_EQ(engine::testing::RunScript(host, "await-network\n", err), 0) << err;
    EXPECT_EQ(Time::frameCount(), frames);
}

TEST(Host, ScriptNumbersThatDoNotFitAreScriptErrors) {
    Host host(CounterOptions());
    host.Boot();
    for (const char* line :
         {"advance 1e300", "advance -1", "advance nan", "advance inf", "advance 40000000",
          "frames 2147483648", "frames -1", "frames 1.5", "await-network 5", "wait-wall -5", "wait-wall 1e300", "wait-wall nan",
          "tap-screen nan 3", "tap-screen 1e39 3", "tap-world 1e39 0", "drag-screen 1 1 2 2 -1",
          "drag-screen 1 1 2 2 1e300", "drag 1 1 2 2 nan"}) {
        SCOPED_TRACE(line);
        const int frames = Time::frameCount();
        const int64_t ticks = Clock::UtcNowTicks();
        std::string err;
        EXPECT_EQ(engine::testing::RunScript(host, std::string(line) + "\n", err), 2);
        EXPECT_NE(err.find("line 1: script error"), std::string::npos) << err;
        EXPECT_EQ(Time::frameCount(), frames);
        EXPECT_EQ(Clock::UtcNowTicks(), ticks);
    }
}

TEST(Host, KeysReachTheGameAsTheWindowSendsThem) {
    Host host(CounterOptions());
    host.Boot();
    std::string err;
    EXPECT_EQ(engine::testing::RunScript(host, "key Escape\nkey Backspace\nkey q\n", err), 0) << err;
    EXPECT_EQ(SettingsStore::GetInt("backs"), 2) << "Backspace is the back key too when nothing is typed";
    ASSERT_TRUE(host.Key("F12"));
    EXPECT_EQ(engine::ScreenCapture::Captures().size(), 1u);
    EXPECT_EQ(engine::ScreenCapture::Captures().back().rfind(host.dataDir() + "/screenshot-", 0), 0u);
    engine::ScreenCapture::ClearCaptures();
    EXPECT_EQ(engine::testing::RunScript(host, "key F13\n", err), 2);
}
