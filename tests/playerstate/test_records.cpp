/*
 * Checks how the player's records are written to the settings store and read back, including
 * damaged ones. Each record has its own key, and larger parts such as maps and lists are JSON text
 * inside a text member. The main pattern is to fill the records, save them, build a new root from
 * disk and compare. A record that cannot be read in full is copied to a key ending in _unreadable,
 * while the parts that can be read still load. The last tests use the single cloud document, which
 * holds the whole player and is read into a separate root.
 */
#include <functional>

#include "PlayerStateTestSupport.h"
#include "game/data/UserTerraceData.h"

using namespace playertest;
using engine::Json;
using game::E_GOODS;

namespace {

// Forty digits do not fit a built-in integer or a double, so a detour through a number type
// anywhere in saving or loading would change them.
const BigInteger kGold40 = *BigInteger::Parse("1234567890123456789012345678901234567890");
const BigInteger kQuest40 = *BigInteger::Parse("9876543210987654321098765432109876543210");

class Records : public PlayerStateTest {
protected:
    // A player in the middle of the game, main and event alike, with every section non-default.
    void FillEverything() {
        // Each group of fields is followed by the save of its own record. A field set after that
        // save would stay in memory and be missing after a reload, so new fields belong above the
        // matching call.
        auto& root = Root();
        root._goods = {{0, 30}, {1, 50}, {7, 2}};
        root.isVIP = true;
        root.piggyValue = 120;
        root.piggyView_Min = true;
        root.Save_GoodsData();
        // The leave time goes to the record being played: the root's own value here, the event's
        // after PlayEvent further down.
        root.setGameTimeTick();

        auto& main = Main();
        main.gold = kGold40;
        main.gold_end = *BigInteger::Parse("99999999999999999999");
        main.upgradeValue = 777;
        main.stage = 7;
        main.isMax = true;
        main.selectLandmark = 5;
        // Indexing creates the landmark entry. Entry 9 below never sets isNew, so the two entries
        // differ in that flag as well as in count.
        main.landmarkData[5].count = 2;
        main.landmarkData[5].isNew = true;
        main.landmarkData[9].count = 1;
        // Times of this size need 64 bits; a 32-bit field anywhere on the way would cut them.
        main.landmarkCoolTime = 63'900'000'000;
        main.fortuneTicket = 4;
        main.fortuneDatas[2].SetIdx(11);
        main.fortuneDatas[2].SetRewardData(0, 3, 250);
        main.fortuneDatas[2].SetOpen(true);
        main.fortuneRefreshTime = 63'900'000'100;
        main.Save_StageData();
        main.layerOpenCount = 3;
        main.layerLevel = {{0, 12}, {1, 40}, {4, 9}};
        main.layerJumpUpCount = {{1, 3}};
        main.layerSlotOpenCount = {{1, 2}, {2, 1}};
        main.layerAutoManager = {{0, true}, {1, false}};
        main.Save_LayerData();
        main.GetBuffData(0).timer = 63'900'003'600;
        // A remaining time may be negative and must come back as it is, unlike gold, where a
        // negative amount is refused on load.
        main.buffRemainTime = -5;
        main.buffIsActive = true;
        main.pombleEndTime = 63'900'000'900;
        main.pombleCount = 2;
        main.questAdCount = 3;
        main.Save_BuffData();

        auto& cards = main.CardData();
        // The values are Level, Count, IsPombleActive, IsNewCard and AbilityCoolTime. The two
        // cards have opposite flags, so swapped members would show.
        cards.cardData[101] = {3, 4, true, false, 0};
        cards.cardData[5] = {1, 0, false, true, 63'900'000'050};
        cards.Save_CardData();

        auto& quests = main.QuestData();
        // The values are idx, clear, value and target; the first slot carries a forty-digit value,
        // the second a small one.
        quests.questData = {{11, true, kQuest40, -1}, {2, false, 17, 3}};
        quests.Save_QuestData();

        auto& shop = main.ShopData();
        // The -1 sits in the middle on purpose: the three places must keep their positions when
        // saved.
        shop.shopCardIdx = {101, -1, 203};
        shop.shopCardTime = 63'900'000'000;
        shop.shopAdTime = 63'900'000'600;
        shop.buyCount = {{1, 2}, {14, 1}};
        shop.shopPackTime = {63'900'000'001, 0};
        shop.ingamePackage[0].idx = 3;
        shop.ingamePackage[0].timer = 63'900'000'002;
        shop.ingamePackage[0].beIdx = {1, 2};
        // The timer of this second package is left alone, so the round trip also covers its
        // default of -1.
        shop.ingamePackage[1].isBuy = true;
        shop.dailyABC_Time = Clock::LocalNowTicks();
        shop.dailyABC_Pack = {{14, 3, true}, {13, 1, false}};
        shop.Save_ShopData();

        // The event has to be the one being played before the leave time is stamped below,
        // otherwise the stamp would go to the root.
        PlayEvent(2);
        auto& event = EventRecord();
        event.SetEventIdx(2);
        event.value = *BigInteger::Parse("123456789012345678901234567890");
        event.isPass = true;
        event.isView = true;
        // One more than the main gold: records that were mixed up, or a lost last digit, would be
        // noticed.
        event.gold = kGold40 + 1;
        event.Save_StageData();
        event.CardData().cardData[1103] = {2, 1, true, true, 0};
        event.CardData().Save_CardData();
        root.setGameTimeTick();  // the event's own leave time
        // Back to the main stage, so that the tests start from there and the root answers with its
        // own leave time.
        PlayMain();
    }
};

TEST_F(Records, EveryRecordRoundTripsThroughTheStoreOnDisk) {
    FillEverything();
    // Taken before the reload, which puts a new root in place of this one; references into the old
    // records must not be used after it.
    const int64_t mainTick = Root().gameTimeTick;
    const int64_t eventTick = EventRecord().gameTimeTick;
    const std::string eventStamp = EventRecord().strEventPeriod;
    // Above 2^53 a double can no longer hold each whole number, so equal ticks after the reload
    // show that they were kept as integers.
    ASSERT_GT(mainTick, int64_t{1} << 53);  // ticks beyond what a double keeps exact

    ReloadFromDisk();

    auto& root = Root();
    EXPECT_EQ(root._goods, (std::map<int, int>{{0, 30}, {1, 50}, {7, 2}}));
    EXPECT_TRUE(root.isVIP);
    EXPECT_EQ(root.piggyValue, 120);
    // One flag is true and the other false, so a load that swapped the two would fail.
    EXPECT_TRUE(root.piggyView_Min);
    EXPECT_FALSE(root.piggyView_Max);
    EXPECT_EQ(root.getGameTimeTick(), mainTick);

    const auto& main = Main();
    EXPECT_EQ(main.gold, kGold40);
    EXPECT_EQ(main.gold_end.ToString(), "99999999999999999999");
    EXPECT_EQ(main.upgradeValue, BigInteger(777));
    EXPECT_EQ(main.stage, 7);
    EXPECT_TRUE(main.isMax);
    EXPECT_EQ(main.selectLandmark, 5);
    ASSERT_EQ(main.landmarkData.size(), 2u);
    EXPECT_EQ(main.landmarkData.at(5).count, 2);
    EXPECT_TRUE(main.landmarkData.at(5).isNew);
    EXPECT_FALSE(main.landmarkData.at(9).isNew);
    EXPECT_EQ(main.landmarkCoolTime, 63'900'000'000);
    EXPECT_EQ(main.fortuneTicket, 4);
    ASSERT_TRUE(main.IsFortuneOpen(2));
    // The saved reward reads back as kind GOODS, idx 3, value 250, the three numbers passed to
    // SetRewardData.
    EXPECT_EQ(*main.GetFortuneOpenRewardData(2), game::RewardData(game::E_REWARD::GOODS, 3, 250));
    EXPECT_EQ(main.GetFortune_OpenRewardIdxList(), std::vector<int>{11});
    EXPECT_EQ(main.fortuneRefreshTime, 63'900'000'100);
    EXPECT_EQ(main.layerOpenCount, 3);
    EXPECT_EQ(main.layerLevel, (std::map<int, int>{{0, 12}, {1, 40}, {4, 9}}));
    EXPECT_EQ(main.layerJumpUpCount, (std::map<int, int>{{1, 3}}));
    EXPECT_EQ(main.layerSlotOpenCount, (std::map<int, int>{{1, 2}, {2, 1}}));
    EXPECT_EQ(main.layerAutoManager, (std::map<int, bool>{{0, true}, {1, false}}));
    EXPECT_EQ(main.buffdata.at(0).timer, 63'900'003'600);
    EXPECT_EQ(main.buffRemainTime, -5);
    EXPECT_TRUE(main.buffIsActive);
    EXPECT_EQ(main.pombleEndTime, 63'900'000'900);
    EXPECT_EQ(main.pombleCount, 2);
    EXPECT_EQ(main.questAdCount, 3);

    const auto& cards = main.CardData().cardData;
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards.at(101).Level, 3);
    EXPECT_EQ(cards.at(101).Count, 4);
    EXPECT_TRUE(cards.at(101).IsPombleActive);
    EXPECT_TRUE(cards.at(5).IsNewCard);
    EXPECT_EQ(cards.at(5).AbilityCoolTime, 63'900'000'050);

    const auto& quests = main.QuestData().questData;
    ASSERT_EQ(quests.size(), 2u);
    EXPECT_EQ(quests[0].idx, 11);
    EXPECT_TRUE(quests[0].clear);
    EXPECT_EQ(quests[0].value, kQuest40);
    EXPECT_EQ(quests[1].value, BigInteger(17));
    EXPECT_EQ(quests[1].target, 3);

    const auto& shop = main.ShopData();
    EXPECT_EQ(shop.shopCardIdx, (std::array<int, 3>{101, -1, 203}));
    EXPECT_EQ(shop.shopCardTime, 63'900'000'000);
    EXPECT_EQ(shop.shopAdTime, 63'900'000'600);
    EXPECT_EQ(shop.buyCount, (std::map<int, int>{{1, 2}, {14, 1}}));
    EXPECT_EQ(shop.shopPackTime, (std::array<int64_t, 2>{63'900'000'001, 0}));
    EXPECT_EQ(shop.ingamePackage[0].idx, 3);
    EXPECT_EQ(shop.ingamePackage[0].timer, 63'900'000'002);
    EXPECT_EQ(shop.ingamePackage[0].beIdx, (std::vector<int>{1, 2}));
    EXPECT_EQ(shop.ingamePackage[1].timer, -1);
    EXPECT_TRUE(shop.ingamePackage[1].isBuy);
    // This holds because the test clock stands still between filling the records and this check.
    EXPECT_EQ(shop.dailyABC_Time, Clock::LocalNowTicks());
    ASSERT_EQ(shop.dailyABC_Pack.size(), 2u);
    EXPECT_EQ(shop.dailyABC_Pack[0].idx, 14);
    EXPECT_EQ(shop.dailyABC_Pack[0].buyCount, 3);
    EXPECT_TRUE(shop.dailyABC_Pack[0].isBuy);

    const auto& event = EventRecord();
    EXPECT_EQ(event.eventIdx, 2);
    EXPECT_EQ(event.strEventPeriod, eventStamp);
    EXPECT_EQ(event.value.ToString(), "123456789012345678901234567890");
    EXPECT_TRUE(event.isPass);
    EXPECT_FALSE(event.isPassPremium);
    EXPECT_TRUE(event.isView);
    EXPECT_EQ(event.gameTimeTick, eventTick);
    EXPECT_EQ(event.gold, kGold40 + 1);
    EXPECT_EQ(event.CardData().GetLevel(1103), 2);
    EXPECT_EQ(Main().CardData().GetLevel(1103), 0);  // the twins stay apart
}

TEST_F(Records, StoredTextsFollowTheRecordFormat) {
    FillEverything();

    // Booleans are written as "True" and "False" and numbers as texts. The wallet map is JSON text
    // inside a text member, hence the escaped quotes.
    EXPECT_EQ(
        Stored("Save_GoodsData"),
        R"({"isVIP":"True","goods":"{\"0\":30,\"1\":50,\"7\":2}","piggyValue":"120","piggyView_Min":"True","piggyView_Max":"False"})");
    EXPECT_EQ(Stored("Save_GameTimeData"), std::to_string(Root().gameTimeTick));  // bare digits

    // Flat records: every member a text, in the record's order.
    const auto stage = engine::ParseOrderedJson(Stored("Save_StageData"));
    ASSERT_TRUE(stage);
    std::vector<std::string> names;
    for (const auto& [name, value] : stage->items()) {
        names.push_back(name);
        EXPECT_TRUE(value.is_string()) << name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"gold", "gold_end", "upgradeValue", "stage", "isMax",
                                               "Landmark_Data", "selectLandmark", "landmarkCoolTime",
                                               "fortuneTicket", "fortuneDatas", "fortuneRefreshTime"}));
    EXPECT_EQ((*stage)["gold"], "1234567890123456789012345678901234567890");
    EXPECT_EQ((*stage)["isMax"], "True");
    // Inner parses the text held in a member, so this compares the content of the nested JSON,
    // where counts and flags are real numbers and booleans.
    EXPECT_EQ(Inner("Save_StageData", "Landmark_Data"),
              Json::parse(R"({"5":{"count":2,"isNew":true},"9":{"count":1,"isNew":false}})"));
    EXPECT_EQ(Inner("Save_StageLayerData", "layerAutoManager"), Json::parse(R"({"0":true,"1":false})"));
    EXPECT_EQ(Inner("Save_StageBuffData", "buffdata"), Json::parse(R"({"0":{"timer":63900003600}})"));
    EXPECT_EQ(
        Inner("Save_CardData", "cardData")["101"],
        Json::parse(R"({"Level":3,"Count":4,"IsPombleActive":true,"IsNewCard":false,"AbilityCoolTime":0})"));

    // The shop keeps its two times as numbers and the daily reset stamp as digits in a text.
    const auto shop = engine::ParseOrderedJson(Stored("Save_ShopData"));
    ASSERT_TRUE(shop);
    // The name list is used again for the next record and would otherwise still hold the stage
    // members.
    names.clear();
    for (const auto& [name, value] : shop->items()) names.push_back(name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"shopCardIdx", "shopCardTime", "shopAdTime", "buyCount",
                                        "ingamePackage", "shopPackTime", "dailyABC_Time", "dailyABC_Pack"}));
    EXPECT_EQ((*shop)["shopCardIdx"], "[101,-1,203]");
    // The stage record writes its times as texts, so the type is checked here and not just the
    // value.
    EXPECT_TRUE((*shop)["shopCardTime"].is_number_integer());
    EXPECT_EQ((*shop)["dailyABC_Time"], std::to_string(Clock::LocalNowTicks()));

    // The event record keeps typed members, in its order.
    const auto event = engine::ParseOrderedJson(Stored("Save_EventData"));
    ASSERT_TRUE(event);
    names.clear();
    for (const auto& [name, value] : event->items()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"eventIdx", "strEventPeriod", "value", "isExchange",
                                               "gameTimeTick", "isPass", "isPassPremium", "isView"}));
    EXPECT_EQ((*event)["eventIdx"], 2);
    // The points stay a text even in this typed record, as thirty digits do not fit a JSON
    // integer.
    EXPECT_EQ((*event)["value"], "123456789012345678901234567890");
    EXPECT_EQ((*event)["isPass"], true);
    EXPECT_EQ((*event)["gameTimeTick"].get<int64_t>(), EventRecord().gameTimeTick);
    EXPECT_EQ((*event)["strEventPeriod"], "03/10/2026 12:00:00");
}

TEST_F(Records, AFirstStartKeepsEveryDefaultAndWritesNothing) {
    Root().Load_AllData();
    EXPECT_TRUE(Root()._goods.empty());
    EXPECT_EQ(Main().stage, 1);
    EXPECT_EQ(Main().gold, BigInteger(0));
    // With no saved event, the event record reports that it is still in its initial state.
    EXPECT_TRUE(EventRecord().IsInit());
    EXPECT_TRUE(engine::SettingsStore::AllAsText().empty());

    // The day change stops before the leave time as long as none was stored.
    Root().CheckNextDay();
    EXPECT_FALSE(engine::SettingsStore::HasKey("Save_GameTimeData"));
    EXPECT_TRUE(engine::SettingsStore::HasKey("Save_ShopData"));  // the daily packs' first reset
}

// Nothing in the game makes a trolley yet; a saved one must still read back whole.
TEST_F(Records, TheTerraceTrolleyRoundTripsItsNestedList) {
    game::UserTerraceData trolley;
    trolley.trolleyCount = 3;
    trolley.trolleyTime = 63'900'000'000;
    game::UserTerraceData::UserTrolleyData item;
    item.cardIdx = 1101;
    item.rewardData = game::RewardData(game::E_REWARD::GOODS, 2, kGold40);
    item.isReward = true;
    // The second item is left at its defaults, so the list also covers an entry without a reward.
    trolley.trolleyData = {item, {}};
    trolley.Save_TerraceData();

    const Json stored = StoredJson("Save_Terrace_Trolley");
    EXPECT_EQ(stored["trolleyCount"], "3");
    EXPECT_EQ(stored["trolleyTime"], "63900000000");
    // If the list were stored as a plain JSON array, the stored shape would change even though
    // this code could perhaps still read it back.
    ASSERT_TRUE(stored["trolleyData"].is_string());  // the list as JSON text inside a text

    // A separate object does the reading, so the values below cannot be left over from the one
    // that was saved.
    game::UserTerraceData read;
    read.Load_TerraceData();
    EXPECT_EQ(read.trolleyCount, 3);
    EXPECT_EQ(read.trolleyTime, 63'900'000'000);
    ASSERT_EQ(read.trolleyData.size(), 2u);
    EXPECT_EQ(read.trolleyData[0].cardIdx, 1101);
    EXPECT_TRUE(read.trolleyData[0].isReward);
    EXPECT_EQ(read.trolleyData[0].rewardData.GetRewardValue(), kGold40);
    EXPECT_FALSE(read.trolleyData[1].isReward);
}

TEST_F(Records, AnUnreadableRecordIsKeptAsideAndReplacedByAFreshOne) {
    // Three kinds of damage: JSON cut off in the middle, valid JSON that is an array instead of an
    // object, and a leave time that is not digits. The wallet record is whole enough to load and
    // shows that its neighbours do not affect it.
    engine::SettingsStore::SetString("Save_StageData", "{\"gold\":\"12");
    engine::SettingsStore::SetString("Save_CardData", "[1,2]");
    engine::SettingsStore::SetString("Save_GameTimeData", "yesterday");
    engine::SettingsStore::SetString("Save_GoodsData", R"({"isVIP":"True","goods":"{\"0\":5}"})");
    engine::LogCapture log;

    Root().Load_AllData();

    EXPECT_EQ(Stored("Save_StageData_unreadable"), "{\"gold\":\"12");
    EXPECT_EQ(Stored("Save_CardData_unreadable"), "[1,2]");
    // After the copy is put aside, the fresh record is written under the normal key at once, so
    // the next start finds something readable.
    EXPECT_EQ(StoredJson("Save_StageData")["stage"], "1");  // the fresh record
    EXPECT_EQ(Inner("Save_CardData", "cardData"), Json::object());
    EXPECT_EQ(Main().stage, 1);
    EXPECT_EQ(Root().getGem(false), 5);  // the readable records still load
    EXPECT_TRUE(Root().isVIP);
    EXPECT_TRUE(log.Contains("Save record Save_StageData : unreadable"));

    // A leave time that cannot be read counts as 0, and that 0 also replaces the stored text.
    EXPECT_EQ(Root().getGameTimeTick(), 0);
    EXPECT_EQ(Stored("Save_GameTimeData_unreadable"), "yesterday");
    EXPECT_EQ(Stored("Save_GameTimeData"), "0");
}

TEST_F(Records, MissingOrMalformedMembersTakeTheirDefaultsAndTheRestLoads) {
    // The damage is spread over single members: the gold has a trailing letter, the ticket count
    // is a word and upgradeValue is absent. The members between them are good and must still load.
    engine::SettingsStore::SetString(
        "Save_StageData",
        R"({"gold":"12x","gold_end":"5","stage":"4","fortuneTicket":"many","selectLandmark":"3"})");
    engine::SettingsStore::SetString(
        "Save_StageLayerData", R"({"layerOpenCount":"2","layerLevel":"{\"1\":5,\"x\":2,\"2\":\"7\"}"})");
    engine::SettingsStore::SetString(
        "Save_StageBuffData",
        R"({"buffdata":"{}","buffRemainTime":"1","buffIsActive":"maybe","pombleEndTime":"9"})");
    engine::SettingsStore::SetString("Save_GoodsData", R"({"isVIP":"yes","piggyValue":"40"})");
    engine::LogCapture log;

    Root().Load_AllData();

    const auto& main = Main();
    // "12x" is refused as a whole; taking the leading 12 would give the player a wrong amount
    // without notice.
    EXPECT_EQ(main.gold, BigInteger(0));
    EXPECT_EQ(main.gold_end, BigInteger(5));
    EXPECT_EQ(main.upgradeValue, BigInteger(0));  // required, missing
    EXPECT_EQ(main.stage, 4);
    EXPECT_FALSE(main.isMax);  // later member, absent
    EXPECT_TRUE(main.fortuneDatas.empty());
    EXPECT_EQ(main.fortuneTicket, 0);
    EXPECT_EQ(main.selectLandmark, 3);
    EXPECT_EQ(main.layerOpenCount, 2);
    // The entry "x" is dropped because its key is not a number, while the text "7" is accepted as
    // the level of floor 2.
    EXPECT_EQ(main.layerLevel, (std::map<int, int>{{1, 5}, {2, 7}}));
    EXPECT_TRUE(main.layerAutoManager.empty());
    // "maybe" is neither of the two boolean texts, so the flag falls back to false; isVIP with
    // "yes" does the same.
    EXPECT_FALSE(main.buffIsActive);
    EXPECT_EQ(main.pombleEndTime, 9);
    EXPECT_EQ(main.pombleCount, 0);
    EXPECT_FALSE(Root().isVIP);
    EXPECT_TRUE(Root()._goods.empty());
    EXPECT_EQ(Root().piggyValue, 40);

    EXPECT_TRUE(log.Contains("member \"gold\" is malformed"));
    EXPECT_TRUE(log.Contains("member \"upgradeValue\" is missing"));
    EXPECT_TRUE(log.Contains("\"layerLevel\" entry \"x\" is malformed"));
    EXPECT_TRUE(log.Contains("member \"goods\" is missing"));
    // A missing isMax is not logged, unlike a missing upgradeValue, so saves written without it do
    // not fill the log with warnings.
    EXPECT_FALSE(log.Contains("member \"isMax\""));
    // The damaged originals are kept before any save replaces them.
    EXPECT_EQ(Stored("Save_StageData_unreadable"),
              R"({"gold":"12x","gold_end":"5","stage":"4","fortuneTicket":"many","selectLandmark":"3"})");
    EXPECT_EQ(Stored("Save_StageLayerData_unreadable"),
              R"({"layerOpenCount":"2","layerLevel":"{\"1\":5,\"x\":2,\"2\":\"7\"}"})");
    // The wallet copy is kept although piggyValue loaded well: one missing or malformed member is
    // enough for the whole original text to be put aside.
    EXPECT_EQ(Stored("Save_GoodsData_unreadable"), R"({"isVIP":"yes","piggyValue":"40"})");
    EXPECT_EQ(Stored("Save_StageBuffData_unreadable"),
              R"({"buffdata":"{}","buffRemainTime":"1","buffIsActive":"maybe","pombleEndTime":"9"})");
}

TEST_F(Records, NegativeOrOutOfRangeAmountsAreLoggedKeptAsideAndTakeTheirDefaults) {
    // A case gives the stored key and text, a part of the expected log line and a check of the
    // loaded root. In the fourth stage case the gold is a bare JSON number of 10^30, beyond 64
    // bits; read as a double it would lose digits, so it is reported as malformed instead.
    const struct {
        const char* key;
        const char* text;
        const char* logged;
        std::function<void(const game::UserData&)> check;
    } cases[] = {
        {"Save_StageData", R"({"gold":"-5","gold_end":"3","upgradeValue":"7","stage":"2"})", "\"gold\" is negative",
         [](const game::UserData& r) {
             // The negative gold falls back to 0, while gold_end and stage from the same text are
             // kept.
             EXPECT_EQ(r._stageData->gold, BigInteger(0));
             EXPECT_EQ(r._stageData->gold_end, BigInteger(3));
             EXPECT_EQ(r._stageData->stage, 2);
         }},
        {"Save_StageData", R"({"gold":"9","gold_end":"0","upgradeValue":"-100","stage":"2"})",
         "\"upgradeValue\" is negative",
         [](const game::UserData& r) {
             EXPECT_EQ(r._stageData->upgradeValue, BigInteger(0));
             EXPECT_EQ(r._stageData->gold, BigInteger(9));
         }},
        {"Save_StageData", R"({"gold":"9","gold_end":"0","upgradeValue":"0","stage":"-3"})", "\"stage\" is out of range",
         [](const game::UserData& r) { EXPECT_EQ(r._stageData->stage, 1); }},
        {"Save_StageData", R"({"gold":1000000000000000000000000000000,"gold_end":"0","upgradeValue":"0","stage":"2"})", "\"gold\" is malformed",
         [](const game::UserData& r) { EXPECT_EQ(r._stageData->gold, BigInteger(0)); }},
        {"Save_StageLayerData", R"({"layerOpenCount":"2","layerLevel":"{\"1\":-100,\"2\":3}"})",
         "\"layerLevel\" entry \"1\"",
         [](const game::UserData& r) {
             EXPECT_EQ(r._stageData->layerLevel, (std::map<int, int>{{2, 3}}));
             // The refused entry is dropped from the map, and a floor without an entry reads as
             // level 1.
             EXPECT_EQ(r._stageData->GetLayerLevel(1, false), 1);
         }},
        {"Save_GoodsData", R"({"goods":"{\"0\":-7,\"1\":4}","piggyValue":"-2"})", "wallet entry \"0\"",
         [](const game::UserData& r) {
             // The negative paid gems are dropped while the 4 free gems stay, and the negative
             // piggyValue becomes 0.
             EXPECT_EQ(r.getGem(false), 0);
             EXPECT_EQ(r.getGem(true), 4);
             EXPECT_EQ(r.piggyValue, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Several cases use the same key. Without an empty store, the _unreadable copy of the case
        // before could still be there when the next one is checked.
        engine::SettingsStore::DeleteAll();
        engine::SettingsStore::SetString(c.key, c.text);
        engine::LogCapture log;
        // Each case loads into a root of its own, which is handed to the check; the shared
        // instance is not touched.
        auto root = std::make_unique<game::UserData>();
        root->Load_AllData();
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(Stored(std::string(c.key) + "_unreadable"), c.text);
        c.check(*root);
    }
}

TEST_F(Records, ARecordOfAnotherTypeIsKeptAsideNotTakenForAbsent) {
    // The key exists but holds an int, so asking for it as text finds nothing. It must not be
    // taken for a first start, as the stored value would then be overwritten without a copy.
    engine::SettingsStore::SetInt("Save_StageData", 123456789);
    engine::SettingsStore::SetString("Save_StageLayerData", R"({"layerOpenCount":"2"})");
    engine::LogCapture log;
    Root().Load_AllData();
    EXPECT_TRUE(log.Contains("Save record Save_StageData : stored as int (123456789)"));
    // The copy is the decimal text of the number, so the old value can still be read from it.
    EXPECT_EQ(Stored("Save_StageData_unreadable"), "123456789");
    EXPECT_EQ(StoredJson("Save_StageData")["stage"], "1");  // the fresh record, now a text
    EXPECT_EQ(Main().layerOpenCount, 2);
}

TEST_F(Records, TheCloudDocumentReadsBackIntoANewRoot) {
    FillEverything();
    // The document is one JSON text for the whole player, main and event records together.
    const std::string text = Root().GetSave_AllData();
    const auto doc = engine::ParseJson(text);
    ASSERT_TRUE(doc);
    for (const char* member : {"_goods", "gameTimeTick", "isVIP", "piggyValue", "piggyView_Min",
                               "piggyView_Max", "_stageData", "_eventStageData"})
        EXPECT_TRUE(doc->contains(member)) << member;
    // Together with the loop above this proves that there are no further members at the top level.
    EXPECT_EQ(doc->size(), 8u);
    const Json& stage = (*doc)["_stageData"];
    EXPECT_EQ(stage["gold"], kGold40.ToString());
    // Nested parts are real objects and arrays here, not JSON inside texts as in the store, and
    // the member is landmarkData rather than Landmark_Data. Large amounts are still texts.
    EXPECT_EQ(stage["landmarkData"]["5"]["count"], 2);
    EXPECT_EQ(stage["QuestData"]["questData"][0]["value"], kQuest40.ToString());
    EXPECT_EQ(stage["ShopData"]["shopCardIdx"], Json::parse("[101,-1,203]"));
    EXPECT_EQ((*doc)["_eventStageData"]["eventIdx"], 2);

    // The result is a separate root that the caller owns. It does not replace the current one,
    // which is why both can be compared below.
    auto restored = game::UserData::ReadSave_AllData(text);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->_goods, Root()._goods);
    EXPECT_EQ(restored->gameTimeTick, Root().gameTimeTick);
    EXPECT_EQ(restored->GetMainStageData().gold, kGold40);
    EXPECT_EQ(restored->GetMainStageData().layerLevel, Main().layerLevel);
    EXPECT_EQ(restored->GetMainStageData().CardData().GetCount(101), 4);
    EXPECT_EQ(restored->GetMainStageData().QuestData().GetQuestValue(0), kQuest40);
    EXPECT_EQ(restored->GetMainStageData().ShopData().ingamePackage[0].beIdx, (std::vector<int>{1, 2}));
    EXPECT_EQ(restored->GetEventStageData().strEventPeriod, EventRecord().strEventPeriod);
    EXPECT_EQ(restored->GetEventStageData().value, EventRecord().value);
    EXPECT_EQ(restored->GetEventStageData().CardData().GetLevel(1103), 2);
    // A restored slot still writes its own shop record.
    EXPECT_EQ(restored->GetEventStageData().ShopData().ingamePackage[1].GetOwner(),
              &restored->GetEventStageData().ShopData());

    // A text that cannot be parsed gives a null pointer, so a caller has to check the result
    // before using it.
    EXPECT_EQ(game::UserData::ReadSave_AllData("not a document"), nullptr);
}

TEST_F(Records, RestoringADocumentWithoutAnEventLeavesTheLocalEventKeys) {
    FillEverything();
    // Kept as raw text before the restore, so that even a rewrite with equal values but another
    // layout would be noticed.
    const std::string localEvent = Stored("Save_EventData");
    const std::string localEventStage = Stored("Save_EventStageData");

    game::UserData other;  // a cloud copy made before the player joined the event
    other._goods = {{0, 999}};
    // A leave time that differs clearly from the local one, so the last check can tell which of
    // the two is in the store.
    other.gameTimeTick = 5;
    other.GetMainStageData().stage = 3;
    auto restored = game::UserData::ReadSave_AllData(other.GetSave_AllData());
    ASSERT_TRUE(restored);
    // Ownership moves to the shared instance; restored is empty from here on, and Root() now
    // returns the cloud copy.
    game::UserData::SetInstance(std::move(restored));
    Root().Save_AllData();

    // The restored root has an untouched event record, and saving it must leave the event keys
    // alone rather than write empty records over them.
    EXPECT_EQ(Stored("Save_EventData"), localEvent);
    EXPECT_EQ(Stored("Save_EventStageData"), localEventStage);
    ReloadFromDisk();
    // Wallet and stage come from the cloud copy, as Save_AllData wrote them over the local ones.
    EXPECT_EQ(Root().getGem(false), 999);
    EXPECT_EQ(Main().stage, 3);
    EXPECT_EQ(EventRecord().eventIdx, 2);                         // loaded from the local keys
    EXPECT_EQ(Root().getGameTimeTick(), Ticks(2026, 3, 10, 12));  // the local leave time
}

}  // namespace
