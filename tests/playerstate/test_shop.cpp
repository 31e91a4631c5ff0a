/*
 * Exercises a player's shop record: rolled card offers, the ad box, daily packs, in-game offer
 * slots and timed packs. SetUp gives each test the same durations, five cards and one in-game
 * offer; a test then picks candidate cards through the hooks, scripts the random source or moves
 * the clock. Results are read from the live record and, in several tests, from the JSON saved
 * under Save_ShopData or Save_EventShopData. The steps of a test build on each other, so their
 * order matters.
 */
#include <set>

#include "PlayerStateTestSupport.h"

using namespace playertest;

namespace {

class Shop : public PlayerStateTest {
protected:
    void SetUp() override {
        PlayerStateTest::SetUp();
        Define({{"shop_card_refresh", "3600"},
                {"shop_package_megagem", "7200"},
                {"shop_package_megacookie", "60"}});
        // The array stays open while the loop appends rows; the closing bracket is added when the
        // text is parsed.
        std::string cards = "[";
        // ratios 10, 20, 30, 40 for 201..204; 205 weighs nothing.
        for (int i = 1; i <= 5; ++i)
            cards += std::string(i > 1 ? "," : "") + "{\"idx\":\"" + std::to_string(200 + i) +
                     "\",\"type\":\"1\",\"grade\":\"1\",\"str_name\":\"s\",\"ratio\":\"" +
                     std::to_string(i < 5 ? i * 10 : 0) +
                     "\",\"price_gem_value\":\"1\",\"price_cookie_value\":\"1\",\"ability\":\"0\"}";
        Tables()._dataCard.jsonParse(Asset("Card", cards + "]"));
        Tables()._dataPackageInGame.jsonParse(Asset("PackageInGame", R"([
            {"idx":"1","appear_type":"2","appear_value":"3","appear_time":"3600","str_name":"n1","purchase_key":"k",
             "img_sticker":"s","template":"Popup_A","reward_type":"0","reward_idx":"3","reward_value":"300"}])"));
    }
    static game::UserShopData& MainShop() { return Main().ShopData(); }
    static int64_t Now() { return Clock::UtcNowSeconds(); }
};

TEST_F(Shop, ARollInTheMiddleOfAPeriodKeepsTheRunningCountdown) {
    hooks->notAutoRailCards = {201, 202, 203};
    const int64_t t0 = Now();
    EXPECT_TRUE(MainShop().IsRefreshTime());
    MainShop().RefreshCardIdx();
    EXPECT_EQ(MainShop().shopCardTime, t0);
    EXPECT_EQ(MainShop().GetShopCardRefreshTime(true), 3600);
    EXPECT_FALSE(MainShop().IsRefreshTime());

    // 5000 s is one whole period of 3600 s plus 1400 s. The roll therefore stamps the start of the
    // running period, t0 + 3600, instead of the present moment, which leaves 7200 - 5000 = 2200 s.
    // With false the same call answers with that time stamp rather than with seconds left.
    Clock::Advance(5000);
    EXPECT_TRUE(MainShop().IsRefreshTime());
    MainShop().RefreshCardIdx();
    EXPECT_EQ(MainShop().shopCardTime, t0 + 3600);
    EXPECT_EQ(MainShop().GetShopCardRefreshTime(true), 2200);
    EXPECT_EQ(MainShop().GetShopCardRefreshTime(false), t0 + 3600);
    Clock::Advance(100);  // a re-roll after a purchase, same period
    MainShop().RefreshCardIdx();
    EXPECT_EQ(MainShop().shopCardTime, t0 + 3600);
    EXPECT_EQ(StoredJson("Save_ShopData")["shopCardTime"], t0 + 3600);
}

TEST_F(Shop, ExactlyThreeCardsOutOfReachAreTheOffersInOrder) {
    hooks->notAutoRailCards = {203, 201, 203, 202};  // a card listed twice is one candidate
    // 204 must not turn up: three distinct candidates are enough, so the wider list is not used.
    // Repeating the roll shows that chance plays no part in the order, which is that of first
    // appearance.
    hooks->allRailCards = {204};
    for (int roll = 0; roll < 3; ++roll) {
        MainShop().RefreshCardIdx();
        EXPECT_EQ(MainShop().shopCardIdx, (std::array<int, 3>{203, 201, 202}));
    }
}

TEST_F(Shop, MoreCandidatesAreDrawnByWeightWithoutRepeats) {
    hooks->notAutoRailCards = {201, 202, 203, 204};
    // Totals 100, then without 204: 60, then without 201: 50.
    ScriptRandom({0.95, 0.05, 0.99999});
    MainShop().RefreshCardIdx();
    // 0.95 of 100 is 95, past the running sums 10, 30 and 60, so 204 is drawn. 0.05 of 60 is 3,
    // within the 10 of 201. 0.99999 of 50 lies past the 20 of 202 and lands on 203.
    EXPECT_EQ(MainShop().shopCardIdx, (std::array<int, 3>{204, 201, 203}));

    // Whatever the draws, the offers are three different cards of the list.
    engine::Random::ClearSource();
    engine::Random::Seed(7);
    // Adds the weightless 205 and a second 201, so a repeated entry could show up as a repeated
    // offer. The range check below also rejects -1, the mark of an empty place.
    hooks->notAutoRailCards = {201, 202, 203, 204, 205, 201};
    for (int roll = 0; roll < 200; ++roll) {
        MainShop().RefreshCardIdx();
        const auto& offers = MainShop().shopCardIdx;
        std::set<int> distinct(offers.begin(), offers.end());
        EXPECT_EQ(distinct.size(), 3u);
        for (int idx : offers) EXPECT_TRUE(idx >= 201 && idx <= 205) << idx;
    }
}

TEST_F(Shop, TopDrawsNeverFallOffTheEndOfTheList) {
    // In floats, 0.1 + 0.2 + 1.1 - 1.1 is above 0.1 + 0.2: once 303 is drawn, a draw at the top
    // of what is left passes every running sum.
    Tables()._dataCard.jsonParse(Asset("Card", R"([
        {"idx":"301","type":"1","grade":"1","str_name":"s","ratio":"0.1","price_gem_value":"1","price_cookie_value":"1","ability":"0"},
        {"idx":"302","type":"1","grade":"1","str_name":"s","ratio":"0.2","price_gem_value":"1","price_cookie_value":"1","ability":"0"},
        {"idx":"303","type":"1","grade":"1","str_name":"s","ratio":"1.1","price_gem_value":"1","price_cookie_value":"1","ability":"0"}])"));
    // One card out of reach is fewer than three, so the draw uses allRailCards instead.
    hooks->notAutoRailCards = {301};
    hooks->allRailCards = {301, 302, 303};
    // The largest double below 1.0, the highest value a draw in [0, 1) can give. A draw that
    // passes every sum has to take the last card left, hence 303, 302, 301.
    engine::Random::SetSource([] { return std::nextafter(1.0, 0.0); });
    MainShop().RefreshCardIdx();
    EXPECT_EQ(MainShop().shopCardIdx, (std::array<int, 3>{303, 302, 301}));
}

TEST_F(Shop, FewCardsOutOfReachDrawFromEveryFloorAndRunOutAsMinusOne) {
    hooks->notAutoRailCards = {201};
    // 201 is not in this list and so is not offered. The doubled 202 counts once, leaving two
    // cards for three places; the third place holds -1, in the saved text too.
    hooks->allRailCards = {202, 202, 203};
    ScriptRandom({0.0});
    MainShop().RefreshCardIdx();
    EXPECT_EQ(MainShop().shopCardIdx, (std::array<int, 3>{202, 203, -1}));
    EXPECT_EQ(StoredJson("Save_ShopData")["shopCardIdx"], "[202,203,-1]");
}

TEST_F(Shop, TheAdBoxOpensAgainAfterItsCoolTime) {
    EXPECT_TRUE(MainShop().IsShopAdBoxOpen());
    MainShop().SetShopAdTime(600);
    EXPECT_EQ(MainShop().GetShopAdRemainTime(), 600);
    Clock::Advance(100);
    MainShop().SetShopAdTime(600);  // still closed: nothing changes
    EXPECT_EQ(MainShop().GetShopAdRemainTime(), 500);
    // The reduction shortens the running wait: 500 - 200 = 300 s. After exactly 300 s more the box
    // is open, and a new time is accepted again.
    MainShop().SetShopAdTime_Reduction(200);
    EXPECT_EQ(MainShop().GetShopAdRemainTime(), 300);
    Clock::Advance(300);
    EXPECT_TRUE(MainShop().IsShopAdBoxOpen());
    MainShop().SetShopAdTime(600);
    EXPECT_EQ(MainShop().GetShopAdRemainTime(), 600);
}

TEST_F(Shop, DailyPacksResetOnTheNextLocalDay) {
    // 23:59 local (offset +9 h) on 2026-03-10.
    Clock::SetFixed(Ticks(2026, 3, 10, 14, 59));
    auto& shop = MainShop();
    EXPECT_TRUE(shop.CheckReset_DailyABC());
    shop.InitDailyABCPackData();
    // Marking 13 leaves IsDailyABC_BuyAll true, while marking 15 turns it false. A true answer
    // therefore does not mean that every pack has been bought.
    shop.SetDailyABC_Buy(13, true);
    EXPECT_TRUE(shop.IsDailyABC_BuyAll());
    shop.SetDailyABC_Buy(15, true);
    EXPECT_FALSE(shop.IsDailyABC_BuyAll());
    EXPECT_FALSE(shop.CheckReset_DailyABC());

    Clock::Advance(60);  // 00:00 local the next day
    ASSERT_TRUE(shop.CheckReset_DailyABC());
    shop.InitDailyABCPackData();
    EXPECT_FALSE(shop.IsDailyABC_Buy(15));
    EXPECT_TRUE(shop.IsDailyABC_BuyAll());
    // Passing false still raises the count: one from the call before the reset and one from this
    // call make 2. The reset clears the bought mark but keeps buyCount.
    shop.SetDailyABC_Buy(15, false);
    EXPECT_EQ(shop.dailyABC_Pack[1].buyCount, 2);  // never reset

    // Two days back puts the local date before the stored one. Only a later date may reset the
    // packs, or turning the clock back would hand them out again.
    Clock::Advance(-2 * 86400.0);
    EXPECT_FALSE(shop.CheckReset_DailyABC());
}

TEST_F(Shop, InGameOfferSlots) {
    auto& shop = MainShop();
    // Slots are numbered from 1 to 2; a number outside that range gives null, so callers must
    // check the pointer.
    EXPECT_EQ(shop.GetIngamePackageData(0), nullptr);
    EXPECT_EQ(shop.GetIngamePackageData(3), nullptr);
    auto* slot = shop.GetIngamePackageData(1);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->GetRemainTimer(), 0);  // timer -1
    EXPECT_FALSE(slot->IsView());
    shop.SetIngamePackageIdx(1, 1);
    EXPECT_EQ(slot->GetRemainTimer(), 3600);
    EXPECT_TRUE(slot->IsView());
    Clock::Advance(3000);
    EXPECT_EQ(slot->GetRemainTimer(), 600);
    // Only 4 is added by hand; 1 is known already because it is the offer placed in the slot.
    slot->AddBeIdx(4);
    EXPECT_TRUE(slot->IsBeIdx(1));
    EXPECT_TRUE(slot->IsBeIdx(4));
    EXPECT_FALSE(slot->IsBeIdx(2));
    shop.SetIngamePackageIdx(2, 77);  // no such row: never shown
    EXPECT_EQ(shop.GetIngamePackageData(2)->GetRemainTimer(), 0);
    // Clears the slots in place: the pointer fetched at the start still reads the emptied slot.
    shop.InitIngamePackageData();
    EXPECT_TRUE(slot->IsNullPack());
    EXPECT_TRUE(slot->beIdx.empty());
}

TEST_F(Shop, APurchaseWritesTheShopRecordThatOwnsTheSlot) {
    EventRecord().ShopData().SetIngamePackageIdx(1, 1);
    // Drops what placing the offer may have saved, so the record read below must come from the
    // purchase itself.
    engine::SettingsStore::DeleteKey("Save_EventShopData");
    PlayMain();  // the main stage is played; the event's offer is bought
    EventRecord().ShopData().GetIngamePackageData(1)->SetPurchase();
    EXPECT_FALSE(engine::SettingsStore::HasKey("Save_ShopData"));
    const auto slots = Inner("Save_EventShopData", "ingamePackage");
    EXPECT_EQ(slots[0]["isBuy"], true);
    EXPECT_FALSE(EventRecord().ShopData().GetIngamePackageData(1)->IsView());
}

TEST_F(Shop, TimedOffersAndPurchases) {
    auto& shop = MainShop();
    EXPECT_EQ(shop.GetRemainPackTime(true), 0);
    shop.SetShopPackTime(true);
    shop.SetShopPackTime(false);
    // The argument picks the pack: true runs on the 7200 s of shop_package_megagem, false on the
    // 60 s of shop_package_megacookie. After 130 s in total the short one is overdue and reads 0,
    // not -70.
    Clock::Advance(30);
    EXPECT_EQ(shop.GetRemainPackTime(true), 7170);
    EXPECT_EQ(shop.GetRemainPackTime(false), 30);
    Clock::Advance(100);
    EXPECT_EQ(shop.GetRemainPackTime(false), 0);

    EXPECT_EQ(shop.GetLevelPackageStep(), 0);
    shop.AddBuyCount(1);
    EXPECT_EQ(shop.GetLevelPackageStep(), 1);
    shop.AddBuyCount(2);
    EXPECT_EQ(shop.GetLevelPackageStep(), 2);
    // With 1, 2 and 3 all bought no step is left, which is reported as -1. Buying 1 again just
    // raises its own count.
    shop.AddBuyCount(3);
    EXPECT_EQ(shop.GetLevelPackageStep(), -1);
    shop.AddBuyCount(1);
    EXPECT_EQ(Inner("Save_ShopData", "buyCount"), engine::Json::parse(R"({"1":2,"2":1,"3":1})"));
}

}  // namespace
