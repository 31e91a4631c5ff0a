// The landmark's ticket timer, the fortune cookie's alarm and the cells of the fortune board, on
// the real field: stage gates, cool-time display and payout, flying icons, the alarm's signs,
// opening a cookie with and without tickets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/FortuneInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameUtil.h"
#include "game/data/UserCardData.h"
#include "game/ui/EffectManager.h"
#include "game/ui/Effect_Item.h"
#include "game/ui/GamePopup.h"
#include "game/ui/IUiScene.h"
#include "game/ui/InGameUI.h"
#include "game/ui/PopupBase.h"
#include "game/ui/PopupShows.h"
#include "game/ui/TweenScale.h"
#include "game/ui/UiFactory.h"
#include "game/world/FortuneCookie.h"
#include "game/world/FortuneCookie_Item.h"
#include "game/world/Fortune_Alarm.h"
#include "game/world/Fortune_ProbabilityItem.h"
#include "game/world/IFortuneBoard.h"
#include "game/world/Landmark.h"
#include "game/world/Landmark_Progress.h"
#include "world/WorldTestSupport.h"

using namespace world_test;

namespace {

constexpr int kTicket = static_cast<int>(game::E_GOODS::FORTUNE_TICKET);

// A board that records what its cells ask of it.
class FakeBoard : public game::PopupBase, public game::IFortuneBoard {
public:
    // The cells' shared lock: a cell sets it through SetAniState when its cookie starts to open
    // and clears it when the animation ends. The tests read the field directly, and while it is
    // true a tap on another cell must spend nothing.
    bool isAni = false;
    int ticketRedraws = 0, effects = 0, allOpenChecks = 0;
    bool IsAni() const override { return isAni; }
    void SetAniState(bool state) override { isAni = state; }
    void RedrawTicket() override { ++ticketRedraws; }
    void ShowTicketEffect(game::FortuneCookie_Item&) override { ++effects; }
    void CheckAllOpenCookie() override { ++allOpenChecks; }
    std::string TypeName() const override { return "FakeBoard"; }
};

// A pop-up template for the test, put back to an empty one afterwards unless the game had one.
class TestPopupTemplate {
public:
    // The name is moved into name_, so the body reads name_ and no longer the parameter. The key
    // is "Popup/" plus the bare name, and substr(6) cuts those six characters off again:
    // "Popup/Popup_Shop" gives an object called "Popup_Shop".
    explicit TestPopupTemplate(std::string name) : name_("Popup/" + std::move(name)) {
        // Asked before Register, which would put an entry under the name and hide whether one was
        // there already.
        had_ = engine::Templates::Has(name_);
        const std::string objName = name_.substr(6);
        // objName is captured by value because the registered builder runs long after this
        // constructor has returned.
        engine::Templates::Register(name_, [objName](engine::GameObject* parent) {
            auto* root = game::UiFactory::Stretch(objName, parent);
            root->AddComponent<game::PopupBase>();
            return root;
        });
    }
    ~TestPopupTemplate() {
        if (!had_)
            engine::Templates::Register(name_,
                                        [](engine::GameObject*) -> engine::GameObject* { return nullptr; });
    }

private:
    std::string name_;
    bool had_ = false;
};

// Counts the icons in flight. The pool also holds idle items, so its size says nothing; only items
// active in the hierarchy count. Without an EffectManager the answer is 0.
int FlyingIcons() {
    int n = 0;
    if (auto* effects = game::EffectManager::Instance())
        for (auto* item : effects->MoveIconPool())
            if (item->gameObject()->activeInHierarchy()) ++n;
    return n;
}

// Fixture for the tests on the field. Its constructor writes the tier table before a test body
// calls Start, so the Game is built with these tiers. The helpers hand out non-owning pointers
// into the current line, which have to be fetched again after a Rebuild.
class LandmarkFortune : public ::testing::Test {
protected:
    LandmarkFortune() {
        // One tier of 8 tickets every 600 s from the first medal, a second from 3 medals.
        engine::Json tiers = engine::Json::array();
        tiers.push_back(
            {{"order", "1"}, {"medal_cnt", "1"}, {"fortune_cnt", "8"}, {"fortune_cooltime", "600"}});
        tiers.push_back(
            {{"order", "2"}, {"medal_cnt", "3"}, {"fortune_cnt", "2"}, {"fortune_cooltime", "300"}});
        assets.WriteTable("Landmark_Fortune", tiers);
    }
    // The shows bound by the tests capture locals of the test body by reference. This destructor
    // runs after the body has returned, so they must be dropped here before anything can call
    // them.
    ~LandmarkFortune() override { game::PopupShows::Reset(); }

    // The game on main stage `stage`, its loading overlay gone.
    std::unique_ptr<Game> Start(int stage) {
        auto g = std::make_unique<Game>();
        // The stage goes into the record first, because Rebuild makes the line from the record.
        g->record().SetStage(stage);
        g->Rebuild();
        g->WaitLoading();
        return g;
    }
    static game::Landmark* TheLandmark(Game& g) { return g.rails()->GetLandmark(); }
    static game::Landmark_Progress* Timer(Game& g) { return TheLandmark(g)->GetProgress(); }
    static game::FortuneCookie* Cookie(Game& g) { return g.end()->fortuneCookie.get(); }
    static game::Fortune_Alarm* Alarm(Game& g) { return Cookie(g)->alarmUI.get(); }
    static void SetTickets(Game& g, int n) { g.record().SetFortuneTicket(n); }
    // Brings the object's height into view. Tests call it before TapWidget, which needs a point on
    // the screen for the widget.
    static void Look(Game& g, engine::GameObject* obj) {
        g.scene()->MoveCamera(obj->transform()->position().y, false, nullptr);
    }
    // A tap through the real hit test on a widget of the in-field layer.
    static bool TapWidget(Game& g, engine::GameObject* obj) {
        auto p = g.host().ScreenPointOf(obj);
        // False means the widget has no screen point and no tap was sent, so ASSERT_TRUE stops the
        // test there. True only says that a tap went out, not that the widget reacted to it.
        if (!p) return false;
        g.host().TapScreen(*p);
        return true;
    }

    Assets assets;
};

}  // namespace

TEST_F(LandmarkFortune, MainStageTwoHidesTheTimerAndTheAlarmAndTheirTapsDoNothing) {
    auto g = Start(2);
    // Tickets and a due refresh would each raise the alarm on stage 3, so if it stays hidden here,
    // the stage is the cause.
    SetTickets(*g, 3);
    g->record().SetFortuneRefreshTime(0);  // a refresh is due
    auto* timer = Timer(*g);
    auto* alarm = Alarm(*g);
    ASSERT_TRUE(timer && alarm);
    // The record changed after the widgets were built. Redrawing by hand saves waiting for their
    // once-a-second redraw.
    timer->RedrawTimer();
    alarm->RedrawTimer();
    // The stage gate switches the parent of spProgress. spProgress itself is switched separately,
    // between the running and the full display, so its own flag would not show the gate.
    EXPECT_FALSE(timer->spProgress->gameObject()->parent()->activeSelf());
    EXPECT_FALSE(alarm->objParent->activeSelf());
    EXPECT_FALSE(Cookie(*g)->IsAlarm());
    // Without an alarm there is no height to report, so the result is empty; on stage 3 below it
    // holds the cookie's world y.
    EXPECT_FALSE(game::IUiScene::Get().FortuneCookieAlarmY());
    // The handlers are called directly because hidden widgets cannot be reached by a real tap.
    // They must check the stage themselves: tickets stay at 3, no cool time starts and no pop-up
    // opens.
    timer->OnClick_Info();
    alarm->OnClick_Info();
    EXPECT_EQ(g->record().GetFortuneTicket(), 3);
    EXPECT_EQ(g->record().GetLandmark_CoolTime(), 0);
    EXPECT_FALSE(game::GamePopup::Instance()->IsPopup());

    g->record().SetStage(3);
    g->Rebuild();
    g->Frames(1);
    // The old line's widgets went with it.
    for (const char* name : {"Landmark_Progress", "LandmarkUI", "Fortune_Alarm"}) {
        int n = 0;
        // The comparison adds 1 for each direct child of that name. A sum of 2 would mean that a
        // widget of the old line was left behind, 0 that the new line made none.
        for (auto* child : game::InGameUI::Instance()->uiParent->Children()) n += child->name() == name;
        EXPECT_EQ(n, 1) << name;
    }
    // Fetched again, since the earlier pointers belong to the line that Rebuild replaced.
    timer = Timer(*g);
    alarm = Alarm(*g);
    EXPECT_TRUE(timer->spProgress->gameObject()->parent()->activeSelf());
    EXPECT_TRUE(alarm->objParent->activeSelf());
    EXPECT_TRUE(Cookie(*g)->IsAlarm());
    EXPECT_EQ(game::IUiScene::Get().FortuneCookieAlarmY(), Cookie(*g)->transform()->position().y);
}

TEST_F(LandmarkFortune, TheTimerCountsDownThenATapPaysTheTierAndStartsItAgain) {
    auto g = Start(3);
    auto& rec = g->record();
    auto* timer = Timer(*g);
    ASSERT_TRUE(timer);
    // A new record counts one medal, so the first tier applies: 8 tickets every 600 s.
    EXPECT_EQ(timer->lbValue->text, "x8");
    // The setter takes the moment the timer ends, not a duration. With 151 s to go and one second
    // advanced, 150 s remain: the text is 00:02:30, and the bar shows the elapsed share, (600 -
    // 150) / 600 = 0.75.
    rec.SetLandmark_RemainTime(game::GameUtil::GetNowTimeSec() + 151, true);
    g->Advance(1.0);  // the widget's once-a-second redraw, a second later
    EXPECT_EQ(timer->lbTime->text, "00:02:30");
    EXPECT_NEAR(timer->spProgress->fillAmount(), 0.75f, 0.01f);
    EXPECT_TRUE(timer->spProgress->gameObject()->activeSelf());
    EXPECT_FALSE(timer->objProgress_Full->activeSelf());

    // A tap while it runs shows the remaining time for three seconds and pays nothing.
    Look(*g, timer->gameObject());
    ASSERT_TRUE(TapWidget(*g, timer->gameObject()->Find("Frame")));
    EXPECT_TRUE(timer->objTimer->activeSelf());
    EXPECT_EQ(rec.GetFortuneTicket(), 0);
    g->Advance(3.7);
    EXPECT_FALSE(timer->objTimer->activeSelf());

    // An end time of now leaves nothing to wait for, so the next redraw swaps the bar for the
    // pulsing full picture.
    rec.SetLandmark_RemainTime(game::GameUtil::GetNowTimeSec(), true);
    g->Advance(1.0);
    EXPECT_FALSE(timer->spProgress->gameObject()->activeSelf());
    EXPECT_TRUE(timer->objProgress_Full->activeSelf());
    EXPECT_TRUE(timer->twScale->enabled());
    EXPECT_TRUE(engine::Tweens::IsTweening(timer->objProgress_Full.get()));

    ASSERT_TRUE(TapWidget(*g, timer->gameObject()->Find("Frame")));
    EXPECT_EQ(rec.GetFortuneTicket(), 8);
    // GetLandmark_CoolTime also gives an end moment, so the restarted timer reads now plus the
    // tier's 600 s.
    EXPECT_EQ(rec.GetLandmark_CoolTime(), game::GameUtil::GetNowTimeSec() + 600);
    EXPECT_EQ(FlyingIcons(), 5) << "eight tickets fly as five icons";
    EXPECT_TRUE(timer->spProgress->gameObject()->activeSelf());
    EXPECT_FALSE(timer->twScale->enabled());
    // The last icon's landing pulses the cookie.
    auto* cookie = Cookie(*g);
    // FramesUntil gives a negative number if the condition is not met within 120 frames, hence the
    // check against 0.
    ASSERT_GE(g->FramesUntil([&] { return engine::Tweens::IsTweening(cookie->gameObject()); }, 120), 0);
    EXPECT_NEAR(cookie->transform()->localScale().x, 1.1f, 0.02f);
    g->Advance(0.5);
    EXPECT_FLOAT_EQ(cookie->transform()->localScale().x, 1.f);
    EXPECT_EQ(FlyingIcons(), 0);
    // A second tap right away only shows the time again.
    timer->OnClick_Info();
    EXPECT_EQ(rec.GetFortuneTicket(), 8);
}

TEST_F(LandmarkFortune, MedalsRetierTheTimerAndTheLandmarkShowsItsSkinDotAndPlace) {
    auto g = Start(3);
    auto& rec = g->record();
    auto* landmark = TheLandmark(*g);
    rec.SetLandmark_RemainTime(game::GameUtil::GetNowTimeSec() + 500, true);
    rec.AddLandmark(101, 2);  // 3 medals in all: the second tier, its cool time 300 s shorter
    EXPECT_EQ(Timer(*g)->lbValue->text, "x2");
    // The new tier is 600 - 300 = 300 s shorter and that difference comes off the time left: 500 -
    // 300 = 200 s, or 00:03:20. The 100 s already waited are kept. Nothing is advanced in between,
    // so the medal change itself must redraw the widget.
    EXPECT_EQ(rec.GetLandmark_RemainTime(), 200);
    EXPECT_EQ(Timer(*g)->lbTime->text, "00:03:20");

    landmark->SetLandmark(101, true);
    EXPECT_EQ(landmark->figure->skeleton()->skinName(), "landmark_101");
    EXPECT_TRUE(engine::Tweens::IsTweening(landmark->figure->gameObject()));
    auto* dot = landmark->GetUI()->Find("Body/Landmark/Reddot");
    ASSERT_TRUE(dot);
    EXPECT_TRUE(dot->activeSelf()) << "a new landmark";
    // Measures how far the timer hangs above the landmark in the timer's own local units. It moves
    // the timer onto the landmark's world position, reads the local y there, and puts the timer
    // back so that the measurement leaves no trace.
    auto raise = [&] {
        auto* t = Timer(*g)->transform();
        engine::Vec3 keep = t->localPosition();
        t->SetPosition(landmark->transform()->position());
        const float base = t->localPosition().y;
        t->SetLocalPosition(keep);
        return keep.y - base;
    };
    EXPECT_NEAR(raise(), 470, 0.01f);
    g->Advance(0.6);
    EXPECT_NEAR(landmark->figure->transform()->localPosition().y, 0, 1e-4f);

    // The dot follows the record's new marks, so they are cleared before SetLandmark draws the
    // landmark again.
    rec.SetLandmark_AllNewOff();
    landmark->SetLandmark(203, false);
    EXPECT_FALSE(dot->activeSelf());
    // The height depends on the landmark: 290 for 203 against 470 for 101, so SetLandmark must
    // place the timer anew on each change.
    EXPECT_NEAR(raise(), 290, 0.01f);
}

TEST_F(LandmarkFortune, TheAlarmShowsTheRefreshSignBeforeTheTicketSign) {
    auto g = Start(3);
    auto& rec = g->record();
    auto* alarm = Alarm(*g);
    struct Case {
        bool refreshDue;
        int tickets;
        int state;
    };
    // The first case has both reasons at once and expects 1, which proves that the refresh wins
    // over the tickets. The last one follows a hidden alarm and so also checks that the sign comes
    // back.
    for (const Case& c : {Case{true, 3, 1}, Case{false, 3, 2}, Case{false, 0, 0}, Case{true, 0, 1}}) {
        if (c.refreshDue)
            rec.SetFortuneRefreshTime(0);
        else
            rec.SetFortuneRefresh();
        SetTickets(*g, c.tickets);
        // One second is enough for the alarm's periodic redraw to pick up the changed record.
        g->Advance(1.0);
        SCOPED_TRACE("refresh due " + std::to_string(c.refreshDue) + ", tickets " +
                     std::to_string(c.tickets));
        EXPECT_EQ(alarm->state, c.state);
        EXPECT_EQ(alarm->objParent->activeSelf(), c.state != 0);
        EXPECT_EQ(Cookie(*g)->IsAlarm(), c.state != 0);
        // In state 0 the parent is hidden, so the icons' own flags do not matter and are not
        // checked.
        if (c.state != 0) {
            EXPECT_EQ(alarm->spIcon->gameObject()->activeSelf(), c.state == 1);
            EXPECT_EQ(alarm->spIcon_Cookie->gameObject()->activeSelf(), c.state == 2);
        }
    }
}

TEST_F(LandmarkFortune, TapsOnTheLandmarkTheCookieAndTheAlarmOpenTheirPopUps) {
    // Declared before the game, so the templates are destroyed after it.
    TestPopupTemplate landmarkPopup("Popup_Landmark"), board("Popup_Fortune");
    // Bound after the boot, which binds the real pop-ups' shows.
    auto g = Start(3);
    std::vector<std::string> shown;
    game::PopupShows::Popup_Landmark_ShowPopup_Landmark = [&](game::PopupBase& p) {
        shown.push_back("landmark");
        // Each pop-up hides itself at once so that it does not cover the target of the next tap.
        p.hidePopup();
    };
    game::PopupShows::Popup_Fortune_ShowPopup_Fortune = [&](game::PopupBase& p) {
        shown.push_back("fortune");
        p.hidePopup();
    };
    // One ticket keeps the alarm visible, which the third tap needs.
    SetTickets(*g, 1);
    ASSERT_TRUE(g->TapField(TheLandmark(*g)->figure->gameObject()));
    g->Frames(30);
    ASSERT_TRUE(g->TapField(Cookie(*g)->gameObject()));
    g->Frames(30);
    g->Advance(1.0);
    Look(*g, Cookie(*g)->gameObject());
    ASSERT_TRUE(TapWidget(*g, Alarm(*g)->objParent.get()));
    // The second "fortune" comes from the alarm, which opens the same pop-up as the cookie.
    EXPECT_EQ(shown, (std::vector<std::string>{"landmark", "fortune", "fortune"}));
}

namespace {

class FortuneCells : public LandmarkFortune {
protected:
    // The base constructor has already written the tiers. With a single row the draw can only give
    // idx 5, so the tests need no control over the random numbers.
    FortuneCells() {
        // One row only: two copies of one normal card.
        assets.WriteTable("Fortune", engine::Json::array({{{"idx", "5"},
                                                           {"reward_type", "3"},
                                                           {"reward_idx", "3"},
                                                           {"reward_value", "2"},
                                                           {"ratio", "100"}}}));
    }
    // A board with two cells on the pop-up layer.
    FakeBoard* MakeBoard() {
        auto* root = game::UiFactory::Stretch("FakeBoard", game::GamePopup::Instance()->popup_Front.get());
        auto* board = root->AddComponent<FakeBoard>();
        for (int order : {0, 1}) {
            auto* obj = engine::Templates::Instantiate(game::FortuneCookie_Item::kTemplate, root);
            obj->SetName("Cell_" + std::to_string(order));
            // Order 0 lands at x = -100 and order 1 at x = 100, apart from each other so that a
            // tap by name reaches the right cell.
            obj->rectTransform()->SetAnchoredPosition({order * 200.f - 100.f, 0});
            cells.push_back(obj->GetComponent<game::FortuneCookie_Item>());
            cells.back()->SetFortuneCookie(order, board);
        }
        return board;
    }
    // Not owned: the cells are children of the board's object and go with it. MakeBoard appends,
    // so the list must be emptied before a second board is made.
    std::vector<game::FortuneCookie_Item*> cells;
};

}  // namespace

TEST_F(FortuneCells, ACookieOpensForATicketAndHoldsTheQueueUntilItsAnimationEnds) {
    auto g = Start(3);
    auto& rec = g->record();
    SetTickets(*g, 2);
    FakeBoard* board = MakeBoard();
    // Clears earlier sounds, so the count of 1 further down belongs to this opening alone.
    engine::Audio::ClearHistory();
    auto* cell = cells[0];
    EXPECT_TRUE(cell->animator->IsInState(game::FortuneCookie_Item::kIdleCookie));
    EXPECT_FALSE(cell->objReward->activeSelf());

    ASSERT_TRUE(g->host().Tap("Cell_0"));
    EXPECT_EQ(rec.GetFortuneTicket(), 1);
    ASSERT_TRUE(rec.IsFortuneOpen(0));
    // A copy, kept for comparing with what the redrawn board shows at the end.
    const game::RewardData got = *rec.GetFortuneOpenRewardData(0);
    EXPECT_EQ(got.rType, game::E_REWARD::CARD);
    EXPECT_EQ(got.rValue, engine::BigInteger(2));
    // Two copies of the one drawn card: the first unlocks it, the second is kept.
    EXPECT_EQ(rec.CardData().GetLevel(got.rIdx), 1);
    EXPECT_EQ(rec.CardData().GetCount(got.rIdx), 1);
    // The list stores the idx of the table row, 5, not the order of the cell, 0.
    EXPECT_EQ(rec.GetFortune_OpenRewardIdxList(), std::vector<int>{5});
    EXPECT_TRUE(cell->objReward->activeSelf());
    EXPECT_TRUE(cell->objReward_Card->activeSelf());
    EXPECT_EQ(cell->lbValue->text, "x2");
    EXPECT_TRUE(cell->animator->IsInState(game::FortuneCookie_Item::kOpen));
    EXPECT_TRUE(board->isAni);
    EXPECT_EQ(board->ticketRedraws, 1);
    EXPECT_EQ(board->effects, 1);

    // Another cell is blocked while the animation runs, and a queued pop-up waits.
    ASSERT_TRUE(g->host().Tap("Cell_1"));
    EXPECT_EQ(rec.GetFortuneTicket(), 1);
    EXPECT_FALSE(rec.IsFortuneOpen(1));
    int ran = 0;
    game::GamePopup::Instance()->AddPopupQueue([&] { ++ran; });
    g->Frames(30);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(Played("sfx_fortune_cookie"), 1);

    // Runs past the end of the animation, where the cell frees the board, asks it once whether all
    // cookies are open and lets the queue go on.
    g->Advance(1.0);
    EXPECT_FALSE(board->isAni);
    EXPECT_EQ(board->allOpenChecks, 1);
    EXPECT_TRUE(cell->animator->IsInState(game::FortuneCookie_Item::kIdleRewards));
    EXPECT_EQ(FlyingIcons(), 2) << "the two cards fly to the card button";
    // The released queue shows the new card first, then runs on.
    g->FinishCardShows();
    EXPECT_EQ(ran, 1);

    // A tap on the open cookie does nothing; the other one opens now.
    ASSERT_TRUE(g->host().Tap("Cell_0"));
    EXPECT_EQ(rec.GetFortuneTicket(), 1);
    ASSERT_TRUE(g->host().Tap("Cell_1"));
    EXPECT_EQ(rec.GetFortuneTicket(), 0);
    EXPECT_TRUE(rec.IsFortuneOpen(1));

    // The board drawn again shows the stored rewards.
    g->Advance(1.5);
    // Emptied first; otherwise cells[0] would still point to a cell of the destroyed board.
    cells.clear();
    engine::GameObject::Destroy(board->gameObject());
    g->Frames(1);
    MakeBoard();
    EXPECT_TRUE(cells[0]->objReward->activeSelf());
    EXPECT_EQ(cells[0]->rewardData, got);
    // An opened cookie comes back in its resting state, without playing the opening again.
    EXPECT_TRUE(cells[0]->animator->IsInState(game::FortuneCookie_Item::kIdleRewards));
}

TEST_F(FortuneCells, WithoutATicketTheShopOpensOnTheFortunePack) {
    // After the boot, which binds the shop's own operations.
    auto g = Start(3);
    TestPopupTemplate shop("Popup_Shop");
    std::vector<game::E_SHOP_FOCUSPACK> focused;
    game::PopupShows::Popup_Shop_SetFocusPack = [&](game::PopupBase&, game::E_SHOP_FOCUSPACK f) {
        focused.push_back(f);
    };
    SetTickets(*g, 0);
    MakeBoard();
    ASSERT_TRUE(g->host().Tap("Cell_0"));
    // Exactly one call is expected. The cookie stays closed and idle, so a refused tap leaves
    // nothing half opened.
    EXPECT_EQ(focused, std::vector<game::E_SHOP_FOCUSPACK>{game::E_SHOP_FOCUSPACK::FORTUNE});
    EXPECT_FALSE(g->record().IsFortuneOpen(0));
    EXPECT_TRUE(cells[0]->animator->IsInState(game::FortuneCookie_Item::kIdleCookie));
}

TEST_F(FortuneCells, AnEmptyFortuneTableCostsNoTicket) {
    // Replaces the fixture's single row, and does so before Start for the game to see it.
    assets.WriteTable("Fortune", engine::Json::array());
    auto g = Start(3);
    SetTickets(*g, 1);
    MakeBoard();
    ASSERT_TRUE(g->host().Tap("Cell_0"));
    // With no row to draw from there is no reward, so the ticket must not be spent.
    EXPECT_EQ(g->record().GetFortuneTicket(), 1);
    EXPECT_FALSE(g->record().IsFortuneOpen(0));
}

TEST(FortuneOdds, TheChanceReadsAsTheInvariantCulturePrintsIt) {
    // 0.1f and 33.3f have no exact binary form, yet the text must keep the short decimals, use a
    // point, and drop the fraction of a whole number: 10.f reads "10%".
    for (auto [ratio, text] : std::vector<std::pair<float, std::string>>{
             {12.5f, "12.5%"}, {10.f, "10%"}, {0.1f, "0.1%"}, {33.3f, "33.3%"}})
        EXPECT_EQ(game::Fortune_ProbabilityItem::PercentText(ratio), text);
}

TEST_F(LandmarkFortune, AnOddsRowShowsTheRewardItsAmountAndItsChance) {
    auto g = Start(3);
    auto* obj = engine::Templates::Instantiate(game::Fortune_ProbabilityItem::kTemplate,
                                               game::GamePopup::Instance()->popup_Front.get());
    auto* row = obj->GetComponent<game::Fortune_ProbabilityItem>();
    ASSERT_TRUE(row);
    game::FortuneInfo cards;
    cards.rewardData = game::RewardData(game::E_REWARD::CARD_RANDOM, 4, engine::BigInteger(1));
    cards.ratio = 12.5f;
    row->SetInfo(cards);
    EXPECT_EQ(row->lbPercent->text, "12.5%");
    EXPECT_EQ(row->lbValue->text, "x1");
    EXPECT_EQ(row->spIcon->spriteName(), game::GameManager::GetCardRandomIcon(4));
    game::FortuneInfo cookies;
    cookies.rewardData = game::RewardData(game::E_REWARD::GOODS, 3, engine::BigInteger(150));
    cookies.ratio = 12;
    // The same row is filled a second time, so SetInfo must replace the chance, the amount and the
    // icon of the card reward.
    row->SetInfo(cookies);
    EXPECT_EQ(row->lbPercent->text, "12%");
    EXPECT_EQ(row->lbValue->text, "x150");
    EXPECT_EQ(row->spIcon->sprite(), game::GameManager::GetRewardIconSprite(cookies.rewardData, false));
}
