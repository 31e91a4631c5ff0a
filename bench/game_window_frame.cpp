// Drawn frames in the window with SDL's software renderer: the render list built and painted,
// and the whole frame with the game's own work and the present; the game scene at three window
// sizes, still and while the field is dragged up and down, and a busy scene of 300 pictures
// and 50 counting texts. Needs a display; under Xvfb:
// `Xvfb :N -screen 0 1600x2600x24 & DISPLAY=:N build/release/bench_game_window_frame`.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/frontend/sdl/Window.h"
#include "engine/platform/Json.h"
#include "engine/sprites/Camera.h"
#include "engine/storage/SettingsStore.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/world/Boot.h"
#include "game/world/GameScene.h"

namespace {

using Clock = std::chrono::steady_clock;
// The loading overlay leaves the game scene, taps and all, two seconds after the start.
constexpr int kWarmFrames = 150;

double At(std::vector<double> v, double share) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(static_cast<double>(v.size()) * share))];
}

// Runs the window for warm-up and measured frames and reports the frame figures.
void Measure(benchmark::State& state, engine::frontend::WindowOptions w,
             const std::function<void(const engine::frontend::WindowFrame&)>& each = {}) {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    w.realClock = false;
    w.uncapped = true;
    constexpr int kWarm = kWarmFrames, kFrames = 600;
    std::vector<double> draw, list, whole, share;
    Clock::time_point last;
    w.onFrame = [&](const engine::frontend::WindowFrame& f) {
        const auto now = Clock::now();
        if (f.frame > kWarm) {  // past the first frames, which make the textures and show the loading
            draw.push_back(f.drawMilliseconds);
            list.push_back(f.listMilliseconds);
            share.push_back(f.redrawnShare);
            whole.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        }
        last = now;
        if (each) each(f);
        return f.frame < kWarm + kFrames;
    };
    if (engine::frontend::RunWindow(w) != 0 || draw.empty()) {
        state.SkipWithError("the window did not run");
        return;
    }
    state.counters["draw_median_ms"] = At(draw, 0.5);
    state.counters["draw_p99_ms"] = At(draw, 0.99);
    state.counters["list_median_ms"] = At(list, 0.5);
    state.counters["frame_median_ms"] = At(whole, 0.5);
    state.counters["redrawn_share_median"] = At(share, 0.5);
}

bool HaveDisplay(benchmark::State& state) {
    if (getenv("DISPLAY")) return true;
    state.SkipWithError("no display (run it under Xvfb)");
    return false;
}

std::string TempDir() {
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "mf-bench-window-XXXXXX").string();
    return mkdtemp(dir.data()) ? dir : std::string();
}

// The game scene in a window of range(0) x range(1) pixels; range(2) 1: a finger drags the
// field up and down all along, so every frame scrolls.
void BM_DrawnFrameOfTheGameScene(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    const std::string dir = TempDir();
    // A returning player: every tutorial done, so the scene is the plain game with its HUD.
    engine::SettingsStore::Open(dir + "/settings.db");
    engine::Json done = engine::Json::object();
    for (int n = 1; n <= 19; ++n) done[std::to_string(n)] = 1;
    engine::SettingsStore::SetString("Save_TutorialData", engine::Json{{"tutorialData", done.dump()}}.dump());
    engine::SettingsStore::Close();
    const bool scroll = state.range(2) != 0;
    for (auto _ : state) {
        engine::frontend::WindowOptions w;
        w.width = static_cast<int>(state.range(0));
        w.height = static_cast<int>(state.range(1));
        w.host.dataDir = dir;
        int64_t ticks = 0;
        engine::Clock::ParseIso8601("2026-12-31T10:00:00Z", ticks);
        w.host.clockTicks = ticks;
        w.host.boot = [] {
            game::RegisterGame();
            engine::SceneManager::LoadSceneNow(game::GameScene::kBuildIndex);
        };
        Measure(state, w, [scroll](const engine::frontend::WindowFrame& f) {
            if (!scroll || f.frame < kWarmFrames - 10) return;
            // Down an eighth of the window and back, 6 pixels a frame, once the loading overlay is gone.
            const float x = f.width / 2.f, span = f.height / 8.f;
            const int steps = static_cast<int>(span / 6), k = (f.frame - kWarmFrames + 10) % (2 * steps);
            const float y = f.height * 2 / 3.f - 6.f * static_cast<float>(k < steps ? k : 2 * steps - k);
            engine::Input::QueuePointer(
                {f.frame == kWarmFrames - 10 ? engine::PointerPhase::Down : engine::PointerPhase::Move,
                 {x, y}});
        });
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_DrawnFrameOfTheGameScene)
    ->ArgNames({"w", "h", "scroll"})
    ->Args({540, 960, 0})
    ->Args({360, 640, 0})
    ->Args({1080, 1920, 0})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

class Spin : public engine::Behaviour {
public:
    void Update() override { transform()->SetLocalRotation(transform()->localRotation() + 1.5f); }
};

engine::GameObject* Ui(const char* name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size) {
    auto* g = engine::GameObject::CreateUI(name, parent);
    g->rectTransform()->SetAnchoredPosition(pos);
    g->rectTransform()->SetSizeDelta(size);
    return g;
}

// 300 pictures (a tenth of them turning, some half clear) and 50 texts whose counters tick.
void BM_DrawnFrameOfABusyScene(benchmark::State& state) {
    using namespace engine;
    if (!HaveDisplay(state)) return;
    const std::string dir = TempDir();
    for (auto _ : state) {
        frontend::WindowOptions w;
        w.host.dataDir = dir;
        w.host.boot = [] {
            SceneManager::RegisterScene(0, "Busy", [](Scene&) {
                auto* camGo = GameObject::Create("Main Camera");
                camGo->SetTag("MainCamera");
                camGo->transform()->SetPosition({0, 0, -10});
                auto* cam = camGo->AddComponent<Camera>();
                auto* c = GameObject::CreateUI("Canvas");
                auto* canvas = c->AddComponent<Canvas>();
                canvas->renderMode = RenderMode::ScreenSpaceCamera;
                canvas->worldCamera = cam;
                c->AddComponent<CanvasScaler>()->referenceResolution = {640, 1136};
                for (int i = 0; i < 300; ++i) {
                    Vec2 pos{static_cast<float>((i * 37) % 560 - 280),
                             static_cast<float>((i * 53) % 1000 - 500)};
                    auto* img =
                        Ui("Tile", c, pos, {60.f + i % 5 * 10, 50.f + i % 3 * 15})->AddComponent<Image>();
                    img->color = {1, 1, 1, i % 7 == 0 ? 0.6f : 1.f};
                    if (i % 2 == 0) img->SetSprite(Sprite{"Icons", "Icon_" + std::to_string(i % 24), {}, ""});
                    if (i % 10 == 0) img->gameObject()->AddComponent<Spin>();
                }
                for (int i = 0; i < 50; ++i) {
                    auto* t =
                        Ui("Count", c,
                           {static_cast<float>(i % 5 * 120 - 240), static_cast<float>(i / 5 * 100 - 450)},
                           {200, 40})
                            ->AddComponent<Text>();
                    t->text = "골드 <color=#FFD700>" + std::to_string(i * 1234) + "</color>";
                    t->fontSize = 22;
                }
            });
            SceneManager::LoadSceneNow(0);
        };
        Measure(state, w, [](const frontend::WindowFrame& f) {
            if (f.frame % 20 == 0)  // counters ticking, as the game's do
                for (auto* t : f.host->Find("Canvas")->GetComponentsInChildren<Text>()) t->text += "1";
        });
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_DrawnFrameOfABusyScene)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
