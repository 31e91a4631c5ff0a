// One frame of a busy scene, and a headless boot to the first frame.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/testing/Host.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Gives the measured frame Update calls to make; it also serves as the owner of the routines.
class Spinner : public Behaviour {
public:
    float angle = 0;
    void Update() override { angle += Time::deltaTime(); }
};

// Never finishes by itself and keeps writing through n, so the counter must outlive the routine.
// BM_Frame shuts the engine down before its ticks variable goes away.
Routine Ticker(int* n) {
    for (;;) {
        co_await WaitForSeconds(0.25);
        ++*n;
    }
}

void BuildScene(int objects, int tweens, int routines, int* ticks) {
    auto* root = GameObject::Create("Root");
    std::vector<GameObject*> all;
    for (int i = 0; i < objects; ++i) {
        // The first 20 objects hang under the root and the others under those 20: object 47 goes
        // under object 7.
        GameObject* parent = i < 20 ? root : all[static_cast<size_t>(i % 20)];
        auto* g = GameObject::Create("Obj" + std::to_string(i), parent);
        if (i % 4 == 0) g->AddComponent<Spinner>();
        all.push_back(g);
    }
    for (int i = 0; i < tweens; ++i) {
        auto* t = all[static_cast<size_t>(i)]->transform();
        Tweens::Move(t, {static_cast<float>(i), 100, 0}, 2.f).SetLoops(-1, LoopType::Yoyo);
    }
    // Steps of 4 land on the objects that were given a Spinner, so GetComponent finds one. With 50
    // routines the last index is 196, which needs at least 197 objects.
    for (int i = 0; i < routines; ++i) all[static_cast<size_t>(i * 4)]->GetComponent<Spinner>()->StartRoutine(Ticker(ticks));
}

void BM_Frame(benchmark::State& state) {
    Engine::Shutdown(false);
    int ticks = 0;
    BuildScene(2000, 500, 50, &ticks);
    // Ten untimed frames keep the first Start calls and the first build of the behaviour lists out
    // of the figures.
    for (int i = 0; i < 10; ++i) Engine::Frame(1.f / 60);
    for (auto _ : state) Engine::Frame(1.f / 60);
    Engine::Shutdown(false);
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

void BM_HeadlessBootToFirstFrame(benchmark::State& state) {
    // The host is made and destroyed inside the timed loop, so its teardown is part of the result.
    for (auto _ : state) {
        testing::Host host;
        host.Boot();
        benchmark::DoNotOptimize(host.running());
    }
}
BENCHMARK(BM_HeadlessBootToFirstFrame)->Unit(benchmark::kMillisecond);

long ResidentKb() {
    std::ifstream f("/proc/self/status");
    std::string line;
    // substr(6) drops "VmRSS:"; stol then skips the blanks and stops at the unit.
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

void BM_IdleResidentMemory(benchmark::State& state) {
    testing::Host host;
    host.Boot();
    host.Advance(1);
    for (auto _ : state) host.Frames(1);
    state.counters["rss_mb"] = static_cast<double>(ResidentKb()) / 1024.0;
}
BENCHMARK(BM_IdleResidentMemory)->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
