// The HUD's event button, the event pop-up in its modes, the exchange and the two small pop-ups,
// played on the game booted headless.
#include <gtest/gtest.h>

#include "engine/widgets/ScrollRect.h"
#include "game/data/GameUtil.h"
#include "game/data/UserStageData.h"
#include "game/ui/LocalizationComponent.h"
#include "game/world/GameScene.h"
#include "meta/EventTestSupport.h"

namespace {

using engine::BigInteger;
using game::E_EVENT_TYPE;
using game::E_GOODS;
using namespace event_test;

// Gems (goods 0), cookies (goods 3).
constexpr int kGoods = 0;
constexpr int kGem = 0;
// In the step rows below, kGoods is the reward's kind and these ids pick the item. A row reads:
// points needed, then kind, id and amount of the free reward, then the same three for the premium
// one. The first row gives 5 gems at 100 points, and 50 more with the premium pass.
constexpr int kCookie = 3;

// The closed event's steps: the fourth is lower than the third, so only the stop rule keeps it out.
const std::vector<Step> kClosedSteps = {
    {100, kGoods, kGem, 5, kGoods, kGem, 50},
    {300, kGoods, kGem, 7, kGoods, kGem, 70},
    {500, kGoods, kCookie, 9, kGoods, kGem, 90},
    {200, kGoods, kGem, 1000, kGoods, kGem, 1000},
};

}  // namespace

// Three stages cover three states: at 1 the button is hidden, at 3 it shows but is locked, at 5
// the event can be entered.
TEST_F(EventTest, TheButtonFollowsTheMainStageAgainstTheEntryAndLockStages) {
    Boot(1);
    EXPECT_FALSE(Button()->gameObject()->activeSelf()) << "below the entry stage";

    GoToStage(3);
    // This pointer is read again after the move to stage 5, so the same button has to change its
    // state in place.
    game::EventButtonIcon* b = Button();
    ASSERT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->eventType, E_EVENT_TYPE::STAGE_LOCK);
    EXPECT_TRUE(Shown(b->objPre));
    EXPECT_FALSE(Shown(b->objEnter));
    EXPECT_EQ(TextOf(b->lbTimer_Pre), "Stage 5");
    ASSERT_TRUE(TapButton());
    // A locked button answers the tap with a toast naming the stage it waits for, and no event
    // pop-up opens.
    EXPECT_EQ(Toast(), game::GameUtil::Format(Local("str_event_toast_1"), {"5"}));
    EXPECT_EQ(Popups().FindPopup<game::Popup_Event>(), nullptr);

    GoToStage(5);
    EXPECT_EQ(b->eventType, E_EVENT_TYPE::ENTER);
    EXPECT_TRUE(Shown(b->objEnter));
    EXPECT_FALSE(Shown(b->objPre));
    // The countdown to the end ticks once a second.
    const std::string before = TextOf(b->lbTimer_Enter);
    EXPECT_FALSE(before.empty());
    // Slightly more than a second, so a one-second tick falls inside the wait wherever the last
    // one fell.
    g->Advance(1.05);
    EXPECT_NE(TextOf(b->lbTimer_Enter), before);
}

TEST_F(EventTest, AComingEventShowsItsAnnouncementWithTheCountdownToItsStart) {
    // Event 1 is announced from 2026-02-18 and opens on 2026-02-25 10:00.
    Boot(5, "2026-02-25T09:00:00Z");
    game::EventButtonIcon* b = Button();
    ASSERT_EQ(b->eventType, E_EVENT_TYPE::PRE);
    // An hour is left at boot and the start-up uses up a little of it, so the seconds are left out
    // of the comparison.
    EXPECT_EQ(TextOf(b->lbTimer_Pre).substr(0, 6), "00:59:");
    ASSERT_TRUE(TapButton());
    auto* p = Showing<game::Popup_Event>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->eventType, E_EVENT_TYPE::PRE);
    EXPECT_TRUE(Shown(p->objComingsoon));
    EXPECT_FALSE(Shown(p->objPass));
    EXPECT_TRUE(p->list.empty());
    EXPECT_EQ(TextOf(p->lbTitle), Local("str_eventname_1"));
    EXPECT_EQ(TextOf(p->lbComingsoon),
              game::GameUtil::Format(Local("str_popup_event_comingsoon_desc1"), {Local("str_eventname_1")}));
    // The countdown written over the localised label stays.
    g->Frames(2);
    // The label has a localisation component, which must be off here: if it stayed enabled it
    // could put its own text back over the countdown. The two frames above give it the chance to
    // do so.
    EXPECT_EQ(TextOf(p->lbComingSoonTime), TextOf(p->lbEventTime));
    EXPECT_FALSE(p->lbComingSoonTime->GetComponent<game::LocalizationComponent>()->enabled());
}

TEST_F(EventTest, TheFirstVisitScrollsThePassOnceAndHoldsTheButtonsAndBackKeyUntilItEnds) {
    Boot(5);
    ASSERT_FALSE(Event().IsView());
    ASSERT_TRUE(TapButton());
    auto* p = Showing<game::Popup_Event>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->eventType, E_EVENT_TYPE::ENTER);
    EXPECT_TRUE(p->isFirstAni);
    EXPECT_TRUE(Event().IsView()) << "saved at once";
    EXPECT_FALSE(Shown(p->btnClose));
    // The reference turns false once the pop-up is gone, so later checks can tell a closed pop-up
    // from one that ignored the call without touching a dead pointer.
    engine::Ref<game::Popup_Event> ref(p);

    g->host().Back();
    g->Frames(1);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(ref->IsClosed());
    // The handlers are called directly because the close button is hidden at this point; the hold
    // has to sit in the handlers themselves and not just in what can be tapped.
    ref->OnClick_Close();
    ref->OnClick_Event_Info();
    EXPECT_FALSE(ref->IsClosed());
    EXPECT_TRUE(ref->gameObject()->activeSelf());
    EXPECT_EQ(Popups().FindPopup<game::Popup_EventInfo>(), nullptr);

    // Long enough for the scroll to end. The close button does not come back on this visit, so the
    // back key, ignored a moment ago, is what closes the pop-up now.
    g->Advance(6.2);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(ref->isFirstAni);
    EXPECT_TRUE(Shown(ref->objFirstAni));
    EXPECT_FALSE(Shown(ref->btnClose)) << "stays hidden";
    g->host().Back();
    g->Frames(2);
    EXPECT_FALSE(ref);

    // Later visits go straight to the list.
    ASSERT_TRUE(TapButton());
    auto* again = Showing<game::Popup_Event>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isFirstAni);
    EXPECT_TRUE(Shown(again->btnClose));
}

TEST_F(EventTest, ThePassListDimsTheStepsAheadAndPutsTheLockLineBeforeTheFirstOne) {
    Boot(5);
    // With the event marked as seen there is no first-visit scroll, which would otherwise refuse
    // the close at the end of each case.
    Event().SetView(true);
    const int thresholds[] = {500, 3000, 15000};
    struct Case {
        int points;
        int dimmedFrom;  // first dimmed step; -1 none
    };
    // The cases sit on both sides of a threshold. A step counts as reached at exactly its points:
    // 499 leaves the first step dimmed, 500 clears it, and 2999 still dims the second while 3000
    // does not.
    for (const Case& c : {Case{0, 0}, Case{499, 0}, Case{500, 1}, Case{3000, 2}, Case{2999, 1}}) {
        SCOPED_TRACE(c.points);
        Event().value = BigInteger(c.points);
        Popups().ShowPopup_Event(E_EVENT_TYPE::ENTER, Button()->EventInfo(), false);
        auto* p = Showing<game::Popup_Event>();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->list.size(), 10u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Shown(p->list[i]->spDim_Normal), c.points < thresholds[i]) << i;
            EXPECT_EQ(TextOf(p->list[i]->lbClearCount), std::to_string(i + 1));
        }
        // The lock line is a sibling of the steps in the list. With nothing reached there is no
        // step to put above it, so it stays hidden.
        engine::GameObject* line = p->objLockLine.get();
        if (c.dimmedFrom <= 0) {
            EXPECT_FALSE(line->activeSelf());
        } else {
            ASSERT_TRUE(line->activeSelf());
            // The line takes the index of the first dimmed step and pushes that step down by one.
            // At 3000 points the line is child 2 and the third step, list[2], is child 3.
            EXPECT_EQ(line->GetSiblingIndex(), c.dimmedFrom);
            EXPECT_EQ(line->parent()->GetChild(c.dimmedFrom + 1), p->list[c.dimmedFrom]->gameObject());
        }
        // Closed before the next case, so the lookup there finds the newly opened pop-up and not
        // this one.
        p->OnClick_Close();
        g->Frames(1);
    }
}

TEST_F(EventTest, TheEnterButtonTakesThePlayerToTheEventStageAndTheExitPopupBack) {
    Boot(5);
    Event().SetView(true);
    ASSERT_TRUE(TapButton());
    auto* p = Showing<game::Popup_Event>();
    ASSERT_NE(p, nullptr);
    auto* enter = p->objEnterButton->Find("Btn_EventEnter");
    ASSERT_TRUE(TapObj(enter));
    g->Advance(1);
    // The game type is the event's number while its stage is played and 0 on the main stage, as
    // the check after the exit shows.
    EXPECT_EQ(g->scene()->GameType(), kRunningEvent);
    // Entering without a pass offers it; the player closes the offer.
    if (auto* offer = Popups().FindPopup<game::Popup_DoggyPass>()) offer->hidePopup();
    g->Advance(3);  // the loading screen goes

    // Fetched after the change of stage, since the same control now offers the way out.
    game::EventButtonIcon* b = Button();
    ASSERT_EQ(b->eventType, E_EVENT_TYPE::EXIT);
    EXPECT_TRUE(Shown(b->objExit));
    ASSERT_TRUE(TapButton());
    auto* exit = Showing<game::Popup_ExitEvent>();
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(TapObj(exit->gameObject()->Find("Window/Btn_Exit")));
    g->Advance(1);
    EXPECT_EQ(g->scene()->GameType(), 0);
    EXPECT_EQ(Button()->eventType, E_EVENT_TYPE::ENTER);
}

TEST_F(EventTest, TheRulesPopupShowsTheRateAndGivesTheEventPopupBack) {
    Boot(5);
    Event().SetView(true);
    ASSERT_TRUE(TapButton());
    auto* p = Showing<game::Popup_Event>();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(TapObj(p->btnEventInfo));
    EXPECT_FALSE(p->gameObject()->activeSelf()) << "hidden, still open";
    auto* rules = Showing<game::Popup_EventInfo>();
    ASSERT_NE(rules, nullptr);
    // The sample line shows the 50% rate as 100 cookies turning into 50. The descriptions below
    // carry the rate and the cap of 1000 on the converted cookies.
    EXPECT_EQ(TextOf(rules->lbValue_be), "x100");
    EXPECT_EQ(TextOf(rules->lbValue_af), "x50");
    EXPECT_EQ(TextOf(rules->lbDesc_1), game::GameUtil::Format(Local("str_popup_event_info_desc2"), {"50"}));
    EXPECT_EQ(TextOf(rules->lbDesc_2), game::GameUtil::Format(Local("str_popup_event_info_desc3"), {"1000"}));
    ASSERT_TRUE(TapObj(rules->gameObject()->Find("Window/Btn_OK")));
    g->Frames(1);
    EXPECT_EQ(Popups().FindPopup<game::Popup_EventInfo>(), nullptr);
    EXPECT_TRUE(p->gameObject()->activeSelf());
}

class EventExchangeTest : public EventTest {
protected:
    // Written in the constructor, so the steps are in place before a test body boots the game.
    EventExchangeTest() { WriteSteps(assets, kClosedEvent, kClosedSteps); }
};

// Points stay at 50, under the first step's 100, so the cookies alone decide. 150 convert to 75
// and 3000 are far over the cap, both worth an exchange; 1 converts to half a cookie, which is no
// payout.
TEST_F(EventExchangeTest, LeftoverCookiesAloneMakeAnExchangeOnlyWhenThePayoutReachesOne) {
    struct Case {
        int cookies;
        bool exchange;
    };
    for (const Case& c : {Case{150, true}, Case{1, false}, Case{3000, true}}) {
        SCOPED_TRACE(c.cookies);
        Boot(5);
        PlayedClosedEvent(50, c.cookies);
        // The record was filled after the boot, so the button has to work out its state again.
        Button()->InitInfo();
        EXPECT_EQ(Button()->eventType, c.exchange ? E_EVENT_TYPE::REWARD : E_EVENT_TYPE::ENTER);
        // The running game goes before the next case boots its own.
        g.reset();
    }
}

TEST_F(EventExchangeTest, AnExchangeBelowTheFirstStepPaysTheConvertedCookiesAndWipesTheRecord) {
    Boot(5);
    PlayedClosedEvent(50, 150);
    Button()->InitInfo();
    ASSERT_EQ(Button()->eventType, E_EVENT_TYPE::REWARD);
    EXPECT_TRUE(Shown(Button()->objReward));
    ASSERT_TRUE(TapButton());
    auto* p = Showing<game::Popup_Event>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->eventType, E_EVENT_TYPE::REWARD);
    EXPECT_TRUE(Shown(p->objTradeInfo));
    EXPECT_FALSE(Shown(p->objTimer));
    EXPECT_EQ(TextOf(p->lbTradeValue_1), "x150");
    EXPECT_EQ(TextOf(p->lbTradeValue_2), "x75");
    EXPECT_EQ(TextOf(p->lbTitle), Local("str_eventname_2"));
    EXPECT_EQ(p->list.size(), kClosedSteps.size());

    // Both balances are read before the exchange, so the checks measure what it adds and don't
    // depend on what the boot gave. The gems must not move: 50 points reach no step.
    const BigInteger cookies = game::UserData::Instance().GetMainStageData().upgradeValue;
    const BigInteger gems = Wallet(E_GOODS::GEM);
    ASSERT_TRUE(TapObj(p->btnExchange));
    g->Frames(2);
    EXPECT_EQ(game::UserData::Instance().GetMainStageData().upgradeValue, cookies + BigInteger(75));
    EXPECT_EQ(Wallet(E_GOODS::GEM), gems);
    EXPECT_EQ(Event().GetEventIdx(), 0) << "wiped";
    EXPECT_FALSE(Event().IsExchangePossible());
    EXPECT_EQ(Button()->eventType, E_EVENT_TYPE::ENTER);
}

// At 300 points the first two steps pay 5 + 7 = 12 gems, or 132 with the premium 50 + 70. The
// fourth step asks for just 200 but lies behind the unreached 500, so it pays nothing. At 500
// points all four pay: 1012 gems, and 9 cookies on top of the converted 1000, so the cap does not
// cover step rewards.
TEST_F(EventExchangeTest, TheExchangeStopsAtTheFirstStepAheadAndMergesRewardsOfOneKind) {
    struct Case {
        int points;
        bool premium;
        int gems;     // added to the wallet
        int cookies;  // added to the main record
    };
    // 2000 cookies at 50% cap at 1000.
    for (const Case& c : {Case{300, false, 12, 1000}, Case{500, false, 1012, 1009},
                          Case{300, true, 132, 1000}, Case{100, false, 5, 1000}}) {
        SCOPED_TRACE(testing::Message() << c.points << (c.premium ? " premium" : ""));
        Boot(5);
        PlayedClosedEvent(c.points, 2000);
        // The pass is set before the button and the pop-up read the record.
        Event().isPassPremium = c.premium;
        Button()->InitInfo();
        ASSERT_EQ(Button()->eventType, E_EVENT_TYPE::REWARD);
        const BigInteger cookies = game::UserData::Instance().GetMainStageData().upgradeValue;
        const BigInteger gems = Wallet(E_GOODS::GEM);
        ASSERT_TRUE(TapButton());
        auto* p = Showing<game::Popup_Event>();
        ASSERT_NE(p, nullptr);
        p->OnClick_EventExchange();
        g->Frames(2);
        EXPECT_EQ(Wallet(E_GOODS::GEM), gems + BigInteger(c.gems));
        EXPECT_EQ(game::UserData::Instance().GetMainStageData().upgradeValue,
                  cookies + BigInteger(c.cookies));
        EXPECT_EQ(Event().GetEventIdx(), 0);
        g.reset();
    }
}

TEST_F(EventExchangeTest, AnExchangeIsSavedAcrossARestart) {
    Boot(5);
    // No cookies this time: the reached steps alone make the exchange.
    PlayedClosedEvent(300, 0);
    Button()->InitInfo();
    ASSERT_TRUE(TapButton());
    auto* p = Showing<game::Popup_Event>();
    ASSERT_NE(p, nullptr);
    p->OnClick_EventExchange();
    g->Frames(2);
    g->host().Restart();
    g->Advance(2.1);
    // The wiped record has to come back from the save; if the old one returned, the same rewards
    // could be collected twice.
    EXPECT_EQ(Event().GetEventIdx(), 0);
    EXPECT_FALSE(Event().IsExchangePossible());
}
