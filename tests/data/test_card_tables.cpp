/*
 * Checks card lookups, weighted card draws, upgrade and ability levels, medal tiers, fortune
 * draws, landmarks and the roulette against small tables with hand-worked results. The fixture
 * feeds JSON text to the shared TableManager tables, and the tests query them through const
 * references or fill local tables of their own. Draws are made repeatable by scripting the random
 * source before the call. The base fixture clears the shared tables and sources before and after
 * each test, so a test may replace any of them.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Log.h"

using datatest::Asset;
using datatest::ScriptRandom;
using engine::BigInteger;
using game::E_CARD_RANDOM;

namespace {

// Every value is written as a quoted string, and the ratio is passed as text so that weights such
// as "0.1" reach the parser unchanged. Only type 2 rows carry an ability other than 0.
std::string CardRow(int idx, int type, int grade, const char* ratio) {
    return "{\"idx\":\"" + std::to_string(idx) + "\",\"type\":\"" + std::to_string(type) + "\",\"grade\":\"" +
           std::to_string(grade) + "\",\"str_name\":\"str_card_" + std::to_string(idx) + "\",\"ratio\":\"" +
           ratio + "\",\"price_gem_value\":\"50\",\"price_cookie_value\":\"100\",\"ability\":\"" +
           (type == 2 ? "101" : "0") + "\"}";
}

// Keeps the order of the cards, so comparing with an expected vector checks order as well as
// membership. Each pointer is dereferenced, so the list must hold no null.
std::vector<int> Ids(const std::vector<const game::CardInfo*>& cards) {
    std::vector<int> ids;
    for (const auto* c : cards) ids.push_back(c->idx);
    return ids;
}

// Two main stages on floor groups 1 ([1, 2]) and 2 ([3]), an event on group 11 ([11]); every floor
// kind (and the start and end floor) has its three cards; card 302 has no row; 103 has ratio 0.
class CardTables : public datatest::DataTest {
protected:
    // The base SetUp() runs first because it resets the table manager; called later it would throw
    // away the rows parsed here. Cards come before floors, since the floor parse is given the card
    // table.
    void SetUp() override {
        DataTest::SetUp();
        // Card 1 is the only type 2 row. Putting it first lets every card of the loop start with a
        // comma.
        std::string cards = "[" + CardRow(1, 2, 3, "50");
        for (int floor : {1, 2, 3, 11, 1000, 9999})
            for (int g = 1; g <= 3; ++g) {
                // Floor 3 with grade 2 gives 302, floor 1000 with grade 1 gives 100001.
                int idx = floor * 100 + g;
                // The floor row of 3 still names 302 as its card_2, so the lookups must cope with
                // a floor that points to no card.
                if (idx == 302) continue;
                // Grades 1, 2 and 3 weigh 60, 30 and 10, which gives all normal cards equal
                // shares.
                cards += "," + CardRow(idx, 1, g, idx == 103 ? "0" : g == 1 ? "60" : g == 2 ? "30" : "10");
            }
        Tables()._dataCard.jsonParse(Asset("Card", cards + "]"));
        std::string floors = "[";
        for (int floor : {1, 2, 3, 11, 1000, 9999})
            floors +=
                std::string(floor == 1 ? "" : ",") + "{\"idx\":\"" + std::to_string(floor) +
                "\",\"str_name\":\"n\",\"icon_bg_color\":\"a\",\"icon_stroke_color\":\"b\",\"card_1\":\"" +
                std::to_string(floor * 100 + 1) + "\",\"card_2\":\"" + std::to_string(floor * 100 + 2) +
                "\",\"card_3\":\"" + std::to_string(floor * 100 + 3) + "\"}";
        Tables()._dataLayerObject.jsonParse(Asset("LayerObject", floors + "]"), &Tables()._dataCard);
        // Groups 2 and 11 leave out obj_2_idx, so an absent column has to mean no further floor.
        Tables()._dataStageLayerGroup.jsonParse(Asset("Stage_LayerGroup", R"J([
            {"group":"1","obj_1_idx":"1","obj_2_idx":"2"},{"group":"2","obj_1_idx":"3"},{"group":"11","obj_1_idx":"11"}])J"));
        // Stage 1 plays floors 1 and 2 and stage 2 plays floor 3, so floor 3 holds the next-stage
        // cards as long as stage 1 is current.
        Tables()._dataStage.jsonParse(Asset("Stage", R"J([
            {"idx":"1","layer_obj_group":"1","bg_start":"s","bg_layer":"l","special_pack_1":"-1","special_pack_2":"-1","auto_lv":"1"},
            {"idx":"2","layer_obj_group":"2","bg_start":"s","bg_layer":"l","special_pack_1":"-1","special_pack_2":"-1","auto_lv":"1"}])J"));
        Tables()._dataEventStage.jsonParse(Asset("Event_Stage", R"J([
            {"game_type":"1","layer_obj_group":"11","bg_start":"s","bg_layer":"l","bg_color1":"FFFFFF","bg_color2":"000000",
             "bg_color3":"000000","bgm":"bgm","start_auto_lv":"(1:1)","end_auto_lv":"(1:1)","special_pack_1":"-1",
             "special_pack_2":"-1"}])J"));
    }
    static const game::Table_Card& Cards() { return Tables()._dataCard; }
};

// With no stage source installed, stage 1 is the current one. Its own floors come first, followed
// by floors 1000 and 9999.
TEST_F(CardTables, CandidateSetsOfTheMainStage) {
    EXPECT_EQ(Ids(Cards().GetRandomTypeCardIdxList(E_CARD_RANDOM::STAGE_NOW_NORMAL)),
              (std::vector<int>{101, 201, 100001, 999901}));
    EXPECT_EQ(Ids(Cards().GetRandomTypeCardIdxList(E_CARD_RANDOM::STAGE_NEXT_NORMAL)),
              (std::vector<int>{301, 100001, 999901}));
    // The order goes floor by floor, not grade by grade: 100002 stands before 999901.
    EXPECT_EQ(Ids(Cards().GetRandomTypeCardIdxList(E_CARD_RANDOM::STAGE_NEXT_NORMAR_RARE)),
              (std::vector<int>{301, 100001, 100002, 999901, 999902}));  // 302 has no card row
    // On the last stage the next-stage kinds fall back to the current floors.
    game::StageProvider::SetSavedStageSource([] { return 2; });
    game::StageProvider::SetCurrentStageSource([] { return 2; });
    // The same list as for stage 1 above, but for another reason: floor 3 was the next floor there
    // and is the current one here.
    EXPECT_EQ(Ids(Cards().GetRandomTypeCardIdxList(E_CARD_RANDOM::STAGE_NEXT_NORMAL)),
              (std::vector<int>{301, 100001, 999901}));
    // Main-game ALL_ kinds: table order, no special guest, no card without weight.
    EXPECT_EQ(Ids(Cards().GetRandomTypeCardIdxList(E_CARD_RANDOM::ALL_EPIC)),
              (std::vector<int>{203, 303, 1103, 100003, 999903}));
    // Five rare cards (302 is missing) and five epic ones (103 has no weight) make ten.
    EXPECT_EQ(Ids(Cards().GetRandomTypeCardIdxList(E_CARD_RANDOM::ALL_RARE_EPIC)).size(), 10u);
    EXPECT_TRUE(Cards().GetRandomTypeCardIdxList(static_cast<E_CARD_RANDOM>(42)).empty());
}

TEST_F(CardTables, CandidateSetsOfAnEventStage) {
    SetGameType(1);
    // An event stage has no following stage, so both kinds give the cards of its own floor 11 plus
    // floors 1000 and 9999.
    for (auto kind : {E_CARD_RANDOM::STAGE_NOW_NORMAL, E_CARD_RANDOM::STAGE_NEXT_NORMAL})
        EXPECT_EQ(Ids(Cards().GetRandomTypeCardIdxList(kind)), (std::vector<int>{1101, 100001, 999901}));
    // In an event the ALL_ kinds shrink to the floors of that event; 203 and 303, listed in the
    // main game, are gone.
    EXPECT_EQ(Ids(Cards().GetRandomTypeCardIdxList(E_CARD_RANDOM::ALL_EPIC)),
              (std::vector<int>{1103, 100003, 999903}));
    EXPECT_EQ(Ids(Cards().GetRandomTypeCardIdxList(E_CARD_RANDOM::ALL_NORMAL_RARE)),
              (std::vector<int>{1101, 1102, 100001, 100002, 999901, 999902}));
    SetGameType(9);  // no event stage row
    EXPECT_TRUE(Cards().GetRandomTypeCardIdxList(E_CARD_RANDOM::STAGE_NOW_NORMAL).empty());
    // Drawing from an empty candidate list gives no rewards, whatever count is asked for.
    EXPECT_TRUE(Cards().GetCardRandomIdx(E_CARD_RANDOM::ALL_EPIC, 3).empty());
}

TEST_F(CardTables, WeightedDrawsMergeRepeatsInOrderOfFirstDrawing) {
    // STAGE_NOW_NORMAL: 101, 201, 100001, 999901, each 60: total 240, bounds 60, 120, 180, 240.
    ScriptRandom({130.0 / 240, 10.0 / 240, 60.0 / 240, 119.5 / 240});
    // The rolls are 130, 10, 60 and 119.5. 130 lies between 120 and 180 and takes the third card.
    // 60/240 is 0.25, exact in binary, so that roll lands right on the first bound and still
    // belongs to the first card.
    auto draws = Cards().GetCardRandomIdx(E_CARD_RANDOM::STAGE_NOW_NORMAL, 4);
    // Four draws give three entries, because the second hit on 101 raises its amount instead of
    // adding an entry.
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0], game::RewardData(game::E_REWARD::CARD, 100001, 1));
    EXPECT_EQ(draws[1], game::RewardData(game::E_REWARD::CARD, 101, 2));  // 10 and exactly 60
    EXPECT_EQ(draws[2], game::RewardData(game::E_REWARD::CARD, 201, 1));
    EXPECT_TRUE(Cards().GetCardRandomIdx(E_CARD_RANDOM::STAGE_NOW_NORMAL, 0).empty());
}

TEST_F(CardTables, ARollAtTheTopOfTheRangeGoesToTheLastCandidate) {
    // A fresh table drops the fixture's cards, so that only the three weights below take part.
    Tables()._dataCard = game::Table_Card();
    Tables()._dataCard.jsonParse(Asset("Card", "[" + CardRow(203, 1, 3, "0.1") + "," +
                                                   CardRow(303, 1, 3, "0.2") + "," +
                                                   CardRow(403, 1, 3, "0.7") + "]"));
    // These weights have no exact binary form, so a running sum may end slightly off the total. A
    // roll at the very top must still find a card.
    ScriptRandom({1.0});  // clamped to the largest double below 1
    auto draws = Cards().GetCardRandomIdx(E_CARD_RANDOM::ALL_EPIC, 1);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].rIdx, 403);
}

// A stage kind is used because it keeps cards of ratio 0, while the ALL_ kinds leave them out.
TEST_F(CardTables, WithNoWeightEveryDrawGivesTheFirstCandidate) {
    Tables()._dataCard = game::Table_Card();
    Tables()._dataCard.jsonParse(
        Asset("Card", "[" + CardRow(101, 1, 1, "0") + "," + CardRow(201, 1, 1, "0") + "]"));
    // The floors are parsed again because the card table they were read against has been replaced.
    // Floors 1000 and 9999 have no row now, so the candidates are 101 and 201.
    Tables()._dataLayerObject = game::Table_LayerObject();
    Tables()._dataLayerObject.jsonParse(Asset("LayerObject", R"J([
        {"idx":"1","str_name":"n","icon_bg_color":"a","icon_stroke_color":"b","card_1":"101","card_2":"-1","card_3":"-1"},
        {"idx":"2","str_name":"n","icon_bg_color":"a","icon_stroke_color":"b","card_1":"201","card_2":"-1","card_3":"-1"}])J"),
                                        &Tables()._dataCard);
    // With two equal shares 0.7 would pick 201; getting 101 shows that the roll has no say when
    // the total is 0.
    ScriptRandom({0.7});
    auto draws = Cards().GetCardRandomIdx(E_CARD_RANDOM::STAGE_NOW_NORMAL, 3);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0], game::RewardData(game::E_REWARD::CARD, 101, 3));
}

TEST_F(CardTables, SpecialGuestsAndCardArt) {
    ASSERT_EQ(Cards().GetSpecialInfos().size(), 1u);
    const game::CardInfo* guest = Cards().GetSpecialInfos()[0];
    EXPECT_TRUE(guest->IsSpecial());
    EXPECT_EQ(guest->GetAbility(), 101);
    // No floor row names card 1, and -1 stands for no floor.
    EXPECT_EQ(guest->GetLayerIdx(), -1);
    EXPECT_EQ(Cards().GetInfo(201)->GetLayerIdx(), 2);
    // The image, head image and skin names are built from the idx; no column of the row holds
    // them.
    EXPECT_EQ(Cards().GetInfo(201)->GetCardImg(), "card_201");
    EXPECT_EQ(Cards().GetInfo(201)->GetCardHeadImg(), "icon_quest_card_201");
    EXPECT_EQ(Cards().GetInfo(201)->GetCardSkin(), "card_201");
    EXPECT_EQ(Cards().GetInfo(201)->GetCardSkeletalIdle(), "card_idle");
    EXPECT_EQ(Cards().GetInfo(302), nullptr);
}

TEST_F(CardTables, UpgradeRowsByPosition) {
    game::Table_Card_Upgrade upgrades;
    upgrades.jsonParse(Asset("Card_Upgrade", R"J([
        {"grade":"1","level":"0","card_cnt":"1","price":"0","bonus_value":"1","ad_pomble_value":"0"},
        {"grade":"1","level":"1","card_cnt":"2","price":"50","bonus_value":"2","ad_pomble_value":"10"},
        {"grade":"1","level":"2","card_cnt":"0","price":"0","bonus_value":"3","ad_pomble_value":"15"}])J"));
    EXPECT_EQ(upgrades.GetGradeMaxLevel(1), 2);
    // A grade without rows also reports 0, so a 0 does not prove that a row exists: GetInfo(2, 0)
    // below is null.
    EXPECT_EQ(upgrades.GetGradeMaxLevel(3), 0);
    EXPECT_EQ(upgrades.GetInfo(1, upgrades.GetGradeMaxLevel(1))->GetBonusValue(), 3);
    EXPECT_EQ(upgrades.GetInfo(1, 3), nullptr);
    // A negative level must be refused before it is used as a position.
    EXPECT_EQ(upgrades.GetInfo(1, -1), nullptr);
    EXPECT_EQ(upgrades.GetInfo(2, 0), nullptr);
    EXPECT_EQ(upgrades.GetInfo(1, 1)->GetCardCount(), 2);
    EXPECT_EQ(upgrades.GetInfo(1, 1)->GetPrice(), 50);
    EXPECT_TRUE(upgrades.GetInfoList(5).empty());
}

// The first row answers to level 1 here, while in the upgrade table above it answers to level 0.
TEST_F(CardTables, AbilityLevelsCountFromOne) {
    game::Table_Ability_Level levels;
    levels.jsonParse(Asset("Ability_Level", R"J([
        {"ability_idx":"101","level":"1","value":"20","cooltime":"3600"},
        {"ability_idx":"101","level":"2","value":"30","cooltime":"3400"}])J"));
    EXPECT_EQ(levels.GetInfo(101, 1)->GetValue(), 20);
    EXPECT_EQ(levels.GetInfo(101, 2)->GetCooltime(), 3400);
    EXPECT_EQ(levels.GetInfo(101, 0), nullptr);
    EXPECT_EQ(levels.GetInfo(101, 3), nullptr);
    EXPECT_EQ(levels.GetInfo(501, 1), nullptr);
    EXPECT_TRUE(levels.GetLevelList(501).empty());
}

TEST_F(CardTables, MedalTiers) {
    game::Table_Landmark_Fortune tiers;
    // Both lookups are tried before parsing, as an empty table has no first or last row to fall
    // back on.
    EXPECT_EQ(tiers.GetNowMedalInfo(3), nullptr);
    EXPECT_EQ(tiers.GetInfo(1), nullptr);
    tiers.jsonParse(Asset("Landmark_Fortune", R"J([
        {"order":"1","medal_cnt":"0","fortune_cnt":"1","fortune_cooltime":"3600"},
        {"order":"2","medal_cnt":"5","fortune_cnt":"2","fortune_cooltime":"3000"},
        {"order":"3","medal_cnt":"10","fortune_cnt":"3","fortune_cooltime":"2400"}])J"));
    // The tier is the last row whose medal_cnt does not exceed the medals: 9 reaches 5 but not 10,
    // so row 1. Comparing addresses also proves that the result points into infos and is no copy.
    for (auto [medals, tier] : {std::pair{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {500, 2}})
        EXPECT_EQ(tiers.GetNowMedalInfo(medals), &tiers.infos[static_cast<size_t>(tier)]) << medals;
    EXPECT_EQ(tiers.GetInfo(1), &tiers.infos[0]);
    EXPECT_EQ(tiers.GetInfo(3), &tiers.infos[2]);
    // The two ends differ: an order past the last row gives the last row, but order 0 gives null.
    EXPECT_EQ(tiers.GetInfo(7), &tiers.infos[2]);
    EXPECT_EQ(tiers.GetInfo(0), nullptr);

    game::Table_Landmark_Fortune fromThree;
    fromThree.jsonParse(Asset("Landmark_Fortune", R"J([
        {"order":"1","medal_cnt":"3","fortune_cnt":"1","fortune_cooltime":"1"},
        {"order":"2","medal_cnt":"6","fortune_cnt":"2","fortune_cooltime":"1"}])J"));
    // Fewer medals than the first threshold still give the first tier, not null.
    for (int medals : {0, 1, 2}) EXPECT_EQ(fromThree.GetNowMedalInfo(medals), &fromThree.infos[0]);
}

// Draws fortune rows with one scripted roll. The table is a member, so each test gets a newly
// parsed one, while the opened-reward source is static and is reset by the base class.
class FortunePick : public datatest::DataTest {
protected:
    // Ratios 10, 20, 30 (sum 60); idx 0, 1, 2.
    void SetUp() override {
        DataTest::SetUp();
        fortune.jsonParse(Asset("Fortune", R"J([
            {"idx":"0","reward_type":"1","reward_idx":"0","reward_value":"600","ratio":"10"},
            {"idx":"1","reward_type":"0","reward_idx":"3","reward_value":"50","ratio":"20"},
            {"idx":"2","reward_type":"0","reward_idx":"1","reward_value":"5","ratio":"30"}])J"));
    }
    // The roll is scripted before the draw, and a null result becomes -1, which is no idx in the
    // table.
    int Pick(double roll, const std::vector<int>& opened) {
        ScriptRandom({roll});
        const game::FortuneInfo* info = fortune.GetRandomRewardInfo(opened);
        return info ? info->idx : -1;
    }
    game::Table_Fortune fortune;
};

// The running sums are 10, 30 and 60. A roll must be strictly below a sum to take its row, unlike
// the card draw, where a roll on the bound still belongs to the earlier card.
TEST_F(FortunePick, NothingOpenedRollsOverAHundred) {
    EXPECT_EQ(Pick(0.05, {}), 0);  // 5 < 10
    EXPECT_EQ(Pick(0.10, {}), 1);  // 10 is not strictly below 10
    EXPECT_EQ(Pick(0.55, {}), 2);
    EXPECT_EQ(Pick(0.70, {}), 1);  // 70 is past the 60 of the ratios: the second row
    EXPECT_EQ(fortune.GetInfo(2)->GetRewardData(), game::RewardData(game::E_REWARD::GOODS, 1, 5));
}

// Once a row is opened, the roll covers the ratios that are left instead of 100. With 1 and 2
// opened the total is 10, and 0.99 rolls 9.9.
TEST_F(FortunePick, OpenedRowsLeaveTheDraw) {
    EXPECT_EQ(Pick(0.0, {1}), 0);
    EXPECT_EQ(Pick(0.5, {1}), 2);        // candidates 0 and 2, total 40, roll 20
    EXPECT_EQ(Pick(0.99, {1, 2}), 0);    // only 0 is left
    EXPECT_EQ(Pick(0.3, {0, 1, 2}), 0);  // idx 0 always counts as unopened
}

TEST_F(FortunePick, AShortDrawNeverGivesAnOpenedCookie) {
    game::Table_Fortune weightless;
    weightless.jsonParse(Asset("Fortune", R"J([
        {"idx":"1","reward_type":"0","reward_idx":"3","reward_value":"1","ratio":"0"},
        {"idx":"2","reward_type":"0","reward_idx":"3","reward_value":"2","ratio":"0"},
        {"idx":"3","reward_type":"0","reward_idx":"3","reward_value":"3","ratio":"0"}])J"));
    ScriptRandom({0.5});
    // No roll is below a sum of 0, so the fallback decides. The second row would be idx 2, but it
    // is opened, and the result moves on to 3.
    EXPECT_EQ(weightless.GetRandomRewardInfo(std::vector<int>{2})->idx, 3);
    EXPECT_EQ(weightless.GetRandomRewardInfo(std::vector<int>{3})->idx, 2);
    EXPECT_EQ(weightless.GetRandomRewardInfo(std::vector<int>{1, 2, 3})->idx,
              2);  // all opened: the second row
}

TEST_F(FortunePick, TablesOfFewerThanTwoRowsAndTheInstalledOpenedList) {
    game::Table_Fortune empty;
    // With no rows there is nothing to fall back on, so callers must expect null.
    EXPECT_EQ(empty.GetRandomRewardInfo(std::vector<int>{}), nullptr);
    game::Table_Fortune one;
    one.jsonParse(Asset(
        "Fortune", R"J([{"idx":"4","reward_type":"0","reward_idx":"3","reward_value":"1","ratio":"5"}])J"));
    ScriptRandom({0.9});
    // The roll of 90 is far past the ratio 5 and there is no second row, so the only row is given,
    // even when it is opened.
    EXPECT_EQ(one.GetRandomRewardInfo(std::vector<int>{})->idx, 4);
    EXPECT_EQ(one.GetRandomRewardInfo(std::vector<int>{4})->idx, 4);
    // The overload without arguments asks this source for the opened list. With 1 and 2 opened
    // only idx 0 is left.
    game::Table_Fortune::SetOpenedRewardSource([] { return std::vector<int>{1, 2}; });
    ScriptRandom({0.99});
    EXPECT_EQ(fortune.GetRandomRewardInfo()->idx, 0);
}

TEST_F(CardTables, LandmarkColourAndRouletteOrder) {
    game::Table_Landmark landmarks;
    landmarks.jsonParse(Asset("Landmark", R"J([
        {"idx":"101","str_name":"str_landmark_101","img":"img-doggypass_101","color":"FF8000"},
        {"idx":"201","str_name":"str_landmark_201","img":"i","color":"F80"},
        {"idx":"101","str_name":"later","img":"i","color":"zzzzzz"},
        {"idx":"301","str_name":"s","img":"i","color":"nope"}])J"));
    // "NONE" is the fixture's answer to every text key, so the name goes through the text source
    // and is not the raw str_name.
    EXPECT_EQ(landmarks.GetInfo(101)->GetName(), "NONE");
    EXPECT_EQ(landmarks.GetInfo(101)->GetColor(), engine::Color::FromBytes(255, 128, 0));
    // In the short form each digit is doubled: F80 becomes FF8800, and 88 is 136.
    EXPECT_EQ(landmarks.GetInfo(201)->GetColor(), engine::Color::FromBytes(255, 136, 0));
    // A colour that cannot be read becomes white. The repeated row 101 has a bad colour too, but
    // the first row of an idx wins.
    EXPECT_EQ(landmarks.GetInfo(301)->GetColor(), engine::Color::white());
    EXPECT_EQ(landmarks.GetInfo(401), nullptr);

    game::Table_Roulette roulette;
    roulette.jsonParse(Asset("Roulette", R"J([{"idx":"3","percent":"15"},{"idx":"1","percent":"20.5"}])J"));
    ASSERT_EQ(roulette.GetList().size(), 2u);
    // The list keeps the row order, so idx 3 stays ahead of idx 1.
    EXPECT_EQ(roulette.GetList()[0]->GetIdx(), 3);
    EXPECT_FLOAT_EQ(roulette.GetInfo(1)->GetPercent(), 20.5f);
}

}  // namespace
