/*
 * Exercises the stage record: gold, floors, landmarks, buffs, the mascot count, the fortune board
 * and the upgrade currency. Each test changes a record through its own methods, then compares its
 * fields, the saved JSON and the calls noted by the hooks. Main and event records are separate
 * objects, and the landmark test makes sure that one does not use the other's tiers. Times are
 * compared to the second, which relies on a clock that moves when a test moves it.
 */
#include "PlayerStateTestSupport.h"

using namespace playertest;
using game::E_QUEST_TYPE;
using game::E_REWARD;
using game::RewardData;

namespace {

class StageRecord : public PlayerStateTest {
protected:
    static int64_t Now() { return Clock::UtcNowSeconds(); }
    // Tiers: from 1 medal 3600 s, from 2 medals 3000 s, from 5 medals 2000 s.
    static void LoadTiers() {
        Tables()._dataLandmark_Fortune.jsonParse(Asset("Landmark_Fortune", R"([
            {"order":"1","medal_cnt":"1","fortune_cnt":"1","fortune_cooltime":"3600"},
            {"order":"2","medal_cnt":"2","fortune_cnt":"2","fortune_cooltime":"3000"},
            {"order":"3","medal_cnt":"5","fortune_cnt":"3","fortune_cooltime":"2000"}])"));
    }
};

TEST_F(StageRecord, AFreshRecordReadsItsDefaults) {
    Define({{"fortune_refresh_time", "600"}});
    const auto& r = Main();
    EXPECT_EQ(r.stage, 1);
    EXPECT_EQ(r.gold, BigInteger(0));
    // None of these floors has an entry, so the getters fall back to defaults. Level 1 is
    // implicit; passing true leaves that first level out and gives 0.
    for (int order : {0, 1, 5, 99}) {
        EXPECT_EQ(r.GetLayerLevel(order, false), 1);
        EXPECT_EQ(r.GetLayerLevel(order, true), 0);
        EXPECT_EQ(r.GetLayerSlotOpenCount(order, false), 0);
        EXPECT_FALSE(r.GetLayerAutoManager(order));
    }
    EXPECT_EQ(r.GetLandmark_TotalMedal(), 1);
    EXPECT_TRUE(r.IsLandmark(0));
    EXPECT_FALSE(r.IsLandmark(3));
    EXPECT_EQ(r.GetLandmark_Medal(0), 1);
    // No cool time has been set. The remaining time is then 0, and IsLandmark_CoolTime answers
    // true, meaning the wait is over rather than running.
    EXPECT_EQ(r.GetLandmark_RemainTime(), 0);
    EXPECT_TRUE(r.IsLandmark_CoolTime());
    EXPECT_EQ(r.GetFortuneRefreshRemainTime(), 0);
    EXPECT_FALSE(r.GetFortuneOpenRewardData(0).has_value());
}

TEST_F(StageRecord, GoldRefusesAnOverspendAndASpendRedrawsTheLineAndCountsQuests) {
    auto& r = Main();
    r.goodsListener.Add([this] { hooks->Note("listener"); });
    r.SetGold(300);
    // Forgets the calls caused by setting the balance, so that the lists below belong to the spend
    // alone.
    hooks->Clear();
    EXPECT_FALSE(r.AddGold(-500));
    EXPECT_EQ(r.gold, BigInteger(300));
    EXPECT_TRUE(hooks->calls.empty()) << "no redraw and no gold-use quest for a refused spend";
    EXPECT_EQ(StoredJson("Save_StageData")["gold"], "300");
    EXPECT_TRUE(r.AddGold(-300));
    EXPECT_EQ(r.gold, BigInteger(0));
    // The whole sequence is compared, so order counts: redraws first, then the listener, then the
    // quests. Quests receive the spent amount as a positive number, 300 for a change of -300.
    EXPECT_EQ(hooks->calls,
              (std::vector<std::string>{"RedrawRailOpenButton", "RedrawSlotPrice", "RedrawAllSlotBtn",
                                        "listener", "AddQuestValue 13 300 -1", "AddQuestValue 14 300 -1"}));
    EXPECT_EQ(StoredJson("Save_StageData")["gold"], "0");
    hooks->Clear();
    // A change of zero is neither a gain nor a spend and must not advance a quest.
    r.AddGold(0);
    EXPECT_TRUE(hooks->quests.empty());
}

TEST_F(StageRecord, FloorCountsAndTotals) {
    auto& r = Main();
    struct Case {
        int stored;
        bool exc;
        int expected;
    };
    // Passing true takes one off the stored count, and the result is held at 0: 3 becomes 2, while
    // 0 and -2 both give 0.
    for (const Case& c : {Case{1, true, 0}, Case{1, false, 1}, Case{3, true, 2}, Case{0, true, 0},
                          Case{-2, false, 0}, Case{-2, true, 0}}) {
        r.SetLayerSlotOpenCount(3, c.stored);
        EXPECT_EQ(r.GetLayerSlotOpenCount(3, c.exc), c.expected) << c.stored << " " << c.exc;
    }
    // Removes the entry the cases left on floor 3, which would otherwise be added into the totals.
    r.layerSlotOpenCount.clear();
    r.SetLayerLevel(0, 4);
    r.AddLayerLevel(1, 2);  // from the implicit level 1
    r.AddLayerSlotOpenCount(1, 2);
    r.AddLayerSlotOpenCount(2, 1);
    r.AddLayerJumpUpCount(1, 2);
    r.SetLayerAutoManager(0, true);
    r.SetLayerAutoManager(2, false);
    r.AddLayerOpenCount(2);
    EXPECT_EQ(r.GetLayerLevel(1, false), 3);
    // Levels are 4 and 1 + 2 = 3, together 7; without the first level of each floor they are 3 + 2
    // = 5. Slots are 2 and 1, together 3, or 1 + 0 = 1 with one taken off each. Floor 2 has no
    // level entry and adds nothing.
    EXPECT_EQ(r.GetLayerTotalLevel(false), 7);
    EXPECT_EQ(r.GetLayerTotalLevel(true), 5);
    EXPECT_EQ(r.GetLayerTotalSlotOpenCount(false), 3);
    EXPECT_EQ(r.GetLayerTotalSlotOpenCount(true), 1);
    EXPECT_EQ(r.GetLayerTotalJumpUpCount(), 2);
    EXPECT_EQ(r.GetLayerTotalAutoManagerCount(), 1);
    EXPECT_EQ(Inner("Save_StageLayerData", "layerLevel"), engine::Json::parse(R"({"0":4,"1":3})"));
    EXPECT_EQ(StoredJson("Save_StageLayerData")["layerOpenCount"], "2");

    r.InitStageData();
    // Totals sum stored entries, so an empty record gives 0 even though a single floor would still
    // read as level 1.
    EXPECT_EQ(r.GetLayerTotalLevel(false), 0);
    EXPECT_EQ(r.layerOpenCount, 0);
    EXPECT_EQ(Inner("Save_StageLayerData", "layerLevel"), engine::Json::object());
}

TEST_F(StageRecord, LandmarkMedalsMoveARunningCoolTimeByTheirOwnRecordsTiers) {
    LoadTiers();
    auto& main = Main();
    auto& event = EventRecord();
    event.AddLandmark(7, 5);  // the event record sits on the 2000 s tier
    PlayEvent(1);             // and is the one being played

    // The time passed is the moment the wait ends, not its length. A tier change shifts that
    // moment by the difference between the tiers: 3000 - 3600 = -600 s, so 1000 s left become 400.
    main.SetLandmark_RemainTime(Now() + 1000, true);
    main.AddLandmark(5, 1);  // main: 1 -> 2 medals, 3600 s -> 3000 s
    EXPECT_EQ(main.GetLandmark_CoolTime(), Now() + 400);
    EXPECT_TRUE(main.landmarkData.at(5).isNew);
    EXPECT_EQ(hooks->Count("RedrawLandmarkProgress"), 2);

    main.SetLandmark(5, 0);  // back to 3600 s: the end is pushed back, the entry removed
    EXPECT_EQ(main.GetLandmark_CoolTime(), Now() + 1000);
    EXPECT_EQ(main.landmarkData.count(5), 0u);
    EXPECT_EQ(StoredJson("Save_StageData")["landmarkCoolTime"], std::to_string(Now() + 1000));

    // The event record's own tiers: 6 -> 7 medals stays on the 2000 s tier.
    event.SetLandmark_RemainTime(Now() + 50, true);
    event.AddLandmark(7, 1);
    EXPECT_EQ(event.GetLandmark_CoolTime(), Now() + 50);
    // The tier also moves down with the medals: 3000 - 2000 = 1000 s are added to the 50 s still
    // to run.
    event.AddLandmark(7, -4);  // 7 -> 3 medals: 2000 s -> 3000 s
    EXPECT_EQ(event.GetLandmark_CoolTime(), Now() + 1050);
}

TEST_F(StageRecord, ACoolTimeThatIsNotRunningIsNotMoved) {
    LoadTiers();
    auto& main = Main();
    main.AddLandmark(5, 1);
    // 0 stands for no cool time. Shifting it like a real end time would turn it into a meaningless
    // stamp.
    EXPECT_EQ(main.landmarkCoolTime, 0);  // none: stays none
    main.SetLandmark_RemainTime(Now() - 10, true);
    main.AddLandmark(5, 5);  // over: stays over, not pulled further into the past
    EXPECT_EQ(main.landmarkCoolTime, Now() - 10);
    EXPECT_TRUE(main.IsLandmark_CoolTime());
    EXPECT_TRUE(main.IsLandmark_New());
    main.SetLandmark_AllNewOff();
    EXPECT_FALSE(main.IsLandmark_New());
    // The 1 + 5 medals of landmark 5 come on top of the one that landmark 0 has from the start.
    EXPECT_EQ(main.GetLandmark_TotalMedal(), 7);
    EXPECT_EQ(main.GetLandmark_Medal(5), 6);
}

TEST_F(StageRecord, BuffsAndTheMascotCount) {
    auto& r = Main();
    EXPECT_EQ(r.GetBuffData(0).timer, 0);
    EXPECT_FALSE(r.GetBuffIsActive(0));
    r.GetBuffData(0).SetBuffDataSecond(Now() + 90);
    r.Save_BuffData();
    EXPECT_TRUE(r.GetBuffIsActive(0));
    EXPECT_EQ(r.buffRemainTime, 90);
    // 90 - 1000 puts the end 910 s in the past; it is not held at the present. The floor is 0: for
    // buff 1 below, 500 - 1000 would be negative and is stored as 0.
    r.GetBuffData(0).SetBuffDataSecond_Reduction(1000);
    EXPECT_EQ(r.GetBuffData(0).timer, Now() - 910);
    EXPECT_FALSE(r.GetBuffIsActive(0));
    r.GetBuffData(1).SetBuffDataSecond(500);
    r.GetBuffData(1).SetBuffDataSecond_Reduction(1000);
    EXPECT_EQ(r.GetBuffData(1).timer, 0);

    r.SetPombleCount(false);
    r.SetPombleCount(false);
    EXPECT_EQ(r.pombleCount, 2);
    // Passing true sets the count back to 0, while false adds one.
    r.SetPombleCount(true);
    EXPECT_EQ(r.pombleCount, 0);
    // Takes a duration and stores the end time, unlike SetBuffDataSecond above, which is given the
    // end time itself.
    r.SetPombleEndTime(120);
    EXPECT_EQ(r.pombleEndTime, Now() + 120);
    r.AddQuestADCount();
    r.AddQuestADCount();
    EXPECT_EQ(StoredJson("Save_StageBuffData")["questAdCount"], "2");
    r.ResetQuestADCount();
    EXPECT_EQ(r.questAdCount, 0);
}

TEST_F(StageRecord, FortuneBoard) {
    Define({{"fortune_refresh_time", "600"}});
    auto& r = Main();
    engine::LogCapture log;
    // The reward count is 32 bits wide, so 99999999999 is cut to INT32_MAX and a warning is
    // logged. The log capture has to exist before this call to see it.
    r.SetFortuneOpen(3, 12, RewardData(E_REWARD::GOODS, 1, *BigInteger::Parse("99999999999")));
    EXPECT_TRUE(log.Contains("does not fit a 32-bit count"));
    r.SetFortuneOpen(1, 4, RewardData(E_REWARD::CARD, 201, 1));
    EXPECT_TRUE(r.IsFortuneOpen(3));
    EXPECT_FALSE(r.IsFortuneOpen(2));
    EXPECT_EQ(r.GetFortuneOpenRewardData(3)->GetRewardValue(), BigInteger(INT32_MAX));
    // The list is ascending although 12 was opened before 4.
    EXPECT_EQ(r.GetFortune_OpenRewardIdxList(), (std::vector<int>{4, 12}));

    r.SetFortuneRefresh();
    EXPECT_TRUE(r.fortuneDatas.empty());
    EXPECT_EQ(r.GetFortuneRefreshRemainTime(), 600);
    Clock::Advance(700);
    EXPECT_EQ(r.GetFortuneRefreshRemainTime(), 0);
}

TEST_F(StageRecord, CookieGainsCountTheirQuests) {
    Main().AddUpgradeValue(25, "");
    // Gains feed quest types 22 and 21; the wallet tests show spends feeding 24 and 23.
    EXPECT_EQ(hooks->CallsStartingWith("AddQuestValue"),
              (std::vector<std::string>{"AddQuestValue 22 25 -1", "AddQuestValue 21 25 -1"}));
}

}  // namespace
