// The card list of the bottom bar's card menu, its rows and the three card cells.
#include <gtest/gtest.h>

#include "engine/storage/SettingsStore.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Slider.h"
#include "game/data/CardInfo.h"
#include "game/data/GameManager.h"
#include "game/data/LocalizationManager.h"
#include "game/data/TableManager.h"
#include "game/meta/Card_Item_SeasonPass.h"
#include "game/meta/Card_Item_Small.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GameUI.h"
#include "game/world/LayerLevelUpButton.h"
#include "game/world/SpriteCardProgress.h"
#include "meta/CardListSupport.h"

using namespace cardlist_test;
using Menu = game::BottomUI::E_BOTTOM_MENU;

namespace {

// Opens the card list on a booted game and checks its floor rows, its special row and the separate
// mini and season-pass cells. The constructor patches the card tables before a test creates its
// CardListGame, which loads them. Tests then set card levels, copies and new marks through the
// game's card record, open the list, and tap it through the hit test. Requests for the upgrade
// pop-up are collected in upgrades.calls, so a tap can be judged by what it asked for. Cells draw
// the record as it was when they were last set or redrawn, so the order of changing data and
// opening or redrawing matters.
class CardList : public ::testing::Test {
protected:
    CardList() { WriteCardFixture(assets); }
    Assets assets;
};

const game::CardInfo* Card(int idx) { return game::TableManager::Instance()._dataCard.GetInfo(idx); }

// Reads x alone as the scale of the whole row, so an uneven scale would go unnoticed.
float ScaleOf(const game::CardSort_Item* row) { return row->transform()->localScale().x; }

// False means either a disabled outline or none at all.
bool OutlineOn(const game::Card_Item* cell) {
    auto* o = cell->lbTitle->GetComponent<engine::Outline>();
    return o && o->enabled();
}

// Looked up on every call, so no reference outlives a restart. There is no null check: the game UI
// and its bottom bar have to exist.
game::BottomUI& Bar() { return *game::GameUI::Instance()->GetActiveBottomUI(); }

// A tap through the real hit test at the object's place on screen.
bool TapOn(CardListGame& c, engine::GameObject* obj) {
    // A null object or one without a screen point gives false. True only says that a tap was sent,
    // not that anything reacted to it.
    auto at = obj ? c.g().host().ScreenPointOf(obj) : std::nullopt;
    if (!at) return false;
    c.g().host().TapScreen(*at);
    return true;
}

}  // namespace

TEST_F(CardList, TheCardMenuListsEveryFloorInTableOrderWithCellsAtThreePlaces) {
    CardListGame c;
    auto* p = c.Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gameObject()->parent(), c.popups().popup_Middle.get());
    EXPECT_EQ(Bar().GetSelectMenu(), Menu::CARD);
    // Twelve rows in table order, which is not numeric order: 9999 comes second, ahead of floor 1.
    EXPECT_EQ(RowKinds(*p), (std::vector<int>{1000, 9999, 1, 2, 3, 4, 5, 11, 12, 13, 21, 22}));
    for (const auto& row : p->list) {
        ASSERT_EQ(row->cardList.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const game::Card_Item* cell = row->cardList[static_cast<size_t>(i)].get();
            // A card number is the floor number times 100 plus its place from 1. Floor 11 holds
            // 1101 to 1103, and floor 1000 starts at 100001.
            EXPECT_EQ(cell->GetIdx(), row->layerInfo->idx * 100 + i + 1);
            // Places 0, 1 and 2 give x = -230, 0 and 230, centred on the row.
            EXPECT_EQ(PosOf(cell), (engine::Vec2{230.f * static_cast<float>(i) - 230.f, 0}));
            EXPECT_TRUE(cell->spLayerIcon->gameObject()->activeSelf());
            EXPECT_EQ(cell->spLayerIcon->sprite().name, "LayerIconBg_" + std::to_string(row->layerInfo->idx));
        }
        EXPECT_TRUE(row->gameObject()->activeSelf());
        EXPECT_EQ(row->spTitleBG->sprite().name, "title_card_main");
        // Full scale is expected because Open() with its default wait has let the pop-ins finish.
        EXPECT_FLOAT_EQ(ScaleOf(row.get()), 1);
    }
    // The special row exists from the start and is merely hidden until its tab is chosen.
    EXPECT_FALSE(p->special_CardSortItem->gameObject()->activeSelf());
    // Each tab is a pair of objects, one for the chosen look and one for the other, and exactly
    // one of the pair is active.
    EXPECT_TRUE(p->objTap_Manager_On->activeSelf());
    EXPECT_FALSE(p->objTap_Manager->activeSelf());
    EXPECT_TRUE(p->objTap_Special->activeSelf());
    EXPECT_FALSE(p->objTap_Special_On->activeSelf());
    EXPECT_EQ(p->spBG->color, engine::Color::FromBytes(240, 212, 143));
    EXPECT_EQ(p->spTile->color, engine::Color::FromBytes(238, 204, 134));
    EXPECT_EQ(p->spTopBG->color, engine::Color::FromBytes(245, 202, 84));
    EXPECT_EQ(p->objTap_Manager_On->Find("Text")->GetComponent<engine::Text>()->text,
              game::LocalizationManager::Instance().GetLocal("str_popup_card_tab_manager"));

    // The back key closes it and the bar goes home.
    c.g().host().Back();
    c.g().Frames(1);
    EXPECT_EQ(c.list(), nullptr);
    EXPECT_EQ(Bar().GetSelectMenu(), Menu::HOME);
}

TEST_F(CardList, AnEventStageListsTheStartAndEndFloorsThenTheEventsFloors) {
    CardListGame c;
    c.g().scene()->SetGameChange(1);
    // Lets the stage change finish before the list is opened.
    c.g().Advance(2.1);
    // Entering without a season pass offers it; the player closes the offer.
    if (auto* offer = game::GamePopup::Instance()->FindPopup("Popup_DoggyPass")) offer->hidePopup();
    c.g().Frames(1);
    auto* p = c.Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(RowKinds(*p), (std::vector<int>{1000, 9999, 11, 12, 13}));
    for (const auto& row : p->list) EXPECT_EQ(row->spTitleBG->sprite().name, "title_card_season");
    EXPECT_EQ(p->spBG->color, engine::Color::FromBytes(173, 230, 220));
    EXPECT_EQ(p->spTile->color, engine::Color::FromBytes(162, 225, 218));
    EXPECT_EQ(p->spTopBG->color, engine::Color::FromBytes(134, 215, 213));
    // Index 2 is the first row after the start and end floors, so it is floor 11 and its first
    // card is 1101.
    EXPECT_EQ(p->FindCardItem(1101), p->list[2]->cardList[0].get());
    EXPECT_EQ(p->FindCardItem(101), nullptr) << "a main-stage floor is not listed";
}

TEST_F(CardList, OwnedAndUnownedCellsAndTheirTapsOpenTheUpgradePopUp) {
    CardListGame c;
    c.g().OpenFloors(1);
    // Only this card gets a level. The next one stays at level 0, which is what makes it unowned
    // below.
    c.cards().SetLevel(kStartCard, 2);
    auto* p = c.Open();
    ASSERT_NE(p, nullptr);
    game::Card_Item* owned = p->FindCardItem(kStartCard);
    game::Card_Item* unowned = p->FindCardItem(kStartCard + 1);
    ASSERT_TRUE(owned && unowned);

    EXPECT_FALSE(owned->obj_OFF->activeSelf());
    EXPECT_TRUE(owned->cardProgress->gameObject()->activeSelf());
    EXPECT_TRUE(OutlineOn(owned));
    EXPECT_EQ(owned->lbTitle->text, Card(kStartCard)->GetName());
    EXPECT_EQ(owned->spIcon->sprite().name, "card_100001");
    EXPECT_EQ(owned->spBG->sprite().name, game::GameManager::GetCardGradeBG(1, true));
    EXPECT_EQ(owned->spLine->color, game::GameManager::GetCardGradeInnerColor(1, true));
    EXPECT_EQ(owned->lbTitle->GetComponent<engine::Outline>()->effectColor,
              game::GameManager::GetCardGradeTextOutlineColor(1));
    // The second card has grade 2 in the fixture, so the background follows each card's own grade,
    // owned or not.
    EXPECT_EQ(unowned->spBG->sprite().name, game::GameManager::GetCardGradeBG(2, true));

    // The unowned cell has both objects active, so obj_OFF is the one that tells the two states
    // apart, not obj_ON.
    EXPECT_TRUE(unowned->obj_ON->activeSelf());
    EXPECT_TRUE(unowned->obj_OFF->activeSelf());
    EXPECT_FALSE(unowned->cardProgress->gameObject()->activeSelf());
    EXPECT_FALSE(OutlineOn(unowned));

    // A tap on the unowned cell still opens the upgrade pop-up, from the inventory.
    ASSERT_TRUE(TapOn(c, unowned->gameObject()));
    ASSERT_EQ(c.upgrades.calls.size(), 1u);
    EXPECT_EQ(c.upgrades.calls[0], (std::pair<int, std::string>{kStartCard + 1, "inven"}));
    EXPECT_NE(c.popups().FindPopup("Popup_CardUpgrade"), nullptr);

    // Above the floor-automation pop-up the type is "auto".
    c.popups().FindPopup("Popup_CardUpgrade")->hidePopup();
    // Needs floor 1, which OpenFloors(1) opened at the start of the test.
    c.popups().ShowPopup_LayerAuto(1, 1, c.g().floor(1)->GetLayerLevelUpButton());
    ASSERT_NE(c.popups().FindPopup("Popup_LayerAuto"), nullptr);
    // Called directly because the floor-automation pop-up was opened over the list, where a screen
    // tap might not reach the cell.
    p->FindCardItem(kStartCard)->OnClick_Card();
    ASSERT_EQ(c.upgrades.calls.size(), 2u);
    EXPECT_EQ(c.upgrades.calls[1], (std::pair<int, std::string>{kStartCard, "auto"}));
}

TEST_F(CardList, ACellThatSellsRunsItsCallbackAndAnUntappableCellDoesNothing) {
    CardListGame c;
    auto* p = c.Open();
    ASSERT_NE(p, nullptr);
    game::Card_Item* cell = p->FindCardItem(kStartCard);
    int bought = 0;
    // The callback takes the place of the upgrade pop-up instead of running beside it; the empty
    // call list at the end of the taps checks this.
    cell->SetClick_CB([&] { ++bought; });
    ASSERT_TRUE(TapOn(c, cell->gameObject()));
    EXPECT_EQ(bought, 1);
    cell->SetClick(false);
    // TapOn still succeeds, as the tap is sent. The unchanged count below shows that the cell
    // ignored it.
    ASSERT_TRUE(TapOn(c, cell->gameObject()));
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(c.upgrades.calls.empty());

    // A null card is allowed: it hides the cell and resets its number to 0.
    cell->SetCardItem(nullptr, true);
    EXPECT_FALSE(cell->gameObject()->activeSelf());
    EXPECT_EQ(cell->GetIdx(), 0);
}

TEST_F(CardList, TheSpecialTabFillsRowsOfThreeAndTheTabsPopTheirRowsIn) {
    CardListGame c;
    auto* p = c.Open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(TapOn(c, p->objTap_Special.get()));
    EXPECT_EQ(p->tap, 1);
    auto* special = p->special_CardSortItem.get();
    EXPECT_TRUE(special->gameObject()->activeSelf());
    for (const auto& row : p->list) EXPECT_FALSE(row->gameObject()->activeSelf());
    EXPECT_TRUE(p->objTap_Special_On->activeSelf());
    EXPECT_FALSE(p->objTap_Special->activeSelf());
    EXPECT_TRUE(p->objTap_Manager->activeSelf());
    EXPECT_FALSE(p->objTap_Manager_On->activeSelf());
    EXPECT_FALSE(special->spTitleBG->gameObject()->activeSelf());
    // The special row belongs to no floor, so code that reads its floor info must expect null.
    EXPECT_EQ(special->GetLayerObjectInfo(), nullptr);

    // Columns are 230 apart and rows 280 apart, filled left to right. The seventh card has k = 6,
    // so column 0 and row 2: x = -230, y = 70 - 2 x 280 = -490.
    const std::vector<engine::Vec2> places = {{-230, 70}, {0, 70},     {230, 70},   {-230, -210},
                                              {0, -210},  {230, -210}, {-230, -490}};
    ASSERT_EQ(special->cardList.size(), places.size());
    for (size_t k = 0; k < places.size(); ++k) {
        const game::Card_Item* cell = special->cardList[k].get();
        EXPECT_EQ(cell->GetIdx(), static_cast<int>(k) + 1);
        EXPECT_EQ(PosOf(cell), places[k]) << "special card " << k + 1;
        EXPECT_FALSE(cell->spLayerIcon->gameObject()->activeSelf());
    }
    EXPECT_EQ(p->FindCardItem(1), nullptr) << "special cards are not in the floor rows";

    // The special row pops in over 0.2 s.
    EXPECT_LT(ScaleOf(special), 1);
    c.g().Advance(0.25);
    EXPECT_FLOAT_EQ(ScaleOf(special), 1);

    // An unknown tab keeps the tab; back on the floor tab the content returns to its top and
    // row i pops in after i x 0.1 s.
    p->scroll->content->SetAnchoredPosition({0, 400});
    // This also shows that an unknown name does not fall back to the floor tab, since tab 1 stays
    // chosen.
    p->OnClick_Tap("Other");
    EXPECT_EQ(p->tap, 1);
    // The offset is set again so that the reset to the top can only come from the floor tab's tap.
    p->scroll->content->SetAnchoredPosition({0, 400});
    ASSERT_TRUE(TapOn(c, p->objTap_Manager.get()));
    EXPECT_EQ(p->tap, 0);
    EXPECT_EQ(p->scroll->content->anchoredPosition(), (engine::Vec2{0, 0}));
    EXPECT_FALSE(special->gameObject()->activeSelf());
    // At 0.25 s row 0 has finished its 0.2 s pop-in. Row 2 started at 0.2 s and is a quarter
    // through, and row 11 has not started.
    c.g().Advance(0.25);
    EXPECT_FLOAT_EQ(ScaleOf(p->list[0].get()), 1);
    EXPECT_LT(ScaleOf(p->list[2].get()), 1);
    EXPECT_FLOAT_EQ(ScaleOf(p->list[11].get()), 0) << "the last row waits 1.1 s";
    // 1.45 s in all, past the last row's end at 1.1 + 0.2 = 1.3 s.
    c.g().Advance(1.2);
    for (const auto& row : p->list) EXPECT_FLOAT_EQ(ScaleOf(row.get()), 1);
}

TEST_F(CardList, OpeningClearsTheNewCardMarksWhichShowForThatOpeningOnly) {
    CardListGame c;
    // One floor card and one special card, because the marks have to be cleared in both kinds of
    // row.
    c.cards().SetLevel(kStartCard, 1);
    c.cards().SetLevel(1, 1);
    c.cards().SetIsNewCard(kStartCard, true);
    c.cards().SetIsNewCard(1, true);
    auto* p = c.Open();
    ASSERT_NE(p, nullptr);
    // The mark is visible although the saved flag is already false below. The cells must therefore
    // be drawn before the flags are cleared, or no mark would ever show.
    EXPECT_TRUE(p->FindCardItem(kStartCard)->spNewCard->gameObject()->activeSelf());
    EXPECT_FALSE(p->FindCardItem(kStartCard + 1)->spNewCard->gameObject()->activeSelf());
    EXPECT_TRUE(p->special_CardSortItem->GetCardItem(1)->spNewCard->gameObject()->activeSelf());
    EXPECT_FALSE(c.cards().GetIsNewCard(kStartCard));
    EXPECT_FALSE(c.cards().GetIsNewCard(1));

    // Saved: a restart reads them cleared, and the next opening shows no mark.
    c.g().host().Restart();
    c.g().WaitLoading();
    // The recorder is installed again for the restarted game.
    c.upgrades.Install();
    EXPECT_FALSE(c.cards().GetIsNewCard(kStartCard));
    // The level survived the restart, so the false flag above was really saved and is not just the
    // default of an empty record.
    EXPECT_EQ(c.cards().GetLevel(kStartCard), 1);
    c.g().Advance(2.1);
    // The old pointer belongs to the game before the restart and must not be used any more.
    p = c.Open();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->FindCardItem(kStartCard)->spNewCard->gameObject()->activeSelf());
}

TEST_F(CardList, ClosingTheListKillsTheRowsPopIns) {
    CardListGame c;
    // A wait of 0 leaves the pop-ins running, which this test needs.
    auto* p = c.Open(0);
    ASSERT_NE(p, nullptr);
    c.g().Frames(1);
    std::vector<engine::GameObject*> rows;
    for (const auto& row : p->list) rows.push_back(row->gameObject());
    // The last row has the longest delay, so it is the surest one to be unfinished after one
    // frame. A tween still waiting to start counts as tweening.
    EXPECT_TRUE(engine::Tweens::IsTweening(rows.back()));
    const int before = engine::Tweens::TotalActive();
    p->hidePopup();
    c.g().Frames(1);
    // "At most", because unrelated tweens may end in the same frame. With twelve rows the total
    // has to drop by at least twelve. The row objects are not touched after closing; only their
    // number is used.
    EXPECT_LE(engine::Tweens::TotalActive(), before - static_cast<int>(rows.size()));
}

TEST_F(CardList, CardGettersReadTheSavedLevelAndTheNextLevelsNeed) {
    CardListGame c;
    auto* obj = engine::Templates::Instantiate(game::Card_Item::kTemplate, c.popups().popup_Front.get());
    auto* cell = obj->GetComponent<game::Card_Item>();
    // A cell that was never given a card answers with zeros and false, so the getters may be
    // called before SetCardItem.
    EXPECT_EQ(cell->GetIdx(), 0);
    EXPECT_EQ(cell->GetLevel(), 0);
    EXPECT_EQ(cell->GetBonusValue(), 0);
    EXPECT_FALSE(cell->IsUpgradeCheck());

    cell->SetCardItem(Card(kStartCard), true);
    EXPECT_EQ(cell->GetCardInfo(), Card(kStartCard));
    EXPECT_TRUE(cell->obj_Off_Icon->activeSelf());
    struct Case {
        int level, copies, bonus;
        bool upgrade;
    };
    // Grade 1: level 1 needs 2 copies, level 2 needs 10 (the fixture), level 10 is the top.
    const auto bonus = [](int level) {
        return game::TableManager::Instance()._dataCardUpgrade.GetInfo(1, level)->GetBonusValue();
    };
    // The copies sit on both sides of each need: 1 and 2 at level 1, 9 and 10 at level 2. At level
    // 10 even 99 copies allow no upgrade, because there is no next level, and a card at level 0
    // has neither bonus nor upgrade.
    for (const Case& k :
         {Case{0, 0, 0, false}, Case{1, 1, bonus(1), false}, Case{1, 2, bonus(1), true}, Case{2, 9, bonus(2), false},
          Case{2, 10, bonus(2), true}, Case{10, 0, bonus(10), false}, Case{10, 99, bonus(10), false}}) {
        // The cell is not redrawn in this loop, so the getters have to read the record on each
        // call instead of a copy kept by the cell.
        c.cards().SetLevel(kStartCard, k.level);
        c.cards().SetCount(kStartCard, k.copies);
        SCOPED_TRACE("level " + std::to_string(k.level) + " copies " + std::to_string(k.copies));
        EXPECT_EQ(cell->GetLevel(), k.level);
        EXPECT_EQ(cell->GetBonusValue(), k.bonus);
        EXPECT_EQ(cell->IsUpgradeCheck(), k.upgrade);
    }
    // The cell shows the change only when told to.
    c.cards().SetLevel(kStartCard, 0);
    cell->RedrawValue();
    EXPECT_TRUE(cell->obj_OFF->activeSelf());
    c.cards().SetLevel(kStartCard, 1);
    EXPECT_TRUE(cell->obj_OFF->activeSelf());
    cell->RedrawValue();
    EXPECT_FALSE(cell->obj_OFF->activeSelf());
}

TEST_F(CardList, TheMiniCellShowsTheCopiesAgainstTheNextLevelsNeed) {
    CardListGame c;
    auto* obj =
        engine::Templates::Instantiate(game::Card_Item_Small::kTemplate, c.popups().popup_Front.get());
    auto* mini = obj->GetComponent<game::Card_Item_Small>();
    const engine::Color green = engine::Color::FromBytes(104, 255, 0, 255);
    const engine::Color yellow = game::Card_Item_Small::kFullColor;
    struct Case {
        int level, copies;
        std::string value, badge;
        float slider;
        engine::Color fill;
        bool shine;
    };
    // 5 of 10 copies fill half the bar, and 10 of 10 fill it and turn on the shines. The top level
    // has no need to show, so its text is the bare count and its bar is full. The order matters:
    // the third case expects shines only because the second left them on.
    for (const Case& k : {Case{2, 5, "5/10", "icon_lv_gauge", 0.5f, green, false},
                          Case{2, 10, "10/10", "icon_upgrade", 1.f, yellow, true},
                          // The top level keeps the shines as they were.
                          Case{10, 7, "7", "icon_lv_gauge", 1.f, yellow, true}}) {
        c.cards().SetLevel(kStartCard, k.level);
        c.cards().SetCount(kStartCard, k.copies);
        // SetInfo comes after the level and copies are set, since the cell draws the values it
        // finds at that moment.
        mini->SetInfo(Card(kStartCard), true);
        SCOPED_TRACE("level " + std::to_string(k.level) + " copies " + std::to_string(k.copies));
        EXPECT_EQ(mini->lbValue->text, k.value);
        EXPECT_EQ(mini->lbLevel->text, std::to_string(k.level));
        EXPECT_EQ(mini->spLevelBg->sprite().name, k.badge);
        EXPECT_FLOAT_EQ(mini->bar->value(), k.slider);
        EXPECT_EQ(mini->spBar->color, k.fill);
        EXPECT_EQ(mini->uiLevel->activeSelf(), k.shine);
        EXPECT_EQ(mini->uiGauge->activeSelf(), k.shine);
        EXPECT_FALSE(mini->objDim->activeSelf());
        EXPECT_TRUE(mini->lbValue->gameObject()->activeSelf());
    }
    EXPECT_EQ(mini->spIcon->sprite().name, "icon_quest_card_100001");
    EXPECT_EQ(mini->spBG->color, game::GameManager::GetCardColor(1));
    EXPECT_EQ(mini->spBG_Line->color, game::GameManager::GetCardGradeTextOutlineColor(1));
    EXPECT_EQ(mini->spBar_BG->color, game::GameManager::GetCardGradeBarBGColor(1));

    // Seven copies remain from the last case, yet the bar has to be empty: without a level the
    // copies are not shown. RedrawInfo keeps the card from the last SetInfo.
    c.cards().SetLevel(kStartCard, 0);
    mini->RedrawInfo();
    EXPECT_TRUE(mini->objDim->activeSelf());
    EXPECT_FALSE(mini->lbValue->gameObject()->activeSelf());
    EXPECT_FALSE(mini->spLevelBg->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(mini->bar->value(), 0);
}

TEST_F(CardList, TheSeasonPassCellShowsTheHeadAndNameInGradeColours) {
    CardListGame c;
    auto* obj =
        engine::Templates::Instantiate(game::Card_Item_SeasonPass::kTemplate, c.popups().popup_Front.get());
    auto* cell = obj->GetComponent<game::Card_Item_SeasonPass>();
    // Card 1103 is the third of floor 11 and has grade 3, which the colours below are compared
    // with.
    cell->SetInfo(Card(1103));
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_EQ(cell->spIcon->sprite().name, "icon_quest_card_1103");
    EXPECT_EQ(cell->lbName->text, Card(1103)->GetName());
    EXPECT_EQ(cell->spBG->color, game::GameManager::GetCardColor(3));
    EXPECT_EQ(cell->spBG_Line->color, game::GameManager::GetCardGradeTextOutlineColor(3));
    EXPECT_EQ(cell->lbName->GetComponent<engine::Outline>()->effectColor,
              game::GameManager::GetCardGradeTextOutlineColor(3));
    // Null hides the whole object, not just its contents.
    cell->SetInfo(nullptr);
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(CardList, TheListScrollsAndClosesByItsControlOrTheHomeMenu) {
    CardListGame c;
    auto* p = c.Open();
    ASSERT_NE(p, nullptr);
    auto* view = p->scroll->gameObject();
    auto from = c.g().host().ScreenPointOf(view);
    ASSERT_TRUE(from);
    // From the view's upper part up: the content follows.
    const engine::Vec2 start = *from + engine::Vec2{0, 250};
    // The threshold below is 50 and not the full 120 dragged, because part of the movement may be
    // used up before the scroll begins.
    c.g().host().Drag(start, start + engine::Vec2{0, 120}, 0.3);
    c.g().Frames(2);
    EXPECT_GT(p->scroll->content->anchoredPosition().y, 50) << "the rows scroll";
    EXPECT_TRUE(c.upgrades.calls.empty()) << "a drag is no tap";

    // Find depends on these object names. If one changes, the null result makes TapOn return false
    // and the test stops here.
    ASSERT_TRUE(TapOn(c, p->gameObject()->Find("BG/TopBG/Btn_Close")));
    c.g().Frames(1);
    EXPECT_EQ(c.list(), nullptr);
    EXPECT_EQ(Bar().GetSelectMenu(), Menu::HOME);

    // The bar stays over the list, so its home menu closes it too.
    p = c.Open();
    ASSERT_NE(p, nullptr);
    // The bar can hang under either parent. The second path is tried only when the first tap
    // fails, so the menu is tapped once.
    ASSERT_TRUE(c.g().host().Tap("GameUI/Parent_Order_Middle/BottomUI/Menu/Btn_Home") ||
                c.g().host().Tap("GameUI/Parent_Bottom/BottomUI/Menu/Btn_Home"));
    c.g().Frames(1);
    EXPECT_EQ(c.list(), nullptr);
    EXPECT_EQ(Bar().GetSelectMenu(), Menu::HOME);
}

TEST_F(CardList, ShowingTheOpenListAgainRebuildsItOnceWithTheStateOfNow) {
    CardListGame c;
    auto* p = c.Open();
    ASSERT_NE(p, nullptr);
    // Leaves the floor tab first, so that being back on tab 0 below proves a reset.
    ASSERT_TRUE(TapOn(c, p->objTap_Special.get()));
    // Changed while the list is open, so the cells on screen are out of date until the list is
    // shown again.
    c.cards().SetLevel(kStartCard, 3);
    c.popups().ShowPopup_CardList();
    EXPECT_EQ(c.list(), p) << "the open list is reused";
    EXPECT_EQ(p->tap, 0) << "every showing starts on the floor tab";
    EXPECT_EQ(p->list.size(), 12u);
    // Leaves time for replaced rows to go away and for the new pop-ins to end before the children
    // are counted.
    c.g().Advance(2);
    // Had the twelve old floor rows stayed beside the new ones, the count would be 25.
    EXPECT_EQ(p->scroll->content->gameObject()->childCount(), 13) << "twelve floor rows and the special row";
    EXPECT_FALSE(p->FindCardItem(kStartCard)->obj_OFF->activeSelf());
}
