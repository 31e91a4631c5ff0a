#pragma once
// Shared by tests_world and tests_e2e: the game booted headless on a copy of the shipped assets,
// and the fixture line whose rides last whole frames.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Json.h"
#include "engine/sprites/BoxCollider2D.h"
#include "engine/storage/Files.h"
#include "engine/testing/Host.h"
#include "engine/widgets/Button.h"
#include "game/data/GameManager.h"
#include "game/data/UserData.h"
#include "game/ui/TutorialManager.h"
#include "game/data/UserStageData.h"
#include "game/meta/Popup_CardUpAni.h"
#include "game/meta/Popup_NewCard.h"
#include "game/ui/GamePopup.h"
#include "game/world/Boot.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailLayerStart.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"

namespace world_test {

// A copy of the shipped assets in a fresh directory, read by the game while it lives. Tables are
// patched row by row before the game boots.
class Assets {
public:
    Assets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mf-world-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        std::filesystem::copy(MF_ASSETS_DIR, path_, std::filesystem::copy_options::recursive);
        engine::Files::SetAssetsDirectory(path_);
    }
    ~Assets() {
        engine::Files::SetAssetsDirectory("");
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    const std::string& path() const { return path_; }

    engine::Json ReadTable(const std::string& name) const {
        std::ifstream in(File(name));
        std::stringstream ss;
        ss << in.rdbuf();
        return engine::Json::parse(ss.str());
    }
    void WriteTable(const std::string& name, const engine::Json& rows) const {
        std::ofstream(File(name)) << rows.dump();
    }
    // Calls fn on the row whose column key reads value (as text), adding it when missing.
    void PatchRow(const std::string& table, const std::string& key, const std::string& value,
                  const std::function<void(engine::Json&)>& fn) const {
        engine::Json rows = ReadTable(table);
        for (auto& row : rows)
            if (row.contains(key) && row[key] == value) {
                fn(row);
                WriteTable(table, rows);
                return;
            }
        engine::Json row = rows.empty() ? engine::Json::object() : rows.front();
        row[key] = value;
        fn(row);
        rows.push_back(row);
        WriteTable(table, rows);
    }
    // Keeps only the rows fn accepts.
    void FilterRows(const std::string& table, const std::function<bool(const engine::Json&)>& keep) const {
        engine::Json rows = ReadTable(table), out = engine::Json::array();
        for (auto& row : rows)
            if (keep(row)) out.push_back(row);
        WriteTable(table, out);
    }
    void SetDefine(const std::string& key, const std::string& value) const {
        PatchRow("Define", "idx", key, [&](engine::Json& row) { row["value"] = value; });
    }
    void Remove(const std::string& relative) const {
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(path_) / relative, ec);
    }

private:
    std::string File(const std::string& table) const { return path_ + "/Data/" + table + ".json"; }
    std::string path_;
};

// The fixture line on stage 1: three floors (kinds 1, 2, 3) and round numbers. Its exact speed
// (kExactSpeed) rides 100 frames a unit, so every way between two points of the line lasts whole
// frames; tests that only look at routes and amounts ride it faster (kFastSpeed). Amounts:
// start gold 5, a floor pays 10 x 3 x 2 = 60 at level 1 and 20 x 3 x 2 = 120 at level 2, the end
// floor collects at most 100 x 2 = 200. Cool times: start 4 s (level 1) and 2 s (level 2);
// workers 1 s and 0.5 s; end floor 1 s and 0.5 s.
constexpr const char* kExactSpeed = "1.6666666";
constexpr const char* kFastSpeed = "0.05";

inline void WriteFixtureLine(const Assets& a, const char* railSpeed = kFastSpeed) {
    a.SetDefine("rail_speed", railSpeed);
    a.SetDefine("slot_start_stage", "1");
    a.PatchRow("Stage_LayerGroup", "group", "90", [](engine::Json& row) {
        row["obj_1_idx"] = "1";
        row["obj_2_idx"] = "2";
        row["obj_3_idx"] = "3";
        for (const char* k : {"obj_4_idx", "obj_5_idx", "obj_6_idx", "obj_7_idx"}) row[k] = "-1";
    });
    a.PatchRow("Stage", "idx", "1", [](engine::Json& row) {
        row["layer_obj_group"] = "90";
        row["start_layer_gold"] = "5";
        row["profit_add"] = "2";
        row["auto_lv"] = "0;0;0;0;0";
    });
    for (const char* order : {"1", "2", "3"}) {
        engine::Json rows = a.ReadTable("LayerValueAdd");
        for (auto& row : rows)
            if (row["game_type"] == "0" && row["layer_order"] == order) {
                row["lv_profit_add"] = "3";
                row["slot_1"] = "100";
                row["slot_2"] = "200";
            }
        a.WriteTable("LayerValueAdd", rows);
    }
    a.PatchRow("LayerStartLevelValue", "level", "1", [](engine::Json& row) { row["speed"] = "4.00"; });
    a.PatchRow("LayerStartLevelValue", "level", "2", [](engine::Json& row) { row["speed"] = "2.00"; });
    a.PatchRow("LayerLevelValue", "level", "1", [](engine::Json& row) {
        row["profit"] = "10";
        row["speed"] = "1.00";
    });
    a.PatchRow("LayerLevelValue", "level", "2", [](engine::Json& row) {
        row["profit"] = "20";
        row["speed"] = "0.50";
    });
    a.PatchRow("LayerEndLevelValue", "level", "1", [](engine::Json& row) {
        row["profit"] = "100";
        row["speed"] = "1.00";
    });
    a.PatchRow("LayerEndLevelValue", "level", "2", [](engine::Json& row) { row["speed"] = "0.50"; });
}

// Ride lengths of the fixture line in frames (100 a unit), from the templates' way points.
namespace ride {
constexpr int kStartRail = 276;   // start rail, entry to exit
constexpr int kFirstDrop = 200;   // down to the first floor
constexpr int kToStation0 = 100;  // entry to station 0
constexpr int kStation = 100;     // station to station
constexpr int kSlot = 35;         // station into its slot, or back out
constexpr int kToExit = 122;      // station 3 to the exit
constexpr int kDrop = 333;        // exit down to the next entry
constexpr int kToGoal = 150;      // end rail entry to the goal
constexpr int kWork = 60;         // a worker's 1 s at level 1
}  // namespace ride

// Plays of a sound key since the last ClearHistory.
inline int Played(const std::string& key) {
    int n = 0;
    for (const auto& r : engine::Audio::History())
        if (r.key == key) ++n;
    return n;
}

// The game booted headless on the game scene (or through the splash with game::Boot).
struct GameOptions {
    bool throughSplash = false;
    // The fixed clock the run starts at; the default day lies inside the shipped event 1.
    std::string clock = "2026-03-04T10:00:00Z";
    std::function<void()> beforeBoot;
    std::string dataDir;
    // Tests of the game itself start from a saved game whose tutorials are all finished, so the
    // overlay takes no tap; the tutorial's own tests turn this off.
    bool tutorialsDone = true;

    static GameOptions At(std::string iso) {
        GameOptions o;
        o.clock = std::move(iso);
        return o;
    }
};

class Game {
public:
    explicit Game(bool throughSplash = false, std::function<void()> beforeBoot = nullptr)
        : Game(MakeOptions(throughSplash, std::move(beforeBoot))) {}
    explicit Game(GameOptions options) {
        const bool throughSplash = options.throughSplash;
        std::function<void()> beforeBoot = std::move(options.beforeBoot);
        if (options.tutorialsDone)
            beforeBoot = [inner = std::move(beforeBoot)] {
                std::map<int, int> done;
                for (int n = 1; n <= 19; ++n) done[n] = 1;
                game::GameManager::SavePlayerPrefs(game::TutorialManager::kSaveKey,
                                                   game::TutorialManager::EncodeRecord(done));
                if (inner) inner();
            };
        engine::testing::HostOptions o;
        o.dataDir = options.dataDir;
        engine::Clock::ParseIso8601(options.clock.c_str(), clock_);
        o.clockTicks = clock_;
        o.boot = throughSplash ? std::function<void()>(game::Boot) : std::function<void()>([] {
            game::RegisterGame();
            engine::SceneManager::LoadSceneNow(game::GameScene::kBuildIndex);
        });
        o.beforeBoot = std::move(beforeBoot);
        host_.emplace(o);
        host_->Boot();
    }

    engine::testing::Host& host() { return *host_; }
    game::GameScene* scene() const { return game::GameScene::Instance(); }
    game::RailManager* rails() const { return game::RailManager::Current(); }
    game::UserStageData& record() const { return game::UserData::Instance().StageData(); }
    game::RailLayerStart* start() const { return rails()->GetLayerStart(); }
    game::RailLayerEnd* end() const { return rails()->GetLayerEnd(); }
    // Floor of layer order n (1-based).
    game::RailObject* floor(int n) const { return rails()->GetRailObjectOrder(n - 1); }

    void Frames(int n) { host_->Frames(n); }
    void Advance(double seconds) { host_->Advance(seconds); }
    // Frames until pred holds, at most limit; the number of frames run, or -1.
    int FramesUntil(const std::function<bool()>& pred, int limit = 20000) {
        for (int i = 0; i <= limit; ++i) {
            if (pred()) return i;
            host_->Frames(1);
        }
        return -1;
    }

    // A first copy is revealed and every level change shown on its floor; the shows take the
    // screen. As a player does: tap through the reveals and wait the shows out on the game clock.
    void FinishCardShows() {
        for (int i = 0; i < 60; ++i) {
            game::GamePopup* popups = game::GamePopup::Instance();
            if (!popups) return;
            auto* reveal = popups->FindPopup<game::Popup_NewCard>();
            auto* show = popups->FindPopup<game::Popup_CardUpAni>();
            if (!reveal && !show) return;
            if (reveal && reveal->gameObject()->activeInHierarchy() && reveal->btnOK) {
                host_->Advance(game::Popup_NewCard::kShowSeconds);
                if (auto at = host_->ScreenPointOf(reveal->btnOK->gameObject())) host_->TapScreen(*at);
                continue;
            }
            host_->Advance(0.5);
        }
        ADD_FAILURE() << "the card shows never ended";
    }

    // Opens floors up to count and rebuilds the line, as a saved game with them would be.
    void OpenFloors(int count) {
        auto& rec = record();
        for (int n = rec.layerOpenCount + 1; n <= count; ++n) rec.AddLayerSlotOpenCount(n, 1);
        rec.AddLayerOpenCount(count - rec.layerOpenCount);
        Rebuild();
    }
    void Rebuild() { scene()->SetGameStage(record().stage, false, false); }

    // The loading overlay takes every tap until it has left, two seconds after the start.
    void WaitLoading() {
        if (!loadingWaited_) host_->Advance(2.1);
        loadingWaited_ = true;
    }
    // A tap through the real hit test on an object by path, once the overlay is gone.
    bool Tap(const std::string& path) {
        WaitLoading();
        return host_->Tap(path);
    }
    // Sends an item now: the start floor's cool time is finished first the way the tutorial does.
    void LaunchNow() {
        if (!start()->IsRailReady()) {
            start()->ResetCoolTime(10);
            host_->Frames(1);
        }
        start()->SetRailItem();
    }

    // A tap on a field object through the real hit test, after bringing it into view.
    bool TapField(engine::GameObject* obj) {
        WaitLoading();
        if (!obj) return false;
        scene()->MoveCamera(obj->transform()->position().y, false, nullptr);
        auto* col = obj->GetComponent<engine::BoxCollider2D>();
        return host_->TapWorld(col ? col->WorldCenter() : obj->transform()->position());
    }
    bool TapStart() { return TapField(start()->figure_Unit->gameObject()); }
    bool TapEnd() { return TapField(end()->figure_Unit->gameObject()); }
    bool TapWorker(int n, int slot) { return TapField(floor(n)->figure_Unit[slot]->gameObject()); }

private:
    static GameOptions MakeOptions(bool throughSplash, std::function<void()> beforeBoot) {
        GameOptions o;
        o.throughSplash = throughSplash;
        o.beforeBoot = std::move(beforeBoot);
        return o;
    }
    int64_t clock_ = 0;
    bool loadingWaited_ = false;
    std::optional<engine::testing::Host> host_;
};

}  // namespace world_test
