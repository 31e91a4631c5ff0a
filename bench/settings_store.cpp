// Cost of one durable settings write: a 2 KB SetString, committed before it returns.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/SettingsStore.h"

namespace {

void BM_SetString2KB(benchmark::State& state) {
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "mf-bench-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    if (!engine::SettingsStore::Open(dir + "/settings.db")) {
        state.SkipWithError("cannot open the store");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < 64; ++i) keys.push_back("Key_" + std::to_string(i));
    std::string value(2048, 'v');
    size_t n = 0;
    for (auto _ : state) {
        value[n % value.size()] ^= 1;  // a new value each time
        engine::SettingsStore::SetString(keys[n % keys.size()], value);
        ++n;
    }
    engine::SettingsStore::Close();
    std::error_code ec;
    fs::remove_all(dir, ec);
}
// Wall time: the commit's cost is mostly I/O, not CPU.
BENCHMARK(BM_SetString2KB)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
