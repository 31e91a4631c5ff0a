/*
 * Feeds the game-type and stage providers fixed numbers and checks the parameter lists that
 * Kes_Log builds from them, then which events reach a sink set on Kes_Firebase. The providers and
 * the sink are static state, so a test sets up what it needs before it logs. Lists are compared as
 * whole sequences, so the order of the pairs counts as much as their text. The last test pins the
 * fixed answers of the remote values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/StageProvider.h"
#include "game/services/Kes_Firebase.h"
#include "game/services/Kes_Log.h"

namespace services_test {
namespace {

using game::GameTypeProvider;
using game::Kes_Firebase;
using game::Kes_Log;
using game::StageProvider;
using List = Kes_Log::ParamList;

class AnalyticsTest : public ServicesFixture {
protected:
    void Playing(int gameType, int stage) {
        // The numbers are captured by value because the sources are called later, after Playing
        // has returned. A second call to Playing takes over from the first.
        GameTypeProvider::SetSource([gameType] { return gameType; });
        StageProvider::SetCurrentStageSource([stage] { return stage; });
    }
};

struct DefaultsCase {
    int gameType, stage;
    const char* season;
    const char* stageText;
};

class DefaultParams : public AnalyticsTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(DefaultParams, SeasonAndStageInThreeDigits) {
    const DefaultsCase& c = GetParam();
    Playing(c.gameType, c.stage);
    EXPECT_EQ(Kes_Log::GetDefaultParam(), (List{{"season", c.season}, {"stage", c.stageText}}));
}

// Three digits is a minimum width, not a limit: 7 becomes "007" and 1234 stays "1234". A minus
// sign is not counted in the width, so -7 becomes "-007".
INSTANTIATE_TEST_SUITE_P(
    Stages, DefaultParams,
    ::testing::Values(DefaultsCase{0, 7, "000", "007"}, DefaultsCase{0, 12, "000", "012"},
                      DefaultsCase{0, 1234, "000", "1234"}, DefaultsCase{3, 1, "003", "001"},
                      DefaultsCase{0, -7, "000", "-007"}, DefaultsCase{0, 0, "000", "000"}));

TEST_F(AnalyticsTest, EveryFormPutsTheDefaultsFirst) {
    Playing(0, 7);
    const List defaults{{"season", "000"}, {"stage", "007"}};
    // Works on a copy of the defaults, so one expectation cannot change the next.
    auto with = [&](List tail) {
        List all = defaults;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    EXPECT_EQ(Kes_Log::GetDefaultParam("count", "3"), with({{"count", "3"}}));
    EXPECT_EQ(Kes_Log::GetDefaultParam(Kes_Log::Param{"layer", "2"}), with({{"layer", "2"}}));
    EXPECT_EQ(Kes_Log::GetDefaultParam(List{{"ref", "shop_box_3"}, {"quantity", "30"}}),
              with({{"ref", "shop_box_3"}, {"quantity", "30"}}));
    EXPECT_EQ(Kes_Log::GetDefaultParam(List{}), defaults);

    // Read at the moment of the call.
    Playing(2, 1);
    EXPECT_EQ(Kes_Log::GetDefaultParam(), (List{{"season", "002"}, {"stage", "001"}}));
}

TEST_F(AnalyticsTest, WithoutAGameSceneTheMainStageAnswers) {
    GameTypeProvider::ClearSource();
    StageProvider::ClearSources();
    EXPECT_EQ(Kes_Log::GetDefaultParam(), (List{{"season", "000"}, {"stage", "001"}}));
}

TEST_F(AnalyticsTest, InappParamsCarrySpotOnlyWhenGiven) {
    Playing(0, 4);
    // The in-app list has its own order, with stage before season, and its idx is not padded: 5
    // stays "5". An empty spot leaves the key out instead of sending an empty value.
    EXPECT_EQ(Kes_Log::GetInappParam("p_pack", 5, ""),
              (List{{"type", "p_pack"}, {"idx", "5"}, {"stage", "004"}, {"season", "000"}}));
    EXPECT_EQ(
        Kes_Log::GetInappParam("p_pack", 5, "ingame"),
        (List{{"type", "p_pack"}, {"idx", "5"}, {"stage", "004"}, {"season", "000"}, {"spot", "ingame"}}));
}

TEST_F(AnalyticsTest, ListAndPairFormsReachTheSinkTheSingleNameFormNever) {
    Playing(0, 9);
    std::vector<std::pair<std::string, List>> got;
    Kes_Firebase::SetEventSink(
        [&](const std::string& name, const List& params) { got.emplace_back(name, params); });
    Kes_Log::LogEvent(Kes_Log::key_StageClear, Kes_Log::GetDefaultParam("count", "3"));
    Kes_Log::LogEvent(Kes_Log::key_Lnadmark_Change, Kes_Log::Param{"idx", "002"});
    Kes_Log::LogEvent(Kes_Log::key_EventStage_Start, "season", "003");
    Kes_Log::LogEvent(Kes_Log::key_Review_Open);
    Kes_Log::LogEvent(Kes_Log::key_Tutorial_Start + "_3");
    // The currency, the "p1" argument and the price do not show up in the sink's list. Here the
    // defaults come first, in season and stage order, unlike GetInappParam.
    Kes_Log::LogEvent_InAppEvent("KRW", "p1", 1.5f, "p_pack", "5", "ingame");
    // Six calls were made and the two with only a name are dropped, which leaves four. The assert
    // stops the test before a short vector is indexed.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].first, "m_stage_clear");
    EXPECT_EQ(got[0].second, (List{{"season", "000"}, {"stage", "009"}, {"count", "3"}}));
    // The pair form sends just its own pair; defaults appear only when the caller builds them in.
    EXPECT_EQ(got[1], (std::pair<std::string, List>{"m_landmark_change", {{"idx", "002"}}}));
    EXPECT_EQ(got[2], (std::pair<std::string, List>{"m_eventstage_start", {{"season", "003"}}}));
    EXPECT_EQ(got[3].first, "m_purchase_inapp");
    EXPECT_EQ(
        got[3].second,
        (List{{"season", "000"}, {"stage", "009"}, {"type", "p_pack"}, {"idx", "5"}, {"spot", "ingame"}}));

    // Without a sink, as this edition ships, events are dropped; the sink goes with the run.
    engine::Engine::Shutdown(false);
    Kes_Log::LogEvent(Kes_Log::key_StageClear, Kes_Log::GetDefaultParam());
    EXPECT_EQ(got.size(), 4u);
}

TEST_F(AnalyticsTest, RemoteValuesAreTheirDefaults) {
    for (const char* key :
         {"Define", "LocalPush", "Stage_Quest", "EventStage_Quest", "Game_Version_Update", ""}) {
        EXPECT_FALSE(Kes_Firebase::IsRemoteConfig(key)) << key;
        EXPECT_EQ(Kes_Firebase::getRemoteValue(key), 0) << key;
        EXPECT_EQ(Kes_Firebase::getRemoteValueStr(key), "") << key;
    }
    // The two state queries are independent: initialised is true while finished stays false.
    EXPECT_TRUE(Kes_Firebase::IsFirebaseInit());
    EXPECT_FALSE(Kes_Firebase::IsInitFinish());
}

}  // namespace
}  // namespace services_test
