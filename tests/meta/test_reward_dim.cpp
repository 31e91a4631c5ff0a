// The reward pop-up: cells for each reward, their amount texts and icons, the staggered pop-in
// and the back-key lock it holds while the cells come in.
#include <gtest/gtest.h>

#include "game/data/GameUtil.h"
#include "game/meta/Popup_RewardDim.h"
#include "game/meta/Reward_Item.h"
#include "meta/MetaTestSupport.h"

using namespace meta_test;
using game::E_GOODS;

namespace {

class RewardDim : public MetaTest {
protected:
    // Looked up anew on each call, so it gives null once the pop-up has closed and no stale
    // pointer is used after a Back().
    game::Popup_RewardDim* Dim() { return Open<game::Popup_RewardDim>(); }
    // Needs the pop-up open and i within its list. A cell at 0 has not begun its pop-in, and 1 is
    // its full size.
    float Scale(int i) { return Dim()->list[i]->transform()->localScale().x; }
};

}  // namespace

TEST_F(RewardDim, AmountTextsAndIconsByKind) {
    const std::string hourOfGold =
        game::GameUtil::ConvertNumberToShort(game::UserData::Instance().GetOfflineGold(3600, false));
    // If the gold happened to read "3600", the cell could show the bare seconds and still pass.
    ASSERT_NE(hourOfGold, "3600");
    struct Case {
        game::RewardData reward;
        std::string text, icon;
    } cases[] = {
        {TimeWarp(3600), hourOfGold, "icon_timewarp"},
        {Goods(E_GOODS::GOLD, 1234567), game::GameUtil::ConvertNumberToShort(1234567), "icon_coin_popup"},
        {Goods(E_GOODS::GEM, 1500), "1500", "icon_gem_popup"},
        {Goods(E_GOODS::CARD_UPGRADE, 25000), "25000", "icon_cookie_popup"},
        {Goods(E_GOODS::FORTUNE_TICKET, 3), "3", "icon_fortuneticket_popup"},
    };
    std::vector<game::RewardData> list;
    for (const auto& c : cases) list.push_back(c.reward);
    Popups().ShowPopup_RewardDim(list);
    auto* dim = Dim();
    ASSERT_NE(dim, nullptr);
    // One cell for each reward and in the same order, which the loop below relies on when it
    // indexes both lists together.
    ASSERT_EQ(dim->list.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].icon);
        game::Reward_Item* cell = dim->list[i].get();
        // Gold is shortened, while gems, cookies and tickets stay in plain digits, so 25000
        // cookies read "25000".
        EXPECT_EQ(TextOf(cell->lbRewardCnt), cases[i].text);
        EXPECT_EQ(cell->spReward->spriteName(), cases[i].icon);
        EXPECT_TRUE(Shown(cell->objReward));
        EXPECT_FALSE(Shown(cell->card_Item));
        EXPECT_EQ(cell->gameObject()->name(), "Reward_Item_small");
    }
}

TEST_F(RewardDim, CardRewardShowsTheCardCellInTheBigLayout) {
    // The card is granted first, so that it is owned when the pop-up draws its cell, and its
    // reveal is finished before the pop-up opens.
    game::UserData::Instance().setReward(Card(100001, 3));
    FinishCardShows();
    Popups().ShowPopup_RewardDim(std::vector<game::RewardData>{Card(100001, 3), Goods(E_GOODS::GEM, 2)});
    auto* dim = Dim();
    ASSERT_NE(dim, nullptr);
    game::Reward_Item* card = dim->list[0].get();
    EXPECT_EQ(card->gameObject()->name(), "Reward_Item");
    EXPECT_TRUE(Shown(card->card_Item));
    EXPECT_FALSE(Shown(card->objReward));
    EXPECT_TRUE(Shown(card->spNewCard));  // level 1 with the other two as spare copies
    EXPECT_EQ(TextOf(card->lbRewardCnt), "3");
    // The layout is chosen cell by cell: the gem next to the big card still gets the small one.
    EXPECT_EQ(dim->list[1]->gameObject()->name(), "Reward_Item_small");
}

TEST_F(RewardDim, OneRewardLocksTheBackKeyUntilItHasPoppedIn) {
    Popups().ShowPopup_RewardDim(Goods(E_GOODS::GEM, 5));
    auto* dim = Dim();
    ASSERT_NE(dim, nullptr);
    ASSERT_EQ(dim->list.size(), 1u);
    // A lone reward gets the big layout even when it is not a card.
    EXPECT_EQ(dim->list[0]->gameObject()->name(), "Reward_Item");
    EXPECT_TRUE(dim->isDontBackButton);
    // Halfway through the 0.4 s pop-in the cell is visible but the key is still locked. Another
    // 0.3 s goes past the end and frees it.
    Advance(0.2);
    EXPECT_GT(Scale(0), 0.f);
    Back();
    game->Frames(1);
    ASSERT_NE(Dim(), nullptr);
    Advance(0.3);
    EXPECT_FLOAT_EQ(Scale(0), 1.f);
    EXPECT_FALSE(Dim()->isDontBackButton);
    Back();
    game->Frames(1);
    EXPECT_EQ(Dim(), nullptr);
}

TEST_F(RewardDim, ListCellsPopInOneAfterTheOtherAndTheLastFreesTheBackKey) {
    Popups().ShowPopup_RewardDim(std::vector<game::RewardData>{
        Goods(E_GOODS::GEM, 1), Goods(E_GOODS::GEM, 2), Goods(E_GOODS::GEM, 3), Goods(E_GOODS::GEM, 4)});
    ASSERT_NE(Dim(), nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Scale(i), 0.f) << i;
    // Cell i starts at i x 0.05 s.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The clock stands at 0.034, 0.084, 0.134 and 0.184 s. Each time cell i has just started
        // and the next one, due 0.016 s later, is still at 0.
        game->Advance(i == 0 ? 0.034 : 0.05);
        EXPECT_GT(Scale(i), 0.f);
        if (i < 3) {
            EXPECT_EQ(Scale(i + 1), 0.f);
        }
    }
    // The last ends at 0.15 + 0.4 s; until then the back key is locked.
    game->Advance(0.33);
    Back();
    game->Frames(1);
    ASSERT_NE(Dim(), nullptr);
    game->Advance(0.1);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Scale(i), 1.f) << i;
    Back();
    game->Frames(1);
    EXPECT_EQ(Dim(), nullptr);
}

TEST_F(RewardDim, EmptyListKeepsTheLockUntilConfirmed) {
    Popups().ShowPopup_RewardDim(std::vector<game::RewardData>{});
    auto* dim = Dim();
    ASSERT_NE(dim, nullptr);
    EXPECT_TRUE(dim->list.empty());
    // The last cell's pop-in is what frees the key, and an empty list has no cell, so even 2 s
    // change nothing. The OK button is the way out.
    Advance(2);
    Back();
    game->Frames(1);
    ASSERT_NE(Dim(), nullptr);
    ASSERT_TRUE(Tap(Dim()->obj_OK->GetComponent<engine::Button>()));
    EXPECT_EQ(Dim(), nullptr);
    EXPECT_EQ(world_test::Played("ui_button_click"), 1);
}

TEST_F(RewardDim, SecondLayoutBehavesTheSame) {
    Popups().ShowPopup_RewardDim_Multi(std::vector<game::RewardData>{Goods(E_GOODS::GEM, 7)});
    auto* dim = Dim();
    ASSERT_NE(dim, nullptr);
    // The same pop-up type is built under another name, so Dim() finds it as well.
    EXPECT_EQ(dim->gameObject()->name(), "Popup_RewardDim2");
    ASSERT_EQ(dim->list.size(), 1u);
    EXPECT_EQ(TextOf(dim->list[0]->lbRewardCnt), "7");
    // Confirming during the pop-in closes it and drops the cells' tweens with it.
    ASSERT_TRUE(Tap(dim->obj_OK->GetComponent<engine::Button>()));
    // Longer than the whole pop-in, so a tween left running would have worked on cells that are
    // gone.
    Advance(0.5);
    EXPECT_EQ(Dim(), nullptr);
}
