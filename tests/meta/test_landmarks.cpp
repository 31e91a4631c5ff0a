// The landmark pop-up and the landmark information pop-up on the game booted headless.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/widgets/ScrollRect.h"
#include "game/data/EventStageInfo.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/TableManager.h"
#include "game/meta/Popup_Landmark.h"
#include "game/services/Kes_Firebase.h"
#include "game/world/GameField.h"
#include "game/world/Landmark.h"
#include "meta/MetaTestSupport.h"

namespace {

using game::Landmark_Item;
using game::Popup_Landmark;
using meta_test::Shown;
using meta_test::TextOf;

std::string Local(const std::string& key) { return game::LocalizationManager::Instance().GetLocal(key); }

// Runs on a rebuilt stage 3. Landmarks are put straight into the user's stage record before the
// list is opened, since the cells are checked as they stand on opening.
class LandmarkTest : public meta_test::MetaTest {
protected:
    // The stage is written to the record first and the rebuild then brings the scene up from it;
    // the single frame lets the new scene run once before a test touches it.
    void SetUp() override {
        MetaTest::SetUp();
        game->record().SetStage(3);
        game->Rebuild();
        game->Frames(1);
    }
    // Fetched on each use and not held, because tests run SetUp again or restart the game midway.
    game::UserStageData& Rec() { return game::UserData::Instance().StageData(); }
    // The frame between showing and looking up lets the pop-up come up. The result is null when it
    // did not open, so callers assert on it.
    Popup_Landmark* OpenList() {
        Popups().ShowPopup_Landmark();
        game->Frames(1);
        return Open<Popup_Landmark>();
    }
    // The cells in their shown order.
    static std::vector<int> Order(Popup_Landmark* p) {
        // What the player sees follows the sibling index, not the position in itemList. With the
        // index first in the pair, the sort gives the visible order.
        std::vector<std::pair<int, int>> bySibling;
        for (auto& c : p->itemList) bySibling.emplace_back(c->gameObject()->GetSiblingIndex(), c->GetIdx());
        std::sort(bySibling.begin(), bySibling.end());
        std::vector<int> out;
        for (auto& [s, idx] : bySibling) out.push_back(idx);
        return out;
    }
    static Landmark_Item* Cell(Popup_Landmark* p, int idx) {
        for (auto& c : p->itemList)
            if (c->GetIdx() == idx) return c.get();
        // Null means the list has no cell for this idx.
        return nullptr;
    }
    void TearDown() override {
        // The sink is static and would outlive the test, so it is removed before the game goes
        // down; otherwise events of later tests would still be logged here.
        game::Kes_Firebase::SetEventSink(nullptr);
        MetaTest::TearDown();
    }
    game::Landmark* Field() { return game->rails()->GetLandmark(); }
    // Walks from the field landmark's widget down to the dot and gives null if a step is missing.
    // Callers check for null apart from the active state, so a missing dot is not taken for one
    // that is switched off.
    engine::GameObject* RedDot() {
        engine::GameObject* widget = Field()->GetUI();
        engine::GameObject* holder = widget && widget->childCount() ? widget->GetChild(0)->Find("Landmark") : nullptr;
        return holder ? holder->Find("Reddot") : nullptr;
    }
    // The analytics events logged from now on.
    std::shared_ptr<std::vector<std::pair<std::string, game::AnalyticsParams>>> Logged() {
        // Shared between the sink and the test: the sink keeps its own reference, so an event that
        // arrives after the test body has returned still writes to a live vector.
        auto log = std::make_shared<std::vector<std::pair<std::string, game::AnalyticsParams>>>();
        game::Kes_Firebase::SetEventSink(
            [log](const std::string& name, const game::AnalyticsParams& params) { log->emplace_back(name, params); });
        return log;
    }
    static int Count(const std::vector<std::pair<std::string, game::AnalyticsParams>>& log, const std::string& name) {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& e) { return e.first == name; }));
    }
};

// Landmark 301 is recorded before 101, so the expected 101, 301 shows a sort by idx and not the
// order of recording. The base, idx 0, counts as owned and leads; 201 and 401 are not owned and
// follow.
TEST_F(LandmarkTest, OwnedLandmarksComeFirstByIdxThenTheRestInTableOrder) {
    Rec().SetLandmark(301, 1);
    Rec().SetLandmark(101, 2);
    Popup_Landmark* p = OpenList();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Order(p), (std::vector<int>{0, 101, 301, 201, 401}));
    EXPECT_FALSE(Shown(p->objListText));
    // Base 1 + 2 + 1 medals.
    EXPECT_EQ(TextOf(p->lbTotal_Medal), "4");
    EXPECT_EQ(TextOf(p->lbInfo_Medal), "4");
    // The tier is looked up with the total of 4 medals, and the expected texts are built from it,
    // so the test holds when the table's values change.
    const auto* tier = game::TableManager::Instance()._dataLandmark_Fortune.GetNowMedalInfo(4);
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(TextOf(p->lbTicket_Create), "x" + std::to_string(tier->GetFortune_Cnt()));
    EXPECT_EQ(TextOf(p->lbTicket_CoolTime),
              game::GameUtil::Format(Local("str_popup_landmark_fortune_desc3"),
                                     {game::GameUtil::ConvertTimeToSymbol(tier->GetFortune_CoolTime(), true, false)}));

    Landmark_Item* owned = Cell(p, 101);
    EXPECT_TRUE(Shown(owned->objNormal));
    EXPECT_FALSE(Shown(owned->objDisable));
    EXPECT_EQ(TextOf(owned->lbLandmark_Medal), "2");
    EXPECT_EQ(TextOf(owned->lbLandmarkName), Local("str_landmark_101"));
    EXPECT_FLOAT_EQ(owned->spColorBG->color.a, 0.5f);
    Landmark_Item* base = Cell(p, 0);
    EXPECT_EQ(TextOf(base->lbLandmark_Medal), "1");
    // No choice has been saved yet, so the base is the one marked on opening.
    EXPECT_TRUE(Shown(base->objSelect));
    EXPECT_EQ(p->selectItem.get(), base);
}

// Locked cells stay in the list with a second name label for the disabled face, which is why
// lbLandmarkName_2 is read here and not lbLandmarkName.
TEST_F(LandmarkTest, ANotOwnedCellShowsItsDisabledFaceNoMedalsAndIgnoresTaps) {
    Popup_Landmark* p = OpenList();
    ASSERT_NE(p, nullptr);
    Landmark_Item* locked = Cell(p, 201);
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(Shown(locked->objNormal));
    EXPECT_TRUE(Shown(locked->objDisable));
    EXPECT_EQ(TextOf(locked->lbLandmark_Medal), "0");
    EXPECT_EQ(TextOf(locked->lbLandmarkName_2), Local("str_landmark_201"));
    // The handler is called directly, so the refusal has to come from the handler itself and not
    // from a button that takes no taps.
    locked->OnClick_Select();
    EXPECT_EQ(p->selectLandmark, 0);
    EXPECT_FALSE(Shown(locked->objSelect));
}

// Choosing has two stages: a tap moves the mark and selectLandmark inside the pop-up, and the
// change button then writes the record, updates the field and logs.
TEST_F(LandmarkTest, ChangingTheLandmarkWritesItShowsItOnTheFieldAndLogsOnce) {
    Rec().SetLandmark(201, 1);
    Popup_Landmark* p = OpenList();
    ASSERT_NE(p, nullptr);
    Landmark_Item* cell = Cell(p, 201);
    ASSERT_TRUE(Tap(cell));
    EXPECT_EQ(p->selectLandmark, 201);
    EXPECT_TRUE(Shown(cell->objSelect));
    EXPECT_FALSE(Shown(Cell(p, 0)->objSelect));
    EXPECT_EQ(Rec().GetSelectLandmark(), 0);  // not before the change button
    // Logging starts just before the change, so events from opening the list and tapping the cell
    // do not enter the count.
    auto log = Logged();
    p->OnClick_Change();
    game->Frames(2);
    EXPECT_EQ(Open<Popup_Landmark>(), nullptr);
    EXPECT_EQ(Rec().GetSelectLandmark(), 201);
    ASSERT_NE(Field(), nullptr);
    EXPECT_EQ(Field()->landmarkidx, 201);
    ASSERT_EQ(Count(*log, "m_landmark_change"), 1);
    // The idx travels as text, so the parameter is compared with "201" and not with the number.
    for (auto& [name, params] : *log) {
        if (name != "m_landmark_change") continue;
        EXPECT_NE(std::find(params.begin(), params.end(), game::AnalyticsParam{"idx", "201"}), params.end());
    }

    // A restart reads the choice back.
    game->host().Restart();
    // The restart drops what was held in memory. Getting 201 afterwards shows that the choice had
    // been saved; p and cell belong to the game before it and are not used again.
    game->Frames(2);
    EXPECT_EQ(game::UserData::Instance().StageData().GetSelectLandmark(), 201);
}

TEST_F(LandmarkTest, ChoosingTheShownLandmarkJustCloses) {
    Rec().SetLandmark(101, 1);
    Rec().SetSelectLandmark(101);
    Popup_Landmark* p = OpenList();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->selectItem.get(), Cell(p, 101));
    // The field is set to the base on purpose, out of step with the saved 101. If the change
    // button redrew the field with the same choice, landmarkidx would become 101 and the check for
    // 0 below would fail.
    Field()->SetLandmark(0, false);
    auto log = Logged();
    p->OnClick_Change();
    game->Frames(2);
    EXPECT_EQ(Open<Popup_Landmark>(), nullptr);
    EXPECT_EQ(Rec().GetSelectLandmark(), 101);
    // The field was not touched.
    EXPECT_EQ(Field()->landmarkidx, 0);
    EXPECT_EQ(Count(*log, "m_landmark_change"), 0);
}

// Covers the three ways out of the list. The change pass picks nothing new, so it takes the path
// that just closes, and the flags must be cleared there as well.
TEST_F(LandmarkTest, EveryCloseClearsTheNewFlagsAndTheFieldRedDot) {
    for (const char* how : {"close", "back", "change"}) {
        // Run again on each pass, the first included, so that flags cleared by one way of closing
        // cannot help the next.
        SetUp();
        // AddLandmark raises the new flag, as the next line confirms before the test relies on it.
        Rec().AddLandmark(101, 1);
        ASSERT_TRUE(Rec().IsLandmark_New()) << how;
        // Lit by hand and then checked, so that finding the dot off at the end shows that the
        // close switched it off.
        Field()->SetReddot(true);
        ASSERT_TRUE(RedDot() && RedDot()->activeSelf());
        Popup_Landmark* p = OpenList();
        ASSERT_NE(p, nullptr);
        if (std::string(how) == "close")
            p->hidePopup();
        else if (std::string(how) == "back")
            Back();
        else
            p->OnClick_Change();
        game->Frames(2);
        EXPECT_EQ(Open<Popup_Landmark>(), nullptr) << how;
        EXPECT_FALSE(Rec().IsLandmark_New()) << how;
        // Looked up again after the close, and a missing dot fails here instead of passing as an
        // unlit one.
        engine::GameObject* dot = RedDot();
        ASSERT_NE(dot, nullptr);
        EXPECT_FALSE(dot->activeSelf()) << how;
    }
}

TEST_F(LandmarkTest, TheInfoPanelListsEveryMedalTier) {
    Popup_Landmark* p = OpenList();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(Shown(p->objInfo));
    p->OnClick_Info();
    EXPECT_TRUE(Shown(p->objInfo));
    const auto& tiers = game::TableManager::Instance()._dataLandmark_Fortune.GetInfos();
    auto* content = p->scroll_Collect->content->gameObject();
    // One row for each tier in the table. The row count covers the whole list, while the texts are
    // compared for the first row against the first tier.
    ASSERT_EQ(static_cast<size_t>(content->childCount()), tiers.size());
    auto* first = content->GetChild(0)->GetComponent<game::Landmark_CollectInfoItem>();
    EXPECT_EQ(TextOf(first->lbMedal), std::to_string(tiers[0].GetMedal()));
    EXPECT_EQ(TextOf(first->lbValue), "x" + std::to_string(tiers[0].GetFortune_Cnt()));
    p->OnClick_InfoDim();
    EXPECT_FALSE(Shown(p->objInfo));
}

TEST_F(LandmarkTest, AnEventStageListsTheBaseAndTheEventsLandmarkWithTheNote) {
    game->scene()->SetGameChange(1);
    game->Frames(2);
    // Whether an event is running depends on the clock. Type 0 means the switch did not take, so
    // there is no event stage to check and the test is skipped, not failed.
    if (game::GameTypeProvider::GameType() == 0) GTEST_SKIP() << "no event runs on the test clock";
    const game::GameField* field = game->scene()->gameField.get();
    ASSERT_TRUE(field && field->GetEventStageInfo());
    Popup_Landmark* p = OpenList();
    ASSERT_NE(p, nullptr);
    // An event stage replaces the whole list: just the base and the landmark named by the event's
    // own data, whatever else the table holds. The explaining text, hidden in the normal list,
    // appears with it.
    EXPECT_EQ(Order(p), (std::vector<int>{0, field->GetEventStageInfo()->GetLandmark()}));
    EXPECT_TRUE(Shown(p->objListText));
}

TEST_F(LandmarkTest, TheInfoPopUpOpensAsItIsAndCloses) {
    Popups().ShowPopup_LandmarkInfo();
    game->Frames(1);
    auto* info = Open<game::Popup_LandmarkInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->gameObject()->activeInHierarchy());
    // The back key closes this pop-up, unlike the gift box, which ignores it.
    Back();
    game->Frames(2);
    EXPECT_EQ(Open<game::Popup_LandmarkInfo>(), nullptr);
}

}  // namespace
