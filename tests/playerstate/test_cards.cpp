/*
 * Checks how card copies turn into levels and spares, which pop-ups, quests and analytics a change
 * triggers, and how special guests' cooldowns run. The fixture parses three tiny tables and makes
 * the recorder answer a gold refresh with a new floor bonus, so calls that depend on that bonus
 * carry predictable numbers. Most checks go through the main stage's card record, with the stored
 * JSON read where saving matters. Cooldown results rest on the fixed clock, which moves only when
 * a test advances it.
 */
#include "PlayerStateTestSupport.h"

using namespace playertest;
using game::E_QUEST_TYPE;

namespace {

// Cards: 101 staffs floor kind 1, 5 is a special guest with ability 101, 102 has no floor.
class Cards : public PlayerStateTest {
protected:
    void SetUp() override {
        PlayerStateTest::SetUp();
        Tables()._dataCard.jsonParse(Asset("Card", R"([
            {"idx":"5","type":"2","grade":"3","str_name":"s","ratio":"0","price_gem_value":"1","price_cookie_value":"1","ability":"101"},
            {"idx":"101","type":"1","grade":"1","str_name":"s","ratio":"60","price_gem_value":"1","price_cookie_value":"1","ability":"0"},
            {"idx":"102","type":"1","grade":"2","str_name":"s","ratio":"30","price_gem_value":"1","price_cookie_value":"1","ability":"0"}])"));
        // The floor table is parsed after the cards because its parser is handed the card table.
        Tables()._dataLayerObject.jsonParse(
            Asset(
                "LayerObject",
                R"([{"idx":"1","str_name":"n","icon_bg_color":"a","icon_stroke_color":"b","card_1":"101","card_2":"-1","card_3":"-1"}])"),
            &Tables()._dataCard);
        Tables()._dataAbilityLevel.jsonParse(Asset("Ability_Level", R"([
            {"ability_idx":"101","level":"1","value":"10","cooltime":"600"},{"ability_idx":"101","level":"2","value":"20","cooltime":"300"}])"));
        // The floor's bonus follows the card's level, as the line would recompute it.
        hooks->cardBonusByLayerIdx[1] = 1;
        // Stands in for the recomputation the game would do: level 1 gives a bonus of 2, level 2 a
        // bonus of 3. The level is read when the refresh arrives, so the record must already hold
        // the new one.
        hooks->onRefreshLayerGold = [this](int cardIdx) {
            if (cardIdx == 101) hooks->cardBonusByLayerIdx[1] = 1 + CardRecord().GetLevel(101);
        };
    }
    static game::UserCardData& CardRecord() { return Main().CardData(); }
};

// The first copy is used up to reach level 1 and the rest stay spare: 3 granted gives level 1 with
// 2 spare.
TEST_F(Cards, CopiesBecomeLevelOneThenSpareCopies) {
    struct Case {
        int granted;
        int level;
        int spare;
    };
    for (const Case& c : {Case{1, 1, 0}, Case{3, 1, 2}, Case{0, 0, 0}}) {
        // Each case starts from no cards, otherwise the copies of the case before would be added
        // in.
        CardRecord().RemoveAllCardData();
        CardRecord().AddCount(102, c.granted, true);
        EXPECT_EQ(CardRecord().GetLevel(102), c.level) << c.granted;
        EXPECT_EQ(CardRecord().GetCount(102), c.spare) << c.granted;
        EXPECT_EQ(CardRecord().IsCard(102), c.level > 0);
    }
    // The last case granted 0 copies, yet an entry with level 0 was stored; owning a card
    // therefore depends on its level, not on the entry being there.
    EXPECT_EQ(Inner("Save_CardData", "cardData")["102"]["Level"], 0);
}

TEST_F(Cards, ANewCardShowsItsPopUpsAndALevelUpOnlyTheAnimation) {
    CardRecord().AddCount(101, 2, true);
    // The whole list is compared, so order counts. The closing 1 2 of ShowPopup_CardUpAniReady
    // match the floor bonus before and after the first refresh, which is why that refresh has to
    // come earlier. Both quest calls carry the 2 granted copies.
    EXPECT_EQ(hooks->calls, (std::vector<std::string>{
                                "RefreshLayerGold 101 draw",
                                "ShowPopup_NewCard 101",
                                "ShowPopup_CardUpAniReady 101 1 2",
                                "RedrawCardNpc 101",
                                "RedrawReddot 3 on",
                                "RefreshLayerGold 101 draw",
                                "AddQuestValue 18 2 -1",
                                "AddQuestValue 17 2 -1",
                            }));
    const auto spend = EventsNamed("m_spend_cookie");
    ASSERT_EQ(spend.size(), 1u);
    EXPECT_EQ(spend[0].params,
              (game::AnalyticsParams{{"season", "000"}, {"stage", "001"}, {"idx", "101"}, {"lv", "1"}}));
    EXPECT_TRUE(CardRecord().GetIsNewCard(101));
    EXPECT_TRUE(CardRecord().GetIsPomble(101));

    hooks->Clear();
    // Switched off first, so that the check below can only pass if AddLevel turns it on again.
    CardRecord().SetIsPomble(101, false);
    CardRecord().AddLevel(101, 1);
    EXPECT_EQ(hooks->calls,
              (std::vector<std::string>{"RefreshLayerGold 101 draw", "ShowPopup_CardUpAni 101 2 3"}));
    EXPECT_TRUE(CardRecord().GetIsPomble(101));  // every level change offers the card's cookie again
    EXPECT_EQ(EventsNamed("m_spend_cookie").size(), 1u);
}

TEST_F(Cards, CopiesNeverGoBelowZeroAndOnlyUsedCopiesCount) {
    CardRecord().AddCount(102, 3, false);
    hooks->Clear();
    // Of the 3 copies one became level 1, leaving 2 spare. Taking 5 removes just those 2, keeps
    // the level, and the quests count 2 rather than 5.
    CardRecord().AddCount(102, -5, true);
    EXPECT_EQ(CardRecord().GetCount(102), 0);
    EXPECT_EQ(CardRecord().GetLevel(102), 1);
    EXPECT_EQ(hooks->QuestTotal(E_QUEST_TYPE::CARD_USE), BigInteger(2));
    EXPECT_EQ(hooks->QuestTotal(E_QUEST_TYPE::CARD_USE_ACC), BigInteger(2));

    engine::LogCapture log;
    // Ten billion is above INT32_MAX (2147483647), so the count stops at that limit and a log line
    // reports it. The capture has to exist before the call.
    CardRecord().AddCount(102, *BigInteger::Parse("10000000000"), false);
    EXPECT_EQ(CardRecord().GetCount(102), INT32_MAX);
    EXPECT_TRUE(log.Contains("does not fit a 32-bit count"));
}

TEST_F(Cards, SpecialGuestsAreReadyAtOnceAfterALevelChange) {
    EXPECT_EQ(CardRecord().GetRemainAbilityCoolTime(5), 0);  // never used, even unowned
    EXPECT_FALSE(CardRecord().IsAbilityCoolTime(5));         // not owned
    CardRecord().AddCount(5, 1, false);
    EXPECT_TRUE(CardRecord().IsAbilityCoolTime(5));
    CardRecord().SetAbilityCoolTime(5);
    EXPECT_EQ(CardRecord().GetRemainAbilityCoolTime(5), 600);
    EXPECT_FALSE(CardRecord().IsAbilityCoolTime(5));
    EXPECT_EQ(CardRecord().GetAbilityRemainTime(), 600);
    // A reduction moves the stored time of use back instead of storing a shorter cooldown: used
    // 100 seconds ago out of 600 leaves 500.
    CardRecord().SetAbilityCoolTime_Reduction(5, 100, true);
    EXPECT_EQ(CardRecord().GetRemainAbilityCoolTime(5), 500);
    EXPECT_EQ(Inner("Save_CardData", "cardData")["5"]["AbilityCoolTime"], Clock::UtcNowSeconds() - 100);

    hooks->Clear();
    // A level change sets the time of use back to 0, which counts as never used.
    CardRecord().AddLevel(5, 1);
    EXPECT_EQ(CardRecord().GetAbilityCoolTime(5), 0);
    EXPECT_TRUE(CardRecord().IsAbilityCoolTime(5));
    EXPECT_EQ(hooks->Count("RedrawSpecialGuest 5"), 1);
    EXPECT_EQ(Inner("Save_CardData", "cardData")["5"]["AbilityCoolTime"], 0);

    CardRecord().SetAbilityCoolTime(5);
    EXPECT_EQ(CardRecord().GetRemainAbilityCoolTime(5), 300);  // the level 2 row
    // One second past the 300 of level 2; the remainder stops at 0 and doesn't turn negative.
    Clock::Advance(301);
    EXPECT_EQ(CardRecord().GetRemainAbilityCoolTime(5), 0);
    EXPECT_EQ(CardRecord().GetAbilityRemainTime(), 0);
}

TEST_F(Cards, FlagsOfAbsentCardsChangeNothing) {
    // Setters on a card without an entry neither create one nor write the key, so a wrong index
    // leaves no trace in the store.
    CardRecord().SetIsNewCard(777, true);
    CardRecord().SetAbilityCoolTime(777);
    EXPECT_TRUE(CardRecord().cardData.empty());
    EXPECT_FALSE(engine::SettingsStore::HasKey("Save_CardData"));
    CardRecord().AddCount(101, 1, false);
    CardRecord().ResetIsNewCard();
    EXPECT_FALSE(CardRecord().GetIsNewCard(101));
}

}  // namespace
