// The special guests of the end floor on the real field: what an owned and an unowned card show,
// the ability widget's count-down, bubble and collection (rewards, flying icons, the saved stamp,
// the analytics event), the first ready guest, and the terrace view's entry and exit.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/GameUtil.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/services/Kes_Firebase.h"
#include "game/ui/BottomUI.h"
#include "game/ui/EffectManager.h"
#include "game/ui/Effect_Item.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/IUiScene.h"
#include "game/ui/PopupBase.h"
#include "game/ui/PopupShows.h"
#include "game/ui/TweenScale.h"
#include "game/ui/UiFactory.h"
#include "game/world/Customer_Progress.h"
#include "game/world/FieldCameraControll.h"
#include "game/world/FieldFactory.h"
#include "game/world/RewardBox.h"
#include "game/world/SpecialGuest.h"
#include "game/world/SpecialGuestManager.h"
#include "game/world/Terrace.h"
#include "world/WorldTestSupport.h"

using namespace world_test;

namespace {

// Counts the move icons in the air. The pool also holds icons that have landed, so only those
// active in the hierarchy count; without an EffectManager the answer is 0.
int FlyingIcons() {
    int n = 0;
    if (auto* effects = game::EffectManager::Instance())
        for (auto* item : effects->MoveIconPool())
            if (item->gameObject()->activeInHierarchy()) ++n;
    return n;
}

class SpecialGuests : public ::testing::Test {
protected:
    // The rows are patched before Start() builds a Game, so the tables are read with these numbers
    // and the tests can use them as exact amounts.
    SpecialGuests() {
        // Level 1 of the cookie guest pays 40 every 600 s; the rare-card guest draws 3 every 900 s.
        assets.PatchRow("Ability_Level", "ability_idx", "101", [](engine::Json& row) {
            row["value"] = "40";
            row["cooltime"] = "600";
        });
        assets.PatchRow("Ability_Level", "ability_idx", "301", [](engine::Json& row) {
            row["value"] = "3";
            row["cooltime"] = "900";
        });
    }
    // The sink set in Start() captures this fixture and writes to events, so it must be unplugged
    // before the members go. Clearing the random source does the same for a test that ends before
    // clearing its own.
    ~SpecialGuests() override {
        game::Kes_Firebase::SetEventSink(nullptr);
        engine::Random::ClearSource();
    }

    // The game with the given special cards owned at level 1, loaded and past its overlay.
    std::unique_ptr<Game> Start(const std::vector<int>& owned) {
        auto g = std::make_unique<Game>();
        // The levels are written into the card data and saved first; the rebuild then sets up the
        // field with these cards already owned.
        for (int idx : owned) Cards(*g).cardData[idx].Level = 1;
        Cards(*g).Save_CardData();
        g->Rebuild();
        g->WaitLoading();
        // A boot resets the sink, so it is plugged in once the game runs.
        game::Kes_Firebase::SetEventSink(
            [this](const std::string& name, const game::AnalyticsParams& params) {
                // Only the guest reward event is kept, so the size of events is the number of
                // logged collections, whatever else the game logs.
                if (name == "m_customer_reward") events.push_back(params);
            });
        return g;
    }
    static game::UserCardData& Cards(Game& g) { return g.record().CardData(); }
    static game::SpecialGuestManager* Manager(Game& g) { return g.end()->specialGuestManager.get(); }
    static game::SpecialGuest* Guest(Game& g, int idx) { return Manager(g)->GetSpecialGuest(idx); }
    static game::Customer_Progress* Widget(Game& g, int idx) { return Guest(g, idx)->abilityUI.get(); }
    // Brings the widget into view, then taps its frame. The result only says that a screen point
    // was found and tapped, not that anything was collected; callers check the effects themselves.
    static bool TapWidget(Game& g, game::Customer_Progress* widget) {
        g.scene()->MoveCamera(widget->transform()->position().y, false, nullptr);
        auto p = g.host().ScreenPointOf(widget->gameObject()->Find("Frame"));
        if (!p) return false;
        g.host().TapScreen(*p);
        return true;
    }
    static int64_t Now() { return game::GameUtil::GetNowTimeSec(); }
    // Copies of a card: the one that unlocked it and the spares.
    static int Copies(Game& g, int idx) { return (Cards(g).IsCard(idx) ? 1 : 0) + Cards(g).GetCount(idx); }

    Assets assets;
    std::vector<game::AnalyticsParams> events;
};

// A card upgrade pop-up that records the card it was opened for.
class UpgradeRecorder {
public:
    UpgradeRecorder() {
        saved_ = game::PopupShows::Popup_CardUpgrade_ShowPopup_CardUpGrade_Idx;
        if (!engine::Templates::Has("Popup/Popup_CardUpgrade"))
            engine::Templates::Register("Popup/Popup_CardUpgrade", [](engine::GameObject* parent) {
                auto* root = game::UiFactory::Stretch("Popup_CardUpgrade", parent);
                root->AddComponent<game::PopupBase>();
                return root;
            });
        // The hook holds its own share of the list, so it doesn't depend on the recorder object's
        // address.
        auto opened = opened_;
        game::PopupShows::Popup_CardUpgrade_ShowPopup_CardUpGrade_Idx = [opened](game::PopupBase& p, int idx,
                                                                                 const std::string&) {
            opened->push_back(idx);
            // Closing the pop-up at once lets the test go on tapping the field.
            p.hidePopup();
        };
    }
    ~UpgradeRecorder() { game::PopupShows::Popup_CardUpgrade_ShowPopup_CardUpGrade_Idx = saved_; }
    const std::vector<int>& opened() const { return *opened_; }

private:
    std::shared_ptr<std::vector<int>> opened_ = std::make_shared<std::vector<int>>();
    game::PopupShows::Op<int, const std::string&> saved_;
};

}  // namespace

// Goes through the three looks of a guest: owned (figure and widget), not owned (silhouette only)
// and without a card row (whole object off), then turns a locked guest into an owned one while the
// game runs.
TEST_F(SpecialGuests, OwnedCardsShowTheGuestAndItsWidgetOthersASilhouetteThatOpensTheCard) {
    // Card 8 has no row: its guest is hidden.
    assets.FilterRows("Card", [](const engine::Json& row) { return row["idx"] != "8"; });
    UpgradeRecorder upgrades;
    auto g = Start({1});

    auto* owned = Guest(*g, 1);
    ASSERT_TRUE(owned);
    EXPECT_TRUE(owned->figure->enabled());
    EXPECT_TRUE(game::FieldFactory::Body(owned->figure.get())->enabled());
    EXPECT_FALSE(owned->cardNone->enabled());
    ASSERT_TRUE(Widget(*g, 1));
    EXPECT_TRUE(Widget(*g, 1)->gameObject()->activeSelf());
    EXPECT_EQ(Widget(*g, 1)->lbValue->text, "x40");
    // The widget stands 100 units above the guest's feet.
    const engine::Vec3 feet = owned->transform()->position();
    EXPECT_NEAR(Widget(*g, 1)->transform()->position().x, feet.x, 1e-3f);
    EXPECT_NEAR(Widget(*g, 1)->transform()->position().y, feet.y + 1.f, 1e-3f);

    auto* locked = Guest(*g, 2);
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->gameObject()->activeSelf());
    EXPECT_FALSE(locked->figure->enabled());
    EXPECT_FALSE(game::FieldFactory::Body(locked->figure.get())->enabled());
    EXPECT_TRUE(locked->cardNone->enabled());
    // The silhouette's object carries the card's idx as its name, here "2" for card 2.
    EXPECT_EQ(locked->cardNone->gameObject()->name(), "2");
    // Figure and silhouette share one sorting order, so swapping them doesn't move the guest in
    // front of or behind its neighbours.
    EXPECT_EQ(locked->cardNone->sortingOrder, game::FieldFactory::Body(locked->figure.get())->sortingOrder);
    EXPECT_FALSE(Widget(*g, 2)->gameObject()->activeSelf());
    EXPECT_FALSE(locked->IsSpecialGuestCoolTime());

    EXPECT_FALSE(Guest(*g, 8)->gameObject()->activeSelf());
    // Neither a locked nor a hidden guest reports itself ready, which keeps both out of the search
    // for the first ready guest.
    EXPECT_FALSE(Guest(*g, 8)->IsSpecialGuestCoolTime());
    EXPECT_EQ(Manager(*g)->GetSpecialGuest(99), nullptr);

    ASSERT_TRUE(g->TapField(locked->cardNone->gameObject()));
    EXPECT_EQ(upgrades.opened(), std::vector<int>{2});
    // An owned guest takes no field tap of its own; only its widget collects.
    ASSERT_TRUE(g->TapField(owned->cardNone->gameObject()));
    // The list still holds only the 2 from the tap before.
    EXPECT_EQ(upgrades.opened(), std::vector<int>{2});

    // A new level of a card redraws its guest at once.
    Cards(*g).SetLevel(2, 1);
    // SetLevel is enough to redraw the guest: no redraw call and no frame stands between it and
    // the checks.
    EXPECT_TRUE(locked->figure->enabled());
    EXPECT_FALSE(locked->cardNone->enabled());
    EXPECT_TRUE(Widget(*g, 2)->gameObject()->activeSelf());
}

// Follows one collection through all its effects: the payment, the icons, the time stamp, the
// widget's change from ready to counting, the event, and the count-down across a restart.
TEST_F(SpecialGuests, ACookieCollectionPaysFliesFiveIconsStampsTheCardAndLogs) {
    auto g = Start({1});
    auto* widget = Widget(*g, 1);
    ASSERT_TRUE(widget);
    // Never collected: ready and pulsing, and the HUD's first ready guest.
    EXPECT_FALSE(widget->spProgress->gameObject()->activeSelf());
    EXPECT_TRUE(widget->objProgress_Full->activeSelf());
    EXPECT_TRUE(widget->twScale->enabled());
    EXPECT_EQ(Manager(*g)->GetSpecialGuest_Complete(), Guest(*g, 1));
    ASSERT_TRUE(game::IUiScene::Get().SpecialGuestCompleteY());
    EXPECT_FLOAT_EQ(*game::IUiScene::Get().SpecialGuestCompleteY(), Guest(*g, 1)->transform()->position().y);

    // The balance is read before the tap because the check is on the difference, which must be the
    // patched 40.
    const engine::BigInteger cookies = g->record().GetUpgradeValue();
    ASSERT_TRUE(TapWidget(*g, widget));
    EXPECT_EQ(g->record().GetUpgradeValue(), cookies + engine::BigInteger(40));
    EXPECT_EQ(FlyingIcons(), 5) << "forty cookies fly as five icons";
    // The stamp is the time of the collection, not the time when the guest is ready again; the
    // remaining time is stamp + cool time - now, so 600 at this moment.
    EXPECT_EQ(Cards(*g).GetAbilityCoolTime(1), Now());
    EXPECT_EQ(widget->remainTime, 600);
    EXPECT_EQ(widget->lbTime->text, "00:10:00");
    EXPECT_TRUE(widget->spProgress->gameObject()->activeSelf());
    // The fill grows with the time passed, so it starts empty.
    EXPECT_FLOAT_EQ(widget->spProgress->fillAmount(), 0.f);
    EXPECT_FALSE(widget->objProgress_Full->activeSelf());
    EXPECT_FALSE(widget->twScale->enabled());
    EXPECT_EQ(Manager(*g)->GetSpecialGuest_Complete(), nullptr);
    EXPECT_FALSE(game::IUiScene::Get().SpecialGuestCompleteY());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], (game::AnalyticsParams{{"season", "000"}, {"idx", "1"}}));

    // The local count-down ticks once a second.
    g->Advance(2.05);
    // Two whole seconds have passed, 600 - 2 = 598; the extra 0.05 s puts the check clear of the
    // second tick.
    EXPECT_EQ(widget->remainTime, 598);
    EXPECT_EQ(widget->lbTime->text, "00:09:58");

    // The stamp was saved: after a restart the widget still counts down from it.
    const int64_t stamp = Cards(*g).GetAbilityCoolTime(1);
    g->host().Restart();
    g->Advance(2.1);
    EXPECT_EQ(Cards(*g).GetAbilityCoolTime(1), stamp);
    // The restart builds the field anew, so the widget has to be looked up again; the old pointer
    // must not be used from here on.
    auto* again = Widget(*g, 1);
    ASSERT_TRUE(again);
    // The time is worked out from the saved stamp, so seconds spent restarting count too: 4 s
    // after the stamp the widget would show 596.
    EXPECT_EQ(again->remainTime, static_cast<int>(stamp + 600 - Now()));
    EXPECT_TRUE(again->spProgress->gameObject()->activeSelf());
    EXPECT_EQ(Manager(*g)->GetSpecialGuest_Complete(), nullptr);
}

// A tap during the cool time must leave the balance, the icons and the events alone. The test then
// waits until the guest becomes ready without any further tap.
TEST_F(SpecialGuests, BeforeTheCoolTimeEndsATapOnlyShowsTheBubbleAndASecondTapChangesNothing) {
    auto g = Start({1});
    auto* widget = Widget(*g, 1);
    Cards(*g).cardData[1].AbilityCoolTime = Now() - 599;  // one second left
    // The stamp is written straight into the card data, so the widget must be told to read it: 600
    // - 599 leaves 1.
    Manager(*g)->RedrawSpecialGuest(1);
    ASSERT_EQ(widget->remainTime, 1);
    const engine::BigInteger cookies = g->record().GetUpgradeValue();

    ASSERT_TRUE(TapWidget(*g, widget));
    EXPECT_TRUE(widget->objTimer->activeSelf());
    EXPECT_EQ(g->record().GetUpgradeValue(), cookies);
    EXPECT_EQ(FlyingIcons(), 0);
    g->Advance(0.2);
    const float grown = widget->objTimer->transform()->localScale().x;
    EXPECT_GT(grown, 0.f);
    ASSERT_TRUE(TapWidget(*g, widget));
    // Had the bubble started over it would only be half grown when the first one has landed.
    g->Advance(0.15);
    // About 0.35 s have passed since the first tap but only 0.15 s since the second, so full size
    // shows that the second tap left the running bubble alone.
    EXPECT_NEAR(widget->objTimer->transform()->localScale().x, 1.f, 1e-3f);
    EXPECT_EQ(g->record().GetUpgradeValue(), cookies);
    EXPECT_TRUE(events.empty());

    // The bubble leaves by itself; the second left runs out and the widget pulses.
    g->Advance(0.85);
    // The waits add up to 0.2 + 0.15 + 0.85 = 1.2 s, past the one second that was left.
    EXPECT_EQ(widget->remainTime, 0);
    EXPECT_TRUE(widget->objProgress_Full->activeSelf());
    EXPECT_TRUE(engine::Tweens::IsTweening(widget->objProgress_Full.get()));
    g->Advance(2.6);
    EXPECT_FALSE(widget->objTimer->activeSelf());
    // The guest is ready again through the count-down alone; nothing was collected in between.
    EXPECT_EQ(Manager(*g)->GetSpecialGuest_Complete(), Guest(*g, 1));
}

// Checks the card ability with scripted random numbers, comparing the copies of each candidate
// before and after the collection.
TEST_F(SpecialGuests, RareCardDrawsMergeRepeatsAndFlyToTheCardButton) {
    auto g = Start({3});
    auto* widget = Widget(*g, 3);
    ASSERT_TRUE(widget && widget->gameObject()->activeSelf());
    const auto candidates =
        game::TableManager::Instance()._dataCard.GetRandomTypeCardIdxList(game::E_CARD_RANDOM::ALL_RARE);
    // With a single candidate all three draws would give the same card, and the repeat couldn't be
    // told from the other draw.
    ASSERT_GE(candidates.size(), 2u);
    std::map<int, int> before;
    for (const auto* card : candidates) before[card->idx] = Copies(*g, card->idx);
    // Two draws from the front of the weights, one from the end.
    std::vector<double> draws{0.001, 0.001, 0.999};
    size_t next = 0;
    // The source refers to local variables, so it is cleared right after the collection. Once the
    // list is used up it answers 0.5.
    engine::Random::SetSource([&] { return next < draws.size() ? draws[next++] : 0.5; });

    // The handler is called directly because a tap also runs frames, in which other code could use
    // up the scripted numbers.
    widget->OnClick_Info();
    engine::Random::ClearSource();
    std::vector<int> gained;
    for (const auto* card : candidates)
        if (int d = Copies(*g, card->idx) - before[card->idx]) gained.push_back(d);
    // The gains come in the order of the candidate list, with unchanged cards left out: two copies
    // of the earlier card, then one of the later.
    EXPECT_EQ(gained, (std::vector<int>{2, 1})) << "three rare cards, the repeat as one reward of 2";
    EXPECT_EQ(FlyingIcons(), 3);
    auto* bottom = game::GameUI::Instance()->bottomUI.get();
    EXPECT_TRUE(bottom->spCardIcon_Eff->gameObject()->activeSelf());
    // Once the last icons have landed the card button's glow fades away.
    g->Advance(3.0);
    EXPECT_EQ(FlyingIcons(), 0);
    EXPECT_FALSE(bottom->spCardIcon_Eff->gameObject()->activeSelf());
    // The stamp dates from the collection 3 s ago; one second of slack covers the clock's whole
    // seconds.
    EXPECT_NEAR(static_cast<double>(Cards(*g).GetAbilityCoolTime(3)), static_cast<double>(Now() - 3), 1);
}

// Starts with three ready guests and stamps them one after the other, so that each stamp hands the
// first place to the next ready guest.
TEST_F(SpecialGuests, TheFirstReadyGuestIsTakenInHierarchyOrder) {
    auto g = Start({1, 2, 5});
    auto* manager = Manager(*g);
    // The list holds all eight guests, owned or not; the search itself passes over those that
    // aren't ready.
    ASSERT_EQ(manager->GetSpecialGuestList().size(), 8u);
    EXPECT_EQ(manager->GetSpecialGuest_Complete(), Guest(*g, 1));
    Cards(*g).SetAbilityCoolTime(1);
    EXPECT_EQ(manager->GetSpecialGuest_Complete(), Guest(*g, 2));
    Cards(*g).SetAbilityCoolTime(2);
    EXPECT_EQ(manager->GetSpecialGuest_Complete(), Guest(*g, 5));
    Cards(*g).SetAbilityCoolTime(5);
    // Five guests remain without a stamp, but their cards aren't owned, so none of them is ready.
    EXPECT_EQ(manager->GetSpecialGuest_Complete(), nullptr);
}

TEST_F(SpecialGuests, GemCollectionPaysFreeGems) {
    auto g = Start({5});
    const int gems = game::UserData::Instance().getGem(true);
    const auto* card = game::TableManager::Instance()._dataCard.GetInfo(5);
    // The expected amount comes from the ability row for level 1, the level Start() gives, so the
    // test follows the table.
    const auto* row = game::TableManager::Instance()._dataAbilityLevel.GetInfo(card->ability, 1);
    ASSERT_TRUE(row);
    ASSERT_TRUE(TapWidget(*g, Widget(*g, 5)));
    EXPECT_EQ(game::UserData::Instance().getGem(true), gems + row->value);
    // One icon flies for each gem up to five: a value of 3 would give three icons, 40 still five.
    EXPECT_EQ(FlyingIcons(), std::min(row->value, 5));
}

// Enters the terrace by its button and leaves by its exit, checking that the field and the active
// bottom bar switch over together both ways.
TEST_F(SpecialGuests, TheTerraceHasItsOwnBarsAndItsExitBringsTheFieldBack) {
    auto g = Start({});
    auto* ui = game::GameUI::Instance();
    ASSERT_TRUE(g->Tap("Btn_Terrace"));
    ASSERT_TRUE(ui->IsTerrace());
    auto* terrace = ui->GetTerrace()->GetComponent<game::Terrace>();
    ASSERT_TRUE(terrace);
    EXPECT_FALSE(g->scene()->gameField->gameObject()->activeSelf());
    auto* bottom = terrace->bottomUI.get();
    EXPECT_TRUE(bottom->isTerrace);
    EXPECT_FALSE(bottom->IsMenuLocked(game::BottomUI::E_BOTTOM_MENU::CARD));
    EXPECT_FALSE(bottom->IsMenuLocked(game::BottomUI::E_BOTTOM_MENU::STORE));
    EXPECT_EQ(ui->GetActiveBottomUI(), bottom);
    // Both top bars must show the same amount, since each has labels of its own for the same
    // goods.
    EXPECT_EQ(terrace->topUI->lbGoods[1]->text, ui->hudTopUI->lbGoods[1]->text);
    // The exit shows the finished item of the main stage's line.
    const std::string icon = game::Terrace::ExitIconName();
    // Without this check two empty names would count as a match below.
    EXPECT_FALSE(icon.empty());
    auto* exit = terrace->btnExit->gameObject();
    EXPECT_EQ(exit->Find("Image_Icon")->GetComponent<engine::Image>()->sprite().name, icon);

    auto at = g->host().ScreenPointOf(exit);
    ASSERT_TRUE(at);
    g->host().TapScreen(*at);
    // The exit is checked one frame after the tap.
    g->Frames(1);
    EXPECT_FALSE(ui->IsTerrace());
    EXPECT_TRUE(g->scene()->gameField->gameObject()->activeSelf());
    EXPECT_EQ(ui->GetActiveBottomUI(), ui->bottomUI.get());
}

// The Game is built first so that the reward tables are loaded when SetReward() looks up its box.
TEST(RewardBox, KeepsTheFirstLineOfTheFreeBox) {
    Assets assets;
    Game g;
    auto* obj = engine::GameObject::Create("RewardBox");
    auto* box = obj->AddComponent<game::RewardBox>();
    box->SetReward();
    const auto* lines = game::TableManager::Instance()._dataRewardBox.GetInfo(101);
    // Guards the front() calls below, which need at least one line.
    ASSERT_TRUE(lines && !lines->empty());
    ASSERT_TRUE(box->rewardBox);
    EXPECT_EQ(box->rewardBox->reward_type, lines->front().reward_type);
    EXPECT_EQ(box->rewardBox->reward_idx, lines->front().reward_idx);
}

// The end floor moves down as floors open, so with three open and the camera at its top the guest
// lies far below the view.
TEST_F(SpecialGuests, AReadyGuestFarBelowLightsTheHudsDownArrow) {
    auto g = Start({1});
    g->OpenFloors(3);
    auto* ui = game::GameUI::Instance();
    auto* camera = g->scene()->FieldCameraControll();
    g->scene()->MoveCamera(camera->MaxY(), false, nullptr);
    const float guestY = Guest(*g, 1)->transform()->position().y;
    ui->CheckArrowFocus();
    auto* down = ui->button_ArrowFocus[1].get();
    EXPECT_TRUE(down->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(ui->targetBotPosY, guestY);
    Cards(*g).SetAbilityCoolTime(1);
    // The target is cleared so that the height left by the first check can't be mistaken for a new
    // result. The target is compared rather than the arrow, which something else below may still
    // light.
    ui->targetBotPosY = 0;
    ui->CheckArrowFocus();
    EXPECT_NE(ui->targetBotPosY, guestY);
}

// The ability is ready and the tap arrives, but the draw has no candidates: no card, no icon, no
// event, and no stamp either, so the player doesn't lose the wait.
TEST_F(SpecialGuests, AnEmptyCardDrawGivesNothingAndKeepsTheAbilityReady) {
    // No rare staff card is left to draw: the rare-card guest's ability has nothing to give.
    assets.FilterRows("Card", [](const engine::Json& row) { return !(row["type"] == "1" && row["grade"] == "2"); });
    auto g = Start({3});
    // Confirms that the filter emptied the draw; otherwise the checks below would be about an
    // ordinary collection.
    ASSERT_TRUE(game::TableManager::Instance()
                    ._dataCard.GetRandomTypeCardIdxList(game::E_CARD_RANDOM::ALL_RARE)
                    .empty());
    auto* widget = Widget(*g, 3);
    ASSERT_TRUE(widget && widget->gameObject()->activeSelf());
    const auto cardsBefore = Cards(*g).cardData.size();
    ASSERT_TRUE(TapWidget(*g, widget));
    g->Frames(1);
    EXPECT_EQ(Cards(*g).cardData.size(), cardsBefore);
    EXPECT_EQ(FlyingIcons(), 0);
    // A stamp of 0 means never collected, and IsAbilityCoolTime answers true for it: the ability
    // can be used.
    EXPECT_EQ(Cards(*g).GetAbilityCoolTime(3), 0) << "the cool time is not started for nothing";
    EXPECT_TRUE(Cards(*g).IsAbilityCoolTime(3));
    EXPECT_TRUE(events.empty());
}
