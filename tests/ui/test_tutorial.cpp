// The tutorial overlay on the real game, booted headless on a fresh save (stage 1).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/GameTypeProvider.h"
#include "game/ui/GamePopup.h"
#include "game/ui/Popup_Tutorial.h"
#include "game/ui/TutorialManager.h"
#include "world/WorldTestSupport.h"

namespace {

using game::TutorialManager;

// Turns off the fixture's default, under which the tutorials already count as done. With it off,
// booting opens tutorial 1; the last test here boots without this option and finds tutorial 1
// finished.
world_test::GameOptions FreshSave() {
    world_test::GameOptions o;
    o.tutorialsDone = false;
    return o;
}

// Boots the game in its constructor, so a test can use the manager at once. overlay() fetches the
// pop-up anew on each call and can give null; text() goes through it without a check, so it needs
// an open overlay.
struct TutorialGame : world_test::Game {
    TutorialGame() : world_test::Game(FreshSave()) {}
    TutorialManager& tuto() { return TutorialManager::Instance(); }
    game::Popup_Tutorial* overlay() { return tuto().tutorialPopup.get(); }
    std::string text() { return overlay()->lbText->text; }
};

TEST(Tutorial, FreshGameOpensTheFirstTutorialAboveEveryPopUp) {
    TutorialGame g;
    ASSERT_NE(g.overlay(), nullptr);
    EXPECT_TRUE(g.tuto().IsPalyingTutorial(1));
    // A number asks about that one tutorial, while -1 asks whether one is playing at all,
    // whichever it is.
    EXPECT_TRUE(g.tuto().IsPalyingTutorial(-1));
    EXPECT_FALSE(g.tuto().IsPalyingTutorial(2));
    EXPECT_EQ(g.tuto().GetStep(), 1);
    EXPECT_EQ(g.tuto().GetTutorialType(), game::E_TUTORIAL_TYPE::TEXT);
    EXPECT_EQ(g.overlay()->gameObject()->transform()->parent(),
              game::GamePopup::Instance()->popup_Top->transform());
    // The manager answers through the interface the rest of the game asks.
    EXPECT_FALSE(game::IUiTutorial::Get().IsTutorial(1));
    EXPECT_TRUE(game::IUiTutorial::Get().IsPalyingTutorial(-1));
}

TEST(Tutorial, FirstTapCompletesTheTypedTextAndTheNextGoesOn) {
    TutorialGame g;
    // Typing has to be under way here, because the same tap would otherwise move on a step instead
    // of completing the text.
    ASSERT_TRUE(g.overlay()->isTextAni);
    g.overlay()->OnClick_Tutorial();  // typing is cut short
    EXPECT_EQ(g.tuto().GetStep(), 1);
    EXPECT_FALSE(g.overlay()->isTextAni);
    EXPECT_EQ(g.text(), g.tuto().tutorialPopup->GetNowInfo()->GetText());
    // A background tap on a TEXT step does nothing.
    g.overlay()->OnClick_FocusBG();
    EXPECT_EQ(g.tuto().GetStep(), 1);
    // Step 2 finishes the start floor's timer and moves on at once to the focus on the start floor.
    g.WaitLoading();
    ASSERT_TRUE(g.host().Tap("Tuto_Text"));
    EXPECT_EQ(g.tuto().GetStep(), 3);
    EXPECT_EQ(g.tuto().GetTutorialType(), game::E_TUTORIAL_TYPE::FOCUS_TOUCH);
}

TEST(Tutorial, TypingRunsAtFifteenCharactersASecond) {
    TutorialGame g;
    const std::string full = g.overlay()->GetNowInfo()->GetText();
    g.Advance(1.0);
    // The length counts bytes, so for multi-byte text the wait below is longer than the typing
    // needs. With 45 bytes it is 45 / 15 + 0.1 = 3.1 s on top of the first second. A text of 15
    // bytes or fewer may be complete already.
    EXPECT_TRUE(g.overlay()->isTextAni || full.size() <= 15);
    g.Advance(static_cast<double>(full.size()) / 15.0 + 0.1);
    EXPECT_FALSE(g.overlay()->isTextAni);
    EXPECT_EQ(g.text(), full);
}

TEST(Tutorial, TouchOnTheStartFloorSendsTheItemAndStepsOn) {
    TutorialGame g;
    g.WaitLoading();
    g.overlay()->SetTutorial(2);  // finishes the start floor's timer, then focuses it
    EXPECT_EQ(g.tuto().GetStep(), 3);
    g.Frames(2);
    ASSERT_TRUE(g.overlay()->mask->activeSelf());
    EXPECT_FALSE(g.overlay()->block->activeSelf());
    // Comparing with the count before the tap keeps the check independent of items that are
    // already on the rail.
    const size_t before = g.rails()->GetRailItemList().size();
    ASSERT_TRUE(g.host().Tap("Tuto_Mask"));
    EXPECT_GT(g.rails()->GetRailItemList().size(), before);
    // Step 4 stops the item and moves on to the text of step 5.
    EXPECT_EQ(g.tuto().GetStep(), 5);
}

TEST(Tutorial, StartBeyondTheLastStepRecordsItAndStartsTheFollowUp) {
    TutorialGame g;
    // Step 10 has no row in tutorial 3, so the tutorial is recorded as finished with the step
    // before it, 9, and tutorial 4 starts in its place.
    g.tuto().ShowTutorial(3, 10);
    EXPECT_TRUE(g.tuto().IsTutorial(3));
    EXPECT_EQ(g.tuto().tutorialData.at(3), 9);
    EXPECT_TRUE(g.tuto().IsPalyingTutorial(4));
}

TEST(Tutorial, EventStagesAndFinishedTutorialsStartNothing) {
    TutorialGame g;
    // The manager's call records tutorial 1 as finished and the overlay's call ends the one being
    // played. Both are needed before the test can show that a finished tutorial does not start
    // again.
    g.tuto().EndTutorial(1, 14);
    g.overlay()->EndTutorial();
    EXPECT_FALSE(g.tuto().IsPalyingTutorial(-1));
    g.tuto().ShowTutorial(1, 1);
    EXPECT_FALSE(g.tuto().IsPalyingTutorial(-1));
    // With this source in place tutorial 7 reads as finished although nothing recorded it. The
    // source has to be cleared before the next part, which starts tutorial 14 and would be refused
    // for this reason instead.
    game::GameTypeProvider::SetSource([] { return 3; });
    EXPECT_TRUE(g.tuto().IsTutorial(7));
    g.tuto().ShowTutorial(7, 1);
    g.tuto().ShowTutorial(14, 1);
    EXPECT_FALSE(g.tuto().IsPalyingTutorial(-1));
    game::GameTypeProvider::ClearSource();
    // A debug build with the settings switch off starts none.
    game::TutorialSettings::showTutorial = false;
    g.tuto().ShowTutorial(14, 1);
    game::TutorialSettings::showTutorial = true;
    // Only a debug build obeys the switch. In another build tutorial 14 is now playing and has to
    // be ended, or the last checks would see it.
    EXPECT_EQ(g.tuto().IsPalyingTutorial(-1), !engine::Device::isDebugBuild());
    if (g.tuto().IsPalyingTutorial(-1)) g.overlay()->EndTutorial();
    // A number without rows shows nothing and records nothing.
    g.tuto().ShowTutorial(12, 1);
    EXPECT_FALSE(g.tuto().IsPalyingTutorial(-1));
    EXPECT_FALSE(g.tuto().IsTutorial(12));
}

TEST(Tutorial, TutorialEightCountsAsFinishedFromStepFive) {
    TutorialGame g;
    g.tuto().ShowTutorial(8, 4);
    EXPECT_FALSE(g.tuto().IsTutorial(8));
    g.tuto().NextTutorial();
    EXPECT_TRUE(g.tuto().IsTutorial(8));
    EXPECT_TRUE(g.tuto().IsPalyingTutorial(8));
}

TEST(Tutorial, DelayStepWaitsItsSecondsAndSwallowsTaps) {
    TutorialGame g;
    // The two waits lie on either side of the delay: 2.0 s is short of 2.5, and 2.0 + 0.6 = 2.6 s
    // is past it.
    g.overlay()->SetTutorial(7);  // DELAY 2.5 s
    ASSERT_EQ(g.tuto().GetTutorialType(), game::E_TUTORIAL_TYPE::DELAY);
    EXPECT_TRUE(g.overlay()->block->activeSelf());
    g.overlay()->OnClick_Tutorial();
    g.overlay()->OnClick_FocusBG();
    g.Advance(2.0);
    EXPECT_EQ(g.tuto().GetStep(), 7);
    g.Advance(0.6);
    EXPECT_EQ(g.tuto().GetStep(), 8);
}

TEST(Tutorial, RecordIsEncodedTwiceAndSurvivesALoad) {
    // The map is first written as JSON text, and that text then becomes a string value in an outer
    // object, hence the escaped quotes.
    EXPECT_EQ(TutorialManager::EncodeRecord({{1, 14}, {3, 2}}), R"({"tutorialData":"{\"1\":14,\"3\":2}"})");
    EXPECT_TRUE(TutorialManager::DecodeRecord("").empty());
    EXPECT_TRUE(TutorialManager::DecodeRecord("not json").empty());
    TutorialGame g;
    g.tuto().EndTutorial(1, 14);
    g.tuto().EndTutorial(3, 2);
    // Emptying the map in memory leaves the saved record as the one source for LoadData, which
    // proves that EndTutorial had saved.
    g.tuto().tutorialData.clear();
    g.tuto().LoadData();
    EXPECT_TRUE(g.tuto().IsTutorial(1));
    EXPECT_TRUE(g.tuto().IsTutorial(3));
    EXPECT_FALSE(g.tuto().IsTutorial(2));

    // A damaged record is kept aside and logged before the next save can replace it.
    for (const char* garbage : {"not json", R"({"tutorialData":"[1]"})", R"({"tutorialData":"{\"1\":\"x\"}"})"}) {
        SCOPED_TRACE(garbage);
        // The three samples fail at different depths: the outer text is no JSON, the inner text is
        // an array instead of an object, and the inner object holds a string where a step number
        // belongs.
        game::GameManager::SavePlayerPrefs(TutorialManager::kSaveKey, garbage);
        engine::LogCapture log;
        g.tuto().LoadData();
        EXPECT_TRUE(log.Contains("unreadable tutorial progress"));
        EXPECT_EQ(game::GameManager::LoadPlayerPrefs(std::string(TutorialManager::kSaveKey) + "_unreadable"), garbage);
    }
}

TEST(Tutorial, TheFixturesFinishedSaveShowsNoOverlay) {
    world_test::Game g;
    EXPECT_TRUE(TutorialManager::Instance().IsTutorial(1));
    EXPECT_FALSE(game::IUiTutorial::Get().IsPalyingTutorial(-1));
}

}  // namespace
