// A floor's cards in its information pop-up, and what is missing for a card level with its
// gem price.
#include <gtest/gtest.h>

#include <limits>

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "floorcontrols/FloorControlsSupport.h"
#include "game/data/GameManager.h"
#include "game/data/UserData.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GameUI.h"
#include "game/world/LayerInfoCard.h"
#include "game/world/Popup_LayerAuto.h"
#include "game/world/Popup_LayerInfo.h"
#include "game/world/Popup_Shortage.h"
#include "game/world/Shortage_Item.h"

using namespace floor_test;

namespace {

// Each test reaches the shortage pop-up as a player does: floor button, information pop-up,
// upgrade button of a card. The row helpers then read its lines by object name.
class Shortage : public ::testing::Test {
protected:
    Shortage() { WriteFloorFixture(assets); }

    // Card 101 (grade 1, level 1: 5 copies and 300 cookies for the next) with count copies.
    game::Popup_Shortage* OpenShortage(Game& g, int count, int cookies) {
        // Copies and cookies are set before the pop-ups open, so that their first drawing already
        // shows the shortage.
        g.OpenFloors(1);
        auto& rec = g.record();
        rec.CardData().SetLevel(101, 1);
        rec.CardData().SetCount(101, count);
        rec.SetUpgradeValue(cookies);
        g.FinishCardShows();
        auto* btn = g.floor(1)->GetLayerLevelUpButton();
        // A step that fails returns null, so the caller's ASSERT_NE stops the test before the
        // pop-up is used.
        if (!TapFieldUI(g, btn->btnInfo->gameObject())) return nullptr;
        auto* info = OpenPopup<game::Popup_LayerInfo>();
        if (!info) return nullptr;
        game::LayerInfoCard* row = info->layerInfoCards[0].get();
        // With copies or cookies missing, the upgrade button opens the shortage pop-up instead of
        // raising the level.
        if (!TapUI(g, row->btnUpgrade->gameObject())) return nullptr;
        return OpenPopup<game::Popup_Shortage>();
    }
    static std::string Line(game::Popup_Shortage* p, const char* name) {
        auto* obj = p->rectContent->Find(name);
        return obj ? TextOf(obj->GetComponent<game::Shortage_Item>()->lbRequireCnt) : "<none>";
    }
    static std::string LineIcon(game::Popup_Shortage* p, const char* name) {
        auto* obj = p->rectContent->Find(name);
        return obj ? obj->GetComponent<game::Shortage_Item>()->spRequire->sprite().name : "<none>";
    }
    Assets assets;
};

}  // namespace

TEST_F(Shortage, MissingCopiesAndCookiesArePricedInGemsAndBought) {
    Game g(Options());
    // The level needs 5 copies and 300 cookies. Holding 2 and 100 leaves 3 copies at 4 gems and
    // 200 cookies at 2 gems: 12 + 400 = 412.
    auto* popup = OpenShortage(g, 2, 100);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Line(popup, "CARD"), "X 3");
    // The flag picks between two icons of the grade: false for several missing copies, true when
    // exactly one is missing.
    EXPECT_EQ(LineIcon(popup, "CARD"), game::GameManager::GetCardGradeIcon(1, false));
    EXPECT_EQ(Line(popup, "COOKIE"), "X 200");
    EXPECT_EQ(popup->purchaseGem, 3 * 4 + 200 * 2);
    EXPECT_EQ(TextOf(popup->lbPurchase), "412");

    auto& root = game::UserData::Instance();
    auto& rec = g.record();
    // Paid and free gems add up to exactly 412, so neither kind is enough alone and both must end
    // at 0.
    root.setGoods(game::E_GOODS::GEM, 400, false);
    root.setGoods(game::E_GOODS::GEM_FREE, 12, false);
    ASSERT_TRUE(TapUI(g, popup->btnPurchase->gameObject()));
    g.Frames(2);
    EXPECT_EQ(root.getGoods(game::E_GOODS::GEM) + root.getGoods(game::E_GOODS::GEM_FREE), 0);
    // The purchase only fills the gap, up to exactly 5 copies and 300 cookies. The card's level is
    // bought by a separate tap on the row further down.
    EXPECT_EQ(rec.CardData().GetCount(101), 5);
    EXPECT_EQ(rec.GetUpgradeValue(), 300);
    EXPECT_EQ(OpenPopup<game::Popup_Shortage>(), nullptr);
    // The purchase shows what it granted; the player closes that first.
    auto* granted = game::GamePopup::Instance()->FindPopup("Popup_RewardDim");
    ASSERT_NE(granted, nullptr);
    g.Advance(2);
    ASSERT_TRUE(TapUI(g, granted->gameObject()->Find("Btn_OK")));
    g.Frames(2);
    // Now the row buys the level with cookies.
    auto* info = OpenPopup<game::Popup_LayerInfo>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(TapUI(g, info->layerInfoCards[0]->btnUpgrade->gameObject()));
    EXPECT_EQ(rec.CardData().GetLevel(101), 2);
    EXPECT_EQ(rec.GetUpgradeValue(), 0);
    EXPECT_EQ(Quest(game::E_QUEST_TYPE::CARD_UPGRADE_TARGET, 101), 1);
}

TEST_F(Shortage, OneMissingCopyUsesTheSingleIconAndAGoneShortageCostsNothing) {
    Game g(Options());
    // One copy short and the cookies just enough: the cookie line is left out and the price is a
    // single copy, 4 gems.
    auto* popup = OpenShortage(g, 4, 300);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Line(popup, "CARD"), "X 1");
    EXPECT_EQ(LineIcon(popup, "CARD"), game::GameManager::GetCardGradeIcon(1, true));
    EXPECT_EQ(Line(popup, "COOKIE"), "<none>");
    EXPECT_EQ(popup->purchaseGem, 4);
    // The copy arrives some other way: a redraw finds nothing missing and charges nothing.
    g.record().CardData().SetCount(101, 5);
    // The redraw works out the shortage again from the record, so count and price drop to 0
    // instead of keeping what was found at opening.
    popup->RedrawShortage();
    EXPECT_EQ(popup->shortageCardCnt, 0);
    EXPECT_EQ(popup->purchaseGem, 0);
    // The 10 gems are there to make a charge visible: a recheck still using the old price would
    // leave 6.
    game::UserData::Instance().setGoods(game::E_GOODS::GEM, 10, false);
    popup->ReCheckShortage();
    EXPECT_EQ(OpenPopup<game::Popup_Shortage>(), nullptr) << "nothing is short any more";
    EXPECT_EQ(game::UserData::Instance().getGoods(game::E_GOODS::GEM, true), 10);
}

TEST_F(Shortage, GemsCountOnceAndTooFewOpenTheShopAndChangeNothing) {
    // 3 copies x 4 + 200 cookies x 2 = 412 gems.
    struct Case {
        // 200 + 211 is one gem short and 0 + 412 is exact. Counting the free gems twice would turn
        // 411 into 622 and wrongly allow the purchase; 300 + 150 leaves 38.
        int paid, free;
        bool bought;
    } cases[] = {{250, 0, false}, {150, 100, false}, {200, 211, false}, {0, 412, true}, {300, 150, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.paid) + " paid + " + std::to_string(c.free) + " free");
        // Each row gets a Game of its own, so pop-ups and the selected menu of one row don't carry
        // over to the next.
        Game g(Options());
        auto* popup = OpenShortage(g, 2, 100);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->purchaseGem, 412);
        auto& root = game::UserData::Instance();
        auto& rec = g.record();
        root.setGoods(game::E_GOODS::GEM, c.paid, false);
        root.setGoods(game::E_GOODS::GEM_FREE, c.free, false);
        ASSERT_TRUE(TapUI(g, popup->btnPurchase->gameObject()));
        g.Frames(2);
        const int held = c.paid + c.free;
        // getGoods for GEM already includes the free gems here, so it is compared with the sum of
        // both kinds.
        EXPECT_EQ(root.getGoods(game::E_GOODS::GEM).ToInt32Saturated(), c.bought ? held - 412 : held);
        EXPECT_EQ(rec.CardData().GetCount(101), c.bought ? 5 : 2);
        EXPECT_EQ(rec.GetUpgradeValue(), c.bought ? 300 : 100);
        EXPECT_EQ(OpenPopup<game::Popup_Shortage>(), nullptr);
        // The shortage pop-up closes in either case. A refused purchase is told apart by the
        // missing reward pop-up and by the bottom menu standing on the store.
        if (!c.bought) {
            EXPECT_EQ(game::GamePopup::Instance()->FindPopup("Popup_RewardDim"), nullptr);
            EXPECT_EQ(game::GameUI::Instance()->GetActiveBottomUI()->selectMenu,
                      game::BottomUI::E_BOTTOM_MENU::STORE);
        }
    }
}

TEST(ShortagePrice, TheGemPriceSaturatesInsteadOfWrapping) {
    using game::Popup_Shortage;
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(Popup_Shortage::SaturatedMul(3, 4), 12);
    // Three times half the range would pass the limit, and signed overflow is undefined in C++, so
    // the result has to be clamped to the maximum. A wrapped price could turn out small or
    // negative.
    EXPECT_EQ(Popup_Shortage::SaturatedMul(kMax / 2, 3), kMax);
    EXPECT_EQ(Popup_Shortage::SaturatedAdd(kMax - 1, 5), kMax);
    EXPECT_EQ(Popup_Shortage::SaturatedMul(0, 99), 0);
}

TEST_F(Shortage, APositionWithoutACardShowsNoRowAndNoCell) {
    // A card index of -1 means no card in that position. The row is patched before the Game is
    // built, and card_3 is index 2 in both pop-ups.
    assets.PatchRow("LayerObject", "idx", "1", [](engine::Json& row) { row["card_3"] = "-1"; });
    Game g(Options());
    g.OpenFloors(1);
    auto* btn = g.floor(1)->GetLayerLevelUpButton();
    ASSERT_TRUE(TapFieldUI(g, btn->btnInfo->gameObject()));
    auto* info = OpenPopup<game::Popup_LayerInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->layerInfoCards[0]->gameObject()->activeSelf());
    EXPECT_FALSE(info->layerInfoCards[2]->gameObject()->activeSelf());
    // An unowned card is dimmed and reads x0.
    EXPECT_EQ(TextOf(info->layerInfoCards[1]->lbBeProfit), "x0");
    EXPECT_FLOAT_EQ(info->layerInfoCards[1]->canvasGroup->alpha, 0.3f);
    // The information pop-up is closed first, so the next tap goes to the floor's auto button with
    // no pop-up left open.
    info->hidePopup();
    g.Frames(1);
    ASSERT_TRUE(TapFieldUI(g, btn->btnAuto->gameObject()));
    auto* autoPopup = OpenPopup<game::Popup_LayerAuto>();
    ASSERT_NE(autoPopup, nullptr);
    // The third cell is hidden rather than the list closing up, so the cells keep the same indexes
    // as the card positions.
    EXPECT_FALSE(autoPopup->card_Items[2].obj->activeSelf());
    EXPECT_TRUE(autoPopup->card_Items[0].obj->activeSelf());
}
