/*
 * Loads the game's real tables and checks that they fit together: references resolve, rewards can
 * be obtained, goals stay in reach, events follow one another and texts exist in three languages.
 * The fixture loads everything through the table manager and keeps the log, and the tests then
 * read the tables directly. Several tests share one list of all rewards, and the text test first
 * gathers every key from tables and source code. Many numbers here mirror ids and counts in the
 * data, so a data change may need a matching change in a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "DataTestSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "engine/storage/SettingsStore.h"
#include "game/data/GameColorData.h"
#include "game/data/LocalizationManager.h"

using engine::BigInteger;
using game::E_REWARD;
using game::RewardData;

namespace {

// The data set that ships with the game, loaded once through the registry.
class ShippedData : public datatest::DataTest {
protected:
    // The language is set before the load and the key is deleted afterwards, so the setting does
    // not stay in the store. The load hooks are replaced by ones that do nothing.
    void SetUp() override {
        DataTest::SetUp();
        engine::SettingsStore::SetString("LangCode", "en");
        game::TableManager::SetLoadHooks({[](const std::string&) {}, [] {}});
        // Must be alive before the load starts, or messages from the first tables would be lost to
        // the test.
        engine::LogCapture log;
        Tables().StartLoadTableData();
        lines = log.Lines();
        engine::SettingsStore::DeleteKey("LangCode");
    }

    // Every reward a table can hand out, with where it comes from.
    std::vector<std::pair<std::string, RewardData>> AllRewards() const {
        // Each entry pairs a label with a copy of the reward. The label only serves failure
        // messages, so it need not be unique.
        std::vector<std::pair<std::string, RewardData>> all;
        auto& t = Tables();
        for (const auto& s : t._dataStage.infos.Rows())
            all.emplace_back("stage " + std::to_string(s.idx), s.rewardData);
        // The casts give both tables their common base type, which the braced list needs in order
        // to have a single element type.
        for (const game::QuestListTable* table :
             {static_cast<const game::QuestListTable*>(&t._dataStageQuest),
              static_cast<const game::QuestListTable*>(&t._dataEventQuest)})
            for (const auto& [key, list] : table->infos)
                for (const auto& q : list) all.emplace_back("quest of " + std::to_string(key), q.rewardData);
        // The three floor level tables are walked the same way, but only milestone rows are taken
        // as rewards.
        for (const game::LayerLevelTable* table :
             {static_cast<const game::LayerLevelTable*>(&t._dataLayerStartValue),
              static_cast<const game::LayerLevelTable*>(&t._dataLayerValue),
              static_cast<const game::LayerLevelTable*>(&t._dataLayerEndValue)})
            for (const auto& [level, row] : table->infos)
                if (row.IsMilestone())
                    all.emplace_back(table->tableName + " level " + std::to_string(level), row.rewardData);
        // A pass step gives two rewards, one on the normal track and one on the premium track, and
        // both are listed.
        for (const auto& pass : t._dataEventReward.infos.Rows())
            for (int i = 0; i < pass.GetRewardCount(); ++i) {
                all.emplace_back("pass step", pass.GetReward_Nor(i));
                all.emplace_back("premium pass step", pass.GetReward_Pre(i));
            }
        for (const auto& f : t._dataFortune.infos)
            all.emplace_back("fortune " + std::to_string(f.idx), f.rewardData);
        for (const auto& [type, list] : t._dataShop.infos)
            for (const auto& s : list) all.emplace_back("shop " + std::to_string(s.idx), s.rewardData);
        for (const auto& p : t._dataPackage.infos.Rows())
            for (const auto& r : p.rewardData) all.emplace_back("package " + std::to_string(p.idx), r);
        for (const auto& p : t._dataPackageInGame.infos.Rows())
            for (const auto& r : p.rewardData) all.emplace_back("offer " + std::to_string(p.idx), r);
        // Box lines are listed at their largest amount rather than rolled. A weighted line stores
        // 0 as its plain amount, so using that would make it look like an empty reward to the
        // check for amounts above zero.
        for (const auto& [idx, lines] : t._dataRewardBox.infos)
            for (const auto& line : lines)
                all.emplace_back("box " + std::to_string(idx),
                                 RewardData(static_cast<E_REWARD>(line.reward_type), line.reward_idx,
                                            line.GetRewardValueMax()));
        return all;
    }

    // Log messages captured during the load, kept for the test that expects none.
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

TEST_F(ShippedData, EveryTableLoadsWithoutAComplaint) {
    // Any captured message fails the test, whatever its level, and its text becomes the failure
    // message.
    for (const auto& [level, line] : lines) ADD_FAILURE() << line;
    auto& t = Tables();
    EXPECT_EQ(t._dataStage.GetMaxStage(), 8);
    EXPECT_EQ(t._dataQuest.infos.Count(), 34u);
    EXPECT_FALSE(t._dataTutorial.GetInfoList(1).empty());
    EXPECT_EQ(t._dataLayerValue.GetMaxLevel(), 100);
    // These balance tables are fetched by number, so each is parsed here into a table of its own
    // under a fresh capture. A message then points at the balance that caused it.
    for (int balance : {101, 102, 103, 104, 201, 202, 203}) {
        engine::LogCapture log;
        game::Table_LayerValue table;
        table.jsonParse(game::TableManager::GetResourcesLoad_LayerBalance(balance));
        EXPECT_TRUE(log.Lines().empty()) << balance;
        EXPECT_GE(table.GetMaxLevel(), 40) << balance;
        EXPECT_FALSE(table.levelGroup.empty()) << balance;
    }
    auto colors = game::GameColorData::Load();
    ASSERT_TRUE(colors);
    // Colours are looked up by name, so a renamed entry fails here even if its colour is still in
    // the list.
    for (const char* key : {"Green_Btn_Out", "Grey_Btn_Out", "Brown_Dark", "Deactivate", "Deactivate_Out",
                            "Common_Tile", "Common_Base", "Rare_Tile", "Rare_Base", "Epic_Tile", "Epic_Base"})
        EXPECT_TRUE(std::any_of(colors->Colors.begin(), colors->Colors.end(), [&](const auto& c) {
            return c.key == key;
        })) << key;
}

TEST_F(ShippedData, DefineHoldsEveryKeyAndItsEventRows) {
    auto& define = Tables()._dataDefine;
    for (const auto& key : game::Table_Define::AllKeys()) EXPECT_TRUE(define.infos.count(key)) << key;
    // The exact counts catch rows that nobody asked for as well as missing ones. Adding a key or
    // an event row to the data means raising the numbers here.
    EXPECT_EQ(game::Table_Define::AllKeys().size(), 56u);
    for (const auto& key : game::TableManager::EventRemappedKeys())
        EXPECT_TRUE(define.infos.count("E_" + key)) << key;
    EXPECT_EQ(define.infos.size(), 70u);
    // In game type 1 a remapped key is answered from its "E_" row: asking for ad_fly_cooltime must
    // give the same value as reading E_ad_fly_cooltime directly.
    SetGameType(1);
    EXPECT_EQ(game::TableManager::GetDefineValueInt("slot_start_stage"), 1);
    EXPECT_EQ(game::TableManager::GetDefineValueInt("ad_fly_cooltime"),
              define.GetValueInt("E_ad_fly_cooltime"));
}

// Follows the references from stages to floor groups, items, quests and offers, then from floors
// to cards and from guests to abilities. A null result stops the test with ASSERT where the next
// line would dereference it.
TEST_F(ShippedData, StagesFloorsAndCardsReferToEachOther) {
    auto& t = Tables();
    std::set<int> groupSizes;
    for (const auto& stage : t._dataStage.infos.Rows()) {
        SCOPED_TRACE("stage " + std::to_string(stage.idx));
        const auto* group = t._dataStageLayerGroup.GetInfo(stage.layer_obj_Group);
        ASSERT_NE(group, nullptr);
        groupSizes.insert(group->GetLayerCount());
        const auto* items = t._dataStageItemGroup.GetInfo(stage.layer_item_Group);
        ASSERT_NE(items, nullptr);
        // Index 0 is needed besides one entry per floor, so a group of 3 floors must have sprite
        // names 0 to 3.
        for (int k = 0; k <= group->GetLayerCount(); ++k) EXPECT_FALSE(items->GetSpriteName(k).empty());
        // The list has two entries more than there are floors: a stage with 3 floors needs 5.
        EXPECT_EQ(stage.GetAutoLvList().size(), static_cast<size_t>(group->GetLayerCount() + 2));
        // Floor orders count from 1, and the rows for main stages are filed under 0. Events file
        // theirs under their own number.
        for (int order = 1; order <= group->GetLayerCount(); ++order)
            EXPECT_NE(t._dataLayerValueAdd.GetInfo(0, order), nullptr) << order;
        // A stage that required more quests than it lists could never be completed.
        EXPECT_LE(stage.quest_require_count, t._dataStageQuest.GetQuestCount(stage.idx));
        EXPECT_EQ(stage.rewardData.rType, E_REWARD::BOX);
        for (int slot : {1, 2})
            for (int offer : stage.GetPackData(slot))
                if (offer != -1) {
                    EXPECT_NE(t._dataPackageInGame.GetPackageInfo(offer), nullptr) << offer;
                }
    }
    // Compares the whole set: stages with 2, 3 and 5 floors must all occur, and no other size may.
    EXPECT_EQ(groupSizes, (std::set<int>{2, 3, 5}));

    for (const auto& floor : t._dataLayerObject.infos.Rows()) {
        SCOPED_TRACE("floor " + std::to_string(floor.idx));
        // Each floor names one card per grade, and the card must point back to the same floor.
        // Card numbers above 100 belong to floors, those up to 100 to special guests.
        for (int grade = 1; grade <= 3; ++grade) {
            const auto* card = t._dataCard.GetInfo(floor.GetCardIdx(grade));
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->grade, grade);
            EXPECT_EQ(card->layerIdx, floor.idx);
            EXPECT_GT(card->idx, 100);
        }
    }
    ASSERT_FALSE(t._dataCard.GetSpecialInfos().empty());
    for (const auto* guest : t._dataCard.GetSpecialInfos()) {
        EXPECT_LE(guest->idx, 100);
        EXPECT_NE(t._dataAbility.GetInfo(guest->ability), nullptr) << guest->idx;
        // An ability needs exactly as many level rows as the guest's grade has levels, so that
        // each level a guest can reach has its row.
        EXPECT_EQ(t._dataAbilityLevel.GetLevelList(guest->ability).size(),
                  static_cast<size_t>(t._dataCardUpgrade.GetGradeMaxLevel(guest->grade)));
    }
    for (int grade = 1; grade <= 3; ++grade) {
        const auto& rows = t._dataCardUpgrade.GetInfoList(grade);
        ASSERT_FALSE(rows.empty());
        // The position in the list must equal the level, starting at 0, so a gap, a repeated level
        // or a wrong order in the data fails here.
        for (size_t level = 0; level < rows.size(); ++level)
            EXPECT_EQ(rows[level].level, static_cast<int>(level));
    }
    for (const auto* segment : t._dataRoulette.GetList())
        EXPECT_NE(t._dataCard.GetInfo(segment->idx), nullptr);
    // The pass bundle and tutorial 13 name these cards.
    for (int card : {100003, 999903, 201}) EXPECT_NE(t._dataCard.GetInfo(card), nullptr) << card;
}

// Goes through every reward the tables can hand out and resolves its index by kind, because the
// same index means a different thing for goods, cards, random draws and boxes.
TEST_F(ShippedData, EveryRewardPointsAtSomethingThatExists) {
    auto& t = Tables();
    for (const auto& [where, reward] : AllRewards()) {
        SCOPED_TRACE(where);
        switch (reward.rType) {
            case E_REWARD::GOODS:
                EXPECT_TRUE(reward.rIdx >= 0 && reward.rIdx <= 4);
                break;
            case E_REWARD::TIME_WARP:
                // Nothing is looked up for a time warp; only its amount is checked, after the
                // switch.
                break;
            case E_REWARD::CARD:
                EXPECT_NE(t._dataCard.GetInfo(reward.rIdx), nullptr) << reward.rIdx;
                break;
            case E_REWARD::CARD_RANDOM:
                // The same range of draw kinds, 0 to 8, is mapped to card grades in the test of
                // card sources. A new kind has to be added in both places.
                EXPECT_TRUE(reward.rIdx >= 0 && reward.rIdx <= 8);
                break;
            case E_REWARD::BOX: {
                const auto* box = t._dataRewardBox.GetInfo(reward.rIdx);
                ASSERT_NE(box, nullptr) << reward.rIdx;
                // Boxes may not contain boxes, so opening one never leads to another.
                for (const auto& line : *box) EXPECT_NE(line.reward_type, static_cast<int>(E_REWARD::BOX));
                break;
            }
            default:
                // A kind without a case here fails, so a new kind of reward cannot enter the data
                // without a check of its own.
                ADD_FAILURE() << "kind " << reward.GetRewardType();
        }
        EXPECT_GT(reward.rValue, BigInteger(0));
    }
    // Boxes the screens open by number.
    for (int box : {3, 4, 101, 102, 103, 104}) EXPECT_NE(t._dataRewardBox.GetInfo(box), nullptr) << box;
    // Requires the data to contain all three forms of box line: fixed amounts, weighted amounts
    // and random cards. Otherwise the checks above could pass without meeting one of them.
    bool fixed = false, weighted = false, randomCards = false;
    for (const auto& [idx, lines] : t._dataRewardBox.infos)
        for (const auto& line : lines) {
            (line.IsRangeValue() ? weighted : fixed) = true;
            randomCards |= line.reward_type == static_cast<int>(E_REWARD::CARD_RANDOM);
        }
    EXPECT_TRUE(fixed && weighted && randomCards);
}

TEST_F(ShippedData, QuestListsUseEveryKindWithTargetsThatExist) {
    auto& t = Tables();
    std::set<int> kinds;
    // Checks one quest list and adds its kinds to the shared set. The floor count is passed in
    // because it limits which floor a quest may name.
    auto checkList = [&](const std::vector<game::Stage_QuestInfo>& list, int floors) {
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& q = list[i];
            SCOPED_TRACE("quest " + std::to_string(i) + " kind " + std::to_string(q.questIdx));
            // Quests must be stored in their own order, counted from 0 without gaps.
            EXPECT_EQ(q.order, static_cast<int>(i));
            EXPECT_NE(t._dataQuest.GetInfo(q.questIdx), nullptr);
            kinds.insert(q.questIdx);
            EXPECT_GT(q.value, BigInteger(0));
            // Kinds 27 and 28 have a card number as their target; for the other kinds the target
            // is a floor or one of the special values below.
            if (q.questIdx == 27 || q.questIdx == 28) {
                EXPECT_NE(t._dataCard.GetInfo(q.target), nullptr);
            } else if (q.target != -1) {
                // A target of -1 names nothing and was let through above. Otherwise 0, 99 or a
                // floor of this stage is allowed: with 3 floors, 3 passes and 4 fails.
                EXPECT_TRUE(q.target == 0 || q.target == 99 || (q.target >= 1 && q.target <= floors))
                    << q.target;
            }
        }
    };
    for (const auto& stage : t._dataStage.infos.Rows())
        checkList(t._dataStageQuest.GetStageQuestList(stage.idx),
                  t._dataStageLayerGroup.GetInfo(stage.layer_obj_Group)->GetLayerCount());
    for (const auto& event : t._dataEventStage.infos.Rows())
        checkList(t._dataEventQuest.GetStageQuestList(event.idx),
                  t._dataStageLayerGroup.GetInfo(event.layer_obj_Group)->GetLayerCount());
    // The set was filled from main stages and events together, so a kind used only by an event
    // counts too.
    for (int kind = 1; kind <= 34; ++kind) EXPECT_TRUE(kinds.count(kind)) << kind;
    // The tutorials hang on these quests.
    EXPECT_EQ(t._dataStageQuest.GetQuestCount(1), 5);
    EXPECT_NE(t._dataStageQuest.GetQuestIdxInfo(4, 27, 201), nullptr);
    // The target depends on the kind: 1 for kind 4, 0 for kind 8 and -1 for kind 33.
    for (int kind : {4, 8, 33})
        EXPECT_NE(t._dataStageQuest.GetQuestIdxInfo(2, kind, kind == 8 ? 0 : kind == 4 ? 1 : -1), nullptr);
}

TEST_F(ShippedData, EveryEventOpensAndClosesWithEverythingItNeeds) {
    auto& t = Tables();
    // The test clock of the game's own tests stands inside the winter festival.
    engine::Clock::SetFixed(engine::Clock::TicksFromCivil(2026, 3, 4));
    // Asks for the current event at the fixed date, which must be event 1.
    const auto* running = t._dataEventPeriod.GetNowEventInfo(false);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->idx, 1);
    constexpr int64_t kDay = 86400LL * engine::Clock::kTicksPerSecond;
    // Starts at 0 so that the first event has no earlier end to respect.
    int64_t lastEnd = 0;
    for (const auto& period : t._dataEventPeriod.infos.Rows()) {
        SCOPED_TRACE("event " + std::to_string(period.idx));
        // Announced first, then two to three weeks, and a gap before the next one.
        EXPECT_LT(period.pre_start, period.eStart);
        // Both limits are inclusive: a length of exactly 14 or exactly 22 days passes.
        EXPECT_GE(period.eEnd - period.eStart, 14 * kDay);
        EXPECT_LE(period.eEnd - period.eStart, 22 * kDay);
        // The announcement itself, not just the start, must come after the previous event's end.
        // Because rows are compared in table order, this also requires them to be sorted by time.
        EXPECT_GT(period.pre_start, lastEnd);
        lastEnd = period.eEnd;
        // An event's stage, quests, added values and pass are all found under the number of its
        // period.
        const auto* stage = t._dataEventStage.GetInfo(period.idx);
        ASSERT_NE(stage, nullptr);
        ASSERT_NE(t._dataStageLayerGroup.GetInfo(stage->layer_obj_Group), nullptr);
        ASSERT_NE(t._dataStageItemGroup.GetInfo(stage->layer_item_Group), nullptr);
        // A rerun shows its festival's landmark.
        EXPECT_NE(t._dataLandmark.GetInfo(stage->landmark_idx), nullptr);
        EXPECT_FALSE(stage->start_auto_lv.empty());
        EXPECT_FALSE(stage->end_auto_lv.empty());
        // Gathers every balance the event can use: the first floor's and the last floor's come
        // from the stage row, the rest from the added values. Each must have a resource that can
        // be loaded.
        std::vector<int> balances = {stage->start_balance_type, stage->end_balance_type};
        for (int b : t._dataLayerValueAdd.GetBalanceTypeList(period.idx)) balances.push_back(b);
        for (int order = 1; order <= t._dataStageLayerGroup.GetInfo(stage->layer_obj_Group)->GetLayerCount();
             ++order)
            EXPECT_NE(t._dataLayerValueAdd.GetInfo(period.idx, order), nullptr) << order;
        for (int b : balances)
            EXPECT_TRUE(game::TableManager::GetResourcesLoad_LayerBalance(b).has_value()) << b;
        EXPECT_GT(t._dataEventQuest.GetQuestCount(period.idx), 0);
        const auto* pass = t._dataEventReward.GetInfo(period.idx);
        ASSERT_NE(pass, nullptr);
        // Pass steps must ask for strictly more each time, so two steps with the same value fail.
        // The loop starts at 1 because each step is compared with the one before.
        for (int i = 1; i < pass->GetRewardCount(); ++i) EXPECT_LT(pass->GetValue(i - 1), pass->GetValue(i));
        for (int slot : {1, 2})
            for (int offer : stage->GetPackData(slot))
                if (offer != -1) {
                    EXPECT_NE(t._dataPackageInGame.GetPackageInfo(offer), nullptr);
                }
    }
    // One festival after another into the last month of 2030, every one of them closing.
    EXPECT_GE(t._dataEventPeriod.infos.Count(), 50u);
    EXPECT_GE(lastEnd, engine::Clock::TicksFromCivil(2030, 12, 1));
    // The rows were just shown to follow one another, so the last end is the latest one. A day
    // after it every event must be closed and none may be waiting.
    engine::Clock::SetFixed(lastEnd + kDay);
    for (const auto& period : t._dataEventPeriod.infos.Rows()) EXPECT_TRUE(period.IsCloseEvent()) << period.idx;
    EXPECT_EQ(t._dataEventPeriod.GetNextEventInfo(), nullptr);
}

TEST_F(ShippedData, EveryCardHasASourceAndEveryStageCanBeCleared) {
    auto& t = Tables();
    std::set<int> named;        // cards a reward names
    std::set<int> drawnGrades;  // grades of floor cards a random draw can give
    // Maps the index of a random card reward to the grades it can give. Index 7, for example, can
    // give grades 1, 2 and 3, while index 5 gives only grade 3.
    std::map<int, std::set<int>> gradesOf = {{0, {1}}, {1, {1}}, {2, {1, 2}}, {3, {1}}, {4, {2}},
                                             {5, {3}},  {6, {1, 2}}, {7, {1, 2, 3}}, {8, {2, 3}}};
    // Collects both kinds of source in one pass. It only records that a card can be obtained
    // somewhere, not how often or how early.
    for (const auto& [from, r] : AllRewards()) {
        if (r.rType == E_REWARD::CARD) named.insert(r.rIdx);
        if (r.rType == E_REWARD::CARD_RANDOM)
            for (int g : gradesOf[r.rIdx]) drawnGrades.insert(g);
    }
    for (const auto& card : t._dataCard.GetInfos().Rows()) {
        SCOPED_TRACE("card " + std::to_string(card.idx));
        // Random draws skip special guests: each needs a reward that names it.
        if (card.IsSpecial())
            EXPECT_TRUE(named.count(card.idx));
        else
            EXPECT_TRUE(named.count(card.idx) || drawnGrades.count(card.GetGrade()));
    }
    for (const auto& stage : t._dataStage.infos.Rows()) {
        SCOPED_TRACE("stage " + std::to_string(stage.idx));
        const auto& quests = t._dataStageQuest.GetStageQuestList(stage.idx);
        EXPECT_LE(stage.GetQuestRequireCnt(), static_cast<int>(quests.size()));
        const int floors = t._dataStageLayerGroup.GetInfo(stage.layer_obj_Group)->GetLayerCount();
        for (const auto& q : quests) {
            // Kind 34 has a floor as its target, which must be within the floors of the same
            // stage.
            if (q.questIdx == 34) EXPECT_LE(q.target, floors) << "opens a floor the stage lacks";
            // An upgrade goal needs a card that the player can get, either by name or through a
            // draw of its grade.
            if (q.questIdx == 27 || q.questIdx == 28) EXPECT_TRUE(named.count(q.target) || drawnGrades.count(
                t._dataCard.GetInfo(q.target)->GetGrade())) << "upgrades a card nothing gives";
        }
    }
}

// Random draws skip special guests, so only what the tables name counts: over the main game a
// player opens the clear box of every stage but the last (it has no next stage to clear into)
// and finishes, of each stage's quests, as many as the stage needs (the ones that give the least
// are assumed). Weighted box lines count at their mean. That has to carry every guest to its top
// level, and pay the cookies of all the guests' levels on top.
TEST_F(ShippedData, TheMainGameGivesEveryGuestTheCopiesAndCookiesOfItsTopLevel) {
    // Works in three steps: a function that measures how much of one reward is inside another, a
    // sum of that over the main game, and a comparison with what the guests' upgrades cost.
    auto& t = Tables();
    // Mean amount of the reward (wantKind, wantIdx) in `amount` times the reward (kind, idx).
    std::function<double(E_REWARD, int, double, E_REWARD, int, int)> amountOf =
        [&](E_REWARD kind, int idx, double amount, E_REWARD wantKind, int wantIdx, int depth) {
            // Comes before the box lookup, so a direct match is counted as it is.
            if (kind == wantKind && idx == wantIdx) return amount;
            // Anything that is neither the wanted reward nor a box counts as 0. The depth limit
            // ends the recursion even if boxes were to contain each other.
            const auto* lines = kind == E_REWARD::BOX && depth < 4 ? t._dataRewardBox.GetInfo(idx) : nullptr;
            if (!lines) return 0.0;
            double perBox = 0;
            for (const auto& line : *lines) {
                // The plain amount is right for fixed lines only. A weighted line replaces it with
                // the weighted mean: "(10:50);(20:30);(50:20)" gives (500 + 600 + 1000) / 100 =
                // 21, so two such boxes count as 42. Weights that add up to 0 give a mean of 0
                // instead of a division by zero.
                double mean = line.reward_value.ToDouble();
                if (line.IsRangeValue()) {
                    double sum = 0, weights = 0;
                    for (size_t i = 0; i < line.GetValueList().size(); ++i) {
                        sum += double(line.GetValueList()[i]) * line.GetProbList()[i];
                        weights += line.GetProbList()[i];
                    }
                    mean = weights > 0 ? sum / weights : 0;
                }
                perBox += amountOf(static_cast<E_REWARD>(line.reward_type), line.reward_idx, mean, wantKind,
                                   wantIdx, depth + 1);
            }
            return amount * perBox;
        };
    // What the main game is sure to hand out of the reward (kind, idx).
    auto mainGameGives = [&](E_REWARD kind, int idx) {
        // Measures one reward against the kind and index asked for, starting at depth 0.
        auto of = [&](const RewardData& r) { return amountOf(r.rType, r.rIdx, r.rValue.ToDouble(), kind, idx, 0); };
        double got = 0;
        for (const auto& stage : t._dataStage.infos.Rows()) {
            // The clear box counts only if a stage with the next number exists, which leaves out
            // the last stage.
            if (t._dataStage.GetInfo(stage.idx + 1)) got += of(stage.rewardData);
            std::vector<double> fromQuests;
            for (const auto& q : t._dataStageQuest.GetStageQuestList(stage.idx)) fromQuests.push_back(of(q.rewardData));
            // Sorting in ascending order puts the least useful quests first, so the sum below is
            // the worst choice a player can make. If four quests give 0, 0, 5 and 10 of the wanted
            // reward and three are required, 5 is counted.
            std::sort(fromQuests.begin(), fromQuests.end());
            // A negative requirement counts as 0, and one larger than the list is cut to its size,
            // so the loop stays inside the vector.
            const size_t cleared =
                std::min(fromQuests.size(), static_cast<size_t>(std::max(0, stage.GetQuestRequireCnt())));
            for (size_t i = 0; i < cleared; ++i) got += fromQuests[i];
        }
        return got;
    };
    ASSERT_FALSE(t._dataCard.GetSpecialInfos().empty());
    double cookiesNeeded = 0;
    for (const auto* guest : t._dataCard.GetSpecialInfos()) {
        SCOPED_TRACE("guest " + std::to_string(guest->idx));
        const int top = t._dataCardUpgrade.GetGradeMaxLevel(guest->grade);
        EXPECT_GT(top, 0);
        // The row of a level holds the cost of leaving it, so levels 0 to top - 1 are added: a top
        // level of 3 adds rows 0, 1 and 2. Copies are counted for each guest, while cookies add up
        // over all guests, because they are paid from one common supply.
        int need = 0;
        for (int level = 0; level < top; ++level) {
            need += t._dataCardUpgrade.GetInfo(guest->grade, level)->card_cnt;
            cookiesNeeded += t._dataCardUpgrade.GetInfo(guest->grade, level)->price;
        }
        EXPECT_GE(mainGameGives(E_REWARD::CARD, guest->idx), need) << "top level " << top;
    }
    // With a total of 0 the comparison below would hold without proving anything.
    EXPECT_GT(cookiesNeeded, 0);
    EXPECT_GE(mainGameGives(E_REWARD::GOODS, static_cast<int>(game::E_GOODS::CARD_UPGRADE)), cookiesNeeded);
}

// Each stage's gold goals ask for its own line: the previous stage's goals, earned over again,
// fall well short of them; and no level goal asks for more than a floor's cap, the last quarter
// of the table left for the floors to grow into.
TEST_F(ShippedData, EveryStagesGoalsNeedItsOwnEconomyAndStayBelowTheLevelCap) {
    auto& t = Tables();
    // The lowest maximum of the three floor tables applies, since a goal must be reachable on
    // whichever floor it concerns.
    const int cap = std::min({t._dataLayerStartValue.GetMaxLevel(), t._dataLayerValue.GetMaxLevel(),
                              t._dataLayerEndValue.GetMaxLevel()});
    // Picks out the quests whose value is an amount of gold, earned or spent, counted from now or
    // accumulated.
    auto goldGoal = [](const game::Stage_QuestInfo& q) {
        using Q = game::E_QUEST_TYPE;
        switch (q.GetQuestType()) {
            case Q::GOLD_GET: case Q::GOLD_GET_ACC: case Q::GOLD_USE: case Q::GOLD_USE_ACC:
                return true;
            default:
                return false;
        }
    };
    // Begins at zero, so the first stage only has to have a gold goal at all.
    BigInteger previous;
    for (const auto& stage : t._dataStage.infos.Rows()) {
        SCOPED_TRACE("stage " + std::to_string(stage.idx));
        BigInteger top;
        for (const auto& q : t._dataStageQuest.GetStageQuestList(stage.idx)) {
            // Only the largest gold goal stands for the stage; smaller ones are not compared.
            if (goldGoal(q) && q.GetValue() > top) top = q.GetValue();
            // Three quarters in whole numbers: with a cap of 100 the highest level goal allowed is
            // 75.
            if (q.questIdx == 2) EXPECT_LE(q.GetValue(), BigInteger(cap * 3 / 4)) << "a level goal near the cap";
            // Each unit of kind 4 is counted as ten levels. With a cap of 100, a goal of 7 makes
            // 70 and passes, while 8 makes 80 and fails.
            if (q.questIdx == 4)
                EXPECT_LE(q.GetValue() * BigInteger(10), BigInteger(cap * 3 / 4)) << "level jumps near the cap";
        }
        EXPECT_GT(top.Sign(), 0) << "a stage without a gold goal";
        // The largest goal must at least double from stage to stage: after 1000, the next stage
        // needs 2000 or more.
        EXPECT_GE(top, previous * BigInteger(2));
        previous = top;
    }
}

TEST_F(ShippedData, ShopOffersTutorialsAndNotifications) {
    auto& t = Tables();
    using game::E_SHOP_TYPE;
    // Entries are looked up by type and number together, so an item moved to another shop type
    // fails here even if it keeps its number.
    for (auto [type, idx] : {std::pair{E_SHOP_TYPE::BOX, 30001},
                             {E_SHOP_TYPE::TIMEWARP, 70001},
                             {E_SHOP_TYPE::TIMEWARP, 70002},
                             {E_SHOP_TYPE::TIMEWARP, 70003},
                             {E_SHOP_TYPE::VIP, 20001},
                             {E_SHOP_TYPE::GEM, 50003},
                             {E_SHOP_TYPE::GEM, 50006}})
        EXPECT_NE(t._dataShop.GetInfo(type, idx), nullptr) << idx;
    // The order of the box rows matters, because tutorials point at a row by its position.
    // Inserting a row in front would send them to the wrong one.
    const auto& boxes = t._dataShop.GetTypeInfoList(E_SHOP_TYPE::BOX);
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].GetPriceType(), game::E_PRICE_TYPE::ADS);        // tutorial 11's box row 0
    EXPECT_EQ(boxes[1].rewardData, RewardData(E_REWARD::BOX, 102, 1));  // tutorial 10's box row 1
    EXPECT_FALSE(t._dataShop.GetTypeInfoList(E_SHOP_TYPE::COOKIE).empty());
    for (int pack = 13; pack <= 17; ++pack) EXPECT_NE(t._dataPackage.GetPackageInfo(pack), nullptr) << pack;
    // At least one offer must have appear type 0, and every offer needs a template name.
    bool neverOffered = false;
    for (const auto& offer : t._dataPackageInGame.infos.Rows()) {
        EXPECT_FALSE(offer.GetTemplate().empty()) << offer.idx;
        neverOffered |= offer.GetAppear_Type() == 0;
    }
    EXPECT_TRUE(neverOffered);
    // The list leaves out 7 and 12, so nothing is required of those numbers.
    for (int tutorial : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19})
        EXPECT_FALSE(t._dataTutorial.GetInfoList(tutorial).empty()) << tutorial;
    EXPECT_GE(t._dataTutorial.GetInfoList(1).size(), 12u);  // a start at step 12 must land inside
    EXPECT_GE(t._dataTutorial.GetInfoList(13).size(), 11u);
    // Compares the action keys of tutorial 1 as a set: repeats are fine, but an unknown or missing
    // key fails.
    std::set<std::string> actions;
    for (const auto& step : t._dataTutorial.GetInfoList(1))
        if (step.GetTutorialType_E() == game::E_TUTORIAL_TYPE::ACTION) actions.insert(step.GetActionKey());
    EXPECT_EQ(actions, (std::set<std::string>{"action_complete", "action_stop", "action_restart"}));
    for (int kind = 1; kind <= 10; ++kind) EXPECT_TRUE(t._dataLocalPush.IsLocalPush(kind)) << kind;
    EXPECT_GE(t._dataFortune.infos.size(), 2u);
    EXPECT_FALSE(t._dataLandmark_Fortune.infos.empty());
    EXPECT_NE(t._dataLandmark.GetInfo(0), nullptr);
}

// Every text key that a table row names, and the keys the screens use by fixed name.
std::set<std::string> KnownTextKeys() {
    auto& t = game::TableManager::Instance();
    // A set, because many rows share a key and each needs checking only once.
    std::set<std::string> keys = {"str_cookie",
                                  "str_event_cookie",
                                  "str_card_grade_normal",
                                  "str_card_grade_rare",
                                  "str_card_grade_epic",
                                  "str_free",
                                  "str_yes",
                                  "str_no",
                                  "str_purchased",
                                  "str_main_stage_num",
                                  "str_main_maxtoggle_max",
                                  "str_main_maxtoggle_once",
                                  "str_event_toast_1",
                                  "str_store_unlock_toast_1",
                                  "str_semipopup_ads_fail",
                                  "str_semipopup_custom_lack",
                                  "str_semipopup_save_fail",
                                  "str_semipopup_load_fail",
                                  "str_popup_lack_title",
                                  "str_popup_exit_title",
                                  "str_popup_exit_desc",
                                  "str_popup_exit_btn1",
                                  "str_popup_exit_btn2",
                                  "str_popup_tutorial_btn1",
                                  "str_popup_tutorial_btn2",
                                  "str_popup_stageclear1_title",
                                  "str_popup_auto_btn",
                                  "str_popup_auto_demand",
                                  "str_popup_auto_desc1",
                                  "str_popup_auto_desc2",
                                  "str_popup_auto_total",
                                  "str_popup_layerinfo_cardname",
                                  "str_popup_offline_title",
                                  "str_popup_offline_on_desc",
                                  "str_popup_timewarp_title",
                                  "str_popup_timewarp_desc",
                                  "str_popup_adfly_desc",
                                  "str_popup_adfly_desc_VIP",
                                  "str_popup_adsboost_off_desc",
                                  "str_popup_adsboost_off_desc_VIP",
                                  "str_popup_welshcookies_desc",
                                  "str_popup_welshcookies_desc_VIP",
                                  "str_popup_dailypack_ads_btn",
                                  "str_popup_quest_claim_btn",
                                  "str_popup_quest_ads_claim_btn",
                                  "str_popup_vip_benefit_desc2",
                                  "str_popup_landmark_fortune_desc3",
                                  "str_popup_event_comingsoon_desc1",
                                  "str_popup_event_info_desc2",
                                  "str_popup_event_info_desc3",
                                  "str_popup_pass2_subtitle",
                                  "str_popup_pass3_subtitle",
                                  "str_popup_pass_landmark_desc",
                                  "str_popup_setting_saveload_title1",
                                  "str_popup_setting_saveload_title2",
                                  "str_popup_setting_saveload_desc2",
                                  "str_popup_setting_saveload_desc3",
                                  "str_popup_setting_saveload_btn1",
                                  "str_popup_setting_saveload_btn2",
                                  "str_shop_box",
                                  "str_shop_card",
                                  "str_shop_bonecookie",
                                  "str_shop_timewarp",
                                  "str_shop_gem",
                                  "str_shop_box_ads_btn",
                                  "str_shop_box_ads_btn_VIP"};
    for (const auto& s : t._dataStageItemGroup.infos.Rows()) keys.insert(s.name);
    for (const auto& f : t._dataLayerObject.infos.Rows()) keys.insert(f.name);
    for (const auto& c : t._dataCard.infos.Rows()) keys.insert(c.name);
    // The keys are requested with a target, so each sort of target that the quest lists allow is
    // tried: none, 0, a numbered floor and 99. Floor 1 stands for all the numbered ones.
    for (const auto& q : t._dataQuest.infos.Rows())
        for (int target : {-1, 0, 1, 99}) {
            keys.insert(q.GetTitleKey(target));
            keys.insert(q.GetDescKey(target));
        }
    for (const auto& a : t._dataAbility.infos.Rows()) {
        keys.insert(a.name);
        keys.insert(a.desc);
    }
    // A landmark contributes two keys, the one in its row and one built from its number: landmark
    // 101 adds "str_landmark_101".
    for (const auto& l : t._dataLandmark.infos) {
        keys.insert(l.str_name);
        keys.insert("str_landmark_" + std::to_string(l.idx));
    }
    for (const auto& e : t._dataEventPeriod.infos.Rows())
        keys.insert("str_eventname_" + std::to_string(e.idx));
    for (const auto& [idx, lines] : t._dataRewardBox.infos)
        for (const auto& line : lines) keys.insert(line.str_name);
    for (const auto& [type, list] : t._dataShop.infos)
        for (const auto& s : list) keys.insert(s.name);
    for (const auto& p : t._dataPackage.infos.Rows()) keys.insert(p.name);
    for (const auto& p : t._dataPackageInGame.infos.Rows()) keys.insert(p.name);
    for (const auto& [idx, steps] : t._dataTutorial.infos)
        for (const auto& step : steps) {
            auto type = step.GetTutorialType_E();
            // Only these two step types put a text key in the text field, so the field is left
            // alone for the others.
            if (type == game::E_TUTORIAL_TYPE::TEXT || type == game::E_TUTORIAL_TYPE::FOCUS_TEXT)
                keys.insert(step.text);
        }
    for (const auto& p : t._dataLocalPush.infos.Rows()) {
        keys.insert(p.title);
        keys.insert(p.desc);
    }
    // Every whole text key the game's code names; a key cut short ("str_card_grade_" + n) is
    // completed from data and checked through the tables above.
    const std::filesystem::path source = std::filesystem::path(MF_ASSETS_DIR).parent_path() / "game";
    // Matches a complete string literal that starts with str_ and ends in a letter or digit.
    // "str_yes" is found, while "str_card_grade_" is not, because it ends in an underscore.
    const std::regex literal("\"(str_[A-Za-z0-9_]*[A-Za-z0-9])\"");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        auto text = engine::Files::ReadText(entry.path().string());
        // A file that cannot be read is passed over and adds no keys.
        if (!text) continue;
        // The default-constructed iterator marks the end of the matches. Group 1 is the key
        // without its quotes.
        for (std::sregex_iterator it(text->begin(), text->end(), literal), end; it != end; ++it)
            if ((*it)[1] != "str_name") keys.insert((*it)[1].str());  // a column, not a text
    }
    return keys;
}

TEST_F(ShippedData, EveryKnownTextExistsInAllThreeLanguages) {
    // Reads the raw asset instead of going through the localisation service, so that all three
    // languages can be compared side by side.
    auto text = engine::Files::ReadAsset("Data/Localization");
    ASSERT_TRUE(text);
    auto json = engine::ParseJson(*text);
    ASSERT_TRUE(json && json->is_array());
    std::map<std::string, std::map<std::string, std::string>> texts;
    for (const auto& row : *json) {
        std::string key = engine::JsonGetString(row, "key");
        // Has to come before the texts are stored, because indexing the map creates the entry and
        // every key would then look repeated.
        EXPECT_FALSE(texts.count(key)) << "repeated " << key;
        for (const char* lang : {"ko", "en", "ja"}) texts[key][lang] = engine::JsonGetString(row, lang);
    }
    const auto keys = KnownTextKeys();
    // Guards against a gathering step that silently finds little, which would let the loop below
    // pass almost unchecked.
    EXPECT_GT(keys.size(), 250u);
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        ASSERT_FALSE(key.empty());
        auto it = texts.find(key);
        // A missing key stops the test here, since the iterator is dereferenced below.
        ASSERT_NE(it, texts.end());
        for (const char* lang : {"ko", "en", "ja"}) EXPECT_FALSE(it->second[lang].empty()) << lang;
        // Real translations: the Korean and Japanese texts are not the English one, except for
        // texts made only of placeholders, numbers and symbols.
        const std::string& en = it->second["en"];
        // A text counts as having words once two letters stand side by side. "x2" or "{0}/{1}"
        // does not, so it may be the same in every language, while "Lv.5" does. The cast keeps
        // isalpha within its allowed range for bytes above 127, and an empty text never enters the
        // loop.
        bool hasLetters = false;
        for (size_t i = 1; i < en.size(); ++i)
            hasLetters |= std::isalpha(static_cast<unsigned char>(en[i - 1])) &&
                          std::isalpha(static_cast<unsigned char>(en[i]));
        if (hasLetters && en != "{cookie}" && en != "OK") {
            EXPECT_NE(it->second["ko"], en);
            EXPECT_NE(it->second["ja"], en);
        }
    }
}

}  // namespace

namespace {

// Reads the same tables under one language after another. A name must follow the language loaded
// last, so it has to be looked up on request rather than fixed when the tables load.
TEST_F(ShippedData, RecordNamesComeFromTheLocalisationService) {
    // Removes any text source set earlier, so that names are resolved by the localisation service.
    game::TableText::ClearSource();
    auto& texts = game::LocalizationManager::Instance();
    texts.ReloadLocalizationData("en");
    EXPECT_EQ(Tables()._dataCard.GetInfo(201)->GetName(), "Rocky");
    EXPECT_EQ(Tables()._dataLayerObject.GetInfo(9999)->GetName(), "Counter");
    // The title depends on the target as well as on the quest: 99 gives the wording for the
    // counter.
    EXPECT_EQ(Tables()._dataQuest.GetInfo(9)->GetTitle(99), "Collect at the counter");
    texts.ReloadLocalizationData("ja");
    EXPECT_EQ(Tables()._dataShop.GetInfo(game::E_SHOP_TYPE::TIMEWARP, 70001)->GetName(), "1時間タイムワープ");
    texts.ReloadLocalizationData("ko");
    EXPECT_EQ(Tables()._dataLandmark.GetInfo(101)->GetName(), "눈의 성");
}

}  // namespace
