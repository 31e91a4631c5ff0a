// The floor control's level-up: price and count of the next tap, the milestone reward, the
// saves, the quests and the effect texts.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/widgets/Image.h"
#include "floorcontrols/FloorControlsSupport.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/UserData.h"
#include "game/ui/EffectManager.h"
#include "game/ui/Effect_Item.h"

using namespace floor_test;

namespace {

// Floor 1 is driven through whole taps: each test sets level, gold and toggle on the record or the
// floor, lets the redraw happen, taps the button, then reads back both the texts and the record.
class LevelUp : public ::testing::Test {
protected:
    // Runs before the test body, so a test can still replace a table of the fixture, as long as it
    // does so before it builds its Game.
    LevelUp() { WriteFloorFixture(assets); }
    Assets assets;
};

// Each level costs 10 gold here, so expectPrice is ten times expectCount. expectReward is true
// where the bought levels end on 5 or 10, the two milestones.
struct Case {
    const char* name;
    int level;
    int gold;
    bool max;
    int expectCount;  // levels the tap buys; 0: the tap does nothing
    int expectPrice;
    bool expectReward;
};

}  // namespace

TEST_F(LevelUp, TheNextTapBuysWhatTheGoldPaysForAndStopsOnAMilestone) {
    Game g(Options());
    g.OpenFloors(1);
    auto* floor = g.floor(1);
    auto* btn = floor->GetLayerLevelUpButton();
    ASSERT_NE(btn, nullptr);
    auto& rec = g.record();
    // With the toggle on, the count is limited by the gold and by the next milestone, whichever
    // comes first. Level 1 with 1000 gold stops at 5: 4 levels for 40, leaving 960. Level 2 with
    // 25 gold gets 2 levels for 20, since a third would need 30.
    const Case cases[] = {
        {"nothing affordable", 1, 9, false, 0, 0, false},
        {"one level, toggle off", 1, 10, false, 1, 10, false},
        {"toggle off buys one even when rich", 1, 1000, false, 1, 10, false},
        {"toggle on stops on the milestone", 1, 1000, true, 4, 40, true},
        {"toggle on with one level affordable", 1, 15, true, 1, 10, false},
        {"toggle on, part of the way", 2, 25, true, 2, 20, false},
        {"one level onto the milestone", 4, 10, false, 1, 10, true},
        {"past a milestone to the last", 5, 1000, true, 5, 50, true},
        {"at the maximum", 10, 1000, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Toggle, level and counters are set before the gold, because the gold change brings the
        // redraw that picks them all up.
        rec.SetIsMax(c.max);
        floor->SetLevel(c.level);
        rec.SetUpgradeValue(0);
        // Two rows reach level 5, so the milestone count has to start from 0 in each for the
        // comparison with 1 to hold.
        rec.SetLayerJumpUpCount(1, 0);
        game::UserData::Instance().setGoods(game::E_GOODS::GEM, 0, false);
        rec.SetGold(c.gold);  // redraws every control
        // The quest counter keeps growing from row to row, so the check compares the difference
        // made by this one tap.
        const engine::BigInteger upBefore = Quest(game::E_QUEST_TYPE::LAYER_UP_TARGET, 1);
        if (c.level >= 10) {
            EXPECT_EQ(TextOf(btn->lbPrice), "MAX");
            EXPECT_EQ(TextOf(btn->lbLevel), "Lv.10");
            EXPECT_FLOAT_EQ(btn->spNormal->fillAmount(), 1.f);
            EXPECT_FLOAT_EQ(btn->spPre->fillAmount(), 0.f);
            EXPECT_FALSE(btn->btnLevelUp->interactable());
        } else {
            // A button that can't be paid for still offers one level: with 9 gold at level 1 it
            // reads +1 while being disabled.
            const int shown = c.expectCount == 0 ? 1 : c.expectCount;
            EXPECT_EQ(TextOf(btn->lbLevel), "Lv." + std::to_string(c.level) + "<color=yellow>+" +
                                                std::to_string(shown) + "</color>");
            EXPECT_EQ(btn->btnLevelUp->interactable(), c.expectCount > 0);
            EXPECT_EQ(btn->spGaugeBG->sprite().name,
                      c.expectCount > 0 ? "gague_btn_lvup" : "gague_btn_lvup_disable");
        }
        // The rows with a disabled button are tapped as well; the unchanged level and gold below
        // show that nothing was bought.
        ASSERT_TRUE(TapFieldUI(g, btn->btnLevelUp->gameObject()));
        EXPECT_EQ(rec.GetLayerLevel(1, false), c.level + c.expectCount);
        EXPECT_EQ(rec.GetGold(), engine::BigInteger(c.gold - c.expectPrice));
        EXPECT_EQ(Quest(game::E_QUEST_TYPE::LAYER_UP_TARGET, 1) - upBefore,
                  engine::BigInteger(c.expectCount));
        EXPECT_EQ(rec.GetLayerJumpUpCount(1), c.expectReward ? 1 : 0);
        // The level landed on decides the kind of reward: 5 pays cookies and 10 pays gems. The row
        // from 5 to 10 must therefore show no cookies, as the milestone it starts from is not paid
        // again.
        const int target = c.level + c.expectCount;
        const int cookies = c.expectReward && target == 5 ? kMilestoneCookies : 0;
        const int gems = c.expectReward && target == 10 ? kMilestoneGems : 0;
        EXPECT_EQ(rec.GetUpgradeValue(), engine::BigInteger(cookies)) << "the reward is granted once";
        EXPECT_EQ(game::UserData::Instance().getGoods(game::E_GOODS::GEM, true), engine::BigInteger(gems));
    }
}

TEST_F(LevelUp, AMilestoneSavesEveryRecordAndShowsItsRatioAndSpeed) {
    Game g(Options());
    g.OpenFloors(1);
    auto* floor = g.floor(1);
    auto* btn = floor->GetLayerLevelUpButton();
    auto& rec = g.record();
    // One level below the milestone with the gold for exactly one level, so a single tap lands on
    // 5 and spends everything.
    floor->SetLevel(4);
    rec.SetGold(10);
    // Read before the tap, as the total is checked by its increase, while the target quest of
    // floor 1 is expected to stand at exactly 1.
    const engine::BigInteger jumpAll = Quest(game::E_QUEST_TYPE::LAYER_JUMP_UP_ALL, -1);
    ASSERT_TRUE(TapFieldUI(g, btn->btnLevelUp->gameObject()));
    EXPECT_EQ(TextOf(btn->lbEffGold), "x2.5");
    EXPECT_EQ(TextOf(btn->lbEffSpeed), "-0.4s");
    EXPECT_EQ(btn->spEffIcon->sprite().name, "icon_coin");
    EXPECT_TRUE(btn->effAnimator->gameObject()->activeSelf());
    EXPECT_EQ(Quest(game::E_QUEST_TYPE::LAYER_JUMP_UP_ALL, -1) - jumpAll, 1);
    EXPECT_EQ(Quest(game::E_QUEST_TYPE::LAYER_JUMP_UP_TARGET, 1), 1);
    // What a restarted game reads back.
    game::UserStageData fresh;
    // No test line between the tap and this load saves anything, so the tap itself has to write
    // level, milestone count, gold and cookies. A value left in memory alone would read back stale
    // here.
    fresh.Load_AllData();
    EXPECT_EQ(fresh.GetLayerLevel(1, false), 5);
    EXPECT_EQ(fresh.GetLayerJumpUpCount(1), 1);
    EXPECT_EQ(fresh.GetGold(), 0);
    EXPECT_EQ(fresh.GetUpgradeValue(), kMilestoneCookies);
    // The start floor shows its speed in both texts and does not pop its panel.
    auto* startBtn = g.start()->GetLayerLevelUpButton();
    rec.SetGold(1000);
    rec.SetIsMax(false);
    // The toggle was changed after the gold, so the button is redrawn by hand; the tap then buys
    // one level, from 1 to 2, despite the 1000 gold.
    startBtn->RedrawLayerButton();
    ASSERT_TRUE(TapFieldUI(g, startBtn->btnLevelUp->gameObject()));
    EXPECT_EQ(rec.GetLayerLevel(0, false), 2);
}

TEST(LevelUpTexts, RatiosAreTruncatedToTwoDecimalsAndAZeroPreviousProfitReadsX1) {
    using game::LayerLevelUpButton;
    // Trailing zeros and a bare decimal point are dropped: 300/120 reads x2.5, and 200/100 reads
    // x2 rather than x2.00.
    EXPECT_EQ(LayerLevelUpButton::ProfitRatioText(300, 120), "x2.5");
    EXPECT_EQ(LayerLevelUpButton::ProfitRatioText(200, 100), "x2");
    EXPECT_EQ(LayerLevelUpButton::ProfitRatioText(100, 3), "x33.33");
    // A previous profit of 0 can't be divided by, so the ratio falls back to x1.
    EXPECT_EQ(LayerLevelUpButton::ProfitRatioText(5, 0), "x1");
    // In doubles 2.4 - 2.0 comes out slightly below 0.4, so cutting it to two decimals would show
    // 0.39; FormatDecimal2 has to round. 0.125 is exact in binary and a true tie, which goes up to
    // 0.13.
    EXPECT_EQ(LayerLevelUpButton::FormatDecimal2(2.4 - 2.0), "0.4");
    EXPECT_EQ(LayerLevelUpButton::FormatDecimal2(0.125), "0.13");
    EXPECT_EQ(LayerLevelUpButton::FormatDecimal2(0), "0");
}

TEST_F(LevelUp, AStaleNextLevelDoesNothing) {
    Game g(Options());
    g.OpenFloors(1);
    auto* floor = g.floor(1);
    auto* btn = floor->GetLayerLevelUpButton();
    auto& rec = g.record();
    rec.SetGold(100);
    // The level moved on without a redraw: the remembered target is not above it any more.
    const int target = btn->GetNextLevel();
    rec.SetLayerLevel(1, target);
    // Called directly, so the handler itself has to compare the remembered target with the current
    // level. Without that check the 100 gold would shrink for levels the floor already has.
    btn->OnClick_LevelUp(true);
    EXPECT_EQ(rec.GetLayerLevel(1, false), target);
    EXPECT_EQ(rec.GetGold(), 100);
}

namespace {

// Names of the icons flying now.
std::vector<std::string> FlyingIcons() {
    // The pool also holds items that are not in flight, so an item counts only while active in the
    // hierarchy and carrying an icon. Without an EffectManager the list is empty too, which is why
    // the gem half of the test first insists on a non-empty list.
    std::vector<std::string> names;
    if (auto* effects = game::EffectManager::Instance())
        for (auto* item : effects->MoveIconPool())
            if (item && item->gameObject()->activeInHierarchy() && item->icon)
                names.push_back(item->icon->sprite().name);
    return names;
}

}  // namespace

TEST_F(LevelUp, AGoodsMilestoneFliesItsOwnIconAndNothingWithoutACounter) {
    // Level 5 grants gems; level 10 fortune tickets, which have no counter in the top bar.
    engine::Json rows = TenLevelTable();
    // Rows count from 0, so index 4 is level 5 and index 9 is level 10. Only the kind of reward
    // changes; the amounts stay those of the fixture.
    rows[4]["reward_idx"] = "0";
    rows[9]["reward_idx"] = "4";
    assets.WriteTable("LayerLevelValue", rows);
    Game g(Options());
    g.OpenFloors(1);
    auto* floor = g.floor(1);
    auto* btn = floor->GetLayerLevelUpButton();
    auto& rec = g.record();
    floor->SetLevel(4);
    rec.SetGold(10);
    ASSERT_TRUE(TapFieldUI(g, btn->btnLevelUp->gameObject()));
    // The icons are looked for a few frames after the tap, while they are still on their way.
    g.Frames(3);
    const std::string gem =
        game::GameResources::GetAtlasSprite(game::GameResources::Atlas_GameUI,
                                            game::GameManager::GetGoodsIcon(game::E_GOODS::GEM, false))
            .name;
    auto icons = FlyingIcons();
    ASSERT_FALSE(icons.empty());
    for (auto& name : icons) EXPECT_EQ(name, gem) << "the gems fly their own icon, not the cookie's";
    // Lets the gem icons finish first; one still flying would be taken for a ticket icon in the
    // second half.
    g.Advance(5);
    ASSERT_TRUE(FlyingIcons().empty());

    floor->SetLevel(9);
    rec.SetGold(10);
    ASSERT_TRUE(TapFieldUI(g, btn->btnLevelUp->gameObject()));
    EXPECT_EQ(rec.GetLayerLevel(1, false), 10);
    // The tickets are credited although nothing flies for them: the grant must not depend on a
    // counter to fly to.
    EXPECT_EQ(game::UserData::Instance().getGoods(game::E_GOODS::FORTUNE_TICKET), kMilestoneGems);
    g.Frames(3);
    EXPECT_TRUE(FlyingIcons().empty());
}

TEST_F(LevelUp, AGaugeWithoutAMilestoneRangeIsFull) {
    // No level of this table is a milestone, so no range lies ahead of the floor.
    engine::Json rows = TenLevelTable();
    // A reward_value of 0 is what makes a level no milestone, so clearing it in each row leaves
    // the gauge without a start or an end to measure between.
    for (auto& row : rows) row["reward_value"] = "0";
    assets.WriteTable("LayerLevelValue", rows);
    Game g(Options());
    g.OpenFloors(1);
    auto* floor = g.floor(1);
    auto* btn = floor->GetLayerLevelUpButton();
    floor->SetLevel(3);
    g.record().SetGold(10);
    // Both fills read 1 instead of the result of a division by an empty range, and the tap below
    // still buys a level.
    EXPECT_FLOAT_EQ(btn->spNormal->fillAmount(), 1.f);
    EXPECT_FLOAT_EQ(btn->spPre->fillAmount(), 1.f);
    ASSERT_TRUE(TapFieldUI(g, btn->btnLevelUp->gameObject()));
    EXPECT_EQ(g.record().GetLayerLevel(1, false), 4);
}

// Gold changes that leave the button's count and price alone draw nothing; each change that
// moves them, or a gold change after the level or the toggle moved, shows the button anew.
TEST_F(LevelUp, TheButtonFollowsEveryGoldChangeThatChangesWhatItShows) {
    Game g(Options());
    g.OpenFloors(1);
    auto& rec = g.record();
    rec.SetIsMax(true);
    g.floor(1)->SetLevel(1);
    auto* floor = g.floor(1);
    auto* btn = floor->GetLayerLevelUpButton();
    // One entry changes something other than gold, or nothing, and then sets the gold. The
    // expected texts are those after both.
    struct Step {
        const char* what;
        std::function<void()> change;
        int gold;
        int level;
        int count;  // the "+n" shown
        bool affordable;
        std::string price;
    };
    // Gold from 30 to 39 pays for the same three levels, so 36, 37 and 38 alone would change
    // nothing shown. The toggle and level entries sit in that span on purpose: a button that
    // watched only the gold would keep its old text. At level 2 the count stays 3, as 5 is three
    // levels away, yet the level text has to move.
    const Step steps[] = {
        {"too little", [] {}, 9, 1, 1, false, "10"},
        {"less still", [] {}, 3, 1, 1, false, "10"},
        {"one level", [] {}, 10, 1, 1, true, "10"},
        {"short of two", [] {}, 19, 1, 1, true, "10"},
        {"two levels", [] {}, 20, 1, 2, true, "20"},
        {"three, and no more up to the milestone", [] {}, 35, 1, 3, true, "30"},
        {"the toggle off, then gold in the same span", [&] { rec.SetIsMax(false); }, 36, 1, 1, true, "10"},
        {"the toggle on again", [&] { rec.SetIsMax(true); }, 37, 1, 3, true, "30"},
        {"a level up elsewhere, then gold in the same span", [&] { rec.SetLayerLevel(1, 2); }, 38, 2, 3, true,
         "30"},
        {"back under one level", [] {}, 9, 2, 1, false, "10"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The change comes before the gold, as the gold change is the trigger that makes the
        // button look at level and toggle again.
        s.change();
        rec.SetGold(s.gold);
        g.Frames(1);
        EXPECT_EQ(TextOf(btn->lbLevel), "Lv." + std::to_string(s.level) + "<color=yellow>+" +
                                            std::to_string(s.count) + "</color>");
        EXPECT_EQ(TextOf(btn->lbPrice), s.price);
        EXPECT_EQ(btn->btnLevelUp->interactable(), s.affordable);
        EXPECT_EQ(btn->spGaugeBG->sprite().name, s.affordable ? "gague_btn_lvup" : "gague_btn_lvup_disable");
    }
    // What the button shows is what the tap buys.
    rec.SetGold(25);
    // The steps leave level 2 with the toggle on, so 25 gold buys two levels for 20. The remaining
    // 5 can't pay for the next one, and the button turns itself off without any further gold
    // change.
    ASSERT_TRUE(TapFieldUI(g, btn->btnLevelUp->gameObject()));
    EXPECT_EQ(rec.GetLayerLevel(1, false), 4);
    EXPECT_EQ(rec.GetGold(), 5);
    EXPECT_EQ(TextOf(btn->lbLevel), "Lv.4<color=yellow>+1</color>");
    EXPECT_FALSE(btn->btnLevelUp->interactable());
}
