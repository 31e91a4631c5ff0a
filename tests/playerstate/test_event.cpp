/*
 * Follows an event's progress from entering it, through points and pass purchases, to the exchange
 * or removal of what is left once it closes. The fixture defines three event periods and their
 * pass steps; tests then move the fixed clock to put an event in the past or the future. PlayEvent
 * makes an event the current game type where points or stage selection are tested.
 * InitEventStageData resets the progress between scenarios, after which the record is fetched
 * again through EventRecord.
 */
#include "PlayerStateTestSupport.h"

using namespace playertest;

namespace {

// Event 3 runs from 2026-03-01 to 2026-03-20 with pass thresholds 10, 20, 30; event 4 starts
// on 2026-04-01; event 5 has a period but no pass steps. The clock stands at 2026-03-10 12:00.
class EventProgress : public PlayerStateTest {
protected:
    void SetUp() override {
        PlayerStateTest::SetUp();
        // Leftover cookies convert at 10 percent, with a ceiling of 50.
        Define({{"event_change_cookie", "10"}, {"event_change_cookie_max", "50"}});
        Tables()._dataEventPeriod.jsonParse(Asset("Event_Period", R"([
            {"game_type":"3","pre_period_start":"2026-02-25","period_start":"2026-03-01","period_end":"2026-03-20"},
            {"game_type":"4","pre_period_start":"2026-03-25","period_start":"2026-04-01","period_end":"2026-04-20"},
            {"game_type":"5","pre_period_start":"2026-02-25","period_start":"2026-03-01","period_end":"2026-03-20"}])"));
        Tables()._dataEventReward.jsonParse(Asset("Event_Reward", R"([
            {"idx":"3","value":"10","n_reward_type":"0","n_reward_idx":"3","n_reward_value":"5","p_reward_type":"0","p_reward_idx":"1","p_reward_value":"9"},
            {"idx":"3","value":"20","n_reward_type":"0","n_reward_idx":"3","n_reward_value":"5","p_reward_type":"0","p_reward_idx":"1","p_reward_value":"9"},
            {"idx":"3","value":"30","n_reward_type":"0","n_reward_idx":"3","n_reward_value":"5","p_reward_type":"0","p_reward_idx":"1","p_reward_value":"9"},
            {"idx":"4","value":"10","n_reward_type":"0","n_reward_idx":"3","n_reward_value":"5","p_reward_type":"0","p_reward_idx":"1","p_reward_value":"9"}])"));
    }
    // March 25 lies after the end of events 3 and 5 but before event 4 starts on April 1.
    static void CloseEvents() { Clock::SetFixed(Ticks(2026, 3, 25)); }
};

TEST_F(EventProgress, AFreshRecordHoldsNoEvent) {
    const auto& e = EventRecord();
    EXPECT_TRUE(e.IsInit());
    EXPECT_FALSE(e.IsDeleteData());
    EXPECT_FALSE(e.IsExchangePossible());
    EXPECT_FALSE(e.IsBuyPass());
    EXPECT_EQ(e.stage, 1);
    EXPECT_EQ(e.gameType, game::E_GAMETYPE::EVENT);
}

// Entering the same event again keeps the first stamp. 3725 seconds are 1 h 2 min 5 s, so the
// switch to event 4 is stamped 13:02:05. The stamp is in UTC; the local offset of +9 h doesn't
// show in it.
TEST_F(EventProgress, EnteringStampsTheTimeOnlyForAnotherEvent) {
    auto& e = EventRecord();
    e.SetEventIdx(3);
    EXPECT_EQ(e.GetEventPeriodStr(), "03/10/2026 12:00:00");
    EXPECT_EQ(*e.GetEventPeriod(), Ticks(2026, 3, 10, 12));
    EXPECT_FALSE(e.IsInit());
    Clock::Advance(3725);
    e.SetEventIdx(3);
    EXPECT_EQ(e.GetEventPeriodStr(), "03/10/2026 12:00:00");
    e.SetEventIdx(4);
    EXPECT_EQ(e.GetEventPeriodStr(), "03/10/2026 13:02:05");
    EXPECT_EQ(StoredJson("Save_EventData")["strEventPeriod"], "03/10/2026 13:02:05");

    // In turn: empty text, month 13, a day February doesn't have, trailing characters, and another
    // date layout. Parsing must reject each of them rather than return a nearby date.
    for (const char* bad :
         {"", "13/10/2026 12:00:00", "02/30/2026 10:00:00", "03/10/2026 12:00:00 x", "2026-03-10"})
        EXPECT_FALSE(game::UserEventStageData::ParseEventPeriod(bad).has_value()) << bad;
}

TEST_F(EventProgress, PointsPassingAPassStepAnimateTheGaugeAndLogOnce) {
    PlayEvent(3);
    auto& e = EventRecord();
    e.SetEventIdx(3);
    struct Case {
        int from, to;
        int stepOrder;  // -1: no step passed
    };
    // 5 to 12 passes threshold 10 and logs order 1. 12 to 35 passes both 20 and 30 but still logs
    // a single event, with order 2. 25 to 30 lands exactly on the last threshold and logs nothing.
    for (const Case& c :
         {Case{5, 12, 1}, Case{12, 35, 2}, Case{25, 30, -1}, Case{12, 15, -1}, Case{0, 9, -1}}) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // Set directly, because going through SetEventValue could itself animate or log before the
        // call under test.
        e.value = c.from;
        events.clear();
        hooks->Clear();
        e.SetEventValue(c.to);
        EXPECT_EQ(e.value, BigInteger(c.to));
        EXPECT_EQ(StoredJson("Save_EventData")["value"], std::to_string(c.to));
        if (c.stepOrder < 0) {
            EXPECT_EQ(hooks->calls, std::vector<std::string>{"RedrawEventValue true"});
            EXPECT_TRUE(events.empty());
            continue;
        }
        // The animation has to be started before the gauge is redrawn; the redraw happens in every
        // case, the animation only when a step is passed.
        EXPECT_EQ(hooks->calls, (std::vector<std::string>{"StartEventValueAni", "RedrawEventValue true"}));
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "m_eventpass_level");
        EXPECT_EQ(events[0].params,
                  (game::AnalyticsParams{
                      {"season", "003"}, {"type", "nor"}, {"order", "00" + std::to_string(c.stepOrder)}}));
    }
    e.SetBuyPass(2);
    // Back to 0, so that adding 10 reaches the first threshold. With the premium pass the second
    // parameter, type, changes from nor to pre.
    e.value = 0;
    events.clear();
    e.AddEventValue(10);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].params[1].second, "pre");
}

TEST_F(EventProgress, APassPurchaseIsSavedAtOnce) {
    auto& e = EventRecord();
    e.SetEventIdx(3);
    // 1 stands for the basic pass and 2 for the premium one; another number such as 7 must leave
    // the record without a pass.
    e.SetBuyPass(7);  // not a pass
    EXPECT_FALSE(e.IsBuyPass());
    e.SetBuyPass(2);
    EXPECT_EQ(StoredJson("Save_EventData")["isPassPremium"], true);
    // No explicit save comes before the reload, so the purchase survives only if SetBuyPass wrote
    // it. From here on e belongs to the old root, hence the fresh EventRecord() calls.
    ReloadFromDisk();
    EXPECT_TRUE(EventRecord().IsBuyPassPremium());
    EXPECT_FALSE(EventRecord().IsBuyPassBasic());
    EventRecord().SetBuyPass(1);
    ReloadFromDisk();
    EXPECT_TRUE(EventRecord().IsBuyPassBasic());
}

TEST_F(EventProgress, LeftoversOfAClosedEventAreExchangedWhenAnythingConverts) {
    struct Case {
        int cookies;
        int points;
        bool exchange;
    };
    // 10 % of the cookies, at most 50; or any points past the first step.
    for (const Case& c :
         {Case{9, 0, false}, Case{10, 0, true}, Case{1000, 0, true}, Case{0, 10, true}, Case{0, 9, false}}) {
        SCOPED_TRACE(std::to_string(c.cookies) + " cookies, " + std::to_string(c.points) + " points");
        // The case before left the clock after the event's end; entering must happen while event 3
        // runs, or the stamp would fall outside its period.
        Clock::SetFixed(Ticks(2026, 3, 10, 12));
        Root().InitEventStageData();
        auto& e = EventRecord();
        e.SetEventIdx(3);
        e.upgradeValue = c.cookies;
        e.value = c.points;
        EXPECT_FALSE(e.IsExchangePossible());  // still running
        EXPECT_FALSE(e.IsDeleteData());
        CloseEvents();
        EXPECT_EQ(e.IsExchangePossible(), c.exchange);
        // After closing, the two answers are opposites: progress is kept as long as something can
        // be exchanged and may be dropped otherwise.
        EXPECT_EQ(e.IsDeleteData(), !c.exchange);
        // Marking the exchange as done must stop it from being offered a second time, although
        // cookies and points are still in the record.
        e.SetExchange(true);
        EXPECT_FALSE(e.IsExchangePossible());
    }
}

TEST_F(EventProgress, StaleProgressIsDropped) {
    auto& e = EventRecord();
    // A stamp taken before the event's start (the device clock was moved).
    Clock::SetFixed(Ticks(2026, 2, 27));
    // February 27 is inside event 3's pre-period but before its start on March 1, and that is
    // enough to make the progress stale.
    e.SetEventIdx(3);
    Clock::SetFixed(Ticks(2026, 3, 10, 12));
    EXPECT_TRUE(e.IsDeleteData());

    // Progress of an event whose number has no period any more.
    Root().InitEventStageData();
    EventRecord().SetEventIdx(9);
    EXPECT_TRUE(EventRecord().IsDeleteData());
    EXPECT_FALSE(EventRecord().IsExchangePossible());

    // Progress of an event still ahead while another one runs.
    Root().InitEventStageData();
    // The fields are written directly because SetEventIdx would stamp the current time. April 2
    // fits event 4's own period, so the progress is stale only because the clock still stands in
    // March.
    EventRecord().eventIdx = 4;
    EventRecord().strEventPeriod = "04/02/2026 10:00:00";
    EXPECT_TRUE(EventRecord().IsDeleteData());
}

TEST_F(EventProgress, AnEventWithoutPassStepsCountsPointsAndGrantsNothing) {
    PlayEvent(5);
    auto& e = EventRecord();
    e.SetEventIdx(5);
    // While an event is being played, gold goes to the event's points.
    e.AddGold(500);
    EXPECT_EQ(e.value, BigInteger(500));
    EXPECT_EQ(hooks->Count("StartEventValueAni"), 0);
    EXPECT_TRUE(EventsNamed("m_eventpass_level").empty());
    CloseEvents();
    EXPECT_FALSE(e.IsExchangePossible());  // no step reached, no cookies
    EXPECT_TRUE(e.IsDeleteData());
    // The 500 points convert to nothing without a step to reach, so 20 cookies, worth 2, are what
    // makes the exchange possible.
    e.upgradeValue = 20;
    EXPECT_TRUE(e.IsExchangePossible());
    EXPECT_FALSE(e.IsDeleteData());
}

TEST_F(EventProgress, DroppingTheEventDeletesItsSevenKeysOnly) {
    PlayEvent(3);
    auto& e = EventRecord();
    e.SetEventIdx(3);
    e.Save_AllData();
    Main().Save_AllData();
    Root().Save_GoodsData();
    // Counted after the event, main stage and goods were saved, so a drop of exactly 7 shows that
    // the other entries stayed.
    const auto before = engine::SettingsStore::AllAsText().size();
    Root().InitEventStageData();
    for (const char* key :
         {"Save_EventData", "Save_EventStageData", "Save_EventStageBuffData", "Save_EventCardData",
          "Save_EventStageLayerData", "Save_EventQuestData", "Save_EventShopData"})
        EXPECT_FALSE(engine::SettingsStore::HasKey(key)) << key;
    EXPECT_EQ(engine::SettingsStore::AllAsText().size(), before - 7);
    EXPECT_TRUE(EventRecord().IsInit());
    // Compared by address: with event 3 still selected, StageData must return the event record
    // even though its progress was just dropped.
    EXPECT_EQ(&Root().StageData(), &EventRecord());
}

}  // namespace
