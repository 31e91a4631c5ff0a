// The in-game package offer: the field's offer button opens its pop-up, a video claims it once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/IngamePackageData.h"
#include "game/data/PackageInGameInfo.h"
#include "game/data/UserData.h"
#include "game/data/UserShopData.h"
#include "game/data/UserStageData.h"
#include "game/meta/Card_Item.h"
#include "game/meta/Popup_Package_Simple.h"
#include "game/services/standins/AdPluginStandIn.h"
#include "game/services/standins/TrackerPluginStandIn.h"
#include "game/ui/GamePopup.h"
#include "game/world/GameScene.h"
#include "game/world/PackageManager.h"
#include "world/WorldTestSupport.h"

using namespace world_test;

namespace {

// Boots its own game instead of using MetaTest, because the offer table has to be changed before
// the game reads it.
class PackageOfferTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Offer 1 without its box, so the goods it pays can be counted.
        assets.FilterRows("PackageInGame", [](const engine::Json& row) {
            // True keeps the row. A row is dropped when both values match, so other offers keep
            // their boxes and offer 1 keeps its other rewards. A row without one of the fields
            // reads as an empty text and is kept.
            return !(row.value("idx", "") == "1" && row.value("reward_type", "") == "4");
        });
        // Built after the filter is in place, so the game loads the shortened table. The stage can
        // be set once loading has finished, and the rebuild then brings up the stage 3 offer on
        // the field.
        g = std::make_unique<Game>();
        g->WaitLoading();
        g->record().SetStage(3);
        g->Rebuild();
        g->Frames(2);
    }
    static game::IngamePackageData& Slot(int order) {
        return *game::UserData::Instance().StageData().ShopData().GetIngamePackageData(order);
    }
    // A pop-up may still be found while it is inactive, so the hierarchy is checked too and a
    // hidden offer counts as closed.
    static game::Popup_Package_Simple* Offer() {
        auto* p = game::GamePopup::Instance()->FindPopup<game::Popup_Package_Simple>();
        return p && p->gameObject()->activeInHierarchy() ? p : nullptr;
    }
    // For objects reached through the pop-up and not by name. False means the object has no point
    // on the screen, which the callers assert on.
    bool TapObject(engine::GameObject* obj) {
        auto at = g->host().ScreenPointOf(obj);
        if (!at) return false;
        g->host().TapScreen(*at);
        return true;
    }
    static int Tracked(const std::string& event) {
        int n = 0;
        for (const auto& e : game::TrackerPluginStandIn::ReadEvents())
            if (e.value("event", "") == event) ++n;
        return n;
    }

    // Declared before the game so that it is destroyed after it, since members go in reverse
    // order. The pointer lets the game start in SetUp, once the rows have been filtered.
    Assets assets;
    std::unique_ptr<Game> g;
};

TEST_F(PackageOfferTest, TheStageThreeOfferOpensFromTheFieldAndAVideoClaimsItOnce) {
    ASSERT_TRUE(g->host().Active("Btn_Pack_1"));
    const game::PackageInGameInfo* info = Slot(1).GetPackageInGameInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(g->Tap("Btn_Pack_1"));
    g->Frames(2);
    game::Popup_Package_Simple* offer = Offer();
    ASSERT_NE(offer, nullptr) << "a tap on the offer opens its pop-up";
    // The pop-up is picked by the offer's template, so its name has to match the table entry.
    EXPECT_EQ(offer->name(), info->GetTemplate());
    EXPECT_EQ(offer->lbTitle->text, info->GetName());
    EXPECT_EQ(offer->lbPrice->text, "观看");
    EXPECT_FALSE(offer->lbTimer->text.empty());
    // One cell per reward, the rest hidden.
    const auto& rewards = info->GetRewardData();
    // The pop-up has a fixed set of cells: those with an index below the number of rewards are on
    // and the rest are off.
    for (size_t j = 0; j < offer->list_RewardItem.size(); ++j)
        EXPECT_EQ(offer->list_RewardItem[j]->gameObject()->activeSelf(), j < rewards.size()) << j;

    // Copied, so the value stays usable after the offer has been claimed and closed. The box was
    // filtered out, and the next line makes sure the first reward is goods, whose balance can be
    // compared.
    const game::RewardData first = rewards.front();
    ASSERT_EQ(first.GetRewardTypeEnum(), game::E_REWARD::GOODS);
    const auto goods = static_cast<game::E_GOODS>(first.GetRewardIdx());
    const engine::BigInteger before = game::UserData::Instance().getGoods(goods);

    // Has to be set before the tap, as it applies to the next video. It reports the close twice,
    // so a claim that did not check for an earlier one would pay double and miss the exact balance
    // below.
    game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Twice);
    ASSERT_TRUE(TapObject(offer->btnBuy->gameObject()));
    g->Advance(5);
    g->Frames(5);
    EXPECT_TRUE(Slot(1).isBuy);
    EXPECT_EQ(game::UserData::Instance().getGoods(goods), before + first.GetRewardValue())
        << "a close answered twice pays once";
    EXPECT_EQ(Offer(), nullptr) << "the claimed offer closes";
    EXPECT_EQ(Tracked("Video_Package_Simple"), 1);
    EXPECT_FALSE(g->host().Active("Btn_Pack_1")) << "a bought offer leaves the field";
}

TEST_F(PackageOfferTest, TheOfferSlotLeavesTheScreenWhileAMenuIsOpenAndComesBackOnHome) {
    ASSERT_TRUE(g->host().Active("Btn_Pack_1"));
    // Each pass ends back on the home screen with the slot visible again, which is where the next
    // menu's tap has to start.
    for (const char* menu : {"Btn_Store", "Btn_Card"}) {
        ASSERT_TRUE(g->Tap(std::string("GameUI/Parent_Bottom/BottomUI/Menu/") + menu));
        g->Advance(1);
        EXPECT_FALSE(g->host().Active("Btn_Pack_1")) << "the slot stands over the " << menu << " screen";
        g->host().Back();
        g->Advance(1);
        EXPECT_TRUE(g->host().Active("Btn_Pack_1"));
    }
}

TEST_F(PackageOfferTest, AFailedVideoGrantsNothingAndTheOfferStays) {
    ASSERT_TRUE(g->Tap("Btn_Pack_1"));
    g->Frames(2);
    ASSERT_NE(Offer(), nullptr);
    game::AdPluginStandIn::ScriptNext(game::AdPluginStandIn::Answer::Fail);
    ASSERT_TRUE(TapObject(Offer()->btnBuy->gameObject()));
    g->Advance(5);
    // Read after five seconds, time enough for the failed answer to arrive. The slot must stay
    // unbought and the pop-up open so that the player can try again.
    EXPECT_FALSE(Slot(1).isBuy);
    EXPECT_NE(Offer(), nullptr);
}

// One live cell is filled three times in a row, so each kind also has to undo what the kind before
// it switched on.
TEST_F(PackageOfferTest, CellsShowCardsAsCardsAndBoxesWithTheirContentsButton) {
    ASSERT_TRUE(g->Tap("Btn_Pack_1"));
    g->Frames(2);
    game::Popup_Package_Simple* offer = Offer();
    ASSERT_NE(offer, nullptr);
    game::Package_Reward_Item* cell = offer->list_RewardItem[0].get();
    cell->SetData(static_cast<int>(game::E_REWARD::BOX), 4, engine::BigInteger(1));
    EXPECT_TRUE(cell->btnBoxInfo->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(cell->spIcon->transform()->localScale().x, 1.f);
    cell->SetData(static_cast<int>(game::E_REWARD::GOODS), static_cast<int>(game::E_GOODS::GOLD),
                  engine::BigInteger(1500000));
    EXPECT_FALSE(cell->btnBoxInfo->gameObject()->activeSelf());
    // Goods icons are drawn at 1.8 times the size and box icons at 1, so the scale must be set on
    // each fill and not left from the last one.
    EXPECT_FLOAT_EQ(cell->spIcon->transform()->localScale().x, 1.8f);
    EXPECT_NE(cell->lbValue->text, "x1500000") << "gold shows its short number";
    cell->SetData(static_cast<int>(game::E_REWARD::CARD), 1, engine::BigInteger(2));
    EXPECT_TRUE(cell->cardItem->gameObject()->activeSelf());
    // A card is drawn by its own card item, so the plain icon has to go or both would show in the
    // same cell.
    EXPECT_FALSE(cell->spIcon->gameObject()->activeSelf());
    EXPECT_EQ(cell->lbValue->text, "x2");
}

}  // namespace
