#include "UiTestSupport.h"
#include "engine/platform/Device.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/data/GameUtil.h"
#include "game/data/UserData.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserStageData.h"
#include "game/ui/BottomUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/Kes_SafeArea.h"

namespace uitest {
namespace {

using Menu = game::BottomUI::E_BOTTOM_MENU;
using Order = game::E_GOODS_ORDERSTATE;

class HudTest : public UiTest {
protected:
    void SetUp() override {
        defines = {{"card_menu_start_stage", 3},
                   {"shop_menu_start_stage", 4},
                   {"ad_boost_start_stage", 2},
                   {"vip_start_stage", 5}};
        UiTest::SetUp();
    }
    game::BottomUI& Bar() { return *Hud().bottomUI; }
    game::HUDTopUI& Top() { return *Hud().hudTopUI; }
    engine::GameObject* Counter(int i) { return Top().lbGoods[i]->gameObject()->parent(); }
    void Build(int gameType, int stage) {
        scene->stage = gameType != 0 ? 1 : stage;
        if (gameType)
            game::GameTypeProvider::SetSource([gameType] { return gameType; });
        else
            game::GameTypeProvider::ClearSource();
        Hud().InitUI(gameType, stage);
    }
    bool DotHolderShown(Menu m) {
        return Bar().objReddot[static_cast<int>(m)]->parent()->parent()->activeSelf();
    }
};

TEST_F(HudTest, BottomBarLocksByStageAndGameType) {
    struct Case {
        int gameType, stage;
        bool barShown, cardLocked, storeLocked, eventEffect;
    };
    const std::vector<Case> cases = {
        {0, 1, false, true, true, false}, {0, 2, true, true, true, false},
        {0, 3, true, false, true, false}, {0, 4, true, false, false, false},
        {2, 1, true, false, false, true}, {4, 1, true, false, false, false},
    };
    for (const auto& c : cases) {
        Build(c.gameType, c.stage);
        SCOPED_TRACE("game type " + std::to_string(c.gameType) + " stage " + std::to_string(c.stage));
        EXPECT_EQ(Bar().gameObject()->activeSelf(), c.barShown);
        EXPECT_EQ(Bar().IsMenuLocked(Menu::CARD), c.cardLocked);
        EXPECT_EQ(Bar().IsMenuLocked(Menu::STORE), c.storeLocked);
        EXPECT_EQ(DotHolderShown(Menu::CARD), !c.cardLocked);  // a locked menu shows no dot
        EXPECT_EQ(Hud().eventEffect->activeSelf(), c.eventEffect);
    }
    game::GameTypeProvider::ClearSource();
}

TEST_F(HudTest, CounterLiftsBelongToTheirPopups) {
    auto* timeWarp = Open("Popup_Offline");
    Top().AddGoodsOrderState(Order::GEM, timeWarp);
    auto* purchase = Open("Popup_PurchaseCheck");
    Top().AddGoodsOrderState(Order::GOLD_COOKIE);  // no owner given: the top pop-up's
    engine::GameObject* front = Hud().parent_Order_Front.get();
    engine::GameObject* home = Top().parent_Goods.get();
    EXPECT_EQ(Counter(0)->parent(), home);  // only the top lift applies
    EXPECT_EQ(Counter(1)->parent(), front);
    EXPECT_EQ(Counter(2)->parent(), front);

    // The purchase closes: its own lift goes, the time warp's gems are lifted again.
    purchase->hidePopup();
    EXPECT_EQ(Top().OrderStates(), (std::vector<Order>{Order::GEM}));
    EXPECT_EQ(Counter(0)->parent(), front);
    EXPECT_EQ(Counter(1)->parent(), home);

    // The lower pop-up closing first takes its own lift, not the top one.
    auto* confirm = Open("Popup_PurchaseCheck");
    Top().AddGoodsOrderState(Order::ALL, confirm);
    Top().AddGoodsOrderState(Order::ALL, confirm);  // again: still one lift for it
    EXPECT_EQ(Top().OrderStates(), (std::vector<Order>{Order::GEM, Order::ALL}));
    timeWarp->hidePopup();
    EXPECT_EQ(Top().OrderStates(), (std::vector<Order>{Order::ALL}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Counter(i)->parent(), front) << i;

    // A close forced by HideAllPopup drops the lift too; the counters go home in their order.
    Popups().HideAllPopup(nullptr);
    EXPECT_TRUE(Top().OrderStates().empty());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Counter(i)->parent(), home) << i;
        EXPECT_EQ(Counter(i)->GetSiblingIndex(), i);
        EXPECT_EQ(Counter(i)->transform()->localPosition().y, 0.f);
    }
    Top().RemoveGoodsOrderState();  // popping an empty stack does nothing
    EXPECT_TRUE(Top().OrderStates().empty());
}

TEST_F(HudTest, BoosterCountDown) {
    auto& record = game::UserData::Instance().StageData();
    const int64_t now = game::GameUtil::GetNowTimeSec();
    record.GetBuffData(0).timer = now + 3725;
    Build(0, 3);
    Bar().RedrawAdBoost();
    EXPECT_EQ(Bar().spBoost->spriteName(), "icon_tv_on");
    EXPECT_TRUE(Bar().objBoostTimer->activeSelf());
    EXPECT_EQ(Bar().lbBoostTimer->text, "01:02:05");

    engine::Clock::Advance(3724);
    Bar().RedrawAdBoost();
    EXPECT_EQ(Bar().lbBoostTimer->text, "00:00:01");
    engine::Clock::Advance(1);
    Bar().RedrawAdBoost();
    EXPECT_FALSE(Bar().objBoostTimer->activeSelf());
    EXPECT_EQ(Bar().spBoost->spriteName(), "icon_tv_off");

    record.GetBuffData(0).timer = game::GameUtil::GetNowTimeSec() + 100 * 3600 + 61;
    Bar().RedrawAdBoost();
    EXPECT_EQ(Bar().lbBoostTimer->text, "100:01:01");

    scene->stage = 1;  // below "ad_boost_start_stage"
    Bar().RedrawAdBoost();
    EXPECT_EQ(Bar().spBoost->spriteName(), "icon_tv_dim");
    EXPECT_FALSE(Bar().objBoostTimer->activeSelf());

    // An event stage counts as stage 1 and its start stages read 1: never dim there.
    Build(3, 1);
    Bar().RedrawAdBoost();
    EXPECT_EQ(Bar().spBoost->spriteName(), "icon_tv_off_seasonal");
    game::GameTypeProvider::ClearSource();
}

TEST_F(HudTest, TopBarSubscribesOnceAndFollowsThePlayedRecord) {
    auto& data = game::UserData::Instance();
    auto& main = data.GetMainStageData();
    auto& event = static_cast<game::UserStageData&>(data.GetEventStageData());
    const size_t wallet0 = data.goodsListener.Count(), main0 = main.goodsListener.Count();

    Top().InitTopUI();
    Top().InitTopUI();
    EXPECT_EQ(data.goodsListener.Count(), wallet0 + 1);
    EXPECT_EQ(main.goodsListener.Count(), main0 + 1);

    data.setGoods(game::E_GOODS::GEM, engine::BigInteger(12345), false);
    EXPECT_EQ(Top().lbGoods[0]->text, "12345");  // gems show every digit
    main.SetGold(engine::BigInteger(1500));
    EXPECT_EQ(Top().lbGoods[1]->text, "1.5A");  // gold shows the short form

    // An event stage: the redraw moves to the event record and leaves the main one.
    game::GameTypeProvider::SetSource([] { return 1; });
    const size_t event0 = event.goodsListener.Count();
    Top().InitTopUI();
    EXPECT_EQ(main.goodsListener.Count(), main0);
    EXPECT_EQ(event.goodsListener.Count(), event0 + 1);
    EXPECT_EQ(data.goodsListener.Count(), wallet0 + 1);
    EXPECT_EQ(Top().spGoodsIcon[1]->spriteName(), "icon_coin_seasonal");
    game::GameTypeProvider::ClearSource();

    // Before the stage is built the subscription waits for it.
    Top().RemoveListener();
    scene->loaded = false;
    Top().InitTopUI();
    host->Frames(2);
    EXPECT_EQ(data.goodsListener.Count(), wallet0);
    scene->loaded = true;
    host->Frames(1);
    EXPECT_EQ(data.goodsListener.Count(), wallet0 + 1);
}

TEST_F(HudTest, MenuTapsAndMenuChanges) {
    Build(0, 5);
    const std::string menu = "GameUI/Parent_Bottom/BottomUI/Menu/";
    engine::Audio::ClearHistory();
    ASSERT_TRUE(host->Tap(menu + "Btn_Home"));  // the selected menu: nothing, not even a sound
    EXPECT_EQ(PlayCount("ui_menu_click"), 0);

    // OPTION opens its pop-up over whatever is open and keeps the selection.
    Popups().ShowPopup_Roulette();
    Popups().HideAllPopup(nullptr);
    Popups().ShowPopup_Roulette();
    Bar().RedrawReddot(Menu::OPTION, true);
    Bar().OnClick_Menu(static_cast<int>(Menu::OPTION));
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Popup_Roulette", "Popup_Setting"}));
    EXPECT_EQ(Bar().GetSelectMenu(), Menu::HOME);
    EXPECT_FALSE(Bar().IsReddot(Menu::OPTION));
    EXPECT_EQ(PlayCount("ui_menu_click"), 1);

    // STORE closes everything first, opens the shop on the free box (the ad box is open) and
    // lifts both bars above the middle layer. (The open pop-ups' dims cover the bar, so not a tap.)
    Bar().OnClick_Menu(static_cast<int>(Menu::STORE));
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Popup_Shop"}));
    EXPECT_EQ(shows->back(), "shop 3");
    EXPECT_EQ(Bar().GetSelectMenu(), Menu::STORE);
    EXPECT_EQ(Bar().gameObject()->parent(), Hud().parent_Order_Middle.get());
    EXPECT_EQ(Top().gameObject()->parent(), Hud().parent_Order_Middle.get());
    EXPECT_FALSE(Bar().objMaxUp->activeSelf());

    Bar().ChangeMenu(Menu::HOME);
    EXPECT_FALSE(Popups().IsPopup());
    EXPECT_EQ(Bar().gameObject()->parent(), Hud().parent_Bottom.get());
    EXPECT_EQ(Top().gameObject()->parent(), Hud().parent_Top.get());
    EXPECT_EQ(Bar().rectTransform()->anchoredPosition(), (engine::Vec2{0, 0}));
    EXPECT_TRUE(Bar().objMaxUp->activeSelf());

    // A stage build while a menu screen is selected lands on HOME with the bars at home.
    Bar().ChangeMenu(Menu::CARD);
    Build(0, 5);
    EXPECT_EQ(Bar().GetSelectMenu(), Menu::HOME);
    EXPECT_EQ(Bar().gameObject()->parent(), Hud().parent_Bottom.get());
    EXPECT_EQ(Top().gameObject()->parent(), Hud().parent_Top.get());
    ASSERT_TRUE(host->Tap(menu + "Btn_Card"));
    EXPECT_EQ(shows->back(), "cards");

    // A locked menu's lock takes the tap.
    Popups().HideAllPopup(nullptr);  // as the stage build does
    Build(0, 3);                     // the store opens from stage 4
    ASSERT_TRUE(host->Tap(menu + "Btn_Store"));
    EXPECT_EQ(Bar().GetSelectMenu(), Menu::HOME);
    EXPECT_FALSE(Popups().IsPopup());
}

TEST_F(HudTest, MaxToggleStoresPerRecordAndRunsItsListeners) {
    Build(0, 3);
    int runs = 0;
    int id = Bar().AddMaxUpListener([&] { ++runs; });
    engine::Audio::ClearHistory();
    ASSERT_TRUE(host->Tap("GameUI/Parent_Bottom/BottomUI/MaxUp/Btn_MaxUp"));
    EXPECT_TRUE(Bar().IsMaxUp());
    EXPECT_TRUE(game::UserData::Instance().GetMainStageData().isMax);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(PlayCount("ui_toggle_on"), 1);
    host->Advance(0.25);
    EXPECT_EQ(host->Text("GameUI/Parent_Bottom/BottomUI/MaxUp/Text"), "MAX");
    EXPECT_FLOAT_EQ(Bar().objMaxUp->Find("ToggleBtn")->transform()->localPosition().x, 60.f);
    EXPECT_FLOAT_EQ(Bar().objMaxUp->Find("ToggleGaugeOn")->GetComponent<engine::Image>()->fillAmount(), 1.f);

    Bar().RemoveMaxUpListener(id);
    Bar().OnClick_MaxUp();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(PlayCount("ui_toggle_off"), 1);
    Bar().SetMaxUpSettings(true);

    // The event record keeps its own toggle.
    Build(1, 1);
    EXPECT_FALSE(Bar().IsMaxUp());
    game::GameTypeProvider::ClearSource();

    Bar().ChangeMaxUpPos(true);
    EXPECT_FLOAT_EQ(Bar().objMaxUp->transform()->localPosition().y, 345.f);
    Bar().ChangeMaxUpPos(false);
    EXPECT_FLOAT_EQ(Bar().objMaxUp->transform()->localPosition().y, 215.f);
}

TEST_F(HudTest, HomeDotShowsExactlyWhenAFloorCanBeAutomatedNow) {
    struct Case {
        bool start, end;
        std::vector<std::pair<bool, bool>> middles;
        bool dot;
    };
    const std::vector<Case> cases = {
        {false, false, {}, false},
        {true, false, {}, true},
        {false, true, {{true, false}}, true},
        {false, false, {{true, false}, {true, true}}, true},  // a middle floor alone lights it
        {false, false, {{false, true}}, false},               // a closed floor does not
        {false, false, {{true, false}}, false},
    };
    for (const auto& c : cases) {
        scene->startAuto = c.start;
        scene->endAuto = c.end;
        scene->middles = c.middles;
        Bar().RedrawHomeReddot();
        EXPECT_EQ(Bar().IsReddot(Menu::HOME), c.dot) << c.start << c.end << c.middles.size();
    }
}

TEST_F(HudTest, OffScreenArrowsPickTheLastMatchAndScrollToIt) {
    const float upY = Hud().button_ArrowFocus[0]->transform()->position().y;
    const float downY = Hud().button_ArrowFocus[1]->transform()->position().y;
    scene->stage = 2;
    scene->readyFloorYs = {upY - 0.3f, downY - 2.f, downY - 3.f};  // just below the up arrow still counts
    scene->fortuneY = downY - 5.f;                                 // stage 2: never counts
    Hud().CheckArrowFocus();
    EXPECT_TRUE(Hud().button_ArrowFocus[0]->gameObject()->activeSelf());
    EXPECT_TRUE(Hud().button_ArrowFocus[1]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Hud().targetTopPosY, upY - 0.3f);
    EXPECT_FLOAT_EQ(Hud().targetBotPosY, downY - 3.f);

    scene->stage = 3;
    scene->readyFloorYs = {};
    Hud().CheckArrowFocus();
    EXPECT_FALSE(Hud().button_ArrowFocus[0]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Hud().targetBotPosY, downY - 5.f);

    // A landmark counts when its cool-down has ended; a fresh record has none running.
    scene->fortuneY.reset();
    scene->landmarkY = downY - 4.f;
    Hud().CheckArrowFocus();
    EXPECT_FLOAT_EQ(Hud().targetBotPosY, downY - 4.f);
    ASSERT_TRUE(host->Tap("Btn_ArrowDown"));
    EXPECT_EQ(scene->cameraMoves, (std::vector<float>{downY - 4.f}));

    scene->landmarkY.reset();
    scene->endAlarmY = downY - 1.4f;  // not far enough below
    Hud().CheckArrowFocus();
    EXPECT_FALSE(Hud().button_ArrowFocus[1]->gameObject()->activeSelf());
}

TEST_F(HudTest, BarsSlideOutAndBackToTheSafeAreaPlaces) {
    host->Frames(1);
    const float restTop = Hud().safeArea->resultTopY;
    const float restBottom = Hud().safeArea->resultBottomY;
    EXPECT_FLOAT_EQ(restTop, -20.f);   // 640 x 1136: no unsafe strip
    EXPECT_FLOAT_EQ(restBottom, 10.f);  // designed at -90, + 100 below a 2:1 ratio
    Hud().SetActiveGameUI(false, true);
    EXPECT_FALSE(Bar().gameObject()->activeSelf());
    EXPECT_FALSE(Counter(0)->activeSelf());
    host->Advance(0.35);
    EXPECT_FLOAT_EQ(Hud().parent_Top->rectTransform()->anchoredPosition().y, 400.f);
    EXPECT_FLOAT_EQ(Hud().parent_Bottom->rectTransform()->anchoredPosition().y, -300.f);
    Hud().SetActiveGameUI(true, false);
    EXPECT_FLOAT_EQ(Hud().parent_Top->rectTransform()->anchoredPosition().y, restTop);
    EXPECT_FLOAT_EQ(Hud().parent_Bottom->rectTransform()->anchoredPosition().y, restBottom);
    EXPECT_TRUE(Hud().GetTopRight()->activeSelf());
}

TEST_F(HudTest, CounterTapsOpenTheShopTabOnlyOnceTheShopIsTaught) {
    Build(0, 2);
    Top().OnClick_Goods(game::E_GOODS::GEM);
    EXPECT_FALSE(Popups().IsPopup());
    Build(0, 3);
    Top().OnClick_Goods(game::E_GOODS::GEM);
    EXPECT_FALSE(Popups().IsPopup());  // tutorial 10 not finished
    tutorial->done.insert(10);
    ASSERT_TRUE(host->Tap("Goods_Gold"));
    EXPECT_EQ(shows->back(), "shop 7");
    Top().OnClick_Goods(game::E_GOODS::CARD_UPGRADE);  // the shop is open: it is refocused
    EXPECT_EQ(shows->back(), "shop focus 6");
    Top().OnClick_Goods(game::E_GOODS::FORTUNE_TICKET);
    EXPECT_EQ(shows->back(), "shop focus 1");
}

TEST_F(HudTest, CardGlowFadesInAndOutUnderItsId) {
    Bar().ActiveCardIcon(true, true);
    EXPECT_TRUE(Bar().spCardIcon_Eff->gameObject()->activeSelf());
    EXPECT_TRUE(engine::Tweens::IsTweening("cardIcon"));
    host->Advance(0.35);
    EXPECT_FLOAT_EQ(Bar().spCardIcon_Eff->color.a, 1.f);
    Bar().ActiveCardIcon(false, true);
    host->Advance(0.6);
    EXPECT_TRUE(Bar().spCardIcon_Eff->gameObject()->activeSelf());  // 0.7 s before it fades
    host->Advance(0.5);
    EXPECT_FALSE(Bar().spCardIcon_Eff->gameObject()->activeSelf());
}

TEST_F(HudTest, VipButtonsAndTheDebugButtons) {
    Build(0, 4);
    EXPECT_FALSE(Hud().btnVIP_Banner->gameObject()->activeSelf());  // below "vip_start_stage"
    Build(0, 6);
    // Hidden once, they stay hidden until the HUD is built again.
    EXPECT_FALSE(Hud().btnVIP_Icon->gameObject()->activeSelf());
    EXPECT_FALSE(Hud().objVIP_Icon->activeSelf());
    game::UserData::Instance().SetVIP(true, false);
    Hud().RedrawVIP();
    EXPECT_TRUE(Hud().objVIP_Icon->activeSelf());

    // Debug builds have the cheat and test buttons; the test button grants card 1. Both
    // kinds of build are told which they are, so the test holds in either preset.
    engine::Device::SetDebugBuild(true);
    Reboot();
    ASSERT_TRUE(host->Active("Btn_Cheat"));
    Hud().OnClick_Test();
    EXPECT_EQ(game::UserData::Instance().StageData().CardData().GetLevel(1), 1);
    engine::Device::SetDebugBuild(false);
    Reboot();
    EXPECT_FALSE(host->Find("Btn_Cheat"));
    EXPECT_FALSE(host->Find("Btn_Test"));
    Hud().OnClick_Test();
    EXPECT_EQ(game::UserData::Instance().StageData().CardData().GetLevel(1), 0);
    engine::Device::SetDebugBuild(std::nullopt);
}

}  // namespace
}  // namespace uitest
