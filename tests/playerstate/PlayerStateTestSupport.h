/*
 * Gives each player-state test its own settings database, a fixed clock and recorded side effects,
 * so results don't depend on the machine's time. SetUp builds that state and TearDown undoes it; a
 * derived fixture calls the base SetUp first and then parses its own small tables. Tests change
 * the records through the static accessors and check them in memory, in the stored JSON or after
 * ReloadFromDisk. Interface calls land in hooks and analytics in events, and both keep growing
 * until a test clears them.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Json.h"
#include "engine/storage/SettingsStore.h"
#include "game/data/GameManager.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/RecordingGameHooks.h"
#include "game/data/TableManager.h"
#include "game/data/TextAsset.h"
#include "game/data/UserData.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserStageData.h"
#include "game/services/Kes_Firebase.h"

namespace playertest {

using engine::BigInteger;
using engine::Clock;

inline std::optional<game::TextAsset> Asset(const std::string& name, const std::string& text) {
    return game::TextAsset{name, text};
}

inline int64_t Ticks(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return Clock::TicksFromCivil(y, mo, d, h, mi, s);
}

// Scripts engine::Random::Value(): each call takes the next value, the last one repeats.
inline void ScriptRandom(std::vector<double> values) {
    // The position is shared because the lambda is const and may be copied; all copies then
    // advance together. {0.2, 0.9} gives 0.2, 0.9, 0.9 and so on. The list needs at least one
    // value, as size() - 1 wraps on an empty one.
    auto next = std::make_shared<size_t>(0);
    engine::Random::SetSource([values, next] {
        double v = values[std::min(*next, values.size() - 1)];
        ++*next;
        return v;
    });
}

struct Event {
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;
};

// Every test: a fresh settings database in a temporary directory, a fixed clock (2026-03-10
// 12:00 UTC, local offset +9 h), the main stage, the recorder for the pop-ups, HUD, field and
// quests, and the analytics events collected.
class PlayerStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        std::string tmpl = (std::filesystem::temp_directory_path() / "mf-player-XXXXXX").string();
        // mkdtemp writes the final name over the X's inside tmpl, so the path is read from it only
        // after this call.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        dbPath = dir + "/settings.db";
        ASSERT_TRUE(engine::SettingsStore::Open(dbPath));
        Clock::SetFixed(Ticks(2026, 3, 10, 12, 0, 0));
        Clock::SetLocalOffset(9 * 3600);
        engine::Random::ClearSource();
        hooks = game::RecordingGameHooks::Install();
        game::Kes_Firebase::SetEventSink(
            [this](const std::string& name, const game::AnalyticsParams& params) {
                events.push_back({name, params});
            });
    }

    void TearDown() override {
        engine::ProcessState::ResetAll();
        engine::Random::ClearSource();
        // The store is closed before its directory is deleted, and the error_code overload keeps a
        // failed cleanup from throwing.
        engine::SettingsStore::Close();
        Clock::SetReal();
        Clock::ClearLocalOffset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    static game::TableManager& Tables() { return game::TableManager::Instance(); }
    static game::UserData& Root() { return game::UserData::Instance(); }
    static game::UserStageData& Main() { return Root().GetMainStageData(); }
    static game::UserEventStageData& EventRecord() { return Root().GetEventStageData(); }

    static void PlayMain() { game::GameTypeProvider::ClearSource(); }
    static void PlayEvent(int eventIdx) {
        game::GameTypeProvider::SetSource([eventIdx] { return eventIdx; });
    }

    static void Define(const std::vector<std::pair<std::string, std::string>>& rows) {
        std::string json = "[";
        // A comma is added once json is longer than its opening bracket. Keys and values are
        // pasted unescaped, so they must not contain quotes or backslashes.
        for (const auto& [key, value] : rows)
            json += std::string(json.size() > 1 ? "," : "") + "{\"idx\":\"" + key + "\",\"value\":\"" +
                    value + "\"}";
        Tables()._dataDefine.jsonParse(Asset("Define", json + "]"));
    }

    // The store closed and opened again, and a new save root that loads every record: what a
    // player sees after the app was killed.
    void ReloadFromDisk() {
        engine::SettingsStore::Close();
        ASSERT_TRUE(engine::SettingsStore::Open(dbPath));
        // Without this, Root() would load into the old object and unsaved fields could pass as
        // stored ones. References taken earlier belong to the old root, so tests fetch them again.
        game::UserData::SetInstance(nullptr);
        Root().Load_AllData();
    }

    static std::string Stored(const std::string& key) { return engine::SettingsStore::GetString(key, ""); }
    static engine::Json StoredJson(const std::string& key) {
        auto json = engine::ParseJson(Stored(key));
        return json ? *json : engine::Json();
    }
    // For a member that is itself JSON text inside a string, hence the second parse. The member
    // must exist as a string.
    static engine::Json Inner(const std::string& key, const std::string& member) {
        auto json = engine::ParseJson(StoredJson(key)[member].get<std::string>());
        return json ? *json : engine::Json();
    }

    std::vector<Event> EventsNamed(const std::string& name) const {
        std::vector<Event> out;
        for (const auto& e : events)
            if (e.name == name) out.push_back(e);
        return out;
    }

    std::string dir;
    std::string dbPath;
    std::shared_ptr<game::RecordingGameHooks> hooks;
    std::vector<Event> events;
};

}  // namespace playertest
