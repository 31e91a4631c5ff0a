/*
 * Exercises the wallet: gems and other goods held by the root, stage goods routed to the record
 * being played, the piggy bank, VIP, and what happens when the day changes. Most tests prepare a
 * balance, clear the noted hook calls and analytics events, make one change, and then compare the
 * balance, the saved JSON, the events and the redraws. A refused spend must leave all of these
 * alone. Later tests move the clock or switch between main and event play to see which record is
 * written.
 */
#include "PlayerStateTestSupport.h"

using namespace playertest;
using game::E_GOODS;
using game::E_QUEST_TYPE;

namespace {

class Wallet : public PlayerStateTest {};

TEST_F(Wallet, SpendingTakesPaidGemsFirstAndRefusesMoreThanTheBalance) {
    // Paid gems are kept under id 0 and free gems under id 1. The spend is written as a positive
    // number and negated when it is passed on.
    struct Case {
        int gem, free;
        E_GOODS named;
        int spend;
        bool ok;
        int gemAfter, freeAfter;
    };
    const Case cases[] = {
        {30, 50, E_GOODS::GEM, 40, true, 0, 40},       // the paid gems run out, the rest is free gems
        {30, 50, E_GOODS::GEM_FREE, 40, true, 0, 40},  // which id the caller names does not matter
        {30, 50, E_GOODS::GEM, 30, true, 0, 50},      {30, 50, E_GOODS::GEM, 10, true, 20, 50},
        {30, 50, E_GOODS::GEM, 80, true, 0, 0},       {30, 50, E_GOODS::GEM, 81, false, 30, 50},
        {0, 0, E_GOODS::GEM, 1, false, 0, 0},         {0, 5, E_GOODS::GEM, 5, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gem) + "+" + std::to_string(c.free) + " spend " +
                     std::to_string(c.spend));
        Root()._goods.clear();
        // Removing the key lets the refused cases prove that nothing was saved, since setting the
        // map directly does not save either.
        engine::SettingsStore::DeleteKey("Save_GoodsData");
        // Zero amounts get no entry, matching the rule checked below that an entry exists only
        // above 0.
        if (c.gem) Root()._goods[0] = c.gem;
        if (c.free) Root()._goods[1] = c.free;
        events.clear();
        hooks->Clear();

        EXPECT_EQ(Root().addGoods(c.named, BigInteger(-c.spend), true, "shop_box"), c.ok);

        EXPECT_EQ(Root().getGem(false), c.gemAfter);
        EXPECT_EQ(Root().getGem(true), c.freeAfter);
        // Asking for GEM gives paid and free gems together, while getGem reads one kind. For 30 +
        // 50 spending 40, paid goes to 0, free to 40, and the sum is 40.
        EXPECT_EQ(Root().getGoods(E_GOODS::GEM), BigInteger(c.gemAfter + c.freeAfter));
        EXPECT_EQ(Root()._goods.count(0), c.gemAfter > 0 ? 1u : 0u);  // an entry lives only above 0
        const auto spent = EventsNamed("m_spend_gem");
        if (c.ok) {
            ASSERT_EQ(spent.size(), 1u);
            // One event covers the whole spend even when both kinds are used, and its quantity is
            // positive.
            EXPECT_EQ(spent[0].params, (game::AnalyticsParams{{"season", "000"},
                                                              {"stage", "001"},
                                                              {"ref", "shop_box"},
                                                              {"quantity", std::to_string(c.spend)}}));
            EXPECT_EQ(hooks->Count("RedrawGoods"), 1);  // the last write only
            const auto stored = Inner("Save_GoodsData", "goods");
            // A kind that reached 0 has no saved entry, so a missing key is read as 0.
            EXPECT_EQ(stored.value("0", 0), c.gemAfter);
            EXPECT_EQ(stored.value("1", 0), c.freeAfter);
        } else {
            EXPECT_TRUE(spent.empty());
            EXPECT_FALSE(engine::SettingsStore::HasKey("Save_GoodsData"));
        }
    }
}

TEST_F(Wallet, SetGoodsKeepsOnlyPositiveEntriesAndSaturatesBigAmounts) {
    auto& root = Root();
    int listened = 0;
    const int id = root.goodsListener.Add([&] { ++listened; });
    root.setGoods(E_GOODS::GEM, 10, false);
    root.setGoods(E_GOODS::GEM, 0, false);
    EXPECT_EQ(root._goods.count(0), 0u);
    root.setGoods(7, 5, true);
    EXPECT_EQ(root.getGoods(7), BigInteger(5));
    root.setGoods(8, -3, false);
    EXPECT_EQ(root._goods.count(8), 0u);
    // Each of the four setGoods calls so far told the listener, including those with the redraw
    // flag off and those that removed or skipped an entry.
    EXPECT_EQ(listened, 4);
    // The callback refers to the local counter, so it must be gone before this test returns.
    root.goodsListener.Remove(id);

    engine::LogCapture log;
    // 5000000000 is above INT32_MAX (2147483647). The stored count is held at that limit, and
    // adding 10 afterwards stays there instead of wrapping.
    root.setGoods(E_GOODS::GEM, *BigInteger::Parse("5000000000"), false);
    EXPECT_EQ(root.getGem(false), INT32_MAX);
    EXPECT_TRUE(log.Contains("does not fit a 32-bit count"));
    root.addGoods(E_GOODS::GEM, 10, false);
    EXPECT_EQ(root.getGem(false), INT32_MAX);  // no overflow into negatives
    EXPECT_EQ(root.getGoods(E_GOODS::GEM), BigInteger(INT32_MAX));

    EXPECT_FALSE(root.addGoods(7, -6, false));  // more than held
    EXPECT_EQ(root.getGoods(7), BigInteger(5));
    // Spending exactly what is held is accepted and removes the entry instead of keeping a 0.
    EXPECT_TRUE(root.addGoods(7, -5, false));
    EXPECT_EQ(root._goods.count(7), 0u);
}

TEST_F(Wallet, StageGoodsLiveInTheRecordBeingPlayed) {
    auto& root = Root();
    root.addGoods(E_GOODS::GOLD, 500, true);
    root.addGoods(E_GOODS::CARD_UPGRADE, 40, true);
    root.addGoods(E_GOODS::FORTUNE_TICKET, 2, true);
    // From here gold, cookies and tickets refer to the event record. The 500, 40 and 2 added
    // before stay with the main record and reappear after PlayMain.
    PlayEvent(3);
    root.addGoods(E_GOODS::GOLD, 70, true);
    root.addGoods(E_GOODS::CARD_UPGRADE, 9, true);
    EXPECT_EQ(root.getGoods(E_GOODS::GOLD), BigInteger(70));
    EXPECT_EQ(root.getGoods(E_GOODS::CARD_UPGRADE), BigInteger(9));
    EXPECT_EQ(root.getGoods(E_GOODS::FORTUNE_TICKET), BigInteger(0));
    PlayMain();
    EXPECT_EQ(root.getGoods(E_GOODS::GOLD), BigInteger(500));
    EXPECT_EQ(root.getGoods(E_GOODS::CARD_UPGRADE), BigInteger(40));
    EXPECT_EQ(root.getGoods(E_GOODS::FORTUNE_TICKET), BigInteger(2));
    EXPECT_EQ(StoredJson("Save_StageData")["fortuneTicket"], "2");
    EXPECT_EQ(StoredJson("Save_EventStageData")["gold"], "70");

    // Tickets are spent from the record being played, never below what it holds.
    EXPECT_FALSE(root.addGoods(E_GOODS::FORTUNE_TICKET, -3, true));
    EXPECT_EQ(root.getGoods(E_GOODS::FORTUNE_TICKET), BigInteger(2));
    PlayEvent(3);
    // The event holds no ticket; the two in the main record must not pay for this spend, nor may
    // the event's count drop to -1.
    EXPECT_FALSE(root.addGoods(E_GOODS::FORTUNE_TICKET, -1, true));
    EXPECT_EQ(Root().GetEventStageData().fortuneTicket, 0);
    PlayMain();
    EXPECT_TRUE(root.addGoods(E_GOODS::FORTUNE_TICKET, -2, true));
    EXPECT_EQ(StoredJson("Save_StageData")["fortuneTicket"], "0");
}

TEST_F(Wallet, CookieSpendsAreLoggedAndCountedForTheirQuests) {
    auto& main = Main();
    // The gain also counts quests, so the hooks and events are cleared before the spend under
    // test.
    main.AddUpgradeValue(10, "");
    hooks->Clear();
    events.clear();

    EXPECT_TRUE(main.AddUpgradeValue(-3, "card_up"));
    EXPECT_EQ(main.upgradeValue, BigInteger(7));
    ASSERT_EQ(EventsNamed("m_spend_cookie").size(), 1u);
    EXPECT_EQ(EventsNamed("m_spend_cookie")[0].params.back(),
              (std::pair<std::string, std::string>{"quantity", "3"}));
    // The reason passed to the spend is the third parameter, after season and stage.
    EXPECT_EQ(EventsNamed("m_spend_cookie")[0].params[2],
              (std::pair<std::string, std::string>{"ref", "card_up"}));
    EXPECT_EQ(hooks->CallsStartingWith("AddQuestValue"),
              (std::vector<std::string>{"AddQuestValue 24 3 -1", "AddQuestValue 23 3 -1"}));
}

// Every goods kind refuses a spend beyond its balance the same way: false, the balance, its
// record, the spend log and the quests untouched. A spend of exactly the balance goes through.
TEST_F(Wallet, AnOverspendOfAnyGoodsIsRefusedAndChangesNothing) {
    // key and member say where the balance is saved. Gems have no member because their entry
    // disappears at 0, so the saved zero is not checked for them.
    struct Case {
        E_GOODS goods;
        int held;
        const char* key;
        const char* member;
    } cases[] = {{E_GOODS::GOLD, 250, "Save_StageData", "gold"},
                 {E_GOODS::CARD_UPGRADE, 100, "Save_StageData", "upgradeValue"},
                 {E_GOODS::FORTUNE_TICKET, 2, "Save_StageData", "fortuneTicket"},
                 {E_GOODS::GEM, 250, "Save_GoodsData", nullptr}};
    auto& root = Root();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.goods));
        root.setGoods(E_GOODS::GEM, 0, false);
        root.addGoods(c.goods, c.held, false);
        // Keeps the raw saved text, so any rewrite with different content after the refusal shows
        // up, not just a changed balance.
        const std::string saved = Stored(c.key);
        hooks->Clear();
        events.clear();
        // One more than the balance is the smallest overspend: 251 out of 250 for gold.
        EXPECT_FALSE(root.addGoods(c.goods, BigInteger(-(c.held + 1)), true, "overspend"));
        EXPECT_EQ(root.getGoods(c.goods), BigInteger(c.held));
        EXPECT_EQ(Stored(c.key), saved);
        EXPECT_TRUE(events.empty());
        EXPECT_TRUE(hooks->CallsStartingWith("AddQuestValue").empty());
        EXPECT_TRUE(root.addGoods(c.goods, BigInteger(-c.held), true, "all"));
        EXPECT_EQ(root.getGoods(c.goods), BigInteger(0));
        if (c.member) EXPECT_EQ(StoredJson(c.key)[c.member], "0");
    }
    // The record's own operations answer the same.
    Main().SetGold(5);
    // Calls the record directly, without the root's routing: the refusal has to hold at this level
    // too.
    EXPECT_FALSE(Main().AddGold(-6));
    EXPECT_EQ(Main().gold, BigInteger(5));
    EXPECT_FALSE(Main().AddUpgradeValue(-1, "card_up"));
    EXPECT_EQ(Main().upgradeValue, BigInteger(0));
}

TEST_F(Wallet, PiggyBankOpensItsPopUpOnceAtTheMinimumAndOnceAtTheCap) {
    Define({{"piggybank_gem_min_cnt", "100"}, {"piggybank_gem_max_cnt", "300"}});
    auto& root = Root();
    struct Step {
        int value;
        int expectedValue;
        bool popup;
    };
    // 90 is below the minimum of 100. 120 is the first value to reach it and opens the pop-up; 150
    // does not open it again. 350 is cut to 300 and opens the pop-up for the cap, and 400 is cut
    // to the same value without another one.
    const Step steps[] = {
        {90, 90, false}, {120, 120, true}, {150, 150, false}, {350, 300, true}, {400, 300, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        hooks->Clear();
        root.SetPiggyValue(s.value);
        EXPECT_EQ(root.piggyValue, s.expectedValue);
        EXPECT_EQ(hooks->Count("ShowPopup_PiggyBank"), s.popup ? 1 : 0);
        EXPECT_EQ(hooks->Count("RedrawPiggyBank"), 1);
        EXPECT_EQ(StoredJson("Save_GoodsData")["piggyValue"], std::to_string(s.expectedValue));
    }
    EXPECT_TRUE(root.IsPiggyValueMax());
    EXPECT_TRUE(root.IsPiggyValueBuyCheck());

    // Emptying the bank also forgets which pop-ups were shown. Adding 100 then reaches the minimum
    // and adding 500 the cap, so both open once more.
    root.InitPiggyValue();
    EXPECT_EQ(root.piggyValue, 0);
    EXPECT_FALSE(root.IsPiggyValueBuyCheck());
    hooks->Clear();
    root.AddPiggyValue(100);
    root.AddPiggyValue(500);
    EXPECT_EQ(hooks->Count("ShowPopup_PiggyBank"), 2);
    EXPECT_EQ(StoredJson("Save_GoodsData")["piggyView_Max"], "True");
}

TEST_F(Wallet, VipIsSavedAndRedrawnWhenAsked) {
    Root().SetVIP(true, false);
    // The second argument decides on the redraw alone; the state is set in both cases.
    EXPECT_EQ(hooks->Count("RedrawVIP"), 0);
    Root().SetVIP(true, true);
    EXPECT_EQ(hooks->Count("RedrawVIP"), 1);
    EXPECT_EQ(StoredJson("Save_GoodsData")["isVIP"], "True");
}

// The day change: daily packs by the LOCAL date, the mascot's daily count by the UTC date.
class DayChange : public PlayerStateTest, public ::testing::WithParamInterface<int> {};

TEST_P(DayChange, DailyPacksFollowTheLocalDateAndTheMascotCountTheUtcDate) {
    const int offsetHours = GetParam();
    // The offset is set before the clock, and the fixed time is the local time minus that offset:
    // 23:30 at +9 h is 14:30 UTC.
    Clock::SetLocalOffset(offsetHours * 3600);
    // 23:30 local time on 2026-03-10.
    Clock::SetFixed(Ticks(2026, 3, 10, 23, 30) - int64_t{offsetHours} * 3600 * Clock::kTicksPerSecond);
    auto& root = Root();
    auto& shop = Main().ShopData();
    root.CheckNextDay();  // the packs' first reset; no leave time stored yet
    EXPECT_EQ(root.gameTimeTick, 0);
    // Stores a first leave time. The check above left it at 0, and from here on later checks have
    // a date to compare with.
    root.setGameTimeTick();
    shop.SetDailyABC_Buy(14, true);
    Main().SetPombleCount(false);
    EXPECT_FALSE(shop.IsDailyABC_BuyAll());

    // Dividing ticks by the ticks of one day gives a day number, which changes exactly at midnight
    // of the clock used.
    auto utcDay = [] { return Clock::UtcNowTicks() / (86400 * Clock::kTicksPerSecond); };
    auto localDay = [] { return Clock::LocalNowTicks() / (86400 * Clock::kTicksPerSecond); };
    int64_t lastUtcDay = utcDay();
    int64_t lastLocalDay = localDay();
    // Ten minutes at a time across both midnights: each reset happens when its own date moves.
    for (int minute = 10; minute <= 60 * 26; minute += 10) {
        Clock::Advance(600);
        // 26 hours from 23:30 cross local midnight at minutes 30 and 1470. UTC midnight comes at
        // minute 570 for +9 h, at 1170 for -5 h, and together with the local one for 0.
        root.CheckNextDay();
        if (localDay() != lastLocalDay) {
            EXPECT_FALSE(shop.IsDailyABC_Buy(14)) << "minute " << minute;
            EXPECT_EQ(StoredJson("Save_ShopData")["dailyABC_Time"], std::to_string(Clock::LocalNowTicks()));
            lastLocalDay = localDay();
            // Buys the pack again after the reset, so the following steps can notice a reset that
            // comes too early. The mascot count below is raised again for the same reason.
            shop.SetDailyABC_Buy(14, true);
        } else {
            EXPECT_TRUE(shop.IsDailyABC_Buy(14)) << "minute " << minute;
        }
        if (utcDay() != lastUtcDay) {
            EXPECT_EQ(Main().pombleCount, 0) << "minute " << minute;
            EXPECT_EQ(StoredJson("Save_StageBuffData")["pombleCount"], "0");
            lastUtcDay = utcDay();
            Main().SetPombleCount(false);
        } else {
            EXPECT_EQ(Main().pombleCount, 1) << "minute " << minute;
        }
        // Once a leave time exists, each check brings it up to the present, so the next one
        // compares with the previous step.
        EXPECT_EQ(root.getGameTimeTick(), Clock::UtcNowTicks());
    }

    // A clock set back by a day resets nothing.
    Clock::Advance(-86400.0);
    root.CheckNextDay();
    EXPECT_TRUE(shop.IsDailyABC_Buy(14));
    EXPECT_EQ(Main().pombleCount, 1);
}

// Ahead of UTC, behind it and equal to it, so the two midnights fall apart in both directions and
// also coincide.
INSTANTIATE_TEST_SUITE_P(Offsets, DayChange, ::testing::Values(9, -5, 0));

TEST_F(Wallet, TheEventShopResetsItsPacksOnlyWhileTheEventIsJoined) {
    auto& eventShop = EventRecord().ShopData();
    Root().CheckNextDay();
    // Without an event index the check passes over the event shop: no time is stamped and nothing
    // is saved. Setting the index is enough for the next check to reset its packs.
    EXPECT_EQ(eventShop.dailyABC_Time, 0);
    EXPECT_FALSE(engine::SettingsStore::HasKey("Save_EventShopData"));
    EventRecord().SetEventIdx(1);
    Root().CheckNextDay();
    EXPECT_EQ(eventShop.dailyABC_Time, Clock::LocalNowTicks());
}

TEST_F(Wallet, LeaveTimeGoesToTheModeBeingPlayed) {
    Root().setGameTimeTick();
    // The main leave time is saved as a bare tick number under its own key, while the event's is a
    // member of Save_EventData. Keeping the text shows that leaving during the event does not
    // touch it.
    const std::string mainTick = Stored("Save_GameTimeData");
    EXPECT_EQ(mainTick, std::to_string(Clock::UtcNowTicks()));
    Clock::Advance(30);
    PlayEvent(2);
    Root().setGameTimeTick();
    EXPECT_EQ(Stored("Save_GameTimeData"), mainTick);
    EXPECT_EQ(StoredJson("Save_EventData")["gameTimeTick"].get<int64_t>(), Clock::UtcNowTicks());
    EXPECT_EQ(Root().getGameTimeTick(), Clock::UtcNowTicks());
    PlayMain();
    EXPECT_EQ(std::to_string(Root().getGameTimeTick()), mainTick);
}

}  // namespace
