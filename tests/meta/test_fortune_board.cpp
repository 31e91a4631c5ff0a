// The fortune board and the roulette, opened and played on the game booted headless.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Templates.h"
#include "engine/widgets/ScrollRect.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/RouletteInfo.h"
#include "game/data/TableManager.h"
#include "game/meta/Popup_Fortune.h"
#include "game/meta/Popup_Roulette.h"
#include "game/services/standins/AdPluginStandIn.h"
#include "game/services/standins/TrackerPluginStandIn.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/PopupShows.h"
#include "game/ui/Popup_SemiNotice.h"
#include "game/ui/UiFactory.h"
#include "game/world/FortuneCookie_Item.h"
#include "meta/MetaTestSupport.h"

namespace {

using engine::BigInteger;
using game::AdPluginStandIn;
using game::Popup_Fortune;
using game::Popup_Roulette;
using meta_test::Shown;
using meta_test::TextOf;

// Four hours, which the board's label shows as 04:00:00 right after a refresh.
constexpr int64_t kRefreshSeconds = 14400;  // the shipped "fortune_refresh_time"

class BoardTest : public meta_test::MetaTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it provides the game whose record is changed here.
        // The rebuild then makes the world follow the new stage.
        MetaTest::SetUp();
        // The board opens from stage 3 on.
        game->record().SetStage(3);
        game->Rebuild();
        game->Frames(1);
    }
    game::UserStageData& Rec() { return game->record(); }
    // Gives null when the board did not open, which the stage 2 case relies on; other callers
    // assert on it before use.
    Popup_Fortune* OpenBoard() {
        Popups().ShowPopup_FortuneCookie();
        game->Frames(1);
        return Open<Popup_Fortune>();
    }
    // Plain pointers in list order, so index i holds the cookie of order i + 1. They belong to the
    // board and are of use just as long as it exists.
    std::vector<game::FortuneCookie_Item*> Cells(Popup_Fortune* board) {
        std::vector<game::FortuneCookie_Item*> out;
        for (auto& c : board->listItem) out.push_back(c.get());
        return out;
    }
    // Writes the openings straight into the record, with no ticket spent and no animation. A board
    // already on screen does not show them until SetListItem runs.
    void OpenAllBut(int keepClosed) {
        for (int order = 1; order <= Popup_Fortune::kCookieCount; ++order)
            if (order != keepClosed)
                Rec().SetFortuneOpen(order, 1, meta_test::Goods(game::E_GOODS::CARD_UPGRADE, 50));
    }
    static bool CellOpen(game::FortuneCookie_Item* c) { return c->objReward->activeSelf(); }
    static game::HUDTopUI* Hud() { return game::GameUI::Instance()->hudTopUI.get(); }
    // Empty while no toast is up, so a test can wait for the text to become non-empty.
    static std::string Toast() {
        auto* toast = game::GamePopup::Instance()->popup_SemiNotice.get();
        return toast && toast->gameObject()->activeSelf() ? toast->lbText->text : "";
    }
};

TEST_F(BoardTest, TheFirstOpeningRefreshesTheBoardAndStartsTheCountDown) {
    // Zero marks a record whose board has not been refreshed yet; opening the board has to replace
    // it with a real time.
    ASSERT_EQ(Rec().GetFortuneRefreshTime(), 0);
    Rec().SetFortuneTicket(3);
    Popup_Fortune* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_NE(Rec().GetFortuneRefreshTime(), 0);
    EXPECT_EQ(Rec().GetFortuneRefreshRemainTime(), kRefreshSeconds);
    EXPECT_EQ(TextOf(board->lbRefreshTime), "04:00:00");
    EXPECT_EQ(TextOf(board->lbTicket), "3");
    // The cells are numbered from 1 in hierarchy order and all start closed.
    auto cells = Cells(board);
    ASSERT_EQ(cells.size(), static_cast<size_t>(Popup_Fortune::kCookieCount));
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->GetOrder(), static_cast<int>(i) + 1);
        EXPECT_FALSE(CellOpen(cells[i]));
    }
    EXPECT_FALSE(Shown(board->objProbability));
    EXPECT_FALSE(Shown(board->objEff));
    // The board puts its own order state on the top HUD while it is open, and closing it has to
    // take that state away again.
    EXPECT_EQ(Hud()->OrderStates(), (std::vector{game::E_GOODS_ORDERSTATE::GEM_COOKIE}));

    Advance(2.0);
    EXPECT_EQ(TextOf(board->lbRefreshTime), "03:59:58");
    // A board reopened within its period keeps its cookies.
    Rec().SetFortuneOpen(4, 1, meta_test::Goods(game::E_GOODS::CARD_UPGRADE, 50));
    Back();
    game->Frames(2);
    EXPECT_EQ(Open<Popup_Fortune>(), nullptr);
    EXPECT_TRUE(Hud()->OrderStates().empty());
    board = OpenBoard();
    ASSERT_NE(board, nullptr);
    // Index 3 is the cookie of order 4, opened in the record just before the board was closed. A
    // refresh on reopening would have shut it.
    EXPECT_TRUE(CellOpen(Cells(board)[3]));
    EXPECT_TRUE(Rec().IsFortuneOpen(4));
}

TEST_F(BoardTest, AnOpeningCookieHoldsClosingTheOddsAndTheShopUntilItsAnimationEnds) {
    Rec().SetFortuneTicket(2);
    Popup_Fortune* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    auto cells = Cells(board);
    ASSERT_TRUE(Tap(cells[0]));
    // The ticket is spent at the tap, not when the animation ends.
    EXPECT_EQ(Rec().GetFortuneTicket(), 1);
    EXPECT_EQ(TextOf(board->lbTicket), "1");
    EXPECT_TRUE(board->IsAniState());
    EXPECT_TRUE(Shown(board->objEff));
    // A second cookie can't open meanwhile.
    ASSERT_TRUE(Tap(cells[1]));
    // The tap itself lands, but the board refuses it while the first cookie opens, so no second
    // ticket goes.
    EXPECT_EQ(Rec().GetFortuneTicket(), 1);

    board->OnClick_ProbInfo();
    EXPECT_FALSE(Shown(board->objProbability));
    // The shop button, the back key and a direct hidePopup are all tried, because each could take
    // the board away in mid-animation. The same board must still be open and no shop beside it.
    board->OnClick_MoveShop();
    Back();
    board->hidePopup();
    game->Frames(2);
    ASSERT_EQ(Open<Popup_Fortune>(), board);
    EXPECT_EQ(Popups().FindPopup("Popup_Shop"), nullptr);

    // The opening animation lasts a little over a second at most; once it ends the hold is gone
    // and the reward shows in the cell.
    Advance(1.2);
    EXPECT_FALSE(board->IsAniState());
    EXPECT_FALSE(Shown(board->objEff));
    EXPECT_TRUE(CellOpen(cells[0]));
    EXPECT_TRUE(Rec().IsFortuneOpen(1));
    // The reward presentation the cookie queued comes first; then the board closes.
    while (game::PopupBase* top = Popups().FindPopup("Popup_RewardDim")) {
        // More than one presentation may be queued, so the lookup is repeated after each one is
        // hidden and has had two frames to leave.
        top->hidePopup();
        game->Frames(2);
    }
    FinishCardShows();  // a first copy of a card is revealed too
    Back();
    game->Frames(2);
    EXPECT_EQ(Open<Popup_Fortune>(), nullptr);
}

TEST_F(BoardTest, OpeningTheLastClosedCookieRefillsTheBoardWhenItsAnimationEnds) {
    Rec().SetFortuneTicket(1);
    Popup_Fortune* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    OpenAllBut(9);
    // The refresh moves back an hour so its restart shows.
    Rec().SetFortuneRefreshTime(Rec().GetFortuneRefreshTime() - 3600);
    // Redraws the cells from the record, which was changed behind the open board's back.
    board->SetListItem();
    auto cells = Cells(board);
    EXPECT_TRUE(CellOpen(cells[0]));
    ASSERT_TRUE(Tap(cells[8]));
    // Halfway through the animation the cookie already counts as open in the record, yet the
    // refill waits. The further 0.7 seconds carry it past the end, and then all the cookies are
    // closed again.
    Advance(0.5);
    EXPECT_TRUE(Rec().IsFortuneOpen(9));
    Advance(0.7);
    for (int order = 1; order <= Popup_Fortune::kCookieCount; ++order) EXPECT_FALSE(Rec().IsFortuneOpen(order));
    for (auto* c : cells) EXPECT_FALSE(CellOpen(c));
    // A full period shows the count-down restarted: with the start moved back by 3600 it would
    // otherwise stand at about 10800 seconds.
    EXPECT_EQ(Rec().GetFortuneRefreshRemainTime(), kRefreshSeconds);
    EXPECT_EQ(TextOf(board->lbRefreshTime), "04:00:00");
}

TEST_F(BoardTest, ARefreshDueWhileACookieOpensWaitsForTheAnimationAndTheNextTick) {
    Rec().SetFortuneTicket(1);
    Popup_Fortune* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Tap(Cells(board)[2]));
    // The period runs out mid-animation.
    Rec().SetFortuneRefreshTime(Rec().GetFortuneRefreshTime() - kRefreshSeconds);
    // Kept to detect a refresh, which would write a new time over this one.
    const int64_t due = Rec().GetFortuneRefreshTime();
    Advance(0.9);
    EXPECT_TRUE(board->IsAniState());
    EXPECT_EQ(Rec().GetFortuneRefreshTime(), due);
    EXPECT_TRUE(Rec().IsFortuneOpen(3));
    // Stops close to the frame in which the animation ends, to show that its end alone does not
    // refresh the board: cookie 3 is still open.
    game->FramesUntil([&] { return !board->IsAniState(); }, 60);
    EXPECT_TRUE(Rec().IsFortuneOpen(3));
    // One second holds the next tick of the count-down, and that tick carries out the overdue
    // refresh.
    Advance(1.0);
    EXPECT_FALSE(Rec().IsFortuneOpen(3));
    EXPECT_EQ(Rec().GetFortuneRefreshRemainTime(), kRefreshSeconds);
}

TEST_F(BoardTest, HidingTheBoardMidOpeningLetsGoOfItsHoldWhenItReturns) {
    Rec().SetFortuneTicket(1);
    Popup_Fortune* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Tap(Cells(board)[0]));
    ASSERT_TRUE(board->IsAniState());
    // Hides the pop-ups' common parent and not the board itself, so the board is disabled without
    // being closed.
    Popups().SetActivePopupParent(false);
    game->Frames(1);
    EXPECT_TRUE(board->isDisable);
    for (auto* c : Cells(board)) EXPECT_FALSE(c->animator->enabled());
    // The cells' animators are off, so the end of the opening is not played in this time. Coming
    // back has to release the hold instead, or the board could not be closed any more.
    Advance(2.0);
    Popups().SetActivePopupParent(true);
    game->Frames(1);
    EXPECT_FALSE(board->isDisable);
    EXPECT_FALSE(board->IsAniState());
    EXPECT_TRUE(CellOpen(Cells(board)[0]));
    EXPECT_TRUE(Cells(board)[0]->animator->enabled());
    // Closing works at once, which proves that the hold is gone.
    board->hidePopup();
    EXPECT_TRUE(board->IsClosed());
}

TEST_F(BoardTest, TheOddsListTheFortuneRowsAndTheShopButtonSwapsTheBoardForTheShop) {
    Popup_Fortune* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    board->OnClick_ProbInfo();
    EXPECT_TRUE(Shown(board->objProbability));
    const size_t rows = game::TableManager::Instance()._dataFortune.GetInfos().size();
    // One child for each row of the fortune table. The count is taken again after the panel has
    // been closed and reopened, when a second build would have doubled it.
    EXPECT_EQ(static_cast<size_t>(board->scroll_Prob->content->gameObject()->childCount()), rows);
    board->OnClick_ProbInfo();
    EXPECT_FALSE(Shown(board->objProbability));
    board->OnClick_ProbInfo();
    board->OnClick_ProbDim();
    EXPECT_FALSE(Shown(board->objProbability));
    // Built once.
    board->OnClick_ProbInfo();
    EXPECT_EQ(static_cast<size_t>(board->scroll_Prob->content->gameObject()->childCount()), rows);

    board->OnClick_MoveShop();
    game->Frames(2);
    EXPECT_EQ(Open<Popup_Fortune>(), nullptr);
    EXPECT_NE(Popups().FindPopup("Popup_Shop"), nullptr);
}

TEST_F(BoardTest, TheBoardStaysShutOnTheFirstTwoStages) {
    game->record().SetStage(2);
    game->Rebuild();
    EXPECT_EQ(OpenBoard(), nullptr);
}

// ---- roulette ----

class RouletteTest : public BoardTest {
protected:
    // The two presentation hooks are replaced by recorders, so a test can check which card was
    // presented and how often.
    void SetUp() override {
        BoardTest::SetUp();
        // The new-card pop-up's presentation is its own; here only the card it is asked for counts.
        // Ours from an earlier case, or none yet: a bare pop-up stands in.
        madeNewCard = madeNewCard || !engine::Templates::Has(kNewCard);
        if (madeNewCard)
            engine::Templates::Register(kNewCard, [](engine::GameObject* parent) {
                // A root with nothing but the basic pop-up on it, enough for the code that opens
                // the new-card pop-up to find one.
                auto* root = game::UiFactory::Stretch("Popup_New_card", parent);
                root->AddComponent<game::PopupBase>();
                return root;
            });
        // The recorders share ownership of the list, so it lives as long as either of them does,
        // whatever happens to the fixture's own pointer.
        presented = std::make_shared<std::vector<int>>();
        auto seen = presented;
        game::PopupShows::Popup_NewCard_ShowPopup_NewCard = [seen](game::PopupBase&, int idx) {
            seen->push_back(idx);
        };
        // Both ways of presenting a card write to the same list, so a card shown through both
        // would be counted twice.
        game::PopupShows::Popup_NewCard_AddNewCardIdx = [seen](game::PopupBase&, int idx) { seen->push_back(idx); };
    }
    void TearDown() override {
        // The recorders stay in place until the base has torn down, then the hooks are reset.
        BoardTest::TearDown();
        game::PopupShows::Reset();
        // Later tests see no new-card pop-up again.
        if (madeNewCard)
            engine::Templates::Register(kNewCard, [](engine::GameObject*) -> engine::GameObject* { return nullptr; });
    }
    static constexpr const char* kNewCard = "Popup/Popup_New_card";
    static inline bool madeNewCard = false;
    std::shared_ptr<std::vector<int>> presented;
    Popup_Roulette* OpenRoulette() {
        Popups().ShowPopup_Roulette();
        game->Frames(1);
        return Open<Popup_Roulette>();
    }
    static float Wheel(Popup_Roulette* r) { return r->objRoulette->transform()->localRotation(); }
};

TEST_F(RouletteTest, TheWheelIsLabelledWithTheRowsAndTheCaptionAsksForAVideo) {
    Popup_Roulette* r = OpenRoulette();
    ASSERT_NE(r, nullptr);
    const auto& rows = game::TableManager::Instance()._dataRoulette.GetList();
    ASSERT_EQ(r->list.size(), rows.size());
    for (size_t i = 0; i < r->lbRewardList.size() && i < rows.size(); ++i)
        EXPECT_EQ(TextOf(r->lbRewardList[i]), std::to_string(rows[i]->idx));
    EXPECT_EQ(TextOf(r->lbReqGoods), game::LocalizationManager::Instance().GetLocal("str_popup_roulette_spin"));
    EXPECT_EQ(TextOf(r->lbGoods), game::GameUtil::ConvertNumberToShort(
                                      game::UserData::Instance().getGoods(game::E_GOODS::GOLD)));
    EXPECT_FALSE(Shown(r->objSkip));
}

TEST_F(RouletteTest, APickWalksTheRunningSumOfTheWeights) {
    Popup_Roulette* r = OpenRoulette();
    ASSERT_NE(r, nullptr);
    std::vector<game::RouletteInfo> rows{{1, 50}, {2, 30}, {3, 20}};
    // The list holds pointers, so the local rows are complete before their addresses are taken and
    // are not resized afterwards.
    r->list.clear();
    for (auto& row : rows) r->list.push_back(&row);
    struct Case {
        float r;
        int idx;
    };
    // The weights add up to 50, 80 and 100, and the first row whose sum is at least the drawn
    // number wins. So 50 still picks row 1, 50.5 picks row 2 and 80.1 picks row 3.
    for (Case c : {Case{0, 1}, Case{50, 1}, Case{50.5f, 2}, Case{80, 2}, Case{80.1f, 3}, Case{100, 3}}) {
        // Reset so that a pick left from the case before can't pass for this one.
        r->pickIdx = -1;
        r->PickReward(c.r);
        EXPECT_EQ(r->pickIdx, c.idx) << c.r;
        EXPECT_EQ(TextOf(r->lbReward), std::to_string(c.idx));
    }
    EXPECT_FLOAT_EQ(r->totalPercent, 100);
    // Beyond the total no row qualifies and the pick stays.
    r->pickIdx = 2;
    r->PickReward(100.5f);
    EXPECT_EQ(r->pickIdx, 2);
}

TEST_F(RouletteTest, ASpinPaidWithAVideoTurnsTenSecondsToThePickOnce) {
    Popup_Roulette* r = OpenRoulette();
    ASSERT_NE(r, nullptr);
    // The answer is scripted before the tap, since the tap is what asks for the video.
    AdPluginStandIn::ScriptNext(AdPluginStandIn::Answer::Fill);
    ASSERT_TRUE(Tap(r->btnSpin.get()));
    // Time for the video to finish and the spin to begin, but not to end: no card has been
    // presented yet.
    Advance(3);
    ASSERT_TRUE(r->isSpin);
    EXPECT_FALSE(r->btnSpin->interactable());
    EXPECT_TRUE(Shown(r->objSkip));
    EXPECT_TRUE(r->btnSkip->interactable());
    EXPECT_GE(r->pickIdx, 1);
    EXPECT_EQ(TextOf(r->lbReward), std::to_string(r->pickIdx));
    // Each row takes 45 degrees and row 1 sits at 0; the 1440 adds four full turns. A pick of 3
    // gives 45 - 135 - 1440 = -1530.
    EXPECT_FLOAT_EQ(r->spinRotate, 45.f - r->pickIdx * 45.f - 1440.f);
    bool tracked = false;
    for (auto& e : game::TrackerPluginStandIn::ReadEvents())
        if (e.value("event", "") == "Video_Roulette") tracked = true;
    EXPECT_TRUE(tracked);
    EXPECT_TRUE(presented->empty());
    auto& cards = game::UserData::Instance().StageData().CardData();
    // Level and count are added together so that the new copy shows up whichever of the two it
    // goes into. Read during the spin, because the card is granted at its end.
    const int copies = cards.GetLevel(r->pickIdx) + cards.GetCount(r->pickIdx);
    Advance(10);
    EXPECT_FLOAT_EQ(Wheel(r), r->spinRotate);
    EXPECT_EQ(*presented, (std::vector<int>{r->pickIdx}));
    EXPECT_EQ(cards.GetLevel(r->pickIdx) + cards.GetCount(r->pickIdx), copies + 1)
        << "the card the wheel presents is the card granted";
    // One spin a pop-up.
    const int pick = r->pickIdx;
    r->OnClickSpin();
    Advance(3);
    EXPECT_EQ(r->pickIdx, pick);
}

TEST_F(RouletteTest, ClosingMidSpinStillPaysTheCardOnceAndAnOwnedCardIsRevealedToo) {
    Popup_Roulette* r = OpenRoulette();
    ASSERT_NE(r, nullptr);
    auto& cards = game::UserData::Instance().StageData().CardData();
    // Gives one copy of each card on the wheel, so whatever is picked is a further copy of an
    // owned card.
    for (const game::RouletteInfo* row : r->list) cards.AddCount(row->idx, engine::BigInteger(1), false);
    // Closes everything but the roulette.
    Popups().HideAllPopup(r);  // the first copies' own shows
    Advance(1);
    // Forgets the cards presented for those first copies, leaving room for the spin's own entry.
    presented->clear();
    AdPluginStandIn::ScriptNext(AdPluginStandIn::Answer::Fill);
    ASSERT_TRUE(Tap(r->btnSpin.get()));
    Advance(3);
    ASSERT_TRUE(r->isSpin);
    // Copied out now, as the pop-up is closed below and must not be read after that.
    const int pick = r->pickIdx;
    const int copies = cards.GetCount(pick);
    r->hidePopup();
    // Longer than the ten seconds of a full spin, so a second payment from the spin's own end
    // would show up here.
    Advance(11);
    EXPECT_EQ(cards.GetCount(pick), copies + 1);
    EXPECT_EQ(*presented, (std::vector<int>{pick})) << "a further copy is revealed as well";
}

TEST_F(RouletteTest, ASkipJumpsPastThePickAndSettlesOnItInAThirdOfASecond) {
    Popup_Roulette* r = OpenRoulette();
    ASSERT_NE(r, nullptr);
    // The state of a paid spin is set by hand, with no video, so that the pick is known and the
    // angles can be checked exactly.
    r->isSpin = true;
    r->pickIdx = 3;
    r->pendingGrant = true;
    r->RouletteSpin();
    EXPECT_FLOAT_EQ(r->spinRotate, -1530);
    r->objSkip->SetActive(true);
    Advance(1);
    // The skip puts the wheel 90 degrees before the pick at once and lets it turn the rest. It
    // ends at 45 - 135 = -90, the same position as -1530 without the four turns.
    r->OnClickSkip();
    EXPECT_FLOAT_EQ(Wheel(r), 0);  // (45 - 135) + 90
    EXPECT_FALSE(r->btnSkip->interactable());
    Advance(0.4);
    EXPECT_FLOAT_EQ(Wheel(r), -90);
    EXPECT_FALSE(Shown(r->objSkip));
    EXPECT_EQ(*presented, (std::vector<int>{3}));
    // The spin's own end never comes.
    Advance(10);
    // Had the full spin gone on, the wheel would stand at -1530 and the card would have been
    // presented a second time.
    EXPECT_FLOAT_EQ(Wheel(r), -90);
    EXPECT_EQ(presented->size(), 1u);
}

TEST_F(RouletteTest, AFailedVideoShowsTheToastAndLeavesTheWheel) {
    Popup_Roulette* r = OpenRoulette();
    ASSERT_NE(r, nullptr);
    AdPluginStandIn::ScriptNext(AdPluginStandIn::Answer::Fail);
    ASSERT_TRUE(Tap(r->btnSpin.get()));
    // The wait gives a negative number if no toast comes within 300 frames.
    EXPECT_GE(game->FramesUntil([] { return !Toast().empty(); }, 300), 0);
    EXPECT_EQ(Toast(), game::LocalizationManager::Instance().GetLocal("str_semipopup_ads_fail"));
    EXPECT_FALSE(r->isSpin);
    // Nothing was spent or won, so the button stays usable for another try.
    EXPECT_TRUE(r->btnSpin->interactable());
    EXPECT_FALSE(Shown(r->objSkip));
    EXPECT_FLOAT_EQ(Wheel(r), 0);
}

}  // namespace
