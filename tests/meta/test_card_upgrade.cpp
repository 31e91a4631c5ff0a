// The card upgrade pop-up: what it shows for a card, the purchase of the next level and where
// a shortage sends the player.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "game/data/CardInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/LocalizationManager.h"
#include "game/data/TableManager.h"
#include "game/meta/Card_Item.h"
#include "game/meta/Popup_Card.h"
#include "game/meta/CardSort_Item.h"
#include "game/meta/CardUpgradeTemplates.h"
#include "game/meta/Popup_CardUpAni.h"
#include "game/meta/Popup_CardUpgrade.h"
#include "game/meta/Popup_NewCard.h"
#include "game/meta/Popup_RewardDim.h"
#include "game/world/LayerLevelUpButton.h"
#include "game/world/RailObject.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/SpecialGuest.h"
#include "game/world/SpecialGuestManager.h"
#include "game/meta/Popup_Shop.h"
#include "game/world/SpriteCardProgress.h"
#include "game/services/Kes_Firebase.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/PopupShows.h"
#include "game/world/Boot.h"
#include "game/ui/Popup_SemiNotice.h"
#include "game/world/Popup_Shortage.h"
#include "game/world/QuestManager.h"
#include "meta/MetaTestSupport.h"

using engine::BigInteger;
using game::E_GOODS;
using game::Popup_CardUpgrade;

namespace {

constexpr int kCard = 101;       // grade 1, first worker of floor 1
constexpr int kSpecial = 1;      // grade 1 special guest, ability 101
constexpr const char* kCardMenu = "GameUI/Parent_Bottom/BottomUI/Menu/Btn_Card";

// The bonus label a staff card of this grade shows at this level, as the shipped table has it.
std::string Bonus(int grade, int level) {
    // GetInfo's result is used without a null check, so ask only for a grade and level the table
    // holds, such as grade 1 with levels 1 to 10.
    return "x" + std::to_string(game::TableManager::Instance()._dataCardUpgrade.GetInfo(grade, level)->GetBonusValue());
}

// Expected texts are looked up by key, so a wording change in the language table does not break
// the tests.
std::string Local(const char* key) { return game::LocalizationManager::Instance().GetLocal(key); }

// The picture a pop-up's card figure is drawn as.
const engine::Image* FigureBody(const engine::SkeletonGraphic* figure) {
    // Both a null figure and a figure without a "Body" child end in nullptr, so a test can assert
    // on the result before it reads the sprite name.
    engine::GameObject* body = figure ? figure->gameObject()->Find("Body") : nullptr;
    return body ? body->GetComponent<engine::Image>() : nullptr;
}

// Fixture for the upgrade pop-up: it records analytics events through a sink, sets up owned cards
// and reads back toasts and spend events. CardShows below builds on it.
class CardUpgrade : public meta_test::MetaTest {
protected:
    // Some tests call this again inside a loop to begin each case afresh, so everything a case
    // relies on has to be set up here or in the case itself.
    void SetUp() override {
        MetaTest::SetUp();
        // The sink captures this and appends to a member, so it must not stay installed longer
        // than the fixture lives.
        game::Kes_Firebase::SetEventSink([this](const std::string& name, const game::AnalyticsParams& params) {
            events.push_back({name, params});
        });
    }
    void TearDown() override {
        // The sink is removed before the base tears down, so events sent during the teardown no
        // longer reach the vector of a fixture that is about to go.
        game::Kes_Firebase::SetEventSink(nullptr);
        MetaTest::TearDown();
    }

    game::UserStageData& Record() { return game::UserData::Instance().StageData(); }
    // An owned card at level with copies spare, and the cookies in hand.
    void Own(int idx, int level, int copies, int cookies) {
        // A level of 0 means the card is not owned. The first copy unlocks it at level 1, and the
        // SetCount below then overwrites the count, so copies means spare ones only.
        if (Cards().GetLevel(idx) <= 0) Cards().AddCount(idx, BigInteger(1), false);
        // Level 1 is skipped because a fresh unlock is already there. The helper therefore cannot
        // bring a card that has reached level 2 back to 1; a test that needs this has to start
        // over with SetUp.
        if (level != 1) Cards().SetLevel(idx, level);
        Cards().SetCount(idx, BigInteger(copies));
        // The balance is replaced, not added to, so a test can count on exactly this many cookies.
        Record().SetUpgradeValue(BigInteger(cookies));
    }
    // Goes through the same call as the game and then lets half a second pass before it looks for
    // the pop-up. The result is null if none is showing, so callers assert on it first. A call
    // while the pop-up is already open would close it.
    Popup_CardUpgrade* OpenUpgrade(int idx, const std::string& type) {
        Popups().ShowPopup_CardUpGrade(idx, type);
        Advance(0.5);
        return Showing<Popup_CardUpgrade>();
    }
    std::string Toast() {
        auto* toast = Popups().popup_SemiNotice.get();
        // A toast that was not created and one that is hidden both read as an empty string, so
        // comparing with "" checks that no toast is up.
        return toast && toast->gameObject()->activeSelf() ? toast->lbText->text : "";
    }
    std::vector<game::AnalyticsParams> Spends() const {
        std::vector<game::AnalyticsParams> out;
        // The order of sending is kept, which lets a test tell the first spend event of an upgrade
        // from the second.
        for (const auto& [name, params] : events)
            if (name == "m_spend_cookie") out.push_back(params);
        return out;
    }
    static std::string Param(const game::AnalyticsParams& params, const std::string& key) {
        for (const auto& [k, v] : params)
            if (k == key) return v;
        // A marker instead of an empty string keeps a missing parameter apart from one that was
        // sent empty.
        return "<none>";
    }

    // Filled by the sink from SetUp on, so it may also hold events from before the action under
    // test; clear it just before when exact counts matter.
    std::vector<std::pair<std::string, game::AnalyticsParams>> events;
};

TEST_F(CardUpgrade, AnUpgradePaysCookiesAndCopiesWithTheRefOfWhereItWasOpenedAndCloses) {
    struct Case {
        const char* type;
        const char* ref;
    };
    // The empty type expects the same ref as "inven", which pins the inventory ref as the
    // fallback. The number at the end of each ref is the card's index.
    for (const Case& c : {Case{"auto", "auto_up_101"}, Case{"inven", "cardinven_up_101"}, Case{"", "cardinven_up_101"}}) {
        SCOPED_TRACE(c.type);
        // Each case needs the card back at level 1. Own leaves the level of an owned card alone
        // when asked for 1, so without this the second case would begin at level 2.
        SetUp();
        // Level 1 of grade 1: two copies and 50 cookies.
        Own(kCard, 1, 3, 70);
        events.clear();
        // The quest counter is compared as a difference, so it does not matter what it held before
        // the upgrade.
        const auto questsBefore = game::QuestManager::Current()->Received(game::E_QUEST_TYPE::CARD_UPGRADE, -1);
        Popup_CardUpgrade* p = OpenUpgrade(kCard, c.type);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->lbCookieCount->text, "50");
        EXPECT_EQ(p->lbNowBonus->text, Bonus(1, 1));
        EXPECT_EQ(p->lbNextBonus->text, Bonus(1, 2));
        ASSERT_TRUE(Tap(p->btnUpgrade.get()));
        EXPECT_EQ(Cards().GetLevel(kCard), 2);
        // Three copies less the two that level 1 costs leave one; in the same way 70 cookies less
        // 50 leave the 20 checked next.
        EXPECT_EQ(Cards().GetCount(kCard), 1);
        EXPECT_EQ(Record().GetUpgradeValue(), BigInteger(20));
        EXPECT_EQ(Open<Popup_CardUpgrade>(), nullptr);
        const auto spends = Spends();
        // One upgrade sends two events under the same name: the first says where the cookies went
        // and how many, the second which card was raised. The lv it carries is the level reached,
        // 2, not the level paid from.
        ASSERT_EQ(spends.size(), 2u);
        EXPECT_EQ(Param(spends[0], "ref"), c.ref);
        EXPECT_EQ(Param(spends[0], "quantity"), "50");
        EXPECT_EQ(Param(spends[1], "idx"), "101");
        EXPECT_EQ(Param(spends[1], "lv"), "2");
        EXPECT_EQ(game::QuestManager::Current()->Received(game::E_QUEST_TYPE::CARD_UPGRADE, -1),
                  questsBefore + BigInteger(1));
    }
}

TEST_F(CardUpgrade, ACardCellOfTheCardListOpensItForItsCardAndRedrawsAfterTheUpgrade) {
    // The stage is written to the record first and the world rebuilt after it, since the rebuild
    // is what brings the game in line with the record.
    game->record().SetStage(2);
    game->Rebuild();
    Advance(2.1);
    constexpr int kFirstCell = 100001;  // first cell of the first row, in view
    Own(kFirstCell, 1, 2, 50);
    // Unlocking a card in Own can bring up its reveal, so the shows are finished before the menu
    // button is tapped.
    FinishCardShows();
    ASSERT_TRUE(game->host().Tap(kCardMenu));
    Advance(2);
    auto* list = Open<game::Popup_Card>();
    ASSERT_NE(list, nullptr);
    game::Card_Item* cell = nullptr;
    // Cells are searched by card index across all rows, and a null cell is stepped over. If
    // nothing matches, cell stays null and the assertion below stops the test.
    for (auto& row : list->list)
        for (auto& c : row->cardList)
            if (c && c->GetIdx() == kFirstCell) cell = c.get();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(Tap(cell));
    Advance(0.5);
    Popup_CardUpgrade* p = Showing<Popup_CardUpgrade>();
    ASSERT_NE(p, nullptr);
    // The pop-up keeps the cell it was opened from. That link is what lets the upgrade redraw the
    // cell while the list stays open.
    EXPECT_EQ(p->card_Item.get(), cell);
    EXPECT_EQ(p->strPopupType, "inven");
    EXPECT_EQ(p->gameObject()->parent(), Popups().popup_Front.get());
    EXPECT_EQ(cell->cardProgress->lbLevel->text, "1");
    ASSERT_TRUE(Tap(p->btnUpgrade.get()));
    EXPECT_EQ(Cards().GetLevel(kFirstCell), 2);
    // The list has not been reopened, so the new level text can only come from the redraw that
    // followed the upgrade.
    EXPECT_EQ(cell->cardProgress->lbLevel->text, "2");
    EXPECT_EQ(Open<Popup_CardUpgrade>(), nullptr);
    // The upgrade closed the pop-up, so this call opens it again and the next identical one has
    // something to close.
    Popups().ShowPopup_CardUpGrade(kFirstCell, "inven");
    Advance(0.1);
    ASSERT_NE(Open<Popup_CardUpgrade>(), nullptr);
    // Opening again while one is open closes it.
    Popups().ShowPopup_CardUpGrade(kFirstCell, "inven");
    Advance(0.1);
    EXPECT_EQ(Open<Popup_CardUpgrade>(), nullptr);
}

TEST_F(CardUpgrade, ItShowsTheCardAndLiftsTheCookieCounterWhileOpen) {
    // No copies and no cookies: the price of 250 and the next bonus are expected even though the
    // player cannot pay.
    Own(kCard, 3, 0, 0);
    game::HUDTopUI* hud = game::GameUI::Instance()->hudTopUI.get();
    Popup_CardUpgrade* p = OpenUpgrade(kCard, "inven");
    ASSERT_NE(p, nullptr);
    const game::CardInfo* info = game::TableManager::Instance()._dataCard.GetInfo(kCard);
    EXPECT_EQ(p->lbTitle->text, info->GetName());
    EXPECT_EQ(p->lbTitle->GetComponent<engine::Outline>()->effectColor,
              game::GameManager::GetCardGradeTextOutlineColor(1));
    EXPECT_EQ(p->lbGrade->text, Local("str_card_grade_normal"));
    EXPECT_EQ(p->spTitleCenter->spriteName(), "ribbon_common");
    EXPECT_EQ(p->spLayer->spriteName(), "LayerIconBg_1");
    EXPECT_TRUE(meta_test::Shown(p->objNormal_Info));
    EXPECT_FALSE(meta_test::Shown(p->objSpecial_Bonus));
    EXPECT_EQ(p->lbNowBonus->text, Bonus(1, 3));
    EXPECT_EQ(p->lbNextBonus->text, Bonus(1, 4));
    EXPECT_EQ(p->lbCookieCount->text, "250");
    // The skin name is "card_" followed by the card's index, the same name the atlas picture has
    // further down.
    EXPECT_EQ(p->figure_Card->initialSkinName, "card_101");
    EXPECT_EQ(p->figure_Card->state()->GetCurrent(1)->animationName, "worker_idle");
    EXPECT_FLOAT_EQ(p->figure_Card->timeScale, 1);
    // The figure shows the card's picture, and its animation moves it.
    auto* body = p->figure_Card->gameObject()->Find("Body");
    ASSERT_NE(body, nullptr);
    auto* picture = body->GetComponent<engine::Image>();
    EXPECT_TRUE(picture->enabled());
    EXPECT_EQ(picture->atlasName(), game::GameResources::Atlas_Card);
    EXPECT_EQ(picture->spriteName(), "card_101");
    EXPECT_FALSE(picture->sprite().file.empty());
    // Each sample joins height, vertical scale and rotation into one string, so a change in any of
    // them counts as a new pose. A still figure would leave a single entry in the set.
    std::set<std::string> poses;
    // Eight samples 0.13 s apart cover about one second of the animation. More than three distinct
    // poses are asked for, not eight, because a looping motion may pass through the same pose
    // twice.
    for (int i = 0; i < 8; ++i) {
        Advance(0.13);
        auto* t = body->rectTransform();
        poses.insert(std::to_string(t->localPosition().y) + "/" + std::to_string(t->localScale().y) + "/" +
                     std::to_string(t->localRotation()));
    }
    EXPECT_GT(poses.size(), 3u) << "the figure stands still";
    // The whole list is compared, so the pop-up must have added exactly one entry. Closing has to
    // take it away again, or the cookie counter would stay lifted.
    EXPECT_EQ(hud->OrderStates(), (std::vector<game::E_GOODS_ORDERSTATE>{game::E_GOODS_ORDERSTATE::COOKIE}));
    ASSERT_TRUE(Tap(p->btnClose.get()));
    EXPECT_TRUE(hud->OrderStates().empty());
}

TEST_F(CardUpgrade, ACardNotOwnedShowsTheNoneLookAndAGreyStillFigure) {
    // Own is not called here, so the card is at level 0 when the pop-up opens.
    Popup_CardUpgrade* p = OpenUpgrade(kCard, "inven");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(meta_test::Shown(p->objNoneBtn));
    EXPECT_FALSE(meta_test::Shown(p->btnUpgrade));
    EXPECT_FALSE(meta_test::Shown(p->objMaxBtn));
    EXPECT_EQ(p->lbNowBonus->text, "x1");
    // A time scale of 0 freezes the animation; an owned card runs at 1.
    EXPECT_FLOAT_EQ(p->figure_Card->timeScale, 0);
    EXPECT_LT(p->figure_Card->color.r, 1);
    // The figure's colour is checked straight after opening, the picture's only after another step
    // of time.
    Advance(0.1);
    EXPECT_LT(p->figure_Card->gameObject()->Find("Body")->GetComponent<engine::Image>()->color.r, 1)
        << "the picture is not greyed";
    // A direct call (the tutorial's way) gives nothing for free.
    Record().SetUpgradeValue(BigInteger(1000));
    // With 1000 cookies in hand the price of 50 is no obstacle, so a shortage of cookies cannot be
    // what stops the call. The button is hidden in this state, hence the direct call.
    p->OnClick_Upgrade();
    EXPECT_EQ(Cards().GetLevel(kCard), 0);
    EXPECT_EQ(Record().GetUpgradeValue(), BigInteger(1000));
}

TEST_F(CardUpgrade, TheGetCardsControlOfACardNotOwnedLeadsToTheShopOnlyFromItsStage) {
    // The first half only means something below stage 3, so the starting stage is asserted instead
    // of assumed.
    ASSERT_LT(game->record().GetStage(), 3);
    Popup_CardUpgrade* p = OpenUpgrade(kCard, "inven");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Tap(p->btnCollect.get()));
    EXPECT_EQ(Toast(), Local("str_store_unlock_toast_1"));
    EXPECT_NE(Open<Popup_CardUpgrade>(), nullptr);
    // The pop-up is closed before the stage changes; left open, the next ShowPopup_CardUpGrade
    // could close it instead of opening one.
    p->hidePopup();

    game->record().SetStage(3);
    game->Rebuild();
    Advance(2.1);
    // The pointer is fetched anew because the earlier pop-up was hidden and the world rebuilt
    // since.
    p = OpenUpgrade(kCard, "inven");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Tap(p->btnCollect.get()));
    Advance(1);
    // From stage 3 the control closes this pop-up on its way to the shop, while the refused tap
    // above left it open.
    EXPECT_EQ(Open<Popup_CardUpgrade>(), nullptr);
    EXPECT_NE(Open<game::Popup_Shop>(), nullptr);
}

TEST_F(CardUpgrade, ShortagesTakeNothingAndSendANormalCardToTheShortagePopUp) {
    // The copies and cookies of a case are both its starting amounts and the amounts expected
    // afterwards, as a refused upgrade takes nothing. An empty toast means none may appear.
    struct Case {
        const char* name;
        int idx, copies, cookies;
        bool shortage;
        const char* toast;
    };
    // Level 1 of grade 1 needs two copies and 50 cookies.
    for (const Case& c : {Case{"normal, one copy short", kCard, 1, 50, true, ""},
                          Case{"normal, cookies short", kCard, 2, 49, true, ""},
                          Case{"special, one copy short", kSpecial, 1, 50, false, "str_semipopup_custom_lack"},
                          Case{"special, cookies short", kSpecial, 2, 10, true, ""}}) {
        SCOPED_TRACE(c.name);
        // A shortage pop-up or toast left from the previous case would spoil the checks of the
        // next one, so every case starts over.
        SetUp();
        Own(c.idx, 1, c.copies, c.cookies);
        Popup_CardUpgrade* p = OpenUpgrade(c.idx, "inven");
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(Tap(p->btnUpgrade.get()));
        Advance(0.5);
        EXPECT_EQ(Cards().GetLevel(c.idx), 1);
        EXPECT_EQ(Cards().GetCount(c.idx), c.copies);
        EXPECT_EQ(Record().GetUpgradeValue(), BigInteger(c.cookies));
        // Only a special card short of copies gets no shortage pop-up and shows a toast instead.
        // Short of cookies, it is sent to the pop-up like a normal card.
        EXPECT_EQ(Open<game::Popup_Shortage>() != nullptr, c.shortage);
        // The first character tells an empty key from a real one, so the empty string is compared
        // as it is and not looked up as a key.
        EXPECT_EQ(Toast(), *c.toast ? Local(c.toast) : "");
        EXPECT_NE(Open<Popup_CardUpgrade>(), nullptr);
    }
}

TEST_F(CardUpgrade, AfterAShortagePurchaseItStaysOpenRedrawnAndTheNextTapUpgrades) {
    game->record().SetStage(3);
    // Exactly the 50 cookies the upgrade costs but one copy of the two needed, so the copy is all
    // that is missing.
    Own(kCard, 1, 1, 50);
    auto& root = game::UserData::Instance();
    // The gems are there so that the purchase in the shortage pop-up does not fail for lack of
    // them.
    root.addGoods(E_GOODS::GEM, BigInteger(10000), false);
    Popup_CardUpgrade* p = OpenUpgrade(kCard, "inven");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Tap(p->btnUpgrade.get()));
    Advance(0.5);
    auto* shortage = Showing<game::Popup_Shortage>();
    ASSERT_NE(shortage, nullptr);
    ASSERT_TRUE(Tap(shortage->btnPurchase.get()));
    Advance(2);
    // Close the reward presentation the purchase queued.
    while (auto* reward = Popups().FindPopup("Popup_RewardDim")) {
        reward->hidePopup();
        Advance(0.5);
    }
    // Comparing pointers shows that the same pop-up stayed open throughout, not that a new one
    // took its place.
    ASSERT_EQ(p, Open<Popup_CardUpgrade>());
    // One copy owned and one bought make two. The pop-up's own number is read, which shows it was
    // redrawn, while the card is still at level 1 because buying copies does not upgrade it.
    EXPECT_EQ(p->cardCnt, 2);
    EXPECT_EQ(Cards().GetLevel(kCard), 1);
    ASSERT_TRUE(Tap(p->btnUpgrade.get()));
    EXPECT_EQ(Cards().GetLevel(kCard), 2);
    EXPECT_EQ(Open<Popup_CardUpgrade>(), nullptr);
}

TEST_F(CardUpgrade, TheLastLevelUpgradesOnceAndReopensInTheMaxLook) {
    // Grade 1 tops out at level 10; level 9 needs 60 copies and 6000 cookies.
    Own(kCard, 9, 60, 6000);
    Popup_CardUpgrade* p = OpenUpgrade(kCard, "inven");
    ASSERT_NE(p, nullptr);
    // Own supplied exactly 60 copies and 6000 cookies, so this also checks that an amount equal to
    // the price is enough.
    ASSERT_TRUE(Tap(p->btnUpgrade.get()));
    EXPECT_EQ(Cards().GetLevel(kCard), 10);
    EXPECT_EQ(Open<Popup_CardUpgrade>(), nullptr);
    Advance(1);
    // The upgrade to the last level closes the pop-up like any other; the max look is seen when it
    // is opened again.
    p = OpenUpgrade(kCard, "inven");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(meta_test::Shown(p->objMaxBtn));
    EXPECT_FALSE(meta_test::Shown(p->btnUpgrade));
    EXPECT_FALSE(meta_test::Shown(p->objBonusArr));
    EXPECT_FALSE(meta_test::Shown(p->lbNextBonus));
    EXPECT_EQ(p->lbNowBonus->text, Bonus(1, 10));
    Record().SetUpgradeValue(BigInteger(100000));
    // Copies and cookies are now plentiful, so the top level is the reason left for refusing the
    // direct call.
    Cards().SetCount(kCard, BigInteger(100));
    p->OnClick_Upgrade();
    EXPECT_EQ(Cards().GetLevel(kCard), 10);
    EXPECT_EQ(Record().GetUpgradeValue(), BigInteger(100000));
}

TEST_F(CardUpgrade, ASpecialCardShowsItsAbilityNowAndNextAndHidesNextPastTheLastRow) {
    // Ability 101: level 2 gives 30 every 3400 s, level 3 gives 40 every 3200 s.
    Own(kSpecial, 2, 0, 0);
    Popup_CardUpgrade* p = OpenUpgrade(kSpecial, "inven");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(meta_test::Shown(p->objSpecial_Bonus));
    EXPECT_FALSE(meta_test::Shown(p->objNormal_Info));
    EXPECT_FALSE(meta_test::Shown(p->spLayer));
    // A special card idles with "idle", whereas the worker card above uses "worker_idle".
    EXPECT_EQ(p->figure_Card->state()->GetCurrent(1)->animationName, "idle");
    EXPECT_EQ(p->lbSpecial_Now->text, "x30");
    // 3400 s is 56 full minutes, or 3360 s, and 40 s more. The next level's 3200 s is 3180 s and
    // 20 s, shown as 53m 20s.
    EXPECT_EQ(p->lbSpecial_Now_Time->text, "56m 40s");
    EXPECT_EQ(p->lbSpecial_Next->text, "x40");
    EXPECT_EQ(p->lbSpecial_Next_Time->text, "53m 20s");
    EXPECT_TRUE(meta_test::Shown(p->spSpecial_Arrow));
    // The pop-up has to be gone before the next OpenUpgrade, since showing it while it is open
    // would close it.
    p->hidePopup();
    Advance(0.5);

    // The card is owned by now, so Own moves it straight to level 10. There is no further ability
    // row, and the arrow and the next value must both be hidden.
    Own(kSpecial, 10, 0, 0);
    p = OpenUpgrade(kSpecial, "inven");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->lbSpecial_Now->text, "x200");
    EXPECT_FALSE(meta_test::Shown(p->spSpecial_Arrow));
    EXPECT_FALSE(meta_test::Shown(p->lbSpecial_Next));
}

TEST_F(CardUpgrade, InAnEventStageThePriceShowsTheEventCookieAndTheEventBalancePays) {
    // The source is switched before Own and Record are used, because they then work on the event
    // record and not on the main one.
    game::GameTypeProvider::SetSource([] { return 1; });
    // Clearing the source in a destructor also covers an early return from a failed assertion.
    // Otherwise the event setting would carry over into later tests.
    struct Restore {
        ~Restore() { game::GameTypeProvider::ClearSource(); }
    } restore;
    auto& main = game::UserData::Instance().GetMainStageData();
    // A main balance well above the price would show up as changed if the upgrade charged the
    // wrong record.
    main.SetUpgradeValue(BigInteger(500));
    Own(kCard, 1, 2, 60);  // the event record
    Popup_CardUpgrade* p = OpenUpgrade(kCard, "inven");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->spButtonIcon->spriteName(), "icon_cookie_popup_seasonal");
    ASSERT_TRUE(Tap(p->btnUpgrade.get()));
    EXPECT_EQ(Cards().GetLevel(kCard), 2);
    // The event balance goes from 60 to 10, while the main record keeps its 500.
    EXPECT_EQ(Record().GetUpgradeValue(), BigInteger(10));
    EXPECT_EQ(main.GetUpgradeValue(), BigInteger(500));
}

// ---- the reveal and the level-up show ----

class CardShows : public CardUpgrade {
protected:
    void SetUp() override {
        CardUpgrade::SetUp();
        // The level-up show lifts the worker of the card's floor, so floor 1 has to be open for
        // the cards used here.
        game->OpenFloors(1);
        Advance(0.5);
    }
    game::Popup_NewCard* Reveal() { return Showing<game::Popup_NewCard>(); }
    game::Popup_CardUpAni* LevelUpShow() { return Open<game::Popup_CardUpAni>(); }
    // The layer of ordinary pop-ups is switched off while the level-up show runs and must be back
    // on when it ends.
    bool LayersShown() { return Popups().popup_Front->activeSelf(); }
    // Confirms every reveal page.
    void ConfirmReveals() {
        // The limit of ten pages keeps a reveal that will not close from hanging the run. A failed
        // tap leaves only this helper, so callers check for themselves that no reveal remains.
        for (int i = 0; i < 10 && Reveal(); ++i) {
            ASSERT_TRUE(Tap(Reveal()->btnOK.get()));
            Advance(0.1);
        }
    }
};

TEST_F(CardShows, CardsUnlockedTogetherAreRevealedInOrderOnceEachThenShownOnTheirFloor) {
    Cards().AddCount(kCard, BigInteger(1), false);
    Cards().AddCount(201, BigInteger(1), false);
    Cards().AddCount(kCard, BigInteger(1), false);  // a spare copy: no second reveal
    Advance(0.5);
    game::Popup_NewCard* p = Reveal();
    ASSERT_NE(p, nullptr);
    // Three grants give two entries: the spare copy of the first card adds none, and the order is
    // that of the grants.
    EXPECT_EQ(p->cardIdxList, (std::vector<int>{kCard, 201}));
    ASSERT_NE(FigureBody(p->figure_Card.get()), nullptr);
    EXPECT_EQ(FigureBody(p->figure_Card.get())->spriteName(), "card_" + std::to_string(kCard));
    EXPECT_EQ(p->lbName->text, game::TableManager::Instance()._dataCard.GetInfo(kCard)->GetName());
    EXPECT_EQ(p->lbGrade->text, "Common");
    EXPECT_EQ(p->spTitle->spriteName(), "ribbon_common");
    // Level 1 of grade 1: the factor of level 0, then of level 1.
    EXPECT_EQ(p->lbNowBonus->text, "x1");
    EXPECT_EQ(p->lbNextBonus->text, "x2");
    EXPECT_EQ(p->figure_Card->initialSkinName, "card_101");
    // Finding the text at position 0 makes this a prefix check, so any of the dance animations
    // will do.
    EXPECT_EQ(p->figure_Card->state()->GetCurrent(1)->animationName.rfind("card_dance_", 0), 0u);
    // The back key does not close a reveal.
    Back();
    Advance(0.1);
    ASSERT_EQ(Reveal(), p);
    ASSERT_TRUE(Tap(p->btnOK.get()));
    // The pointer from the first page is still in use: one pop-up turns to the next card and
    // closes after the last.
    EXPECT_EQ(p->figure_Card->initialSkinName, "card_201");
    ASSERT_TRUE(Tap(p->btnOK.get()));
    Advance(0.1);
    EXPECT_EQ(Reveal(), nullptr);
    // Both level-ups come next, in one pass.
    game::Popup_CardUpAni* show = LevelUpShow();
    ASSERT_NE(show, nullptr);
    EXPECT_FALSE(LayersShown());
    // FramesUntil gives a value below zero when the condition is not met within the frame limit,
    // so a show that hangs fails here.
    EXPECT_EQ(game->FramesUntil([&] { return LevelUpShow() == nullptr; }, 3000) >= 0, true);
    EXPECT_EQ(LevelUpShow(), nullptr);
    EXPECT_TRUE(LayersShown());
}

// A payout queues its reward pop-up before it grants, so the reveal waits behind it and the
// second card reaches the waiting reveal before the first one's show runs.
TEST_F(CardShows, APayoutRevealsItsNewCardsInGrantOrderAfterTheRewardPopUpCloses) {
    game::GameManager::SetRewardPack({{game::E_REWARD::CARD, kCard, BigInteger(1)},
                                      {game::E_REWARD::CARD, 201, BigInteger(1)}},
                                     false);
    Advance(0.5);
    auto* reward = Showing<game::Popup_RewardDim>();
    ASSERT_NE(reward, nullptr);
    // The cards are already granted, but the reward pop-up holds the queue, so no reveal may be up
    // yet.
    EXPECT_EQ(Reveal(), nullptr);
    ASSERT_TRUE(Tap(reward->obj_OK->GetComponent<engine::Button>()));
    Advance(0.5);
    game::Popup_NewCard* p = Reveal();
    ASSERT_NE(p, nullptr);
    // Both cards sit in one reveal, which shows that the second grant joined the waiting reveal
    // instead of queuing another.
    EXPECT_EQ(p->cardIdxList, (std::vector<int>{kCard, 201}));
    ASSERT_NE(FigureBody(p->figure_Card.get()), nullptr);
    EXPECT_EQ(FigureBody(p->figure_Card.get())->spriteName(), "card_" + std::to_string(kCard));
    EXPECT_EQ(p->figure_Card->initialSkinName, "card_101");
    ASSERT_TRUE(Tap(p->btnOK.get()));
    EXPECT_EQ(p->figure_Card->initialSkinName, "card_201");
    ConfirmReveals();
    EXPECT_EQ(Reveal(), nullptr);
}

TEST_F(CardShows, ALevelUpLiftsTheCardsWorkerAndTheFloorButtonShowsTheOldAndNewFactor) {
    game::RailObject* floor = game->rails()->FindRailLayerIdx(1);
    ASSERT_NE(floor, nullptr);
    ASSERT_TRUE(floor->IsOpenRail());
    constexpr int kThird = 103;  // the third worker of floor 1
    // Workers are indexed from 0, so card 103, the third worker, is entry 2.
    engine::SkeletonAnimation* worker = floor->figure_Unit[2].get();
    // The parents of worker and button background are noted before the show starts, because the
    // show moves both under itself and has to put them back.
    engine::GameObject* home = worker->gameObject()->parent();
    game::LayerLevelUpButton* button = floor->ui_btnLevelUp.get();
    engine::GameObject* bgHome = button->spBG->parent();
    Popups().ShowPopup_CardUpAni(kThird, 3, 4);
    Advance(0.05);
    game::Popup_CardUpAni* show = LevelUpShow();
    ASSERT_NE(show, nullptr);
    EXPECT_FALSE(LayersShown());
    // One more arrives while this one runs: same pass.
    Popups().ShowPopup_CardUpAniReady(kCard, 5, 6);
    // Being lifted means that the worker's parent is now the show's own object. Waiting for the
    // condition avoids tying the test to exact animation times.
    ASSERT_GE(game->FramesUntil([&] { return worker->gameObject()->parent() == show->gameObject(); }, 600), 0);
    EXPECT_EQ(worker->state()->GetCurrent(1)->animationName, "card_show");
    EXPECT_EQ(button->spBG->parent(), show->gameObject());
    // The button is disabled while its background is borrowed, so the player cannot press it in
    // mid-show.
    EXPECT_FALSE(button->btnLevelUp->enabled());
    // The two numbers passed to the show, 3 and 4, appear as x3 and x4. The same labels are reused
    // for the second card, where x5 marks the moment its turn has come.
    ASSERT_GE(game->FramesUntil([&] { return button->lbEff_CardValueBe->text == "x3"; }, 600), 0);
    EXPECT_EQ(button->lbEff_CardValueAf->text, "x4");
    EXPECT_EQ(worker->state()->GetCurrent(1)->animationName, "worker_idle");
    ASSERT_GE(game->FramesUntil([&] { return button->lbEff_CardValueBe->text == "x5"; }, 1200), 0);
    // By the time the second card's factor is up, the first worker is already back, so workers
    // return one by one and not all at the end.
    EXPECT_EQ(worker->gameObject()->parent(), home);
    EXPECT_EQ(button->lbEff_CardValueAf->text, "x6");
    ASSERT_GE(game->FramesUntil([&] { return LevelUpShow() == nullptr; }, 1200), 0);
    EXPECT_TRUE(LayersShown());
    EXPECT_EQ(button->spBG->parent(), bgHome);
    EXPECT_TRUE(button->btnLevelUp->enabled());
    // The first worker is checked against the third one's parent, as both stand under the same
    // object of the floor.
    EXPECT_EQ(floor->figure_Unit[0]->gameObject()->parent(), home);
}

// The floor puts its own animation on the worker's track while the show plays (its staff set to
// work by an automation): the show goes on to the floor button and closes.
TEST_F(CardShows, ALevelUpWhoseWorkerTrackIsTakenOverStillEnds) {
    game::RailObject* floor = game->rails()->FindRailLayerIdx(1);
    ASSERT_NE(floor, nullptr);
    engine::SkeletonAnimation* worker = floor->figure_Unit[0].get();
    Popups().ShowPopup_CardUpAni(kCard, 1, 2);
    Advance(0.05);
    game::Popup_CardUpAni* show = LevelUpShow();
    ASSERT_NE(show, nullptr);
    // The track may be empty on some frames, so it is tested for null before its animation name is
    // read.
    ASSERT_GE(game->FramesUntil([&] { return worker->state()->GetCurrent(1) &&
                                             worker->state()->GetCurrent(1)->animationName == "card_show"; }, 600), 0);
    // The replacement loops, so a show that waited for "card_show" itself to finish would wait
    // forever.
    worker->state()->SetAnimation(1, "worker_idle", true);
    ASSERT_GE(game->FramesUntil([&] { return LevelUpShow() == nullptr; }, 1200), 0);
    EXPECT_TRUE(LayersShown());
    // The new factor left on the button shows that the show got as far as the floor button and did
    // not merely stop early.
    EXPECT_EQ(floor->ui_btnLevelUp->lbEff_CardValueAf->text, "x2");
}

TEST_F(CardShows, EntriesThatCannotBeShownAreSkippedAndAWaitingNextStageDropsTheShow) {
    // A card missing from the table, and a floor not built yet.
    Popups().ShowPopup_CardUpAni(424242, 1, 2);
    Popups().ShowPopup_CardUpAni(1101, 1, 2);
    Advance(0.2);
    EXPECT_EQ(LevelUpShow(), nullptr);
    EXPECT_TRUE(LayersShown());

    // A reveal holds the queue; the level-up waits behind it and a next-stage pop-up after that.
    Popups().ShowPopup_NewCard(kCard);
    Popups().ShowPopup_CardUpAni(kCard, 1, 2);
    Popups().ShowPopup_NextStage(2);
    // The queue now holds reveal, level-up and next stage in that order, with the reveal in front.
    Advance(0.5);
    ASSERT_NE(Reveal(), nullptr);
    ConfirmReveals();
    Advance(0.2);
    // With a next-stage pop-up waiting, the level-up is dropped once its turn comes, and the
    // next-stage pop-up gets through.
    EXPECT_EQ(LevelUpShow(), nullptr);
    EXPECT_TRUE(LayersShown());
    EXPECT_NE(Popups().FindPopup("Popup_NextStage"), nullptr);
}

TEST_F(CardShows, ASpecialGuestIsLiftedForASecondWithTheEffectAndNoFactorTexts) {
    game::SpecialGuest* guest = game->end()->specialGuestManager->GetSpecialGuest(kSpecial);
    ASSERT_NE(guest, nullptr);
    engine::GameObject* home = guest->figure->gameObject()->parent();
    game::LayerLevelUpButton* button = game->end()->ui_btnLevelUp.get();
    // The label may still hold text from earlier, so it is compared with its old value and not
    // with an empty string.
    const std::string before = button->lbEff_CardValueBe->text;
    Popups().ShowPopup_CardUpAni(kSpecial, 1, 2);
    // Assigned inside the lambda, so the pointer found on the matching frame can be used after the
    // wait.
    game::Popup_CardUpAni* show = nullptr;
    ASSERT_GE(game->FramesUntil([&] {
        show = LevelUpShow();
        return show && guest->figure->gameObject()->parent() == show->gameObject();
    }, 600), 0);
    EXPECT_TRUE(meta_test::Shown(show->fxEffect));
    // The history is counted in full instead of stopping at the first match, so a sound played
    // twice fails the test.
    int plays = 0;
    for (const auto& record : engine::Audio::History())
        if (record.key == "sfx_card_levelup") {
            ++plays;
            EXPECT_FLOAT_EQ(record.volume, 0.3f);
        }
    EXPECT_EQ(plays, 1);
    // Slightly more than the one second the lift lasts, so the show should be gone and the guest
    // back in place.
    Advance(1.1);
    EXPECT_EQ(LevelUpShow(), nullptr);
    EXPECT_EQ(guest->figure->gameObject()->parent(), home);
    EXPECT_EQ(button->lbEff_CardValueBe->text, before);
    EXPECT_TRUE(LayersShown());
}

TEST_F(CardShows, ASpecialCardIsRevealedWithItsAbilityAndACardNotOwnedAsAtLevelOne) {
    Popups().ShowPopup_NewCard(kSpecial);
    Popups().ShowPopup_NewCard(103);  // not owned: the roulette can ask
    Advance(0.5);
    game::Popup_NewCard* p = Reveal();
    ASSERT_NE(p, nullptr);
    // A special card reveals its ability amount: nothing before it was owned, then 20 at level 1.
    EXPECT_EQ(p->lbNowBonus->text, "x0");
    EXPECT_EQ(p->lbNextBonus->text, "x20");  // ability 101 at level 1
    EXPECT_EQ(p->figure_Card->state()->GetCurrent(1)->animationName, "idle");
    ASSERT_TRUE(Tap(p->btnOK.get()));
    // The second page belongs to card 103, which is grade 3. It is not owned, yet its factors are
    // those of a card just reaching level 1.
    EXPECT_EQ(p->lbGrade->text, "Epic");
    EXPECT_EQ(p->spTitle->spriteName(), "ribbon_epic");
    EXPECT_EQ(p->lbNowBonus->text, "x1");
    EXPECT_EQ(p->lbNextBonus->text, Bonus(3, 1));
    EXPECT_EQ(p->spBonusIcon->spriteName(), "icon_coin_popup");
}

}  // namespace
