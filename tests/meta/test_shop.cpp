// The shop and its two confirmations: gift boxes for gems or a video, the ad box's cool time,
// card offers, goods rows, the contents view of a box, scrolling to a section, and the rows the
// tutorial drives.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Scene.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollRect.h"
#include "game/data/CardInfo.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/ShopInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserShopData.h"
#include "game/meta/BoxRewardInfoItem.h"
#include "game/meta/Popup_BoxPurchaseCheck.h"
#include "game/meta/Popup_PurchaseCheck.h"
#include "game/meta/Popup_RewardDim.h"
#include "game/meta/Popup_RewardGiftBox.h"
#include "game/meta/Popup_Shop.h"
#include "game/meta/ShopItem_CardGroup.h"
#include "game/meta/ShopItem_CardList.h"
#include "game/meta/ShopItem_Group.h"
#include "game/meta/ShopItem_List.h"
#include "game/meta/ShopItem_List_Box.h"
#include "game/services/standins/AdPluginStandIn.h"
#include "game/services/standins/TrackerPluginStandIn.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/IUiTutorial.h"
#include "game/ui/Popup_SemiNotice.h"
#include "game/world/Popup_Offline.h"
#include "game/world/QuestManager.h"
#include "meta/MetaTestSupport.h"

using namespace meta_test;
using engine::BigInteger;
using game::AdPluginStandIn;
using game::E_GOODS;
using game::E_SHOP_TYPE;
using game::Popup_Shop;

namespace {

// Four hours (4 * 3600). A granted ad box is expected to open again this long after the tap,
// except with the premium pass, where the test expects 3600.
constexpr int kAdBoxSeconds = 14400;  // row 30001's cool time

// One tutorial shows; every tutorial reads as finished.
class ShowingTutorial : public game::IUiTutorial {
public:
    explicit ShowingTutorial(int idx) : idx_(idx) {}
    bool IsTutorial(int) override { return true; }
    // Built with 10, this is true for 10 and false for 11, so just the rows tied to that one
    // tutorial change.
    bool IsPalyingTutorial(int idx) override { return idx == idx_; }

private:
    int idx_;
};

// Tests open the shop through OpenShop or ShowPopup_Shop, reach rows through BoxRow and GoodsRow,
// and compare wallet, shop record and quest counts before and after. Several call SetUp again in
// mid-test to start over with a fresh game; pointers into the shop must then be fetched again.
class ShopTest : public MetaTest {
protected:
    // The store menu opens from stage 3.
    void SetUp() override {
        // The base comes first because GoToStage works on the game it sets up.
        MetaTest::SetUp();
        GoToStage(3);
    }
    void TearDown() override {
        // The tutorial is held in a static slot, so it has to be emptied or the next test would
        // run with it.
        game::IUiTutorial::Set(nullptr);
        MetaTest::TearDown();
    }

    // The record is changed before the rebuild, so that what is built already sees the new stage.
    // Tests call this before they open the shop.
    void GoToStage(int stage) {
        game->record().SetStage(stage);
        game->Rebuild();
        game->Frames(1);
    }
    // Takes away whatever is held and then adds n, so the balance is exactly n. Holding 30,
    // SetGems(50) adds -30 and then 50.
    void SetGems(int n) {
        auto& root = game::UserData::Instance();
        root.addGoods(E_GOODS::GEM, -root.getGoods(E_GOODS::GEM), false);
        root.addGoods(E_GOODS::GEM, BigInteger(n), false);
    }
    static BigInteger Wallet(E_GOODS goods) { return game::UserData::Instance().getGoods(goods); }
    // Goes by the current stage: in an event stage this is the event's shop record, and the main
    // game's is reached through GetMainStageData.
    static game::UserShopData& ShopData() { return game::UserData::Instance().StageData().ShopData(); }
    static int64_t Now() { return game::GameUtil::GetNowTimeSec(); }
    static std::string Local(const char* key) { return game::LocalizationManager::Instance().GetLocal(key); }
    // Gives an empty string when there is no toast or it is hidden, so comparing with "" checks
    // that none is showing.
    std::string Toast() {
        auto* toast = Popups().popup_SemiNotice.get();
        return toast && toast->gameObject()->activeSelf() ? toast->lbText->text : "";
    }
    // A running total, so tests read it before and after and compare the difference.
    static BigInteger QuestGot(game::E_QUEST_TYPE type) {
        return game::QuestManager::Current()->Received(type, -1);
    }
    // Looks through the whole log and stops at the first match. It tells that the event was
    // written, not when or how often.
    static bool Tracked(const std::string& name) {
        for (auto& e : game::TrackerPluginStandIn::ReadEvents())
            if (e.value("event", "") == name) return true;
        return false;
    }

    // The shop opened through the bottom bar's STORE menu.
    Popup_Shop* OpenShop() {
        game::BottomUI* bar = game::GameUI::Instance()->GetActiveBottomUI();
        // gtest's ASSERT macros need a void function, so this uses EXPECT and an explicit return.
        // Callers check the result for null.
        EXPECT_NE(bar, nullptr);
        if (!bar) return nullptr;
        EXPECT_TRUE(Tap(bar->btnMenu[static_cast<int>(game::BottomUI::E_BOTTOM_MENU::STORE)].get()));
        Advance(1);
        return Showing<Popup_Shop>();
    }
    // Scrolls the open shop to a section, as a player would before tapping in it.
    void ScrollTo(E_SHOP_TYPE section) {
        // With the shop already open, this keeps the same pop-up and moves its scroll to the
        // section.
        Popups().ShowPopup_Shop(section);
        Advance(1);
    }
    // The shop must be open, as the pop-up is used without a check. Order 0 is the ad box and
    // order 1 the first gem box.
    game::ShopItem_List_Box* BoxRow(int order) { return Open<Popup_Shop>()->GetShopBoxItem(order); }
    // Searches one section by table index and gives null when no row there has it. As with BoxRow,
    // the shop has to be open.
    game::ShopItem_List* GoodsRow(E_SHOP_TYPE type, int idx) {
        for (auto& ref : Open<Popup_Shop>()->GetShopGroup(type)->listItem)
            if (ref && ref->GetInfo()->GetIdx() == idx) return ref.get();
        return nullptr;
    }
    // Taps the ad box and answers the video.
    void BuyAdBox(AdPluginStandIn::Answer answer) {
        // Scripted before the tap, because the tap starts the video that uses the answer.
        AdPluginStandIn::ScriptNext(answer);
        ASSERT_TRUE(Tap(BoxRow(0)->btnBuy.get()));
        // A failure answers at once; its toast would be gone after a whole play.
        Advance(answer == AdPluginStandIn::Answer::Fail ? 0.5 : 3);
    }
    // Everything in the rolled boxes, summed per goods kind.
    static BigInteger Rolled(const std::vector<game::PopupRewardData>& boxes, E_GOODS goods) {
        // The amounts are rolled, so tests cannot expect a fixed sum and compare the wallet with
        // this one instead. Two boxes with 100 and 250 cookies give 350; cards and other kinds of
        // reward are left out.
        BigInteger sum;
        for (auto& box : boxes)
            for (auto& r : box.GetRewardDatas())
                if (r.rType == game::E_REWARD::GOODS && r.rIdx == static_cast<int>(goods)) sum += r.rValue;
        return sum;
    }
    // Turns each content line into text in display order. A line with amount x3 and a visible
    // grade becomes "x3 [grade]"; one whose grade label is visible but empty becomes "x5 []";
    // without a visible grade just the amount remains.
    static std::vector<std::string> Lines(game::Popup_BoxPurchaseCheck* p) {
        std::vector<std::string> out;
        auto* parent = p->parentItem.get();
        for (int i = 0; i < parent->childCount(); ++i) {
            auto* item = parent->GetChild(i)->GetComponent<game::BoxRewardInfoItem>();
            std::string line = TextOf(item->lbValue);
            if (Shown(item->lbCard_Grade)) line += " [" + TextOf(item->lbCard_Grade) + "]";
            out.push_back(line);
        }
        return out;
    }
};

}  // namespace

TEST_F(ShopTest, TheStoreMenuOpensTheFourSectionsInOrder) {
    Popup_Shop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    auto* content = shop->scroll->content.get()->gameObject();
    ASSERT_EQ(content->childCount(), 4);
    EXPECT_EQ(content->GetChild(0), shop->GetShopGroup(E_SHOP_TYPE::BOX)->gameObject());
    EXPECT_EQ(content->GetChild(1), shop->itemCardGroup->gameObject());
    EXPECT_EQ(content->GetChild(2), shop->GetShopGroup(E_SHOP_TYPE::COOKIE)->gameObject());
    EXPECT_EQ(content->GetChild(3), shop->GetShopGroup(E_SHOP_TYPE::TIMEWARP)->gameObject());
    // No gem section is built, and asking for it gives null rather than an empty group.
    EXPECT_EQ(shop->GetShopGroup(E_SHOP_TYPE::GEM), nullptr);
    EXPECT_EQ(shop->GetShopGroup(E_SHOP_TYPE::BOX)->listItemBox.size(), 4u);
    EXPECT_EQ(TextOf(shop->GetShopGroup(E_SHOP_TYPE::BOX)->lbTitle), Local("str_shop_box"));
    EXPECT_EQ(TextOf(shop->GetShopGroup(E_SHOP_TYPE::COOKIE)->lbTitle), Local("str_shop_bonecookie"));
    EXPECT_EQ(TextOf(shop->itemCardGroup->lbTitle), Local("str_shop_card"));
    // Sections stack top to bottom with the heights of their rows.
    EXPECT_FLOAT_EQ(shop->GetShopGroup(E_SHOP_TYPE::BOX)->rectTransform()->sizeDelta().y, 190 + 2 * 320);
    // 360 here, against 830 for the box section above it.
    EXPECT_FLOAT_EQ(shop->GetShopGroup(E_SHOP_TYPE::COOKIE)->rectTransform()->sizeDelta().y, 90 + 270);
    // The sections hang downwards from the top, so the one further up has the larger y.
    EXPECT_GT(shop->GetShopGroup(E_SHOP_TYPE::BOX)->rectTransform()->anchoredPosition().y,
              shop->itemCardGroup->rectTransform()->anchoredPosition().y);
    // Goods rows: value, price and the kind of payment.
    auto* ads = GoodsRow(E_SHOP_TYPE::COOKIE, 60001);
    auto* gems = GoodsRow(E_SHOP_TYPE::COOKIE, 60002);
    auto* warp = GoodsRow(E_SHOP_TYPE::TIMEWARP, 70001);
    EXPECT_EQ(TextOf(ads->lbPrice), Local("str_shop_box_ads_btn"));
    EXPECT_EQ(ads->spPriceIcon->spriteName(), "icon_add_slot");
    EXPECT_EQ(TextOf(gems->lbValue), "600");
    EXPECT_EQ(TextOf(gems->lbPrice), "50");
    EXPECT_EQ(TextOf(warp->lbValue), "1h");
    EXPECT_EQ(warp->spIcon_Name->spriteName(), "icon_timer_xs");
    EXPECT_EQ(shop->GetShopTimewarpItem(70003)->GetInfo()->GetIdx(), 70003);
    // An index from another section is not found among the time warps, and below, order 9 lies
    // past the four boxes. Both lookups answer with null.
    EXPECT_EQ(shop->GetShopTimewarpItem(60001), nullptr);
    EXPECT_EQ(shop->GetShopBoxItem(9), nullptr);

    // Closing returns the bar home.
    ASSERT_TRUE(Tap(shop->gameObject()->Find("BG/TopBG/Btn_Close")->GetComponent<engine::Button>()));
    game->Frames(2);
    EXPECT_EQ(Open<Popup_Shop>(), nullptr);
    // The bar has to drop its STORE selection too, not just lose the pop-up.
    EXPECT_EQ(game::GameUI::Instance()->GetActiveBottomUI()->selectMenu, game::BottomUI::E_BOTTOM_MENU::HOME);
}

TEST_F(ShopTest, TheTimeWarpSectionIsCoveredWhileNoFloorIsOpen) {
    for (int floors : {0, 1}) {
        SCOPED_TRACE(floors);
        // Starts each round with a fresh game, so the shop and floors of the first do not carry
        // into the second.
        SetUp();
        // The floors are set before the shop opens, so the section is drawn with the right state
        // from the start.
        game->OpenFloors(floors);
        game->Frames(1);
        Popup_Shop* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        // Covered with 0 floors, uncovered with 1. The cookie section below stays uncovered in
        // both rounds.
        EXPECT_EQ(Shown(shop->GetShopGroup(E_SHOP_TYPE::TIMEWARP)->objBlock), floors == 0);
        EXPECT_FALSE(Shown(shop->GetShopGroup(E_SHOP_TYPE::COOKIE)->objBlock));
    }
}

TEST_F(ShopTest, TheAdBoxByVideoGrantsExactlyWhatTheGiftBoxShowsAndStartsItsCoolTime) {
    // The ad box is dimmed below stage 4, and the fixture starts at stage 3.
    GoToStage(4);
    ASSERT_NE(OpenShop(), nullptr);
    auto* row = BoxRow(0);
    EXPECT_TRUE(row->btnBuy->interactable());
    EXPECT_TRUE(Shown(row->objReddot));
    EXPECT_FALSE(Shown(row->objDim));
    const BigInteger cookies = Wallet(E_GOODS::CARD_UPGRADE);
    const BigInteger boxesBefore = QuestGot(game::E_QUEST_TYPE::REWARD_BOX_OPEN);
    const BigInteger adsBefore = QuestGot(game::E_QUEST_TYPE::ADS_SHOW);
    // Read before the tap, while the cool time starts when the video is answered. The tolerance of
    // 3 seconds in the check below covers that play time.
    const int64_t tapped = Now();

    BuyAdBox(AdPluginStandIn::Answer::Fill);
    auto* gift = Open<game::Popup_RewardGiftBox>();
    ASSERT_NE(gift, nullptr);
    // The row keeps what it rolled, which lets the test hold the wallet and the cards against the
    // very boxes that were granted.
    ASSERT_EQ(row->rewardInfos.size(), 1u);
    EXPECT_EQ(row->rewardInfos[0].GetBoxIdx(), 101);
    // Cookies, one drawn card, a time warp and a special guest: every line of box 101 has an amount.
    EXPECT_EQ(row->rewardInfos[0].GetRewardDatas().size(), 4u);
    // Cookies come from the roll alone, so the wallet has to rise by exactly the rolled sum.
    // Granting twice or granting another roll would both show here.
    EXPECT_EQ(Wallet(E_GOODS::CARD_UPGRADE), cookies + Rolled(row->rewardInfos, E_GOODS::CARD_UPGRADE));
    for (auto& r : row->rewardInfos[0].GetRewardDatas()) {
        if (r.rType == game::E_REWARD::CARD) {
            EXPECT_TRUE(Cards().IsCard(r.rIdx)) << r.rIdx;
        }
    }
    EXPECT_EQ(QuestGot(game::E_QUEST_TYPE::REWARD_BOX_OPEN), boxesBefore + BigInteger(1));
    EXPECT_EQ(QuestGot(game::E_QUEST_TYPE::ADS_SHOW), adsBefore + BigInteger(1));
    EXPECT_TRUE(Tracked("Video_ShopItemBox"));

    // The count-down from the row's cool time, the box closed.
    EXPECT_NEAR(static_cast<double>(ShopData().GetShopAdTime()), static_cast<double>(tapped + kAdBoxSeconds),
                3);
    EXPECT_FALSE(row->btnBuy->interactable());
    EXPECT_TRUE(Shown(row->lbAdRemainTime));
    EXPECT_FALSE(Shown(row->objReddot));
    const std::string before = TextOf(row->lbAdRemainTime);
    // One second is enough for the count-down label to change, which shows that it is running and
    // not just drawn once.
    Advance(1);
    EXPECT_NE(TextOf(row->lbAdRemainTime), before);
    EXPECT_EQ(TextOf(row->lbPrice), Local("str_shop_box_ads_btn"));
}

TEST_F(ShopTest, AFailedVideoShowsTheToastAndGrantsNothing) {
    GoToStage(4);
    ASSERT_NE(OpenShop(), nullptr);
    const BigInteger cookies = Wallet(E_GOODS::CARD_UPGRADE);
    // Kept so that the failed video can be shown to start no cool time.
    const int64_t adTime = ShopData().GetShopAdTime();
    BuyAdBox(AdPluginStandIn::Answer::Fail);
    EXPECT_EQ(Toast(), Local("str_semipopup_ads_fail"));
    EXPECT_EQ(Open<game::Popup_RewardGiftBox>(), nullptr);
    EXPECT_EQ(Wallet(E_GOODS::CARD_UPGRADE), cookies);
    EXPECT_EQ(ShopData().GetShopAdTime(), adTime);
    // The box stays open, so the player can try again at once.
    EXPECT_TRUE(BoxRow(0)->btnBuy->interactable());
}

TEST_F(ShopTest, TheAdBoxIsDimmedBelowStageFourAndOpensTheTickAfterItsCountDownEnds) {
    {
        ASSERT_NE(OpenShop(), nullptr);
        auto* row = BoxRow(0);
        EXPECT_TRUE(Shown(row->objDim));
        EXPECT_TRUE(Shown(row->objDimVip));
        EXPECT_FALSE(Shown(row->lbAdRemainTime));
        // Dimmed means closed: a tap starts no video and no cool time.
        EXPECT_FALSE(row->btnBuy->interactable());
        // The stored field is compared before and after, so a cool time started by either attempt
        // below would be noticed.
        const int64_t coolTime = ShopData().shopAdTime;
        // Two attempts: the tap meets the disabled button, and the direct call goes past it to the
        // handler's own check.
        Tap(row->btnBuy.get());
        row->OnClick_Buy();
        EXPECT_FALSE(game::AdPluginStandIn::Playing());
        // As long as BuyAdBox waits for a whole video, so a video started by mistake would have
        // finished and been granted.
        Advance(3);
        EXPECT_EQ(ShopData().shopAdTime, coolTime);
        EXPECT_FALSE(Shown(row->lbAdRemainTime));
    }
    // A fresh game for the second half, this time at the stage where the box is no longer dimmed.
    SetUp();
    GoToStage(4);
    // The opening time is 2 seconds ahead and opening the shop uses up 1, which leaves 1 second on
    // the count-down.
    ShopData().shopAdTime = Now() + 2;
    ASSERT_NE(OpenShop(), nullptr);
    auto* row = BoxRow(0);
    // The shop opened a second after the time was set.
    ASSERT_FALSE(row->btnBuy->interactable());
    EXPECT_TRUE(Shown(row->lbAdRemainTime));
    Advance(1.05);
    // After 1.05 seconds the remaining time is down to 0, yet the button is still closed. The tick
    // one second later is the one that opens it.
    EXPECT_EQ(row->adRemainTime, 0);
    EXPECT_FALSE(row->btnBuy->interactable());
    Advance(1);
    EXPECT_TRUE(row->btnBuy->interactable());
    EXPECT_FALSE(Shown(row->lbAdRemainTime));
    EXPECT_TRUE(Shown(row->objReddot));
}

TEST_F(ShopTest, AGemBoxIsConfirmedPaidAndOpenedOrRefusedWithTooFewGems) {
    // 100 is exactly the price and must be enough; 99 is one short and must be refused.
    for (int gems : {100, 99}) {
        SCOPED_TRACE(gems);
        SetUp();
        ASSERT_NE(OpenShop(), nullptr);
        // Set after the shop is open and before the tap, so the confirmation and the payment both
        // work with this balance.
        SetGems(gems);
        const BigInteger cookies = Wallet(E_GOODS::CARD_UPGRADE);
        auto* row = BoxRow(1);
        ASSERT_EQ(row->shopInfo->GetIdx(), 30002);
        EXPECT_EQ(TextOf(row->lbPrice), "100");
        ASSERT_TRUE(Tap(row->btnBuy.get()));
        auto* check = Showing<game::Popup_BoxPurchaseCheck>();
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(TextOf(check->lbTitle), row->shopInfo->GetName());
        EXPECT_EQ(TextOf(check->lbPrice), "100");
        EXPECT_EQ(check->spBoxIcon->spriteName(), "icon_popup_basicbox");
        EXPECT_EQ(Lines(check),
                  (std::vector<std::string>{"x3 [" + Local("str_card_grade_normal") + "]", "~x400", "x1", "x1"}));
        // Opening the confirmation must not grant anything yet.
        EXPECT_EQ(Open<game::Popup_RewardGiftBox>(), nullptr);
        ASSERT_TRUE(Tap(check->btnBuy.get()));
        // The confirmation closes whether or not the payment goes through.
        EXPECT_EQ(Open<game::Popup_BoxPurchaseCheck>(), nullptr);
        if (gems == 100) {
            EXPECT_EQ(Wallet(E_GOODS::GEM), BigInteger(0));
            ASSERT_NE(Open<game::Popup_RewardGiftBox>(), nullptr);
            // The cookies granted must match what the row rolled, as with the ad box.
            EXPECT_EQ(Wallet(E_GOODS::CARD_UPGRADE),
                      cookies + Rolled(row->rewardInfos, E_GOODS::CARD_UPGRADE));
        } else {
            EXPECT_EQ(Toast(), Local("str_popup_lack_title"));
            // A refused purchase must not take part of the price; the 99 gems stay.
            EXPECT_EQ(Wallet(E_GOODS::GEM), BigInteger(99));
            EXPECT_EQ(Open<game::Popup_RewardGiftBox>(), nullptr);
            EXPECT_EQ(Wallet(E_GOODS::CARD_UPGRADE), cookies);
        }
    }
}

TEST_F(ShopTest, TheContentsViewListsEveryLineAndClosesForAMissingBox) {
    Popups().ShowPopup_BoxPurchaseCheck(104, false);
    auto* view = Showing<game::Popup_BoxPurchaseCheck>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view->btnBuy));
    EXPECT_EQ(view->spBoxIcon->spriteName(), "icon_box_shoplegendary");
    // Kinds 8 (rare or epic) and 5 (epic) of random cards, weighted cookies, fixed tickets, guests.
    EXPECT_EQ(Lines(view), (std::vector<std::string>{"x5 []", "x1 [" + Local("str_card_grade_epic") + "]",
                                                     "~x5000", "x5", "x2", "x1", "x2"}));
    // Called directly although the button is hidden: the view has nothing to sell, so the call
    // must neither buy nor close it.
    view->OnClick_Buy();
    EXPECT_NE(Open<game::Popup_BoxPurchaseCheck>(), nullptr);
    // Closed and given time to go, or the checks for null below would find this view.
    view->hidePopup();
    Advance(0.1);

    Popups().ShowPopup_BoxPurchaseCheck(9999, true);
    EXPECT_EQ(Open<game::Popup_BoxPurchaseCheck>(), nullptr);
    // Without a shop row the pop-up must close and the callback must never run; FAIL makes the
    // test fail if it does.
    Popups().ShowPopup_BoxPurchaseCheck(nullptr, [] { FAIL(); });
    EXPECT_EQ(Open<game::Popup_BoxPurchaseCheck>(), nullptr);
}

TEST_F(ShopTest, ACookieRowIsBoughtWithGemsOrAVideo) {
    ASSERT_NE(OpenShop(), nullptr);
    ScrollTo(E_SHOP_TYPE::COOKIE);
    // Exactly the price of row 60002, so one purchase empties the wallet and the second has to be
    // refused.
    SetGems(50);
    const BigInteger cookies = Wallet(E_GOODS::CARD_UPGRADE);
    ASSERT_TRUE(Tap(GoodsRow(E_SHOP_TYPE::COOKIE, 60002)->btnBuy.get()));
    auto* check = Showing<game::Popup_PurchaseCheck>();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(Shown(check->objIconParent[0]));
    EXPECT_FALSE(Shown(check->objIconParent[1]));
    EXPECT_EQ(TextOf(check->lbCount[0]), "x600");
    EXPECT_EQ(TextOf(check->lbPrice), "50");
    EXPECT_EQ(check->spGoodsIcon->spriteName(), "icon_shop_cookie600");
    // The callback has to be set before it is used by OnClick_Yes.
    ASSERT_TRUE(check->yesCB != nullptr);
    check->OnClick_Yes();
    game->Frames(1);
    EXPECT_EQ(Open<game::Popup_PurchaseCheck>(), nullptr);
    EXPECT_EQ(Wallet(E_GOODS::GEM), BigInteger(0));
    EXPECT_EQ(Wallet(E_GOODS::CARD_UPGRADE), cookies + BigInteger(600));
    EXPECT_EQ(world_test::Played("sfx_shop_buy_goods"), 1);
    auto* reward = Open<game::Popup_RewardDim>();
    ASSERT_NE(reward, nullptr);
    // The reward is given time to appear and is then dismissed, so the shop can be tapped again.
    Advance(1);
    ASSERT_TRUE(Tap(reward->obj_OK->GetComponent<engine::Button>()));
    Advance(0.5);

    // Too few gems now: the toast, nothing paid.
    ASSERT_TRUE(Tap(GoodsRow(E_SHOP_TYPE::COOKIE, 60002)->btnBuy.get()));
    ASSERT_NE(Showing<game::Popup_PurchaseCheck>(), nullptr);
    // Fetched again, because this is a new confirmation and the first one has closed.
    Open<game::Popup_PurchaseCheck>()->OnClick_Yes();
    EXPECT_EQ(Toast(), Local("str_popup_lack_title"));
    EXPECT_EQ(Wallet(E_GOODS::CARD_UPGRADE), cookies + BigInteger(600));

    // The free row plays a video.
    AdPluginStandIn::ScriptNext(AdPluginStandIn::Answer::Fill);
    // The handler is called directly, so the row does not have to be scrolled to first. No gems
    // are left, which shows the video is the payment.
    GoodsRow(E_SHOP_TYPE::COOKIE, 60001)->OnClick_Buy();
    Advance(3);
    // 600 from the gem purchase and 100 from the video make 700; the refused purchase in between
    // added nothing.
    EXPECT_EQ(Wallet(E_GOODS::CARD_UPGRADE), cookies + BigInteger(700));
    EXPECT_TRUE(Tracked("Video_ShopItem"));
}

TEST_F(ShopTest, ATimeWarpRowOpensTheTimeWarpPurchase) {
    // With no floor open the section is covered, so one is opened before the shop.
    game->OpenFloors(1);
    game->Frames(1);
    ASSERT_NE(OpenShop(), nullptr);
    ScrollTo(E_SHOP_TYPE::TIMEWARP);
    ASSERT_TRUE(Tap(GoodsRow(E_SHOP_TYPE::TIMEWARP, 70002)->btnBuy.get()));
    auto* warp = Showing<game::Popup_Offline>();
    ASSERT_NE(warp, nullptr);
    EXPECT_EQ(warp->shopInfo->GetIdx(), 70002);
    // Time warps have their own purchase pop-up and must not bring up the common confirmation as
    // well.
    EXPECT_EQ(Open<game::Popup_PurchaseCheck>(), nullptr);
}

TEST_F(ShopTest, ACardOfferCostsGemsUnownedAndCookiesOwnedDecidedAtTheYes) {
    ASSERT_NE(OpenShop(), nullptr);
    ScrollTo(E_SHOP_TYPE::CARD);
    auto* cards = Open<Popup_Shop>()->itemCardGroup.get();
    ASSERT_EQ(cards->listItem.size(), 3u);
    // An offer of a card the player lacks.
    game::ShopItem_CardList* offer = nullptr;
    // Offers without a card record are passed over. If several offers qualify, the last one is
    // used.
    for (auto& ref : cards->listItem)
        if (ref->card_Item->GetCardInfo() && !Cards().IsCard(ref->card_Item->GetIdx())) offer = ref.get();
    ASSERT_NE(offer, nullptr);
    const game::CardInfo* card = offer->card_Item->GetCardInfo();
    // Copied out now, because the purchase draws the offers again and the cell may then show
    // another card.
    const int idx = card->idx;
    EXPECT_EQ(offer->priceType, E_GOODS::GEM);
    EXPECT_EQ(TextOf(offer->lbPrice), std::to_string(card->GetPriceGemValue()));
    // The period's stored time, kept to show that drawing new offers after a purchase does not
    // start a new period.
    const int64_t period = ShopData().shopCardTime;

    // Exactly enough gems leaves none.
    SetGems(card->GetPriceGemValue());
    ASSERT_TRUE(Tap(offer->card_Item.get()));
    auto* check = Showing<game::Popup_PurchaseCheck>();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(Shown(check->objIconParent[1]));
    EXPECT_EQ(TextOf(check->lbTitle), card->GetName());
    EXPECT_EQ(check->card_Item->GetIdx(), idx);
    // Ownership is checked below through the saved index, not through the cell.
    check->OnClick_Yes();
    Advance(0.5);
    EXPECT_EQ(Wallet(E_GOODS::GEM), BigInteger(0));
    EXPECT_TRUE(Cards().IsCard(idx));
    EXPECT_NE(Open<game::Popup_RewardDim>(), nullptr);
    // The offers were drawn again; the period runs on.
    EXPECT_EQ(ShopData().shopCardTime, period);
    // An empty offer is stored as -1 but its cell reports index 0, so the stored value is raised
    // to 0 before comparing. A stored 100003 stays 100003.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cards->listItem[i]->card_Item->GetIdx(), std::max(0, ShopData().shopCardIdx[i]));

    // Owned since the confirmation opened: cookies are taken, not gems.
    SetUp();
    ASSERT_NE(OpenShop(), nullptr);
    // The second SetUp started a new game, so the old pointers are replaced by ones from the newly
    // opened shop.
    cards = Open<Popup_Shop>()->itemCardGroup.get();
    offer = nullptr;
    for (auto& ref : cards->listItem)
        if (ref->card_Item->GetCardInfo() && !Cards().IsCard(ref->card_Item->GetIdx())) offer = ref.get();
    ASSERT_NE(offer, nullptr);
    card = offer->card_Item->GetCardInfo();
    // Both currencies are filled to at least the price, so what is taken depends on the rule and
    // not on what the player can afford.
    SetGems(card->GetPriceGemValue());
    game::UserData::Instance().addGoods(E_GOODS::CARD_UPGRADE, BigInteger(card->GetPriceCookieValue()),
                                        false);
    const BigInteger cookies = Wallet(E_GOODS::CARD_UPGRADE);
    offer->OnClick_Buy();
    // Ownership changes between opening the confirmation and the yes. A currency fixed when the
    // pop-up opened would take gems here.
    Cards().AddCount(card->idx, BigInteger(1), false);
    Open<game::Popup_PurchaseCheck>()->OnClick_Yes();
    Advance(0.5);
    EXPECT_EQ(Wallet(E_GOODS::GEM), BigInteger(card->GetPriceGemValue()));
    EXPECT_EQ(Wallet(E_GOODS::CARD_UPGRADE), cookies - BigInteger(card->GetPriceCookieValue()));
    // The first copy made the card; the bought one is a spare copy.
    EXPECT_EQ(Cards().GetCount(card->idx), 1);
}

TEST_F(ShopTest, TooFewGemsForACardOfferDoNothingWithoutAToast) {
    ASSERT_NE(OpenShop(), nullptr);
    auto* cards = Open<Popup_Shop>()->itemCardGroup.get();
    game::ShopItem_CardList* offer = nullptr;
    for (auto& ref : cards->listItem)
        if (ref->card_Item->GetCardInfo() && !Cards().IsCard(ref->card_Item->GetIdx())) offer = ref.get();
    ASSERT_NE(offer, nullptr);
    const int idx = offer->card_Item->GetIdx();
    // One gem short of the price, the closest balance that must still be refused.
    SetGems(offer->price - 1);
    offer->OnClick_Buy();
    Open<game::Popup_PurchaseCheck>()->OnClick_Yes();
    game->Frames(1);
    // Unlike goods rows and gem boxes, a card offer is refused without the toast, though its
    // confirmation still closes.
    EXPECT_EQ(Toast(), "");
    EXPECT_EQ(Wallet(E_GOODS::GEM), BigInteger(offer->price - 1));
    EXPECT_FALSE(Cards().IsCard(idx));
    EXPECT_EQ(Open<game::Popup_PurchaseCheck>(), nullptr);
}

TEST_F(ShopTest, OffersWhosePeriodRanOutWhileClosedAreDrawnAgainWithTheRedDot) {
    const int refresh = game::TableManager::GetDefineValueInt("shop_card_refresh");
    // Places the end of the period 5 seconds in the past: with a refresh of 100 the stored time is
    // now - 105, and 105 is more than 100.
    ShopData().shopCardTime = Now() - refresh - 5;
    Popup_Shop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Shown(shop->itemCardGroup->objReddot));
    EXPECT_GT(ShopData().GetShopCardRefreshTime(true), 0);
    // A new period starts at about the full length. The margin of 10 allows for the seconds spent
    // opening the shop.
    EXPECT_GT(shop->itemCardGroup->refreshTime, refresh - 10);

    // A period that has not run out keeps the offers and shows no dot.
    SetUp();
    // Draws the offers and starts their period before the shop opens, so opening it has no reason
    // to draw again.
    ShopData().RefreshCardIdx();
    // A copy and not a reference, or the comparison below would hold the record against itself.
    const auto offers = ShopData().shopCardIdx;
    shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(Shown(shop->itemCardGroup->objReddot));
    EXPECT_EQ(ShopData().shopCardIdx, offers);
    // The count-down ticks once a second.
    const int left = shop->itemCardGroup->refreshTime;
    Advance(2);
    EXPECT_EQ(shop->itemCardGroup->refreshTime, left - 2);
}

TEST_F(ShopTest, SetFocusScrollsToTheCardSectionAndLeavesTheScrollForSectionsNotBuilt) {
    // PACK has no section here, so this opens the shop without moving it from its starting
    // position.
    Popups().ShowPopup_Shop(E_SHOP_TYPE::PACK);
    Advance(1);
    Popup_Shop* shop = Showing<Popup_Shop>();
    ASSERT_NE(shop, nullptr);
    auto* content = shop->scroll->content.get();
    const float start = content->anchoredPosition().y;
    for (auto focus : {E_SHOP_TYPE::GEM, E_SHOP_TYPE::PACK, E_SHOP_TYPE::VIP}) {
        Popups().ShowPopup_Shop(focus);
        Advance(1);
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, start);
    }
    Popups().ShowPopup_Shop(E_SHOP_TYPE::CARD);
    // Focusing an open shop must reuse its pop-up, which also keeps the content pointer above
    // valid.
    EXPECT_EQ(Open<Popup_Shop>(), shop);
    const float h = shop->scroll->viewRect()->rect().height;
    const float range = std::max(0.f, content->rect().height - h);
    const float y = shop->itemCardGroup->rectTransform()->anchoredPosition().y;
    // Brings the section to a fifth of the view height below the top, within what can be scrolled.
    // With a height of 1000 and y at -1500 that is -200 + 1500 = 1300; if the range were just
    // 1000, the result would be 1000.
    const float target = std::clamp(h / -5 - y, 0.f, range);
    // A target of 0 would also be met by a shop that never moved.
    EXPECT_GT(target, 0.f);
    // Leaves time for the scroll to run its course before the position is read.
    Advance(0.8);
    EXPECT_NEAR(content->anchoredPosition().y, target, 0.5);
}

TEST_F(ShopTest, TutorialTenOpensTheBasicBoxSlotAsAFreeWelcomeBox) {
    // Set before the shop opens, so the rows are first drawn with the tutorial showing.
    game::IUiTutorial::Set(std::make_shared<ShowingTutorial>(10));
    ASSERT_NE(OpenShop(), nullptr);
    // With an empty wallet, a box that opens anyway has to be free.
    SetGems(0);
    auto* row = BoxRow(1);
    EXPECT_EQ(TextOf(row->lbPrice), Local("str_shop_box_ads_btn_VIP"));
    EXPECT_FALSE(row->lbPrice->gameObject()->GetChild(0)->activeSelf());
    // The next box keeps its price, so the tutorial changes one row and not the whole section.
    EXPECT_EQ(TextOf(BoxRow(2)->lbPrice), "300");
    ASSERT_TRUE(Tap(row->btnBuy.get()));
    // The free box skips the confirmation and opens at the tap.
    EXPECT_EQ(Open<game::Popup_BoxPurchaseCheck>(), nullptr);
    ASSERT_NE(Open<game::Popup_RewardGiftBox>(), nullptr);
    ASSERT_EQ(row->rewardInfos.size(), 1u);
    EXPECT_EQ(row->rewardInfos[0].GetBoxIdx(), 3);
    EXPECT_EQ(Wallet(E_GOODS::GEM), BigInteger(0));
    EXPECT_EQ(TextOf(row->lbPrice), "100");
    EXPECT_TRUE(row->lbPrice->gameObject()->GetChild(0)->activeSelf());
}

TEST_F(ShopTest, TutorialElevenOpensTheAdBoxWithoutAVideoAndStartsTheCoolTime) {
    GoToStage(4);
    game::IUiTutorial::Set(std::make_shared<ShowingTutorial>(11));
    ASSERT_NE(OpenShop(), nullptr);
    auto* row = BoxRow(0);
    EXPECT_EQ(TextOf(row->lbPrice), Local("str_shop_box_ads_btn_VIP"));
    ASSERT_TRUE(Tap(row->btnBuy.get()));
    // The reward comes straight from the tap, so no video may be running.
    EXPECT_FALSE(AdPluginStandIn::Playing());
    ASSERT_NE(Open<game::Popup_RewardGiftBox>(), nullptr);
    EXPECT_EQ(row->rewardInfos[0].GetBoxIdx(), 4);
    EXPECT_NEAR(static_cast<double>(ShopData().GetShopAdTime()), static_cast<double>(Now() + kAdBoxSeconds),
                2);
    EXPECT_FALSE(row->btnBuy->interactable());

    // Bought again while the stored opening time is still ahead: that time stays.
    const int64_t opening = ShopData().GetShopAdTime();
    // Five seconds pass so that an opening time worked out afresh would differ from the stored
    // one.
    Advance(5);
    // The button is closed during the cool time, so the handler is called directly.
    row->OnClick_Buy();
    EXPECT_EQ(ShopData().GetShopAdTime(), opening);
}

TEST_F(ShopTest, InAnEventStageTheShopIsSeasonalNeverDimmedAndThePremiumPassShortensTheAdBox) {
    game::GameTypeProvider::SetSource([] { return 1; });
    // The source is global, so it is cleared in a destructor, which also runs when an ASSERT
    // leaves the test early.
    struct Restore {
        ~Restore() { game::GameTypeProvider::ClearSource(); }
    } restore;
    auto& event = game::UserData::Instance().GetEventStageData();
    // Set in the record before the shop opens; with it the ad box's cool time is 3600 seconds
    // instead of 14400.
    event.isPassPremium = true;
    // The event's stage has to be below the limit. Otherwise a box that is not dimmed would prove
    // nothing about event stages.
    ASSERT_LT(event.GetStage(), game::ShopItem_List_Box::kAdBoxStage);
    Popups().ShowPopup_Shop(E_SHOP_TYPE::BOX);
    Advance(1);
    Popup_Shop* shop = Showing<Popup_Shop>();
    ASSERT_NE(shop, nullptr);
    // The background and the row icons switch to their seasonal sprites, while rows and indices
    // stay the same.
    EXPECT_EQ(shop->spTopBG->spriteName(), "img_store_shade_seasonal");
    EXPECT_EQ(GoodsRow(E_SHOP_TYPE::COOKIE, 60002)->spIcon->spriteName(), "icon_shop_cookie600_seasonal");
    auto* row = BoxRow(0);
    EXPECT_FALSE(Shown(row->objDim));
    EXPECT_TRUE(row->btnBuy->interactable());
    BuyAdBox(AdPluginStandIn::Answer::Fill);
    EXPECT_NEAR(static_cast<double>(ShopData().GetShopAdTime()), static_cast<double>(Now() + 3600), 3);
    // The main game's ad box is untouched.
    EXPECT_LE(game::UserData::Instance().GetMainStageData().ShopData().GetShopAdRemainTime(), 0);
}

TEST_F(ShopTest, ConfirmationsLiftTheCounterOfTheirCurrencyAndDropItWhenClosed) {
    using game::E_GOODS_ORDERSTATE;
    game::HUDTopUI* hud = game::GameUI::Instance()->hudTopUI.get();
    // The checks below compare the whole list of lifts, so it has to start empty.
    ASSERT_TRUE(hud->OrderStates().empty());
    const auto& tables = game::TableManager::Instance();
    const game::ShopInfo* cookieRow = tables._dataShop.GetInfo(E_SHOP_TYPE::COOKIE, 60002);
    const game::ShopInfo* gemBox = tables._dataShop.GetInfo(E_SHOP_TYPE::BOX, 30003);
    constexpr int card = 100001;
    // One way to open a confirmation and the lifts expected while it is open. An empty list means
    // that no counter may be lifted.
    struct Case {
        const char* name;
        std::function<void()> open;
        std::vector<E_GOODS_ORDERSTATE> lifted;
    };
    // The lambdas refer to locals of this test and run in the loop below, while those locals still
    // exist. The three card cases differ just in currency, so the lift has to follow the currency
    // and not the item.
    const std::vector<Case> cases = {
        {"goods", [&] { Popups().ShowPopup_PurchaseCheck(cookieRow, nullptr); }, {E_GOODS_ORDERSTATE::GEM}},
        {"card for gems",
         [&] { Popups().ShowPopup_PurchaseCheck(card, BigInteger(5), E_GOODS::GEM, nullptr); },
         {E_GOODS_ORDERSTATE::GEM}},
        {"card for cookies",
         [&] { Popups().ShowPopup_PurchaseCheck(card, BigInteger(5), E_GOODS::CARD_UPGRADE, nullptr); },
         {E_GOODS_ORDERSTATE::COOKIE}},
        {"card for gold",
         [&] { Popups().ShowPopup_PurchaseCheck(card, BigInteger(5), E_GOODS::GOLD, nullptr); },
         {E_GOODS_ORDERSTATE::GOLD}},
        {"gem box", [&] { Popups().ShowPopup_BoxPurchaseCheck(gemBox, nullptr); }, {E_GOODS_ORDERSTATE::GEM}},
        {"contents view", [&] { Popups().ShowPopup_BoxPurchaseCheck(103, true); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        // The newest pop-up is the last in the list. The shared base type lets one loop close both
        // kinds of confirmation.
        game::PopupBase* top = Popups().OpenPopups().back();
        EXPECT_EQ(hud->OrderStates(), c.lifted);
        top->hidePopup();
        // The lift is checked after a short wait, once the close has been carried out.
        Advance(0.1);
        EXPECT_TRUE(hud->OrderStates().empty());
    }
    // A card form without a card record closes at once and leaves no lift.
    Popups().ShowPopup_PurchaseCheck(424242, BigInteger(5), E_GOODS::GEM, nullptr);
    EXPECT_EQ(Open<game::Popup_PurchaseCheck>(), nullptr);
    EXPECT_TRUE(hud->OrderStates().empty());
}

TEST_F(ShopTest, AnEmptyOfferHidesItsCellAndPriceAndIgnoresTaps) {
    ASSERT_NE(OpenShop(), nullptr);
    auto* cards = Open<Popup_Shop>()->itemCardGroup.get();
    // -1 stands for an empty offer. The cells are not redrawn by writing to the record, so that is
    // asked for next.
    ShopData().shopCardIdx[0] = -1;
    cards->RedrawShopCardList();
    auto* offer = cards->listItem[0].get();
    EXPECT_FALSE(Shown(offer->card_Item));
    EXPECT_FALSE(Shown(offer->objPrice));
    // The hidden cell cannot be tapped, so the handler is called directly and has to ignore the
    // call itself.
    offer->OnClick_Buy();
    EXPECT_EQ(Open<game::Popup_PurchaseCheck>(), nullptr);
    // The neighbour must keep its price, unless its own offer happens to be empty too.
    EXPECT_TRUE(Shown(cards->listItem[1]->objPrice) || !cards->listItem[1]->card_Item->GetCardInfo());
}

// Nothing the player can press reaches the real-money store layer: every button of the shop
// and of what it opens is pressed, and the payment plug-in is never asked for anything.
TEST_F(ShopTest, NoButtonOfTheShopReachesTheRealMoneyStoreLayer) {
    // Enough gems for purchases to go through, so that the pop-ups behind them are opened and
    // their buttons pressed as well.
    SetGems(1000000);
    // Drops calls recorded during start-up, leaving those made from here on.
    engine::AndroidBridge::ClearCalls();
    ASSERT_NE(OpenShop(), nullptr);
    // Holds addresses for comparison and never follows them, since a button may be destroyed after
    // it was pressed.
    std::set<const engine::Button*> pressed;
    // Buttons are gathered anew in each round, so what one round opens is pressed in the next.
    for (int round = 0; round < 4; ++round) {
        // Pressing one button can destroy others gathered in the same round. A Ref turns false in
        // that case and the loop skips it.
        std::vector<engine::Ref<engine::Button>> buttons;
        // Pop-ups and HUD may live in either scene, so both are searched.
        for (auto* scene : {engine::SceneManager::ActiveScene(), engine::SceneManager::DontDestroyScene()})
            for (auto* root : scene->Roots())
            for (auto* b : root->GetComponentsInChildren<engine::Button>())
                if (!pressed.count(b)) buttons.emplace_back(b);
        for (auto& b : buttons) {
            // Leaves out what a player could not press. Such a button is not marked as pressed, so
            // a later round can still take it.
            if (!b || !b->gameObject()->activeInHierarchy() || !b->interactable()) continue;
            // Marked before the press, because the press may destroy the button.
            pressed.insert(b.get());
            b->onClick.Invoke();
            Advance(0.5);
        }
    }
    // Guards against a run that found hardly any buttons and so passed without testing much.
    EXPECT_GT(pressed.size(), 20u);
    for (auto& c : engine::AndroidBridge::Calls())
        EXPECT_NE(c.className, "com.telmora.ostrelbridge.OstrelBridge") << c.member;
    // Beyond the recorded calls, no payment object may have been created in the host either.
    EXPECT_FALSE(game->host().Find("CorvanePaymentAndroidMgr"));
    EXPECT_FALSE(game->host().Find("CorvanePaymentPCStubMgr"));
}
