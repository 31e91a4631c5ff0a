#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/StageProvider.h"
#include "game/data/TableManager.h"
#include "game/data/TableText.h"
#include "game/data/TextAsset.h"

namespace datatest {

inline std::optional<game::TextAsset> Asset(const std::string& name, const std::string& text) {
    return game::TextAsset{name, text};
}

// Scripts engine::Random::Value(): each call takes the next value, the last one repeats.
inline void ScriptRandom(std::vector<double> values) {
    auto next = std::make_shared<size_t>(0);
    engine::Random::SetSource([values, next] {
        double v = values[std::min(*next, values.size() - 1)];
        ++*next;
        return v;
    });
}

// A Value() that makes Random::Range(0, total) give r exactly.
inline double IntRoll(int r, int total) { return (r + 0.5) / total; }

// Every test starts from an empty registry, the main stage, the real random source and clock.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }

    static void Clean() {
        game::TableManager::ResetInstance();
        game::TableManager::SetLoadHooks({});
        game::GameTypeProvider::ClearSource();
        game::StageProvider::ClearSources();
        // No localisation and no downloaded calendar unless a test installs them.
        game::TableText::SetSource([](const std::string&) { return std::string("NONE"); });
        game::Table_EventPeriod::SetCalendarSource([] { return std::string(); });
        game::Table_Fortune::SetOpenedRewardSource(nullptr);
        engine::Random::ClearSource();
        engine::Clock::SetReal();
        engine::Files::SetAssetsDirectory("");
    }

    static game::TableManager& Tables() { return game::TableManager::Instance(); }
    static void SetGameType(int type) {
        game::GameTypeProvider::SetSource([type] { return type; });
    }
};

}  // namespace datatest
