// The quest panel: which quests take a row, which reports count, the stage-clear button and the
// event gauge, driven through the game booted headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Stage_QuestInfo.h"
#include "game/data/UserCardData.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserQuestData.h"
#include "game/meta/QuestItem.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/IUiTutorial.h"
#include "game/ui/TutorialManager.h"
#include "game/world/QuestManager.h"
#include "game/world/StandInLog.h"
#include "world/WorldTestSupport.h"

namespace {

using game::E_QUEST_TYPE;
using world_test::Assets;
using world_test::Game;

// Kinds that nothing on the running line reports, so every change comes from the test.
constexpr int kAds = 30;            // on screen only
constexpr int kCardTarget = 28;     // on screen only, target a card
constexpr int kCardUpgrade = 26;    // on screen only
constexpr int kBoxOpen = 29;        // on screen only
constexpr int kCardTargetAcc = 27;  // accumulating, target a card
constexpr int kLayerUpTarget = 2;   // accumulating, target a floor
constexpr int kAutoAll = 7;         // accumulating
constexpr int kCard = 999;

// The same eight quests on stages 1 to 4; stage 1 needs two claims.
void WriteQuestFixture(const Assets& a) {
    world_test::WriteFixtureLine(a);
    a.FilterRows("Stage_Quest", [](const engine::Json& row) {
        const int stage = std::stoi(row["stage"].get<std::string>());
        return stage > 4;
    });
    engine::Json rows = a.ReadTable("Stage_Quest");
    struct Q {
        int kind, target, goal;
    };
    const std::vector<Q> list = {
        {kAds, -1, 5},           {kCardTarget, kCard, 5},    {kCardUpgrade, -1, 5},
        {kBoxOpen, -1, 5},       {kCardTargetAcc, kCard, 5}, {kCardTargetAcc, kCard, 9},
        {kLayerUpTarget, 3, 50}, {kAutoAll, -1, 9}};
    for (int stage = 1; stage <= 4; ++stage)
        for (const Q& q : list)
            rows.push_back({{"stage", std::to_string(stage)},
                            {"quest_num", std::to_string(q.kind)},
                            {"target", std::to_string(q.target)},
                            {"value", std::to_string(q.goal)},
                            {"reward_type", "0"},
                            {"reward_idx", "2"},
                            {"reward_value", "10"}});
    a.WriteTable("Stage_Quest", rows);
    a.PatchRow("Stage", "idx", "1", [](engine::Json& row) { row["quest_require_count"] = "2"; });
    // Event 1: pass steps at 100, 300 and 600 points.
    a.FilterRows("Event_Reward", [](const engine::Json& row) { return row["idx"] != "1"; });
    engine::Json steps = a.ReadTable("Event_Reward");
    for (const char* v : {"100", "300", "600"})
        steps.push_back({{"idx", "1"},
                         {"value", v},
                         {"n_reward_type", "0"},
                         {"n_reward_idx", "3"},
                         {"n_reward_value", "5"},
                         {"p_reward_type", "4"},
                         {"p_reward_idx", "3001"},
                         {"p_reward_value", "1"}});
    a.WriteTable("Event_Reward", steps);
}

game::QuestManager* Quests() { return game::QuestManager::Current(); }
game::UserQuestData& Slots() { return game::UserData::Instance().StageData().QuestData(); }
engine::BigInteger Slot(int order) { return Slots().GetQuestValue(order); }

// The orders of the quests the shown rows hold, in row order.
std::vector<int> ShownOrders() {
    std::vector<int> out;
    for (auto& ref : Quests()->questItems)
        if (auto* row = ref.get(); row && row->gameObject()->activeSelf() && row->stageQuestInfo)
            out.push_back(row->stageQuestInfo->order);
    return out;
}

void GoToStage(Game& g, int stage) {
    g.record().SetStage(stage);
    g.Rebuild();
}

// A tap on a widget of the panel through the real hit test, with the panel in view.
bool TapPanel(Game& g, engine::GameObject* obj) {
    g.WaitLoading();
    if (!obj || !obj->activeInHierarchy()) return false;
    g.scene()->MoveCamera(0, false, nullptr);
    g.Frames(1);
    auto p = g.host().ScreenPointOf(obj);
    if (!p) return false;
    g.host().TapScreen(*p);
    g.Frames(1);
    return true;
}

class QuestPanel : public ::testing::Test {
protected:
    QuestPanel() { WriteQuestFixture(assets); }
    Assets assets;
};

}  // namespace

TEST_F(QuestPanel, RowsFollowTheStageAndClaimedQuestsGiveUpTheirRow) {
    Game g;
    struct Case {
        int stage;
        std::vector<int> rows;
    };
    for (const Case& c : std::vector<Case>{{1, {0}}, {2, {0}}, {3, {0, 1}}, {4, {0, 1, 2}}}) {
        GoToStage(g, c.stage);
        EXPECT_EQ(ShownOrders(), c.rows) << "stage " << c.stage;
    }
    // Claims 0 and 2: the next uncleared quests move up, in list order.
    Slots().SetQuestClear(0);
    Slots().SetQuestClear(2);
    Quests()->RedrawStageQuestSort();
    EXPECT_EQ(ShownOrders(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(Quests()->GetNextQuestInfo()->order, 5);
    // One uncleared quest left: one row.
    for (int o = 0; o < 7; ++o) Slots().SetQuestClear(o);
    Quests()->RedrawStageQuestSort();
    EXPECT_EQ(ShownOrders(), (std::vector<int>{7}));
    EXPECT_EQ(Quests()->GetNextQuestInfo(), nullptr);
    EXPECT_FALSE(Quests()->IsQuestAllClear());
    Slots().SetQuestClear(7);
    Quests()->RedrawStageQuestSort();
    EXPECT_TRUE(ShownOrders().empty());
    EXPECT_TRUE(Quests()->IsQuestAllClear());
    EXPECT_TRUE(Quests()->lbAllClear->enabled());

    // The event stage shows three rows whatever the main stage is.
    g.scene()->SetGameChange(1);
    EXPECT_EQ(ShownOrders(), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(Quests()->objMain->activeSelf());
    EXPECT_TRUE(Quests()->objEvent->activeSelf());
}

TEST_F(QuestPanel, OnScreenKindsCountOnlyInARowAndAccumulatingKindsCountEverywhere) {
    Game g;
    GoToStage(g, 4);  // rows: quests 0, 1, 2; quest 3 (boxes opened) waits hidden
    const engine::BigInteger box0 = Slot(3);
    game::QuestManager::Add(E_QUEST_TYPE::REWARD_BOX_OPEN, 1, -1);
    EXPECT_EQ(Slot(3), box0) << "a hidden on-screen quest counts nothing";
    game::QuestManager::Add(E_QUEST_TYPE::ADS_SHOW, 2, -1);
    EXPECT_EQ(Slot(0), box0 + 2);

    // Both accumulating quests of one kind and target take the whole amount, hidden as they are.
    const engine::BigInteger acc4 = Slot(4), acc5 = Slot(5);
    game::QuestManager::Add(E_QUEST_TYPE::CARD_UPGRADE_TARGET_ACC, 3, kCard);
    EXPECT_EQ(Slot(4), acc4 + 3);
    EXPECT_EQ(Slot(5), acc5 + 3);

    // Claiming quest 0 moves the box quest into a row; from then on it counts.
    Slots().SetQuestClear(0);
    Quests()->RedrawStageQuestSort();
    EXPECT_EQ(ShownOrders(), (std::vector<int>{1, 2, 3}));
    game::QuestManager::Add(E_QUEST_TYPE::REWARD_BOX_OPEN, 1, -1);
    EXPECT_EQ(Slot(3), box0 + 1);

    // The progress is saved at once: it survives a restart.
    const engine::BigInteger saved3 = Slot(3), saved5 = Slot(5);
    g.host().Restart();
    EXPECT_EQ(Slot(3), saved3);
    EXPECT_EQ(Slot(5), saved5);
}

TEST_F(QuestPanel, TargetsMatchExactlyAndAmountsAreAddedAsGiven) {
    Game g;
    GoToStage(g, 4);
    struct Case {
        E_QUEST_TYPE kind;
        int target, amount, order, change;
    };
    const std::vector<Case> cases = {
        {E_QUEST_TYPE::LAYER_UP_TARGET, -1, 4, 6, 0},             // -1 is no wildcard for a floor quest
        {E_QUEST_TYPE::LAYER_UP_TARGET, 2, 4, 6, 0},              // another floor
        {E_QUEST_TYPE::LAYER_UP_TARGET, 3, 4, 6, 4},              // its floor
        {E_QUEST_TYPE::LAYER_AUTO_ALL, 3, 1, 7, 0},               // a floor report for a quest of -1
        {E_QUEST_TYPE::LAYER_AUTO_ALL, -1, 1, 7, 1},              //
        {E_QUEST_TYPE::LAYER_AUTO_ALL, -1, -1, 7, -1},            // a lost automation lowers the progress
        {E_QUEST_TYPE::CARD_UPGRADE_TARGET, kCard + 1, 1, 1, 0},  // another card, on screen
        {E_QUEST_TYPE::CARD_UPGRADE_TARGET, kCard, 1, 1, 1},      // its card
        {E_QUEST_TYPE::CARD_UPGRADE_TARGET, kCard, 50, 1, 50},    // never capped at the goal
    };
    for (const Case& c : cases) {
        const engine::BigInteger before = Slot(c.order);
        game::QuestManager::Add(c.kind, c.amount, c.target);
        EXPECT_EQ(Slot(c.order), before + c.change)
            << "kind " << static_cast<int>(c.kind) << " target " << c.target << " amount " << c.amount;
    }
    EXPECT_FALSE(Slots().IsQuestClear(1)) << "reaching the goal claims nothing";
    // A kind without a "Quest" row changes nothing.
    std::vector<engine::BigInteger> before;
    for (int o = 0; o < 8; ++o) before.push_back(Slot(o));
    Quests()->AddQuestValue(77, 5, -1);
    for (int o = 0; o < 8; ++o) EXPECT_EQ(Slot(o), before[static_cast<size_t>(o)]);
}

TEST_F(QuestPanel, TheNextStageButtonFollowsTheRequirementAndOpensTheStageClear) {
    Game g;
    auto* qm = Quests();
    engine::GameObject* button = qm->btnNextStage->gameObject();
    EXPECT_FALSE(button->activeInHierarchy());
    EXPECT_EQ(
        qm->lbStage->text,
        game::GameUtil::Format(game::LocalizationManager::Instance().GetLocal("str_main_stage_num"), {"1"}));

    Slots().SetQuestClear(0);
    qm->RedrawStageQuestSort();
    EXPECT_FALSE(button->activeInHierarchy());
    EXPECT_FLOAT_EQ(qm->sliderQuestBar->value(), 0.5f);

    // Two of five claimed reach the stage's requirement of two.
    Slots().SetQuestClear(1);
    qm->RedrawStageQuestSort();
    EXPECT_TRUE(button->activeInHierarchy());
    EXPECT_TRUE(qm->btnNextStage->interactable());
    EXPECT_FLOAT_EQ(qm->sliderQuestBar->value(), 1.f);
    EXPECT_FALSE(qm->IsQuestAllClear());
    ASSERT_TRUE(TapPanel(g, button));
    EXPECT_NE(game::GamePopup::Instance()->FindPopup("Popup_StageClear"), nullptr);
}

TEST_F(QuestPanel, TheLastStageHasNoNextStage) {
    Game g;
    GoToStage(g, 8);
    for (int o = 0; o < 10; ++o) Slots().SetQuestClear(o);
    Quests()->RedrawStageQuestSort();
    ASSERT_TRUE(Quests()->IsStageClear());
    ASSERT_TRUE(Quests()->btnNextStage->gameObject()->activeInHierarchy());
    ASSERT_TRUE(TapPanel(g, Quests()->btnNextStage->gameObject()));
    EXPECT_EQ(game::GamePopup::Instance()->FindPopup("Popup_StageClear"), nullptr);
}

namespace {
// Markers shown, one bool per pass step.
std::vector<bool> Markers() {
    std::vector<bool> out;
    for (auto& e : Quests()->listEventQuestCount) out.push_back(e->activeSelf());
    return out;
}
void SetPointsQuietly(int points) {
    game::UserData::Instance().GetEventStageData().value = engine::BigInteger(points);
}
}  // namespace

TEST_F(QuestPanel, TheEventGaugeShowsThePointsAgainstTheNextStep) {
    Game g;
    g.scene()->SetGameChange(1);
    auto* qm = Quests();
    ASSERT_EQ(qm->listEventQuestCount.size(), 3u);
    EXPECT_FALSE(qm->btnNextStage->gameObject()->activeInHierarchy());
    EXPECT_FALSE(qm->btnEventBuyPass->gameObject()->activeInHierarchy());
    EXPECT_EQ(qm->spPassIcon->spriteName(), "img_free-pass");
    struct Case {
        int points;
        std::string text;
        float slider;
        std::vector<bool> markers;
    };
    const std::vector<Case> cases = {
        {0, "0/100", 0.f, {false, false, false}},
        {350, "350/600", 0.58f, {true, true, false}},
        {600, "600/600", 1.f, {true, true, true}},
        {700, "700/600", 1.f, {true, true, true}},  // past the last step: the slider stays full
    };
    for (const Case& c : cases) {
        SetPointsQuietly(c.points);
        qm->RedrawEventValue(false);
        g.Advance(0.9);  // the slider's tween
        EXPECT_EQ(qm->lbEventValue->text, c.text) << c.points;
        EXPECT_NEAR(qm->sliderEventBar->value(), c.slider, 1e-4) << c.points;
        EXPECT_EQ(Markers(), c.markers) << c.points;
    }
}

TEST_F(QuestPanel, AStepPassedFillsTheGaugeUntilTheAnimationAsksForItsRedraw) {
    Game g;
    g.scene()->SetGameChange(1);
    auto* qm = Quests();
    auto& event = game::UserData::Instance().GetEventStageData();
    event.SetEventValue(50);
    g.Advance(0.9);
    ASSERT_EQ(qm->lbEventValue->text, "50/100");
    ASSERT_FALSE(qm->isEventGaugeAni);

    event.SetEventValue(150);  // step 1 passed
    EXPECT_TRUE(qm->isEventGaugeAni);
    EXPECT_FLOAT_EQ(qm->sliderEventBar->value(), 1.f);
    EXPECT_EQ(qm->aniEvent_Gauge->GetCurrentStateName(), "GaugeFull");
    g.Advance(0.3);
    event.SetEventValue(160);  // no step: nothing moves while the animation plays
    EXPECT_EQ(qm->lbEventValue->text, "50/100");
    EXPECT_FLOAT_EQ(qm->sliderEventBar->value(), 1.f);

    event.SetEventValue(320);  // another step during the animation starts it again
    EXPECT_LT(qm->aniEvent_Gauge->stateTime(), 0.05f);
    g.Advance(0.8);
    EXPECT_EQ(qm->lbEventValue->text, "50/100") << "still before the animation's redraw key";
    g.Advance(0.3);  // the "EVENT_GAUGE" key at 1 s
    EXPECT_EQ(qm->lbEventValue->text, "320/600");
    EXPECT_TRUE(qm->isEventGaugeAni);
    g.Advance(0.6);  // "EVENT_GAUGE_END"
    EXPECT_FALSE(qm->isEventGaugeAni);
    EXPECT_FALSE(qm->aniEvent_Gauge->enabled());
    event.SetEventValue(330);
    EXPECT_EQ(qm->lbEventValue->text, "330/600");
}

TEST_F(QuestPanel, TheEventTimerTicksEverySecondAndEmptiesInTheLastSecond) {
    // Event 1 closes 10 s after the start of the run.
    assets.PatchRow("Event_Period", "game_type", "1",
                    [](engine::Json& row) { row["period_end"] = "2026-03-04-10-00-10"; });
    Game g;
    g.scene()->SetGameChange(1);
    auto* qm = Quests();
    const std::string first = qm->lbEventTimer->text;
    EXPECT_EQ(first.substr(0, 6), "00:00:");
    g.Advance(1.05);
    EXPECT_NE(qm->lbEventTimer->text, first) << "redrawn once a second";
    // Half a second before the close.
    const int64_t end = [] {
        int64_t t = 0;
        engine::Clock::ParseIso8601("2026-03-04T10:00:10Z", t);
        return t;
    }();
    engine::Clock::SetFixed(end - engine::Clock::kTicksPerSecond / 2);
    qm->RedrawEventTimer();
    EXPECT_EQ(qm->lbEventTimer->text, "");
}

namespace {
class RecordingTutorial : public game::IUiTutorial {
public:
    std::vector<int> unfinished;
    std::vector<std::string> calls;
    bool IsTutorial(int idx) override {
        for (int f : unfinished)
            if (f == idx) return false;
        return true;
    }
    bool IsPalyingTutorial(int) override { return false; }
    void ShowTutorial(int idx, int step) override {
        calls.push_back("Show " + std::to_string(idx) + "," + std::to_string(step));
    }
    void NextTutorial() override { calls.push_back("Next"); }
};
}  // namespace

TEST_F(QuestPanel, QuestRowsStartTheStageTutorials) {
    // Stage 2 begins with the jump-up quest of floor 1; stage 4 with the card quest of card 201.
    assets.PatchRow("Stage_Quest", "stage", "2", [](engine::Json& row) {
        row["quest_num"] = "4";
        row["target"] = "1";
    });
    assets.PatchRow("Stage_Quest", "stage", "4", [](engine::Json& row) {
        row["quest_num"] = "27";
        row["target"] = "201";
    });
    Game g;
    auto tutorial = std::make_shared<RecordingTutorial>();
    tutorial->unfinished = {8, 13, 17};
    game::IUiTutorial::Set(tutorial);

    game::GameUI::Instance()->bottomUI->SetMaxUpSettings(true);
    GoToStage(g, 2);
    EXPECT_EQ(tutorial->calls, (std::vector<std::string>{"Show 8,1"}));
    EXPECT_FALSE(g.record().GetIsMax()) << "the jump-up tutorial starts with the max toggle off";

    struct Case {
        int cardLevel;
        bool automated;
        std::vector<std::string> calls;
        int ended;
    };
    game::TutorialManager::Instance().tutorialData.erase(13);  // the fixture's save has it done
    // Both stage-4 tutorials automate floor 2: while it is closed neither starts.
    tutorial->calls.clear();
    g.record().layerOpenCount = 1;
    GoToStage(g, 4);
    EXPECT_TRUE(tutorial->calls.empty());
    EXPECT_EQ(game::TutorialManager::Instance().tutorialData.count(13), 0u);
    g.OpenFloors(2);
    for (const Case& c : std::vector<Case>{
             {0, false, {"Show 13,1", "Next"}, 0}, {1, true, {"Show 17,1", "Next"}, 0}, {2, false, {}, 1}}) {
        tutorial->calls.clear();
        g.record().CardData().SetLevel(201, c.cardLevel);
        g.record().SetLayerAutoManager(2, c.automated);
        GoToStage(g, 4);
        EXPECT_EQ(tutorial->calls, c.calls) << "card level " << c.cardLevel;
        EXPECT_EQ(static_cast<int>(game::TutorialManager::Instance().tutorialData.count(13)), c.ended);
    }
    game::IUiTutorial::Set(nullptr);
}
