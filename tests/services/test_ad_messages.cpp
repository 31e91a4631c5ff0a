/*
 * Drives rewarded videos through the ad manager with a scripted plug-in and checks which of the
 * two actions runs, when, and how often. Answers come back as bridge messages that are delivered
 * during frames, so a test shows a video, advances the clock and then looks at the recorded
 * outcomes. The input overlay, toasts, quest progress and log lines are compared alongside,
 * because an answer has to settle them together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/platform/AndroidBridge.h"
#include "game/services/CVADSDK.h"
#include "game/services/GameAdManager.h"

namespace services_test {
namespace {

using engine::LogCapture;
using game::AdPluginStandIn;
using game::CVADSDK;
using game::E_QUEST_TYPE;
using game::GameAdManager;

// What the screens do with a video: grant on success, toast on failure.
class AdMessagesTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        GameAdManager::Instance()->Init();
        Frames(1);
        // Drops what start-up recorded, so the toasts and overlay requests seen later belong to
        // the test's own shows.
        ui->Clear();
    }
    void Show(const std::string& offer) {
        // The offer is captured by value because the actions may run many frames after Show has
        // returned. The label tells which show was answered when two overlap.
        GameAdManager::Instance()->ShowVideo([this, offer] { outcomes.push_back("success " + offer); },
                                             [this, offer] {
                                                 outcomes.push_back("fail " + offer);
                                                 ui->ShowToast("str_semipopup_ads_fail");
                                             });
    }
    // One entry per action run, in order; a repeated answer that ran an action twice would show up
    // as an extra entry.
    std::vector<std::string> outcomes;
};

// One scripted answer of the plug-in and what the player gets from it.
struct SequenceCase {
    const char* name;
    AdPluginStandIn::Answer answer;
    std::vector<std::string> outcomes;
    int adsShown;              // ADS_SHOW progress
    int closeWithNothingLeft;  // close answers that found nothing pending
};

class MessageSequence : public AdMessagesTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(MessageSequence, ExactlyOneActionAtMost) {
    const SequenceCase& c = GetParam();
    // The answer has to be scripted before the show, since it applies to the next one.
    AdPluginStandIn::ScriptNext(c.answer);
    LogCapture log;
    Show("A");
    EXPECT_TRUE(outcomes.empty());  // nothing inside the call on a device
    EXPECT_TRUE(ui->WaitShown()) << "input stays blocked while the video plays";
    Advance(5);
    EXPECT_EQ(outcomes, c.outcomes);
    EXPECT_EQ(ui->WaitShown(), c.outcomes.empty()) << "the answer lifts the overlay";
    if (c.outcomes.empty()) {
        // Five seconds have already passed, so this goes beyond the limit by that much and does
        // not test its exact boundary.
        Advance(GameAdManager::kVideoWaitLimit);
        EXPECT_FALSE(ui->WaitShown()) << "a video that never answers does not lock the game";
    }
    EXPECT_EQ(quests->Total(E_QUEST_TYPE::ADS_SHOW), c.adsShown);
    // In the "Twice" case the first close takes the pending action and the second finds none,
    // hence one such line there and none in the other cases.
    EXPECT_EQ(Exactly(log, "onADCloseCallback - successAction is null"), c.closeWithNothingLeft);
    // The expected toasts follow from the expected outcomes: one for a failure, none for a success
    // or for silence.
    std::vector<std::string> toasts;
    for (auto& o : c.outcomes)
        if (o.rfind("fail", 0) == 0) toasts.push_back("str_semipopup_ads_fail");
    EXPECT_EQ(ui->Toasts(), toasts);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MessageSequence,
    ::testing::Values(SequenceCase{"Close", AdPluginStandIn::Answer::Fill, {"success A"}, 1, 0},
                      SequenceCase{"Fail", AdPluginStandIn::Answer::Fail, {"fail A"}, 0, 0},
                      SequenceCase{"NoFill", AdPluginStandIn::Answer::NoFill, {"fail A"}, 0, 0},
                      SequenceCase{"Twice", AdPluginStandIn::Answer::Twice, {"success A"}, 1, 1},
                      SequenceCase{"Never", AdPluginStandIn::Answer::Never, {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdMessagesTest, TheRewardComesWhenTheVideoIsClosed) {
    LogCapture log;
    Show("A");
    // 1.9 s is 114 frames and the next 0.2 s adds 12, so the reward must fall between frame 114
    // and frame 126.
    Advance(1.9);
    EXPECT_TRUE(outcomes.empty());
    Advance(0.2);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"success A"}));
    // Complete before close, the policy's success line between.
    std::vector<std::string> seen;
    // Other log lines are skipped, so the comparison fixes the order of these three without
    // depending on what else is logged.
    for (auto& [level, line] : log.Lines())
        if (line == "onADCompleteCallback" || line == "onADCloseCallback" ||
            line == "[GameAdManager] Show video ad Success")
            seen.push_back(line);
    EXPECT_EQ(seen, (std::vector<std::string>{"onADCompleteCallback", "onADCloseCallback",
                                              "[GameAdManager] Show video ad Success"}));
}

TEST_F(AdMessagesTest, ASecondShowTakesOverTheFirst) {
    Show("A");
    Advance(1);
    Show("B");
    // Long enough for both plays to have ended, so a late success of the first show would be
    // caught here. Progress of 1 confirms that one video was paid.
    Advance(5);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"success B"}));
    EXPECT_EQ(quests->Total(E_QUEST_TYPE::ADS_SHOW), 1);
}

TEST_F(AdMessagesTest, AnInterstitialDoesNotPayAPendingVideo) {
    // A video that never answers, then an interstitial closes.
    AdPluginStandIn::ScriptNext(AdPluginStandIn::Answer::Never);
    Show("A");
    GameAdManager::Instance()->ShowInterstitial();
    EXPECT_FALSE(ui->WaitShown()) << "the dropped video no longer holds the overlay";
    // Gives the interstitial time to close; its close must not run the success action the video
    // left behind.
    Advance(5);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(CVADSDK::Instance()->HasPendingShow());
}

TEST_F(AdMessagesTest, LateAnswersAfterARewardFindNothing) {
    Show("A");
    Advance(3);
    ASSERT_EQ(outcomes, (std::vector<std::string>{"success A"}));
    // Capturing starts after the reward, so the counts below cover the two late messages alone.
    LogCapture log;
    engine::AndroidBridge::SendMessage("CVADOstrelMgr", "onShowFailedCallback", "late");
    engine::AndroidBridge::SendMessage("CVADOstrelMgr", "onADCloseCallback", "late");
    // Sent messages are delivered in a frame, so without this one nothing would have reached the
    // handlers yet.
    Frames(1);
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(ui->Toasts().empty());
    EXPECT_EQ(Exactly(log, "onShowFailedCallback - failAction is null"), 1);
    EXPECT_EQ(Exactly(log, "onADCloseCallback - successAction is null"), 1);
}

TEST_F(AdMessagesTest, NeverAnsweredVideoIsReplacedByTheNextShow) {
    AdPluginStandIn::ScriptNext(AdPluginStandIn::Answer::Never);
    Show("A");
    Advance(10);
    // Silence alone does not drop the stored actions at this point; the next show does.
    EXPECT_TRUE(CVADSDK::Instance()->HasPendingShow());
    Show("B");
    Advance(3);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"success B"}));
}

TEST_F(AdMessagesTest, AMissingPluginFailsTheShowAtOnce) {
    // With the plug-in's class gone the call itself fails, so the outcome is expected before a
    // frame has run. The later wait checks that no second answer follows.
    engine::AndroidBridge::Unregister(CVADSDK::MGR_CLASS_NAME);
    Show("A");
    EXPECT_EQ(outcomes, (std::vector<std::string>{"fail A"}));
    Advance(3);
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(AdMessagesTest, AnswersBetweenFramesOnly) {
    // The plug-in's close waits for the next message phase, even when the play is over.
    AdPluginStandIn::SetPlayDuration(0);
    Show("A");
    EXPECT_TRUE(outcomes.empty());
    Frames(1);  // the play ends: complete and close are sent
    EXPECT_TRUE(outcomes.empty());
    Frames(1);  // and delivered
    EXPECT_EQ(outcomes, (std::vector<std::string>{"success A"}));
}

}  // namespace
}  // namespace services_test
