// The production line in numbers: the start-up to the first frame of the built main stage, one
// frame of the largest stage fully open and automated with items in flight, and an hour of game
// time headless.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/SettingsStore.h"
#include "engine/testing/Host.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/world/Boot.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/RailManager.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counts only the time this thread spends on the processor: 2 s and 500,000 ns give 2,000,500.
double ThreadCpuMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

// The fixed start time gives each run the same clock to begin from, and the boot function loads
// the game scene directly.
engine::testing::HostOptions Options() {
    engine::testing::HostOptions o;
    int64_t ticks = 0;
    engine::Clock::ParseIso8601("2026-03-04T10:00:00Z", ticks);
    o.clockTicks = ticks;
    o.boot = [] {
        game::RegisterGame();
        engine::SceneManager::LoadSceneNow(game::GameScene::kBuildIndex);
    };
    return o;
}

// The last main stage with every floor open, three workers a floor, everything automated.
std::unique_ptr<engine::testing::Host> LargestStageRunning() {
    auto host = std::make_unique<engine::testing::Host>(Options());
    host->Boot();
    auto& tables = game::TableManager::Instance();
    const int stage = tables._dataStage.GetMaxStage();
    auto& rec = game::UserData::Instance().StageData();
    rec.SetStage(stage);
    // Selects the stage first, so that the rail count read next belongs to it.
    game::GameScene::Instance()->SetGameStage(stage, false, false);
    const int floors = game::RailManager::Current()->GetTotalRailCount();
    // Passes the difference, not the total: with 8 floors and 1 already open, it adds 7.
    rec.AddLayerOpenCount(floors - rec.layerOpenCount);
    // The orders run two past the rail count: 8 rails give orders 0 to 9, ten in all.
    for (int order = 0; order <= floors + 1; ++order) {
        rec.SetLayerSlotOpenCount(order, 3);
        rec.SetLayerAutoManager(order, true);
    }
    // Sets the stage again now that the record holds the open floors, workers and automation; the
    // first call ran before any of them was written.
    game::GameScene::Instance()->SetGameStage(stage, false, false);
    // A minute of play fills the line with items.
    host->Advance(60);
    return host;
}

void BM_StartupToFirstFrameOfTheMainStage(benchmark::State& state) {
    for (auto _ : state) {
        // Taken before the host is constructed, so construction counts. Destruction comes after t1
        // and stays out of the manual time.
        const auto t0 = Clock::now();
        engine::testing::Host host(Options());
        host.Boot();  // boots and runs the first frame, in which the stage is built
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(game::GameScene::Instance());
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        if (!game::GameScene::Instance() || !game::GameScene::Instance()->isLoadComplete)
            state.SkipWithError("the stage was not built in the first frame");
    }
}
BENCHMARK(BM_StartupToFirstFrameOfTheMainStage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_FrameOfTheLargestStageAutomated(benchmark::State& state) {
    auto host = LargestStageRunning();
    // Counted before the measured frames, so it describes the line after its warm-up minute, not
    // at the end.
    const size_t items = game::RailManager::Current()->GetRailItemList().size();
    std::vector<double> samples, cpu;
    // Reserved up front: the push into samples falls inside the CPU measurement, where a
    // reallocation would show up as a slow frame.
    samples.reserve(static_cast<size_t>(state.max_iterations));
    cpu.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const double c0 = ThreadCpuMicros();
        const auto t0 = Clock::now();
        host->Frames(1);
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        cpu.push_back(ThreadCpuMicros() - c0);
    }
    std::sort(samples.begin(), samples.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["median_us"] = samples[samples.size() / 2];
    // With 6000 samples this is index 5940, the 60th slowest frame.
    state.counters["p99_us"] = samples[samples.size() * 99 / 100];
    // The same on this thread's clock: what the frame costs with the machine busy elsewhere.
    state.counters["cpu_median_us"] = cpu[cpu.size() / 2];
    state.counters["cpu_p99_us"] = cpu[cpu.size() * 99 / 100];
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_FrameOfTheLargestStageAutomated)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void BM_OneHourOfGameTimeHeadless(benchmark::State& state) {
    for (auto _ : state) {
        // Building the stage and its warm-up minute are kept out of the timing; only the hour of
        // Advance below is measured.
        state.PauseTiming();
        auto host = LargestStageRunning();
        // A copy, since the record's own gold changes while the hour runs.
        const engine::BigInteger before = game::UserData::Instance().StageData().gold;
        state.ResumeTiming();
        host->Advance(3600);
        state.PauseTiming();
        if (game::UserData::Instance().StageData().gold <= before)
            state.SkipWithError("the line earned nothing");
        // Destroyed while the timer is paused, so teardown is not charged to the hour.
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OneHourOfGameTimeHeadless)->Unit(benchmark::kSecond)->Iterations(1);

// Ten minutes of frames of the largest stage sorted by what happened in them (store writes, gold
// and the end floor's counter moved, the tree switched or reshaped): which kind the slow ones are.
void BM_FramesByCause(benchmark::State& state) {
    auto host = LargestStageRunning();
    auto& rec = game::UserData::Instance().StageData();
    struct Kind {
        int frames = 0, over20us = 0;
        double sum = 0;
    };
    std::map<std::string, Kind> kinds;
    std::vector<double> all;
    for (auto _ : state) {
        // 36,000 frames at 60 a second are the ten minutes. They all run within one iteration, so
        // the figures per frame come from the counters and the table, not from the benchmark's own
        // time.
        for (int i = 0; i < 36000; ++i) {
            // Everything compared after the frame is read before it, outside the CPU measurement;
            // reading any of it later would hide what the frame changed.
            const long long writes = engine::SettingsStore::WriteCount();
            const uint64_t tree = engine::TreeVersion::Get(), shape = engine::TreeVersion::Shape(),
                           calls = engine::TreeVersion::Calls();
            const engine::BigInteger gold = rec.gold, pool = rec.gold_end;
            const double c0 = ThreadCpuMicros();
            host->Frames(1);
            const double us = ThreadCpuMicros() - c0;
            all.push_back(us);
            // The label is built in a fixed order, so equal causes share one map entry: two
            // writes, moved gold and a switched tree give "2 writes, gold, switched". The number
            // of writes is part of the label, so frames with one and two writes are counted apart.
            std::string kind;
            if (const long long w = engine::SettingsStore::WriteCount() - writes)
                kind += std::to_string(w) + " writes, ";
            if (rec.gold != gold) kind += "gold, ";
            if (rec.gold_end != pool) kind += "pool, ";
            // Only the first matching tree change is named: a frame that moved both Shape and
            // Calls counts as reshaped.
            if (engine::TreeVersion::Shape() != shape)
                kind += "reshaped";
            else if (engine::TreeVersion::Calls() != calls)
                kind += "calls switched";
            else if (engine::TreeVersion::Get() != tree)
                kind += "switched";
            if (kind.empty()) kind = "nothing";
            // A new label starts from a zeroed Kind, and an entry exists only once a frame falls
            // into it, so the mean below never divides by zero.
            Kind& k = kinds[kind];
            ++k.frames;
            k.sum += us;
            if (us > 20) ++k.over20us;
        }
    }
    std::sort(all.begin(), all.end());
    state.counters["cpu_median_us"] = all[all.size() / 2];
    state.counters["cpu_p99_us"] = all[all.size() * 99 / 100];
    for (const auto& [name, k] : kinds)
        std::fprintf(stderr, "%-36s %6d frames (%5.2f%%), mean %6.1f us, %5d over 20 us\n", name.c_str(),
                     k.frames, 100.0 * k.frames / static_cast<double>(all.size()), k.sum / k.frames,
                     k.over20us);
}
BENCHMARK(BM_FramesByCause)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same frame on the first stage with nothing open: what the scene costs without the line.
void BM_FrameOfTheFirstStageIdle(benchmark::State& state) {
    engine::testing::Host host(Options());
    host.Boot();
    // Three seconds take the scene past its loading overlay, so the samples show the idle stage
    // alone.
    host.Advance(3);
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto t0 = Clock::now();
        host.Frames(1);
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    std::sort(samples.begin(), samples.end());
    // With 3000 samples this is index 1500, the upper of the two middle values.
    state.counters["median_us"] = samples[samples.size() / 2];
}
BENCHMARK(BM_FrameOfTheFirstStageIdle)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
