/*
 * Checks the quest lists, the event calendar, the pass rewards and the event stages. Each test
 * parses JSON text into a table and queries it; the calendar tests also fix the clock, because the
 * event states and remaining times are worked out from the current time at each call. Quest rows
 * and the calendar can be replaced by remote or downloaded text. That text is read during the
 * parse, so its source has to be installed before jsonParse() runs.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Log.h"
#include "game/data/RemoteValueSource.h"

using datatest::Asset;
using engine::BigInteger;
using engine::Clock;

namespace {

// Holds the row builder and the date helper shared by the quest and calendar tests.
class QuestEventTables : public datatest::DataTest {
protected:
    // The name of the key column is an argument because stage quests are keyed by "stage" and
    // event quests by "game_type", while the other columns are the same.
    static std::string QuestRow(const char* keyColumn, int key, int kind, int target,
                                const char* goal = "10") {
        return std::string("{\"") + keyColumn + "\":\"" + std::to_string(key) + "\",\"quest_num\":\"" +
               std::to_string(kind) + "\",\"target\":\"" + std::to_string(target) + "\",\"value\":\"" + goal +
               "\",\"reward_type\":\"0\",\"reward_idx\":\"2\",\"reward_value\":\"50\"}";
    }
    // Turns a calendar date into clock ticks, the unit of the period fields and of
    // Clock::SetFixed().
    static int64_t Ticks(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        return Clock::TicksFromCivil(y, mo, d, h, mi, s);
    }
};

TEST_F(QuestEventTables, QuestOrdersCountAdjacentRowsOfAKey) {
    game::Table_Stage_Quest quests;
    quests.jsonParse(Asset("Stage_Quest", "[" + QuestRow("stage", 1, 9, 0) + "," +
                                              QuestRow("stage", 1, 2, 1) + "," + QuestRow("stage", 2, 2, 1) +
                                              "," + QuestRow("stage", 2, 2, 1, "20") + "," +
                                              QuestRow("stage", 2, 12, -1) + "]"));
    std::vector<int> orders;
    // The order restarts at 0 for each key: stage 1 gives 0 and 1, stage 2 gives 0, 1 and 2.
    for (int stage : {1, 2})
        for (const auto& q : quests.GetStageQuestList(stage)) orders.push_back(q.GetOrder());
    EXPECT_EQ(orders, (std::vector<int>{0, 1, 0, 1, 2}));
    EXPECT_EQ(quests.GetQuestCount(2), 3);
    EXPECT_EQ(quests.GetQuestCount(9), 0);
    EXPECT_TRUE(quests.GetStageQuestList(9).empty());
    EXPECT_EQ(quests.GetInfo(2, 2)->GetQuestIdx(), 12);
    EXPECT_EQ(quests.GetInfo(2, 3), nullptr);
    // Positions outside the run of a stage give null on both sides, just as an unknown stage does.
    EXPECT_EQ(quests.GetInfo(2, -1), nullptr);
    EXPECT_EQ(quests.GetInfo(9, 0), nullptr);

    auto both = quests.GetQuestIdxInfoList(2, 2, 1);
    // The optional is empty for a stage without quests, while a stage whose quests do not match
    // gives an empty list. It has to be checked before it is dereferenced.
    ASSERT_TRUE(both.has_value());
    ASSERT_EQ(both->size(), 2u);
    EXPECT_EQ((*both)[1]->GetValue(), BigInteger(20));
    // -1 is no wildcard: the two quests of kind 2 have target 1 and stay out.
    EXPECT_TRUE(quests.GetQuestIdxInfoList(2, 2, -1)->empty());  // targets match exactly
    EXPECT_FALSE(quests.GetQuestIdxInfoList(9, 2, 1).has_value());
    // Two rows match here, and the single lookup gives the first.
    EXPECT_EQ(quests.GetQuestIdxInfo(2, 2, 1)->GetOrder(), 0);
    EXPECT_EQ(quests.GetQuestIdxInfo(2, 9, 1), nullptr);
    EXPECT_EQ(quests.GetInfo(1, 0)->GetRewardData(), game::RewardData(game::E_REWARD::GOODS, 2, 50));
}

// The two rows of key 1 are parted by a row of key 2. Both are kept under key 1, but the second
// begins a new run and gets order 0 again, so position 1 and its order no longer agree.
TEST_F(QuestEventTables, SplitRunsOfAKeyAreKeptButReported) {
    game::Table_EventQuest quests;
    engine::LogCapture log;
    quests.jsonParse(Asset("Event_Quest", "[" + QuestRow("game_type", 1, 9, 0) + "," +
                                              QuestRow("game_type", 2, 9, 0) + "," +
                                              QuestRow("game_type", 1, 2, 1) + "]"));
    EXPECT_TRUE(log.Contains("rows of key 1 are not adjacent"));
    ASSERT_EQ(quests.GetQuestCount(1), 2);
    EXPECT_EQ(quests.GetInfo(1, 1)->GetOrder(), 0);
}

TEST_F(QuestEventTables, RemoteQuestTextReplacesOnlyTheStagesItNames) {
    // The remote text names only stage 2 and has two quests for it where the packaged rows have
    // three, so a leftover third one would show in the count.
    const std::string remote = "[" + QuestRow("stage", 2, 30, -1) + "," + QuestRow("stage", 2, 31, -1) + "]";
    // The first function tells whether a key has a remote value, and the last one gives its text.
    game::RemoteValueSource::SetSource({[](const std::string& key) { return key == "Stage_Quest"; }, nullptr,
                                        [remote](const std::string&) { return remote; }});
    game::Table_Stage_Quest quests;
    quests.jsonParse(Asset("Stage_Quest", "[" + QuestRow("stage", 1, 9, 0) + "," +
                                              QuestRow("stage", 2, 2, 1) + "," + QuestRow("stage", 2, 2, 2) +
                                              "," + QuestRow("stage", 2, 2, 3) + "]"));
    // The base fixture does not reset this source, so the test clears it itself, right after the
    // parse and before an ASSERT could leave the test early.
    game::RemoteValueSource::ClearSource();
    EXPECT_EQ(quests.GetQuestCount(1), 1);
    // The remote run replaces the whole run of stage 2 instead of being merged row by row, and its
    // orders are counted afresh.
    ASSERT_EQ(quests.GetQuestCount(2), 2);
    EXPECT_EQ(quests.GetInfo(2, 0)->GetQuestIdx(), 30);
    EXPECT_EQ(quests.GetInfo(2, 1)->GetOrder(), 1);
    // The event list asks under its own remote key, which answers nothing here.
    game::Table_EventQuest events;
    // The source is the same, but the event table's key is not the one it answers to, so the
    // packaged row stays.
    game::RemoteValueSource::SetSource({[](const std::string& key) { return key == "Stage_Quest"; }, nullptr,
                                        [remote](const std::string&) { return remote; }});
    events.jsonParse(Asset("Event_Quest", "[" + QuestRow("game_type", 2, 9, 0) + "]"));
    game::RemoteValueSource::ClearSource();
    EXPECT_EQ(events.GetInfo(2, 0)->GetQuestIdx(), 9);
}

TEST_F(QuestEventTables, QuestTextKeysOfTheFloorCompletionKinds) {
    game::Table_Quest kinds;
    engine::LogCapture log;
    kinds.jsonParse(Asset("Quest", R"J([
        {"idx":"9","quest_str_1":"t9","quest_str_2":"d9","acc_type":"0","icon":"i"},
        {"idx":"10","quest_str_1":"t10","quest_str_2":"","acc_type":"1","icon":""},
        {"idx":"2","quest_str_1":"t2","quest_str_2":"d2","acc_type":"1","icon":"i"},
        {"idx":"2","quest_str_1":"other","quest_str_2":"d","acc_type":"0","icon":"i"}])J"));
    EXPECT_TRUE(log.Contains("repeated key 2 ignored"));
    EXPECT_FALSE(log.Contains("key : quest_str_2"));  // may be empty without a log line
    EXPECT_FALSE(log.Contains("key : icon"));
    const auto* nine = kinds.GetInfo(9);
    // For kinds 9 and 10 the target 99 adds _9999 to the text key and the target 0 adds _1000.
    // Other targets, -99 among them, use the bare key.
    EXPECT_EQ(nine->GetTitleKey(99), "t9_9999");
    EXPECT_EQ(nine->GetTitleKey(0), "t9_1000");
    EXPECT_EQ(nine->GetTitleKey(3), "t9");
    EXPECT_EQ(nine->GetTitleKey(-99), "t9");
    EXPECT_EQ(nine->GetDescKey(99), "d9_9999");
    EXPECT_EQ(kinds.GetInfo(10)->GetTitleKey(0), "t10_1000");
    // Kind 2 is no floor completion, so the target 99 leaves its key alone.
    EXPECT_EQ(kinds.GetInfo(2)->GetTitleKey(99), "t2");
    // The repeated row of kind 2 has acc_type 0; reading true shows that the first row was kept.
    EXPECT_TRUE(kinds.GetInfo(2)->isAcc());
    EXPECT_FALSE(nine->isAcc());
    EXPECT_EQ(nine->GetQuestTypeIdx(), game::E_QUEST_TYPE::LAYER_COMPLETE_TARGET);
    // Installed after the parse and still effective, because the text is looked up when the title
    // is asked for.
    game::TableText::SetSource([](const std::string& key) { return key == "t9_9999" ? "Collect" : "NONE"; });
    EXPECT_EQ(nine->GetTitle(99), "Collect");
    // The target 1 asks for the bare key t9, which this source does not know.
    EXPECT_EQ(nine->GetTitle(1), "NONE");
}

TEST_F(QuestEventTables, DatesInTheTwoFormatsOnly) {
    // A date without a time means midnight.
    EXPECT_EQ(game::EventPeriodInfo::ParseDate("2025-01-08"), Ticks(2025, 1, 8));
    EXPECT_EQ(game::EventPeriodInfo::ParseDate("2025-01-08-10-30-05"), Ticks(2025, 1, 8, 10, 30, 5));
    EXPECT_EQ(game::EventPeriodInfo::ParseDate("2024-02-29"), Ticks(2024, 2, 29));
    // The fields have fixed widths, and the time needs all three parts. Days that do not exist are
    // refused as well: 2023 has no 29 February, and the hour 24 is out of range.
    for (const char* bad : {"2025-1-08", "2025/01/08", "2025-01-08 10:30:05", "2025-02-30", "2023-02-29",
                            "2025-13-01", "2025-01-08-24-00-00", "2025-01-08-10-30", "", "2025-01-08x"})
        EXPECT_FALSE(game::EventPeriodInfo::ParseDate(bad).has_value()) << bad;
}

TEST_F(QuestEventTables, PeriodStatesAreStrictAtTheBoundTicks) {
    // Filled by hand, so only the comparisons are tested and no parsing takes part.
    game::EventPeriodInfo p;
    p.idx = 3;
    p.pre_start = Ticks(2025, 1, 1);
    p.eStart = Ticks(2025, 1, 8);
    p.eEnd = Ticks(2025, 1, 15);
    struct Case {
        int64_t now;
        bool pre, running, closed;
    };
    // Each bound is tried one tick before, on and one tick after it. Exactly on a bound all three
    // states are false, so code must not assume that one of them always holds.
    const Case cases[] = {
        {p.pre_start - 1, false, false, false}, {p.pre_start, false, false, false},
        {p.pre_start + 1, true, false, false},  {p.eStart - 1, true, false, false},
        {p.eStart, false, false, false},        {p.eStart + 1, false, true, false},
        {p.eEnd - 1, false, true, false},       {p.eEnd, false, false, false},
        {p.eEnd + 1, false, false, true},
    };
    for (const auto& c : cases) {
        // Names the failing case by its distance from the start in ticks.
        SCOPED_TRACE(c.now - p.eStart);
        Clock::SetFixed(c.now);
        EXPECT_EQ(p.IsPreEvent(), c.pre);
        EXPECT_EQ(p.IsEvent(), c.running);
        EXPECT_EQ(p.IsCloseEvent(), c.closed);
    }
    EXPECT_TRUE(p.IsEventDateEqual(p.eStart));
    EXPECT_FALSE(p.IsEventDateEqual(p.eEnd));
    // Both the idx and the time must fit: the same time passes with 3 and fails with 4.
    EXPECT_TRUE(p.IsEventEqual(3, p.eEnd - 1));
    EXPECT_FALSE(p.IsEventEqual(4, p.eEnd - 1));
    // The time is an argument here. The clock still stands one tick past the end from the last
    // case of the loop, and it does not affect the answer.
    EXPECT_TRUE(p.IsEventDelete(p.eStart - 1));
    EXPECT_FALSE(p.IsEventDelete(p.eStart));
    // 8 to 15 January is seven days.
    EXPECT_EQ(p.GetEventSec(), 7 * 86400);
}

TEST_F(QuestEventTables, RemainingTimeDropsBelowOneSecond) {
    game::EventPeriodInfo p;
    p.eStart = Ticks(2025, 1, 8);
    p.eEnd = Ticks(2025, 1, 11);
    Clock::SetFixed(p.eEnd - Clock::kTicksPerSecond);
    EXPECT_EQ(p.GetEventRemainTime(false), 1);
    EXPECT_EQ(p.GetEventRemainTimeStr(false), "00:00:01");
    // One tick less than a full second gives -1 and an empty string, so a remaining time of 0 is
    // not reported.
    Clock::SetFixed(p.eEnd - Clock::kTicksPerSecond + 1);
    EXPECT_EQ(p.GetEventRemainTime(false), -1);
    EXPECT_EQ(p.GetEventRemainTimeStr(false), "");
    Clock::SetFixed(p.eEnd + 5);
    EXPECT_EQ(p.GetEventRemainTime(false), -1);
    Clock::SetFixed(p.eStart - 1);  // three days and a tick before the closing
    // Hours are not carried over into days, and the extra tick is cut off.
    EXPECT_EQ(p.GetEventRemainTimeStr(false), "72:00:00");
    // With true the time runs to the start of the event. Only one tick is left, which is under a
    // second.
    EXPECT_EQ(p.GetEventRemainTime(true), -1);
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds; the 9 extra ticks are dropped.
    Clock::SetFixed(p.eStart - (3723 * Clock::kTicksPerSecond + 9));
    EXPECT_EQ(p.GetEventRemainTime(true), 3723);
    EXPECT_EQ(p.GetEventRemainTimeStr(true), "01:02:03");
}

// Event 2 runs while event 1 is only announced, which lets a test tell the two states apart. Event
// 3 is announced after event 1 has started, and event 2 ends at noon to check part days.
constexpr const char* kCalendar = R"J([
    {"game_type":"1","pre_period_start":"2025-01-01","period_start":"2025-01-10","period_end":"2025-01-20"},
    {"game_type":"2","pre_period_start":"2025-01-01","period_start":"2025-01-05","period_end":"2025-01-09-12-00-00"},
    {"game_type":"3","pre_period_start":"2025-01-15","period_start":"2025-02-01","period_end":"2025-02-10"}])J";

TEST_F(QuestEventTables, RunningAndNextEventsWalkTheRowOrder) {
    auto& periods = Tables()._dataEventPeriod;
    periods.jsonParse(Asset("Event_Period", kCalendar));
    Clock::SetFixed(Ticks(2025, 1, 6));
    // With true an announced event counts as well, so event 1 wins by its place in the list
    // although event 2 is already running.
    EXPECT_EQ(periods.GetNowEventInfo(true)->GetEventIdx(), 1);   // announced, listed first
    EXPECT_EQ(periods.GetNowEventInfo(false)->GetEventIdx(), 2);  // running
    EXPECT_EQ(periods.GetNextEventInfo()->GetEventIdx(), 1);
    // From 6 January at midnight to 9 January at noon is three and a half days, the 84 hours of
    // the next check.
    EXPECT_EQ(periods.GetEventRemainTime(2, false), 3 * 86400 + 12 * 3600);
    EXPECT_EQ(periods.GetEventRemainTimeStr(2, false), "84:00:00");
    // Event 1 starts on 10 January, four days after the fixed time.
    EXPECT_EQ(periods.GetRemainTimeToStartEvent(1), 4 * 86400);
    // An unknown event gives the same -1 and empty string as one with no time left.
    EXPECT_EQ(periods.GetEventRemainTime(9, true), -1);
    EXPECT_EQ(periods.GetEventRemainTimeStr(9, true), "");
    Clock::SetFixed(Ticks(2025, 1, 12));
    EXPECT_EQ(periods.GetNowEventInfo(false)->GetEventIdx(), 1);
    EXPECT_TRUE(periods.GetInfo(2)->IsCloseEvent());
    // Event 3 is not announced until 15 January, yet it already counts as the next event.
    EXPECT_EQ(periods.GetNextEventInfo()->GetEventIdx(), 3);
    Clock::SetFixed(Ticks(2025, 3, 1));
    // After the last event has ended both lookups give null, so callers must check.
    EXPECT_EQ(periods.GetNowEventInfo(true), nullptr);
    EXPECT_EQ(periods.GetNextEventInfo(), nullptr);
}

// In the packaged calendar a bad row costs only itself: row 2 has an unreadable date and row 3
// repeats key 1, but row 4 is still read.
TEST_F(QuestEventTables, BadCalendarRowsAreLoggedAndLeftOut) {
    game::Table_EventPeriod periods;
    engine::LogCapture log;
    periods.jsonParse(Asset("Event_Period", R"J([
        {"game_type":"1","pre_period_start":"2025-01-01","period_start":"2025-01-10","period_end":"2025-01-20"},
        {"game_type":"2","pre_period_start":"2025-01-01","period_start":"10.01.2025","period_end":"2025-01-20"},
        {"game_type":"1","pre_period_start":"2024-01-01","period_start":"2024-01-10","period_end":"2024-01-20"},
        {"game_type":"4","pre_period_start":"2025-01-01","period_start":"2025-01-10","period_end":"2025-01-20"}])J"));
    EXPECT_TRUE(log.Contains("date \"10.01.2025\" is neither"));
    EXPECT_TRUE(log.Contains("repeated key 1 ignored"));
    EXPECT_EQ(periods.infos.Count(), 2u);
    // The repeated row holds dates of 2024, so this shows that the first row of a key wins.
    EXPECT_EQ(periods.GetInfo(1)->eStart, Ticks(2025, 1, 10));
    EXPECT_EQ(periods.GetInfo(2), nullptr);
    EXPECT_NE(periods.GetInfo(4), nullptr);
}

// Unlike the packaged calendar, a downloaded one is refused as a whole for a single bad row, and
// the packaged one takes its place.
TEST_F(QuestEventTables, ADownloadedCalendarReplacesThePackagedOneOnlyWhenItIsClean) {
    const std::string packaged = kCalendar;
    struct Case {
        const char* name;
        std::string downloaded;
        std::vector<int> events;
        bool fallbackLogged;
    };
    // The list "[]" is a valid calendar without events and does not bring back the packaged one.
    // An unknown column such as "x" does no harm, but an event whose start equals its end is
    // refused.
    const Case cases[] = {
        {"none", "", {1, 2, 3}, false},
        {"clean",
         R"J([{"game_type":"7","pre_period_start":"2025-03-01","period_start":"2025-03-02","period_end":"2025-03-09","x":"1"}])J",
         {7},
         false},
        {"empty list", "[]", {}, false},
        {"not json", "<html>502</html>", {1, 2, 3}, true},
        {"not a list", R"J({"game_type":"7"})J", {1, 2, 3}, true},
        {"bad date",
         R"J([{"game_type":"7","pre_period_start":"2025-03-01","period_start":"2025/03/02","period_end":"2025-03-09"}])J",
         {1, 2, 3},
         true},
        {"start not before end",
         R"J([{"game_type":"7","pre_period_start":"2025-03-01","period_start":"2025-03-09","period_end":"2025-03-09"}])J",
         {1, 2, 3},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The callback keeps its own copy of the text, so it does not depend on the case it came
        // from.
        const std::string text = c.downloaded;
        game::Table_EventPeriod::SetCalendarSource([text] { return text; });
        // A new table for each case, so no rows carry over from the one before.
        game::Table_EventPeriod periods;
        engine::LogCapture log;
        periods.jsonParse(Asset("Event_Period", packaged));
        std::vector<int> events;
        // Collects the events in row order, so the comparison covers their order too.
        for (const auto& p : periods.infos.Rows()) events.push_back(p.idx);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(log.Contains("the packaged calendar is used"), c.fallbackLogged);
        EXPECT_FALSE(log.Contains("Data Load Fail"));
    }
    // Without the packaged asset there is no calendar, whatever was downloaded.
    game::Table_EventPeriod::SetCalendarSource([] { return std::string(R"J([{"game_type":"7"}])J"); });
    game::Table_EventPeriod none;
    // nullopt takes the place of the packaged asset, and the parse must leave the table empty.
    none.jsonParse(std::nullopt);
    EXPECT_TRUE(none.infos.Empty());
}

TEST_F(QuestEventTables, PassStepsClampAndCountReachedThresholds) {
    game::Table_EventReward steps;
    // The steps of idx 1 are parted by a row of idx 2 and still gather into one pass with the
    // thresholds 100, 300 and 600.
    steps.jsonParse(Asset("Event_Reward", R"J([
        {"idx":"1","value":"100","n_reward_type":"0","n_reward_idx":"3","n_reward_value":"5","p_reward_type":"2","p_reward_idx":"1103","p_reward_value":"1"},
        {"idx":"2","value":"50","n_reward_type":"0","n_reward_idx":"3","n_reward_value":"","p_reward_type":"0","p_reward_idx":"1","p_reward_value":"9"},
        {"idx":"1","value":"300","n_reward_type":"0","n_reward_idx":"1","n_reward_value":"10","p_reward_type":"4","p_reward_idx":"4002","p_reward_value":"1"},
        {"idx":"1","value":"600","n_reward_type":"3","n_reward_idx":"0","n_reward_value":"2","p_reward_type":"0","p_reward_idx":"1","p_reward_value":"50"}])J"));
    const auto* pass = steps.GetInfo(1);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->GetRewardCount(), 3);
    // The order is the number of thresholds reached, capped at the last step: 350 has reached two
    // and gives 2, while 600 has reached three and also gives 2. An order of 2 therefore does not
    // tell whether the last step is reached.
    for (auto [points, order] : {std::pair{0, 0}, {99, 0}, {100, 1}, {350, 2}, {600, 2}, {700, 2}})
        EXPECT_EQ(pass->GetValue_Order(BigInteger(points)), order) << points;
    // A step index outside the list is moved to the nearest end: -3 reads the first step and 8 the
    // last.
    EXPECT_EQ(pass->GetValue(-3), BigInteger(100));
    EXPECT_EQ(pass->GetValue(8), BigInteger(600));
    EXPECT_EQ(pass->GetReward_Pre(0), game::RewardData(game::E_REWARD::CARD, 1103, 1));
    // The n_ columns fill this reward and the p_ columns the one above. Step 5 is clamped to the
    // last step.
    EXPECT_EQ(pass->GetReward_Nor(5), game::RewardData(game::E_REWARD::CARD_RANDOM, 0, 2));
    EXPECT_EQ(steps.GetInfo(2)->GetReward_Nor(0).GetRewardValue(), BigInteger(0));  // empty amount: nothing
    EXPECT_EQ(steps.GetInfo(3), nullptr);
}

TEST_F(QuestEventTables, EventStagesThresholdsOffersAndLandmarks) {
    game::Table_EventStage stages;
    engine::LogCapture log;
    // The rows for 6 and 7 leave out many columns; only the cells tested below matter in them.
    stages.jsonParse(Asset("Event_Stage", R"J([
        {"game_type":"5","layer_item_group":"11","layer_obj_group":"11","reward_group":"1","bg_start":"a","bg_layer":"b",
         "start_layer_gold":"10","rail_speed":"0.4","bg_color1":"7FC8F8","bg_color2":"1D3B5A","bg_color3":"2E5E8C",
         "landmark_idx":"101","bgm":"bgm_season_01","start_balance_type":"101","end_balance_type":"102",
         "start_auto_lv":"(10:5);(20:8);(30:12)","end_auto_lv":"(10:1)","special_pack_1":"5;-1","special_pack_2":"-1"},
        {"game_type":"6","landmark_idx":"201","start_auto_lv":"","end_auto_lv":"(a:b)","special_pack_1":"x","special_pack_2":"6;7"},
        {"game_type":"7","landmark_idx":"101","start_auto_lv":"(1:1)","end_auto_lv":"(1:1)","special_pack_1":"-1","special_pack_2":"-1"}])J"));
    const auto* five = stages.GetInfo(5);
    ASSERT_NE(five, nullptr);
    // A level up to 10 needs 5, from 11 it needs 8, and past the last pair the 12 stays.
    for (auto [level, need] : {std::pair{1, 5}, {10, 5}, {11, 8}, {30, 12}, {31, 12}})
        EXPECT_EQ(five->GetAutoLevel(level, true), need) << level;
    // With false the end_auto_lv list is used. Its only pair ends at 10, so level 99 keeps its
    // value 1.
    EXPECT_EQ(five->GetAutoLevel(99, false), 1);
    EXPECT_EQ(five->GetPackData(1), (std::vector<int>{5, -1}));
    EXPECT_EQ(five->GetPackData(2), (std::vector<int>{-1}));
    EXPECT_FLOAT_EQ(five->GetRailSpeed(), 0.4f);
    // Comes from bg_color1 and is handed back as text, not as a colour.
    EXPECT_EQ(five->GetColor_BtnInner(), "7FC8F8");
    EXPECT_EQ(five->GetStart_BalanceType(), 101);
    const auto* six = stages.GetInfo(6);
    EXPECT_EQ(six->GetAutoLevel(5, true), 0);
    // The malformed list gives 0 like the empty one, but it also leaves a log line.
    EXPECT_EQ(six->GetAutoLevel(5, false), 0);
    // A cell that cannot be read gives the same list as a cell of -1.
    EXPECT_EQ(six->GetPackData(1), (std::vector<int>{-1}));
    // 1 picks special_pack_1, and the 0 passed here picks special_pack_2.
    EXPECT_EQ(six->GetPackData(0), (std::vector<int>{6, 7}));
    EXPECT_TRUE(log.Contains("malformed pair list \"(a:b)\""));
    // Rows 5 and 7 share landmark 101, and the first row wins.
    EXPECT_EQ(stages.FindLandmark(101), 5);
    EXPECT_EQ(stages.FindLandmark(201), 6);
    // 0 means that no event stage has this landmark.
    EXPECT_EQ(stages.FindLandmark(301), 0);
}

}  // namespace
