// One player action, one commit: a child process plays an action through real taps and is
// killed (or its disk fails) at each write the action makes; the save it leaves holds the
// whole action or none of it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/storage/SettingsStore.h"
#include "floorcontrols/FloorControlsSupport.h"
#include "game/data/UserData.h"
#include "game/meta/Popup_CardUpgrade.h"
#include "game/ui/ISettingsServices.h"
#include "game/ui/Popup_Setting.h"
#include "game/world/LayerSlotOpenPriceInfo.h"
#include "game/world/Popup_Offline.h"
#include "game/world/Popup_StageClear.h"
#include "game/world/Popup_LayerAuto.h"
#include "game/world/RailOpenButton.h"

using namespace floor_test;
using engine::SettingsStore;

namespace {

using Snapshot = std::map<std::string, std::string>;

// The committed records; the leave time is rewritten every second on its own and is no part
// of any action.
Snapshot Records() {
    // The map is keyed by record name, so two snapshots are equal only when they hold the same
    // keys with the same contents; a record that was added or removed counts as a difference just
    // as a changed one does.
    Snapshot out;
    // The type goes in front of the text, so a record that changes its type but keeps its text
    // still makes the snapshots differ.
    for (const auto& e : SettingsStore::AllAsText())
        if (e.key != "Save_GameTimeData") out[e.key] = e.type + ":" + e.text;
    return out;
}

// The child shares no memory with the parent after the fork, so it hands its records over as a
// JSON file.
void WriteSnapshot(const std::string& path, const Snapshot& s) {
    engine::Json j = engine::Json::object();
    for (const auto& [k, v] : s) j[k] = v;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    // The child needs that because it leaves through _exit, which flushes nothing.
    std::ofstream(path) << j.dump();
}

// A missing or empty file gives an empty snapshot rather than a parse error, so a child that died
// before reporting shows up in the test's own checks.
Snapshot ReadSnapshot(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    Snapshot out;
    if (ss.str().empty()) return out;
    const engine::Json j = engine::Json::parse(ss.str());
    for (const auto& [k, v] : j.items()) out[k] = v.get<std::string>();
    return out;
}

// One case of the suite. What setup saves belongs to the "before" state and is never hit by the
// fault; act must do nothing but the action under test, and returns true only if the action had
// its expected result.
struct Action {
    const char* name;
    std::function<void(Game&)> setup;  // the saved game before the action
    std::function<bool(Game&)> act;    // the player's taps
};

// The cloud answers at once with the player's own save, 424242 gold richer in a new stage.
struct CloudWithCopy : game::ISettingsServices {
    std::string copy;
    // The callback runs inside this call, so a restore is finished when the click that asked for
    // it returns and the action can check the gold on the next line.
    void Send_LoadData(SaveLoadCallback cb) override {
        SaveLoadResult r;
        r.result = SaveLoadResult::Result::Success;
        engine::Json items{{"userid", "player-7"}, {"date", "01/31/2024 17:05:09"}, {"gamedata", copy}};
        r.data = engine::Json{{"result", 1}, {"items", items}}.dump();
        cb(r);
    }
};

// Builds the richer state first, copies it as the cloud's save, then takes the local game back
// down. Gold goes from 424242 to 5, card 101 from level 3 to 1, and the 55 gems are removed again,
// so a restore has several records to change at once.
void PrepareCloudRestore(Game& g) {
    g.WaitLoading();
    g.OpenFloors(2);
    g.record().SetGold(engine::BigInteger(424242));
    g.record().CardData().SetLevel(101, 3);
    game::UserData::Instance().addGoods(game::E_GOODS::GEM, engine::BigInteger(55), false);
    auto cloud = std::make_shared<CloudWithCopy>();
    // The copy has to be taken before the values below are lowered, or the cloud would hold the
    // same state as the local save and the restore would change nothing.
    cloud->copy = game::UserData::Instance().GetSave_AllData();
    g.record().SetGold(engine::BigInteger(5));
    g.record().CardData().SetLevel(101, 1);
    game::UserData::Instance().addGoods(game::E_GOODS::GEM, engine::BigInteger(-55), false);
    game::ISettingsServices::Set(cloud);
    game::GamePopup::Instance()->ShowPopup_Setting();
    // Pressing LOAD is still part of the setup; the restore itself starts with OnClick_SaveLoad in
    // the action.
    if (auto* s = OpenPopup<game::Popup_Setting>()) s->OnClick_MainButton("LOAD");
}

// Owns a fresh folder for one test, which holds the children's data folders and report files, and
// deletes it with everything in it when the test ends.
class TempData {
public:
    TempData() {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "mf-atomic-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~TempData() {
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Plays the action in a child on a fresh data folder. faultAt 0: no fault; the child then
// reports the records before and after and the writes the action made.
int PlayInChild(const Action& a, const std::string& dataDir, const std::string& report, int faultAt,
                SettingsStore::Fault fault) {
    // The child boots its own game and never returns from this function. Returning would run the
    // rest of the test twice and let the child's copy of TempData delete the folder the parent
    // still reads.
    const pid_t pid = fork();
    if (pid == 0) {
        world_test::GameOptions o = Options();
        o.dataDir = dataDir;
        Game g(o);
        a.setup(g);
        g.WaitLoading();
        WriteSnapshot(report + ".before", Records());
        // Writes are counted from here, so the setup's saves are left out of the number reported
        // below.
        const long long writes = SettingsStore::WriteCount();
        // Armed only after the setup, so each faulted run starts the action from a fully saved
        // game. The parent picks faultAt from 1 up to the count that the clean run reported.
        if (faultAt > 0) SettingsStore::FaultAtWrite(faultAt, fault);
        const bool ok = a.act(g);
        // A killed child never gets here and leaves no ".after" file; the test reads the reports
        // of the clean run only.
        WriteSnapshot(report + ".after", Records());
        std::ofstream(report + ".writes") << SettingsStore::WriteCount() - writes;
        SettingsStore::Close();
        // _exit skips destructors and exit handlers, so neither the game's shutdown nor the
        // inherited test framework runs in the child. The store is closed by hand just before for
        // that reason.
        _exit(ok ? 0 : 9);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Signals come back negative and exit codes positive, which keeps two nines apart: a child
    // killed by SIGKILL gives -9, an action that returned false gives 9.
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads what really reached the disk, by opening the child's store in the parent once the child is
// gone. It is closed again so that the next call can open another folder.
Snapshot SavedRecords(const std::string& dataDir) {
    // An ASSERT cannot be used here because the function returns a value.
    EXPECT_TRUE(SettingsStore::Open(dataDir + "/settings.db"));
    Snapshot s = Records();
    SettingsStore::Close();
    return s;
}

class AtomicActions : public ::testing::TestWithParam<Action> {
protected:
    // The tables are written before any child is forked, so every run of a case plays on the same
    // fixture.
    AtomicActions() { WriteFloorFixture(assets); }
    Assets assets;
};

// A clean run first yields the two allowed states and the number of writes. The action is then
// replayed once per write and per kind of fault: an action with 3 writes takes 6 more runs, 3
// killed and 3 failed.
TEST_P(AtomicActions, AKillOrAFailedWriteAtAnyPointLeavesTheWholeActionOrNone) {
    const Action& a = GetParam();
    TempData tmp;
    // With faultAt 0 the fault argument is not used. The test stops here on failure, since the
    // reports it reads next would be incomplete.
    ASSERT_EQ(PlayInChild(a, tmp / "clean", tmp / "clean", 0, SettingsStore::Fault::Fail), 0)
        << "the action itself works";
    const Snapshot before = ReadSnapshot(tmp / "clean.before"), after = ReadSnapshot(tmp / "clean.after");
    // If both states were equal, the "before or after" check below could not tell a whole action
    // from none.
    ASSERT_NE(before, after) << "the action saves something";
    int writes = 0;
    std::ifstream(tmp / "clean.writes") >> writes;
    // With a count of 0, which is also what a missing report leaves, the loops below would run no
    // case and the test would pass without checking anything.
    ASSERT_GT(writes, 0);
    // The child took its "after" records from its own open store; this confirms that the same
    // records are on disk.
    EXPECT_EQ(SavedRecords(tmp / "clean"), after);

    for (auto fault : {SettingsStore::Fault::Die, SettingsStore::Fault::Fail}) {
        const char* how = fault == SettingsStore::Fault::Die ? "killed" : "failed";
        for (int n = 1; n <= writes; ++n) {
            // Each run gets its own folder, such as killed1 or failed2, so no save carries over.
            // The reports land beside it as killed1.before and so on.
            const std::string dir = tmp / (std::string(how) + std::to_string(n));
            const int rc = PlayInChild(a, dir, dir, n, fault);
            if (fault == SettingsStore::Fault::Die) {
                // Proves that write n was reached; a child that finished normally would return 0
                // or 9. With a failing write the child lives on, and its exit code is not checked
                // because the action may or may not report success.
                EXPECT_EQ(rc, -SIGKILL) << how << " at write " << n;
            }
            // The save is compared with the clean run's records, not with this run's own. Setup
            // and action must therefore produce identical records each time; a random or
            // time-based value saved by either would fail the test.
            const Snapshot saved = SavedRecords(dir);
            EXPECT_TRUE(saved == before || saved == after)
                << a.name << ": " << how << " at write " << n << " of " << writes << " left a half action";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, AtomicActions,
    ::testing::Values(
        Action{"LevelUpWithMilestone",
               [](Game& g) {
                   // 10 gold is exactly the price of leaving level 4, and level 5 is a milestone
                   // that grants 50 cookies, so payment, level and reward all have to land in the
                   // same commit.
                   g.OpenFloors(1);
                   g.floor(1)->SetLevel(4);
                   g.record().SetGold(10);
               },
               [](Game& g) {
                   auto* btn = g.floor(1)->GetLayerLevelUpButton();
                   return TapFieldUI(g, btn->btnLevelUp->gameObject()) &&
                          g.record().GetLayerLevel(1, false) == 5;
               }},
        Action{"FloorOpening",
               [](Game& g) {
                   // 15 gold is enough for floor 2, which the fixture gives an open price of 5 and
                   // the stage a price add of 3. The open count going from 1 to 2 proves the
                   // purchase.
                   g.OpenFloors(1);
                   g.record().SetGold(15);
               },
               [](Game& g) {
                   auto* widget = game::RailOpenButton::Get();
                   return widget && TapFieldUI(g, widget->gameObject()) && g.record().GetLayerOpenCount() == 2;
               }},
        Action{"SlotPurchase",
               [](Game& g) {
                   g.OpenFloors(1);
                   g.record().SetGold(130);
               },
               [](Game& g) {
                   // Buying takes two taps: the first on the slot's button brings up the price
                   // bubble, the second on the bubble pays. The result checked is a slot that is
                   // opening, not one already open.
                   engine::GameObject* button = g.floor(1)->GetSlotOpenBtn(false);
                   if (!button || !g.Tap(button->GetChild(0)->Path())) return false;
                   auto* bubble = game::LayerSlotOpenPriceInfo::Get();
                   return bubble && bubble->IsShown() && g.Tap(bubble->button->gameObject()->Path()) &&
                          g.floor(1)->IsSlotOpening();
               }},
        Action{"Automation",
               [](Game& g) {
                   // Card levels 3, 1 and 2 add up to 6, exactly what the stage asks for, so the
                   // pop-up offers its automation button.
                   g.OpenFloors(1);
                   auto& cards = g.record().CardData();
                   cards.SetLevel(101, 3);
                   cards.SetLevel(102, 1);
                   cards.SetLevel(103, 2);
                   cards.SetIsNewCard(101, true);
                   g.FinishCardShows();  // the new levels are shown first
                   auto* btn = g.floor(1)->GetLayerLevelUpButton();
                   btn->RedrawAutoButton();
                   // Opening the pop-up is a tap of its own (it clears the new-card flags).
                   TapFieldUI(g, btn->btnAuto->gameObject());
               },
               [](Game& g) {
                   auto* popup = OpenPopup<game::Popup_LayerAuto>();
                   return popup && TapUI(g, popup->btnAuto->gameObject()) && g.record().GetLayerAutoManager(1);
               }},
        Action{"StageClear",
               [](Game& g) {
                   // Quests 0 to 4 are marked as cleared before the pop-up is shown; only the tap
                   // on OK, which moves the record to stage 2, belongs to the action.
                   g.OpenFloors(2);
                   auto& quests = g.record().QuestData();
                   for (int i = 0; i < 5; ++i) quests.SetQuestClear(i);
                   g.record().SetGold(999);
                   game::GamePopup::Instance()->ShowPopup_StageClear();
               },
               [](Game& g) {
                   auto* clear = OpenPopup<game::Popup_StageClear>();
                   return clear && TapUI(g, clear->btn_OK->gameObject()) && g.record().stage == 2;
               }},
        Action{"OfflineCollect",
               [](Game& g) {
                   // The offline time is passed in directly, so nothing has to wait. The action
                   // only asks for more than the 7 gold at the start, as the exact sum does not
                   // matter here.
                   g.OpenFloors(1);
                   g.record().SetGold(7);
                   game::GamePopup::Instance()->ShowPopup_Offline(3600);
                   g.Frames(2);
               },
               [](Game& g) {
                   auto* offline = OpenPopup<game::Popup_Offline>();
                   return offline && TapUI(g, offline->btnGet->gameObject()) && g.record().GetGold() > 7;
               }},
        Action{"CardUpgrade",
               [](Game& g) {
                   // 6 cards and 400 cookies cover the need of 5 and 300 with some of each left
                   // over. The new level, the spent cards and the spent cookies must be saved
                   // together.
                   auto& cards = g.record().CardData();
                   cards.AddCount(101, engine::BigInteger(1), false);
                   cards.SetCount(101, engine::BigInteger(6));  // the fixture's level 1 wants 5 and 300 cookies
                   g.record().SetUpgradeValue(engine::BigInteger(400));
                   game::GamePopup::Instance()->ShowPopup_CardUpGrade(101, "inven");
                   g.Advance(0.5);
               },
               [](Game& g) {
                   auto* p = OpenPopup<game::Popup_CardUpgrade>();
                   return p && TapUI(g, p->btnUpgrade->gameObject()) && g.record().CardData().GetLevel(101) == 2;
               }},
        // Runs from the end floor's timer, outside any tap: the pool's share leaves the counter
        // and reaches the wallet together.
        Action{"AutomatedCollection",
               [](Game& g) {
                   // The wallet starts at 7 and the end floor's pool at 30, so a whole collection
                   // leaves 37 and 0. Waiting for the alarm makes sure that the pool is ready to
                   // collect before the "before" snapshot is taken.
                   g.OpenFloors(1);
                   g.record().SetGold(7);
                   g.record().AddEndGold(30);
                   g.end()->CheckAnimation();
                   g.FramesUntil([&] { return g.end()->IsAlarmShown(); });
               },
               [](Game& g) {
                   g.end()->SetRewardGold();
                   return g.record().GetGold() == 37 && g.record().gold_end.Sign() == 0;
               }},
        // Called as the answer arrives, outside any tap: the restore's own commit is what holds.
        Action{"CloudRestore", PrepareCloudRestore,
               [](Game& g) {
                   // The setup left 5 gold in the local save, so 424242 can only have come from
                   // the cloud copy.
                   auto* s = OpenPopup<game::Popup_Setting>();
                   if (!s) return false;
                   s->OnClick_SaveLoad();
                   return game::UserData::Instance().GetMainStageData().GetGold() == 424242;
               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
