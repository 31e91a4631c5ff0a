// The monthly festivals of the shipped calendar, played years on: a rerun opens under its own
// number and name and counts its weeks down, the player's leaving schedules every reminder, and
// the next festival either exchanges what the closed one left or drops its record.
#include <gtest/gtest.h>

#include "engine/platform/Notifications.h"
#include "game/data/GameUtil.h"
#include "game/data/TableManager.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/Popup_Offline.h"
#include "game/world/QuestManager.h"
#include "meta/EventTestSupport.h"

namespace {

using engine::BigInteger;
using game::E_EVENT_TYPE;
using namespace event_test;

// Summer 2028 in the shipped calendar: the Beach Festival (2 July 10:00 to 22 July 23:59:59)
// and the Fireworks Festival (5 to 22 August), reruns of the summer festival.
constexpr int kJuly2028 = 30;
constexpr int kAugust2028 = 31;

class FestivalCalendarTest : public EventTest {
protected:
    static const game::TableManager& Tables() { return game::TableManager::Instance(); }

    // The main game at stage 5 on the given day; the event pop-up's first visit already seen.
    void BootOn(const std::string& iso) {
        Boot(5, iso);
        Event().SetView(true);
    }

    // From the event pop-up's enter control into the event stage, the pass offer closed.
    void EnterRunningFestival() {
        ASSERT_TRUE(TapButton());
        auto* p = Showing<game::Popup_Event>();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(TapObj(p->objEnterButton->Find("Btn_EventEnter")));
        g->Advance(1);
        if (auto* offer = Popups().FindPopup<game::Popup_DoggyPass>()) offer->hidePopup();
        g->Advance(3);
    }

    // The player quits, and comes back on the given day.
    void QuitAndReturnOn(const std::string& iso) {
        g->host().Quit();
        int64_t ticks = 0;
        engine::Clock::ParseIso8601(iso.c_str(), ticks);
        g->host().WaitWall(static_cast<double>(ticks - engine::Clock::UtcNowTicks()) / engine::Clock::kTicksPerSecond);
        g->host().Boot();
        g->Advance(2.1);  // the loading overlay leaves
        // Two weeks away: the offline earnings come first.
        if (auto* offline = Showing<game::Popup_Offline>()) {
            ASSERT_TRUE(TapObj(offline->btnGet));
            g->Advance(1);
        }
    }
};

const engine::ScheduledNotification* Push(game::E_LOCALPUSH kind) {
    return engine::Notifications::Find(static_cast<int>(kind));
}

}  // namespace

TEST_F(FestivalCalendarTest, AFestivalYearsOnOpensUnderItsOwnNumberAndCountsItsWeeksDown) {
    BootOn("2028-07-04T10:00:00Z");
    ASSERT_EQ(Button()->eventType, E_EVENT_TYPE::ENTER);
    ASSERT_TRUE(TapButton());
    auto* p = Showing<game::Popup_Event>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->eventInfo->idx, kJuly2028);
    EXPECT_EQ(TextOf(p->lbTitle), "ビーチフェスティバル2028");
    // 18 days and 14 hours left, in the hours of the count-down: 445 and some minutes.
    EXPECT_EQ(TextOf(p->lbEventTime).substr(0, 7), "445:59:");
    EXPECT_EQ(TextOf(Button()->lbTimer_Enter).substr(0, 4), "445:");
    EXPECT_FALSE(p->spTitleBanner->sprite().file.empty()) << "its banner ships";
    p->hidePopup();
    g->Frames(1);

    EnterRunningFestival();
    EXPECT_EQ(g->scene()->GameType(), kJuly2028);
    EXPECT_EQ(Event().GetEventIdx(), kJuly2028);
    // The summer festival's floors, under the rerun's number.
    ASSERT_NE(g->floor(1), nullptr);
    EXPECT_EQ(g->floor(1)->GetLayerInfo()->idx, 21);
    EXPECT_EQ(TextOf(g->scene()->gameField->questManager->lbEventTimer).substr(0, 4), "445:");
}

TEST_F(FestivalCalendarTest, LeavingAFestivalSchedulesEveryReminder) {
    BootOn("2028-07-20T12:00:00Z");
    EnterRunningFestival();
    ASSERT_EQ(g->scene()->GameType(), kJuly2028);
    // The timers the player's day leaves running: the shop's free box, a special guest's gift,
    // the landmark's tickets and the fortune board, all in the festival's own record.
    auto& festival = Event();
    const int64_t now = game::GameUtil::GetNowTimeSec();
    festival.ShopData().shopAdTime = now + 600;
    game::UserData::Instance().setReward(game::E_REWARD::CARD, 1, BigInteger(1));
    g->FinishCardShows();
    festival.CardData().SetAbilityCoolTime(1);
    festival.landmarkCoolTime = now + 900;
    festival.fortuneRefreshTime = now;

    // 2 days and 12 hours (less what the play took) to the end; August's festival opens in 16 days.
    const int64_t left = Tables()._dataEventPeriod.GetEventRemainTime(kJuly2028, false);
    const int64_t toNext = Tables()._dataEventPeriod.GetEventRemainTime(kAugust2028, true);
    EXPECT_GT(left, 2 * 86400 + 11 * 3600);
    engine::Notifications::Clear();
    g->host().Quit();
    for (int kind = 1; kind <= 10; ++kind) EXPECT_TRUE(Push(static_cast<game::E_LOCALPUSH>(kind))) << kind;
    ASSERT_TRUE(Push(game::E_LOCALPUSH::EVENT_END_DAY) && Push(game::E_LOCALPUSH::EVENT_START));
    // The count-downs drop the part second; the reminders count whole seconds of both ends.
    EXPECT_NEAR(Push(game::E_LOCALPUSH::EVENT_END_DAY)->delaySeconds, left - 86400, 1);
    EXPECT_NEAR(Push(game::E_LOCALPUSH::EVENT_END_MINUTE)->delaySeconds, left - 1200, 1);
    EXPECT_NEAR(Push(game::E_LOCALPUSH::EVENT_START)->delaySeconds, toNext - 60, 1);
    engine::Notifications::Clear();
}

TEST_F(FestivalCalendarTest, TheNextFestivalExchangesWhatTheClosedOneLeftOrDropsItsRecord) {
    struct Case {
        int points, cookies;
        bool exchange;
    };
    for (const Case& c : {Case{600, 150, true}, Case{0, 0, false}}) {
        SCOPED_TRACE(c.exchange ? "leftovers" : "nothing left");
        BootOn("2028-07-20T12:00:00Z");
        EnterRunningFestival();
        ASSERT_EQ(g->scene()->GameType(), kJuly2028);
        if (c.points) g->record().AddGold(BigInteger(c.points));
        if (c.cookies) game::UserData::Instance().setReward(game::E_REWARD::GOODS, 3, BigInteger(c.cookies));
        EXPECT_EQ(Event().GetEventValue(), BigInteger(c.points));

        QuitAndReturnOn("2028-08-06T09:00:00Z");
        ASSERT_NE(Tables()._dataEventPeriod.GetNowEventInfo(false), nullptr);
        EXPECT_EQ(Tables()._dataEventPeriod.GetNowEventInfo(false)->idx, kAugust2028);
        auto* p = Showing<game::Popup_Event>();
        ASSERT_NE(p, nullptr) << "the start-up shows the event pop-up";
        if (c.exchange) {
            // The closed festival's leftovers: 150 cookies at 50% and the first pass step's 50.
            ASSERT_EQ(p->eventType, E_EVENT_TYPE::REWARD);
            EXPECT_EQ(TextOf(p->lbTitle), Local("str_eventname_30"));
            EXPECT_EQ(TextOf(p->lbTradeValue_1), "x150");
            const BigInteger cookies = game::UserData::Instance().GetMainStageData().upgradeValue;
            ASSERT_TRUE(TapObj(p->btnExchange));
            g->Frames(2);
            EXPECT_EQ(game::UserData::Instance().GetMainStageData().upgradeValue, cookies + BigInteger(75 + 50));
        } else {
            // Nothing to exchange: the record was dropped before the pop-up chose its mode.
            EXPECT_EQ(p->eventType, E_EVENT_TYPE::ENTER);
            EXPECT_EQ(p->eventInfo->idx, kAugust2028);
        }
        EXPECT_TRUE(Event().IsInit()) << "July's record is gone";
        EXPECT_EQ(Button()->eventType, E_EVENT_TYPE::ENTER);
        g.reset();
    }
}
