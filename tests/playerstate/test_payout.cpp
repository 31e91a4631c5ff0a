/*
 * Pays rewards through the player root and checks where each amount lands, which calls the
 * recording hooks note down and in what order, and how a pack is turned into pop-ups. The fixture
 * loads a small card table and two reward boxes, so the expected numbers can be worked out by
 * hand. In the hook texts a reward reads kind:idx:value, so 0:2:700 is 700 of goods 2 and 2:201:1
 * is one copy of card 201. Where a box has a rolled row, the random numbers are scripted first, as
 * the gem amount would otherwise vary.
 */
#include "PlayerStateTestSupport.h"

using namespace playertest;
using game::E_GOODS;
using game::E_QUEST_TYPE;
using game::E_REWARD;
using game::RewardData;

namespace {

class Payout : public PlayerStateTest {
protected:
    void SetUp() override {
        // The base set-up has to run before the tables are filled, so that nothing it prepares can
        // replace these rows.
        PlayerStateTest::SetUp();
        // Card 201 is the one grade 1 card of type 1, so a draw limited to common cards can give
        // nothing else. That keeps the random card tests exact without scripted numbers.
        Tables()._dataCard.jsonParse(Asset("Card", R"([
            {"idx":"5","type":"2","grade":"3","str_name":"s","ratio":"0","price_gem_value":"1","price_cookie_value":"1","ability":"101"},
            {"idx":"201","type":"1","grade":"1","str_name":"s","ratio":"60","price_gem_value":"1","price_cookie_value":"1","ability":"0"},
            {"idx":"202","type":"1","grade":"2","str_name":"s","ratio":"30","price_gem_value":"1","price_cookie_value":"1","ability":"0"},
            {"idx":"203","type":"1","grade":"3","str_name":"s","ratio":"10","price_gem_value":"1","price_cookie_value":"1","ability":"0"}])"));
        // Box 3: free gems rolled 10 or 20, and 100 cookies. Box 5: a row worth nothing, gold,
        // and two random common cards.
        Tables()._dataRewardBox.jsonParse(Asset("RewardBox", R"J([
            {"idx":"3","reward_type":"0","reward_idx":"1","str_name":"s","img":"basic","reward_value":"(10:50);(20:50)"},
            {"idx":"3","reward_type":"0","reward_idx":"3","str_name":"s","img":"basic","reward_value":"100"},
            {"idx":"5","reward_type":"0","reward_idx":"0","str_name":"s","img":"basic","reward_value":"0"},
            {"idx":"5","reward_type":"0","reward_idx":"2","str_name":"s","img":"basic","reward_value":"700"},
            {"idx":"5","reward_type":"3","reward_idx":"3","str_name":"s","img":"basic","reward_value":"2"}])J"));
    }
};

TEST_F(Payout, RewardsLandInTheRecordBeingPlayedAndGemsInTheSharedWallet) {
    auto& root = Root();
    root.setReward(E_REWARD::GOODS, 0, 50);
    root.setReward(E_REWARD::GOODS, 1, 5);
    root.setReward(RewardData(E_REWARD::GOODS, 2, 100));
    root.setReward(static_cast<int>(E_REWARD::GOODS), 3, 30);
    root.setReward(E_REWARD::GOODS, 4, 2);
    root.setReward(E_REWARD::CARD, 202, 1);
    // Goods 0 and 1 are two parts of one gem balance, 50 + 5 = 55, while goods 2, 3 and 4 went
    // into the stage record.
    EXPECT_EQ(root.getGoods(E_GOODS::GEM), BigInteger(55));
    EXPECT_EQ(Main().gold, BigInteger(100));
    EXPECT_EQ(Main().upgradeValue, BigInteger(30));
    EXPECT_EQ(Main().fortuneTicket, 2);
    EXPECT_EQ(Main().CardData().GetLevel(202), 1);
    EXPECT_EQ(EventRecord().value, BigInteger(0));  // no event points on the main stage

    // From here the event record is the one being played. Clearing the hooks drops the calls of
    // the main stage payouts, so the search further down finds the event's own calls.
    PlayEvent(2);
    hooks->Clear();
    root.setReward(std::vector<RewardData>{{E_REWARD::GOODS, 2, 100},
                                           {E_REWARD::GOODS, 3, 7},
                                           {E_REWARD::GOODS, 0, 10},
                                           {E_REWARD::CARD, 203, 2}});
    EXPECT_EQ(EventRecord().gold, BigInteger(100));
    // Gold gained in the event raises the event points by the same amount.
    EXPECT_EQ(EventRecord().value, BigInteger(100));
    EXPECT_EQ(EventRecord().upgradeValue, BigInteger(7));
    // The first copy of a card opens it at level 1 and is not counted, so two copies give level 1
    // and count 1.
    EXPECT_EQ(EventRecord().CardData().GetLevel(203), 1);
    EXPECT_EQ(EventRecord().CardData().GetCount(203), 1);
    // The main record still has its earlier 100 gold, but the gems go on from 55 to 65 because
    // both records share the wallet.
    EXPECT_EQ(Main().gold, BigInteger(100));
    EXPECT_EQ(root.getGoods(E_GOODS::GEM), BigInteger(65));
    // The event points rise before the gold quests count the gain.
    const auto& calls = hooks->calls;
    const auto points = std::find(calls.begin(), calls.end(), "RedrawEventValue true");
    const auto quest = std::find(calls.begin(), calls.end(), "AddQuestValue 11 100 -1");
    // Both calls must be found before their order means anything: a missing quest call would leave
    // quest at end(), and the comparison would still pass.
    ASSERT_NE(points, calls.end());
    ASSERT_NE(quest, calls.end());
    EXPECT_LT(points, quest);
}

TEST_F(Payout, UnknownGoodsAndKindsChangeNothingAndAreLogged) {
    engine::LogCapture log;
    Root().setReward(E_REWARD::GOODS, 9, 5);
    Root().setReward(7, 1, 5);
    EXPECT_TRUE(Root()._goods.empty());
    // The empty store shows that a refused reward does not cause a save either.
    EXPECT_TRUE(engine::SettingsStore::AllAsText().empty());
    EXPECT_TRUE(log.Contains("goods 9 is not in the wallet"));
    EXPECT_TRUE(log.Contains("reward kind 7 is unknown"));
}

TEST_F(Payout, ATimeWarpPaysTheLinesGoldOfThatTimeWithoutDeductions) {
    hooks->offlineGoldPerSecond = 3;
    Root().setReward(E_REWARD::TIME_WARP, 0, 3600);
    // The reward value is a time in seconds: 3600 seconds at 3 gold each give 10800.
    EXPECT_EQ(hooks->Count("GetOfflineGold 3600"), 1);
    EXPECT_EQ(Main().gold, BigInteger(10800));
}

TEST_F(Payout, RandomCardsAreDrawnWhenGranted) {
    Root().setReward(E_REWARD::CARD_RANDOM, 3, 3);  // all common cards: only 201 here
    EXPECT_EQ(Main().CardData().GetLevel(201), 1);
    EXPECT_EQ(Main().CardData().GetCount(201), 2);
}

TEST_F(Payout, EachBoxIsRolledApartAndGrantedAsShown) {
    ScriptRandom({0.9, 0.1});  // the first box gives 10 free gems, the second 20
    Root().setReward(E_REWARD::BOX, 3, 2);
    // 10 + 20 = 30. One roll multiplied by the count would have given 20 or 40.
    EXPECT_EQ(Root().getGem(true), 30);
    EXPECT_EQ(Main().upgradeValue, BigInteger(200));
    EXPECT_EQ(hooks->QuestTotal(E_QUEST_TYPE::REWARD_BOX_OPEN), BigInteger(2));

    hooks->Clear();
    Root().setReward(E_REWARD::BOX, 5, 1);
    EXPECT_EQ(Root().getGem(false), 0);  // the row worth nothing is not granted
    EXPECT_EQ(Main().gold, BigInteger(700));
    EXPECT_EQ(Main().CardData().GetLevel(201), 1);
    EXPECT_EQ(Main().CardData().GetCount(201), 1);

    // Without this the boxes opened above would still be in the quest list, and the last check
    // could not tell that box 42 counted nothing.
    hooks->Clear();
    engine::LogCapture log;
    Root().setReward(E_REWARD::BOX, 42, 3);
    EXPECT_TRUE(log.Contains("reward box 42 has no rows"));
    EXPECT_TRUE(hooks->quests.empty());
}

TEST_F(Payout, GetRewardSortRollsBoxesAndDrawsCardsOnce) {
    ScriptRandom({0.1});
    // The roll of 0.1 picks the 20 gem entry, as it did for the second box in the test above.
    EXPECT_EQ(game::RecordingGameHooks::Text(game::GameManager::GetRewardSort({E_REWARD::BOX, 3, 1})),
              "0:1:20,0:3:100");
    // The 4 does not multiply the contents: box 5 still lists 700 gold and two cards. The row
    // worth nothing is left out, and the two drawn copies of 201 are merged into one entry.
    EXPECT_EQ(game::RecordingGameHooks::Text(game::GameManager::GetRewardSort({E_REWARD::BOX, 5, 4})),
              "0:2:700,2:201:2");
    EXPECT_EQ(game::RecordingGameHooks::Text(game::GameManager::GetRewardSort({E_REWARD::CARD_RANDOM, 3, 2})),
              "2:201:2");
    EXPECT_EQ(game::RecordingGameHooks::Text(game::GameManager::GetRewardSort({E_REWARD::GOODS, 0, 9})),
              "0:0:9");
    EXPECT_TRUE(game::GameManager::GetRewardSort({E_REWARD::BOX, 42, 1}).empty());
}

TEST_F(Payout, SetRewardPackShowsGiftBoxesFirstAndGrantsBeforeAnyPopUpIsDrawn) {
    ScriptRandom({0.9, 0.1});
    // The listener writes into the same call list as the hooks, so wallet changes can be ordered
    // against pop-ups.
    Root().goodsListener.Add([this] { hooks->Note("wallet changed"); });
    game::GameManager::SetRewardPack({{E_REWARD::BOX, 3, 2}, {E_REWARD::GOODS, 0, 50}}, false);

    EXPECT_EQ(hooks->calls.front(), "AddQuestValue 29 1 -1");
    std::vector<std::string> flow;
    // rfind with position 0 is a prefix test, needed because the noted calls carry their
    // arguments.
    for (const auto& c : hooks->calls)
        if (c.rfind("ShowPopup", 0) == 0 || c == "wallet changed" || c.rfind("AddPopupQueue", 0) == 0 ||
            c == "StartPopupQueue" || c.rfind("AddQuestValue 29", 0) == 0)
            flow.push_back(c);
    // Both boxes are counted, then share one gift box pop-up with a page each, and the plain gems
    // follow in the dim pop-up. The three wallet changes are the gems of the two boxes and the 50
    // gems. No queue call belongs to this flow.
    EXPECT_EQ(flow, (std::vector<std::string>{
                        "AddQuestValue 29 1 -1", "AddQuestValue 29 1 -1",
                        "ShowPopup_RewardGiftBox box3[0:1:10,0:3:100] box3[0:1:20,0:3:100]",
                        "ShowPopup_RewardDim 0:0:50", "wallet changed", "wallet changed", "wallet changed"}));
    EXPECT_EQ(Root().getGem(true), 30);
    EXPECT_EQ(Root().getGem(false), 50);
    EXPECT_EQ(Main().upgradeValue, BigInteger(200));
    ASSERT_EQ(hooks->giftBoxes.size(), 1u);
    EXPECT_EQ(hooks->giftBoxes[0].size(), 2u);
}

TEST_F(Payout, SetRewardPackWithoutBoxesHoldsTheQueueUntilTheGrantsAreDone) {
    Root().goodsListener.Add([this] { hooks->Note("wallet changed"); });
    game::GameManager::SetRewardPack({{E_REWARD::CARD, 201, 1},
                                      {E_REWARD::GOODS, 0, 100},
                                      {E_REWARD::CARD, 203, 1},
                                      {E_REWARD::CARD_RANDOM, 3, 1}},
                                     false);
    std::vector<std::string> flow;
    for (const auto& c : hooks->calls)
        if (c.rfind("ShowPopup_Reward", 0) == 0 || c == "wallet changed" ||
            c.rfind("AddPopupQueue", 0) == 0 || c == "StartPopupQueue")
            flow.push_back(c);
    // Cards lead the list, grade 3 card 203 before grade 1 card 201, and the rest follows in the
    // order given. The random card is still shown as 3:3:1, not yet drawn. The queue is made ready
    // before the wallet changes and started after.
    EXPECT_EQ(flow, (std::vector<std::string>{"AddPopupQueueReady",
                                              "ShowPopup_RewardDim 2:203:1,2:201:1,0:0:100,3:3:1",
                                              "wallet changed", "StartPopupQueue"}));
    EXPECT_EQ(Main().CardData().GetCount(201), 1);  // the random card was drawn when granted
    ASSERT_EQ(hooks->heldQueue.size(), 1u);
    // Running the held entry by hand must itself end by starting the queue.
    hooks->heldQueue[0]();
    EXPECT_EQ(hooks->calls.back(), "StartPopupQueue");

    hooks->Clear();
    game::GameManager::SetRewardPack({}, true);  // the dim pop-up comes even with nothing to show
    EXPECT_EQ(hooks->calls, (std::vector<std::string>{"AddPopupQueueReady", "ShowPopup_RewardDim_Multi ",
                                                      "StartPopupQueue"}));
}

TEST_F(Payout, ABoxWithoutRowsInAPackGivesNoPageAndNoCount) {
    engine::LogCapture log;
    game::GameManager::SetRewardPack({{E_REWARD::BOX, 42, 2}, {E_REWARD::GOODS, 0, 5}}, false);
    EXPECT_TRUE(log.Contains("reward box 42 has no rows"));
    EXPECT_TRUE(hooks->giftBoxes.empty());
    EXPECT_TRUE(hooks->quests.empty());
    // With no box page to show, the pack goes the way of a pack without boxes: the queue starts
    // once and the gems are still paid.
    EXPECT_EQ(hooks->Count("StartPopupQueue"), 1);
    EXPECT_EQ(Root().getGem(false), 5);
}

}  // namespace
