// The season-pass offer, its video unlock and the unlock animation, played on the game booted
// headless in the running event's stage.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/platform/Device.h"
#include "engine/widgets/ScrollRect.h"
#include "game/data/TableManager.h"
#include "game/data/UserStageData.h"
#include "game/meta/Card_Item.h"
#include "game/meta/Card_Item_SeasonPass.h"
#include "game/meta/Popup_LandmarkAni.h"
#include "game/services/Kes_Firebase.h"
#include "game/services/standins/AdPluginStandIn.h"
#include "game/services/standins/TrackerPluginStandIn.h"
#include "game/world/GameScene.h"
#include "game/world/Landmark.h"
#include "game/world/RailManager.h"
#include "meta/EventTestSupport.h"

namespace {

using engine::BigInteger;
using game::AdPluginStandIn;
using game::E_EVENT_TYPE;
using game::E_GOODS;
using game::Popup_DoggyPass;
using game::Popup_DoggyPassAni;
using namespace event_test;

// Serves as the key of the medal counts in both the main and the event record, and as the value
// the field's landmark takes after the unlock.
constexpr int kEventLandmark = 101;  // event 1's landmark

// Counts over the whole tracker log, so a test takes the number first and checks the difference
// afterwards: one more after a granted video, the same when none was played. An entry without an
// "event" key reads as an empty name and is passed over.
int VideoBuyPassEvents() {
    int n = 0;
    for (auto& e : game::TrackerPluginStandIn::ReadEvents())
        if (e.value("event", "") == "Video_BuyPass") ++n;
    return n;
}

// Each test boots the game through EnterEventStage, which brings up the offer, and then drives it
// with BuyBasic or by tapping. Purchases are judged by the event record, the wallet, the tracker
// log and the analytics events gathered in logged.
class SeasonPassTest : public EventTest {
protected:
    // Debug builds unlock the pass without a video, so the flag is forced off here; the one test
    // about debug builds turns it on itself.
    void SetUp() override {
        engine::Device::SetDebugBuild(false);
        // The sink holds this fixture's address, so TearDown has to remove it before the fixture
        // is destroyed.
        game::Kes_Firebase::SetEventSink(
            [this](const std::string& name, const game::AnalyticsParams& params) {
                logged.emplace_back(name, params);
            });
    }
    void TearDown() override {
        game::Kes_Firebase::SetEventSink(nullptr);
        // An empty optional rather than true or false, so neither forced value carries over into
        // the next test.
        engine::Device::SetDebugBuild(std::nullopt);
    }
    // Boots on stage 5 and enters the running event's stage, as the event pop-up's button does.
    void EnterEventStage() {
        Boot(5);
        Event().SetView(true);
        g->scene()->SetGameChange(kRunningEvent);
        // Leaves time for the stage change and for the offer that follows it; tests call Offer()
        // straight after this.
        g->Advance(3);
    }
    // Finds the offer when it is the pop-up on screen. FindPopup is used elsewhere for a pop-up
    // that may still be waiting in the queue.
    Popup_DoggyPass* Offer() { return Showing<Popup_DoggyPass>(); }
    // The answer is scripted before the tap because the tap is what starts the video. An ASSERT in
    // here leaves this helper and not the calling test, which goes on to its own checks.
    void BuyBasic(AdPluginStandIn::Answer answer) {
        Popup_DoggyPass* offer = Offer();
        ASSERT_NE(offer, nullptr);
        AdPluginStandIn::ScriptNext(answer);
        ASSERT_TRUE(TapObj(offer->btnPass_1));
        // Long enough for the video to play and its answer to be handled, so callers can check the
        // result at once.
        g->Advance(2.5);
    }

    // Analytics events in the order they were sent. It starts empty, since gtest builds a new
    // fixture for each test.
    std::vector<std::pair<std::string, game::AnalyticsParams>> logged;
};

}  // namespace

// Follows one purchase from start to end: the offer as first shown, the grant, the two pop-ups
// that come after it, and the offer reopened with the basic pass held.
TEST_F(SeasonPassTest, AVideoUnlocksTheBasicPassOpensThePassListAndPaysTheWelcomeRewardOnce) {
    EnterEventStage();
    ASSERT_NE(Offer(), nullptr) << "entering without a pass offers it";
    Popup_DoggyPass* offer = Offer();
    EXPECT_TRUE(Shown(offer->objNormalReward));
    EXPECT_FALSE(Shown(offer->objBundleDesc));
    EXPECT_EQ(TextOf(offer->lbPremiumTitle), Local("str_popup_pass2_subtitle"));
    EXPECT_EQ(TextOf(offer->lbPrice_1), Local("str_popup_pass_watch"));
    EXPECT_EQ(offer->cardItem[0]->cardInfo, game::TableManager::Instance()._dataCard.GetInfo(100003));
    EXPECT_EQ(offer->cardItem[1]->cardInfo, game::TableManager::Instance()._dataCard.GetInfo(999903));

    // The balances are read after the offer is up and before the video, so the differences below
    // come from the purchase alone.
    const BigInteger gems = Wallet(E_GOODS::GEM);
    const int mainMedals = game::UserData::Instance().GetMainStageData().GetLandmark(kEventLandmark);
    const int eventMedals = Event().GetLandmark(kEventLandmark);
    const int videos = VideoBuyPassEvents();
    BuyBasic(AdPluginStandIn::Answer::Fill);

    EXPECT_TRUE(Event().IsBuyPassBasic());
    EXPECT_FALSE(Event().IsBuyPassPremium());
    EXPECT_EQ(Popups().FindPopup<Popup_DoggyPass>(), nullptr) << "the offer closes";
    EXPECT_EQ(Wallet(E_GOODS::GEM), gems + BigInteger(300));
    // One medal goes into the main record and one into the event record, so the welcome reward is
    // checked in both places.
    EXPECT_EQ(game::UserData::Instance().GetMainStageData().GetLandmark(kEventLandmark), mainMedals + 1);
    EXPECT_EQ(Event().GetLandmark(kEventLandmark), eventMedals + 1);
    EXPECT_EQ(VideoBuyPassEvents(), videos + 1);
    ASSERT_FALSE(logged.empty());
    // Without this flag the loop would also pass when the event was never sent.
    bool pass1 = false;
    for (auto& [name, params] : logged)
        if (name == "m_doggy_pass1") {
            pass1 = true;
            EXPECT_EQ(params, (game::AnalyticsParams{{"season", "001"}, {"idx", "20101"}}));
        }
    EXPECT_TRUE(pass1);

    // The pass list opens at once, in PASSINFO mode; the unlock animation waits in the queue behind it.
    auto* list = Popups().FindPopup<game::Popup_Event>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->eventType, E_EVENT_TYPE::PASSINFO);
    // FindPopup also sees a queued pop-up, which is why the animation is found here while the list
    // is in front.
    auto* ani = Popups().FindPopup<Popup_DoggyPassAni>();
    ASSERT_NE(ani, nullptr);
    EXPECT_EQ(ani->type, Popup_DoggyPassAni::E_DOGGYPASSANI::BUY_BASIC);

    // Reopened, the offer shows what is held; a second video is not asked for.
    Popups().ShowPopup_DoggyPass();
    // Fetched anew, because the earlier pointer belongs to the offer that closed after the
    // purchase.
    offer = Popups().FindPopup<Popup_DoggyPass>();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(Shown(offer->objBuyDim_1));
    EXPECT_FALSE(offer->btnPass_1->interactable());
    EXPECT_TRUE(offer->btnPass_2->interactable());
    EXPECT_EQ(TextOf(offer->lbPrice_1), Local("str_purchased"));
    EXPECT_FALSE(Shown(offer->objNormalReward));
    EXPECT_TRUE(Shown(offer->objBundleDesc));
    EXPECT_EQ(TextOf(offer->lbPremiumTitle), Local("str_popup_pass3_subtitle"));
    const BigInteger after = Wallet(E_GOODS::GEM);
    // Called directly, past the disabled button, so it is the handler that has to turn down a pass
    // already held. The premium call has to leave wallet and pass unchanged as well.
    offer->OnClick_BuyPass("NORMAL");
    offer->OnClick_BuyPass("PREMIUM");
    g->Advance(2.5);
    EXPECT_EQ(Wallet(E_GOODS::GEM), after);
    EXPECT_FALSE(Event().IsBuyPassPremium());
    EXPECT_EQ(VideoBuyPassEvents(), videos + 1);
}

// A failed video must leave pass and wallet alone, keep the offer open for another try and queue
// no unlock animation.
TEST_F(SeasonPassTest, AFailedVideoLeavesThePassAndSaysSo) {
    EnterEventStage();
    const BigInteger gems = Wallet(E_GOODS::GEM);
    BuyBasic(AdPluginStandIn::Answer::Fail);
    EXPECT_FALSE(Event().IsBuyPass());
    EXPECT_EQ(Wallet(E_GOODS::GEM), gems);
    EXPECT_EQ(Toast(), Local("str_semipopup_ads_fail"));
    EXPECT_NE(Offer(), nullptr) << "still offered";
    EXPECT_EQ(Popups().FindPopup<Popup_DoggyPassAni>(), nullptr);
}

TEST_F(SeasonPassTest, ThePremiumButtonSellsNothing) {
    EnterEventStage();
    ASSERT_NE(Offer(), nullptr);
    ASSERT_TRUE(TapObj(Offer()->btnPass_2));
    // The same wait as after a video, so a late grant would show up in the checks.
    g->Advance(2.5);
    EXPECT_FALSE(Event().IsBuyPass());
    EXPECT_NE(Offer(), nullptr);
}

TEST_F(SeasonPassTest, DebugBuildsUnlockWithoutAVideo) {
    EnterEventStage();
    // Set after entering the stage, which overrides the false from SetUp for the tap below.
    engine::Device::SetDebugBuild(true);
    const int videos = VideoBuyPassEvents();
    ASSERT_TRUE(TapObj(Offer()->btnPass_1));
    EXPECT_TRUE(Event().IsBuyPassBasic()) << "at once";
    // Two more frames, so that an event written shortly after the tap would still be counted.
    g->Frames(2);
    EXPECT_EQ(VideoBuyPassEvents(), videos);
}

TEST_F(SeasonPassTest, TheUnlockAnimationShowsTheGrantAndOpensThePassCellsLocks) {
    EnterEventStage();
    BuyBasic(AdPluginStandIn::Answer::Fill);
    auto* list = Popups().FindPopup<game::Popup_Event>();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->list.empty());
    // The list is shown first; the animation takes the screen once the list closes.
    list->OnClick_Close();
    g->Frames(2);
    auto* ani = Showing<Popup_DoggyPassAni>();
    ASSERT_NE(ani, nullptr);
    EXPECT_TRUE(ani->IsDontBackButton());
    EXPECT_EQ(TextOf(ani->lbReward2_1), Local("str_landmark_101"));
    EXPECT_EQ(TextOf(ani->lbReward2_2), "x300");
    // The pop-up destroys itself while time advances. A Ref turns false then, where the raw
    // pointer would be left dangling.
    engine::Ref<Popup_DoggyPassAni> ref(ani);
    g->Advance(5);
    EXPECT_FALSE(ref) << "closes itself at the end of the unlock";
}

TEST_F(SeasonPassTest, AfterTheUnlockTheFieldsLandmarkTurnsIntoTheEventsLandmarkOverTheHud) {
    EnterEventStage();
    game::Landmark* field = g->rails()->GetLandmark();
    ASSERT_NE(field, nullptr);
    // Without this, the wait for the new index further down would be met before anything had
    // changed.
    ASSERT_NE(field->landmarkidx, kEventLandmark);
    // The parent is remembered because the change moves the landmark under the pop-up and has to
    // bring it back here.
    engine::GameObject* home = field->gameObject()->parent();
    BuyBasic(AdPluginStandIn::Answer::Fill);
    Popups().FindPopup<game::Popup_Event>()->OnClick_Close();
    // The pass unlock's own show first, then the landmark change.
    ASSERT_GE(g->FramesUntil([&] { return Showing<game::Popup_LandmarkAni>() != nullptr; }, 1200), 0)
        << "the landmark change follows the unlock";
    auto* change = Showing<game::Popup_LandmarkAni>();
    EXPECT_TRUE(change->IsDontBackButton());
    // FramesUntil gives a negative result when the condition is not met within the frame limit,
    // hence the comparison with 0.
    ASSERT_GE(g->FramesUntil([&] { return field->landmarkidx == kEventLandmark; }, 600), 0)
        << "the field shows the new landmark while it plays";
    EXPECT_EQ(field->gameObject()->parent(), change->gameObject()) << "lifted over the HUD";
    engine::Ref<game::Popup_LandmarkAni> ref(change);
    // The pop-up's own delay plus half a second, by which time it has closed and returned the
    // landmark.
    g->Advance(game::Popup_LandmarkAni::kDelaySeconds + 0.5);
    EXPECT_FALSE(ref);
    EXPECT_EQ(field->gameObject()->parent(), home) << "and put back";
    EXPECT_TRUE(Popups().popup_Front->activeSelf());
    EXPECT_EQ(Event().GetSelectLandmark(), kEventLandmark);
}

TEST_F(SeasonPassTest, AStageChangeDuringTheLandmarkChangeKeepsTheLandmark) {
    EnterEventStage();
    game::Landmark* field = g->rails()->GetLandmark();
    ASSERT_NE(field, nullptr);
    engine::Ref<game::Landmark> ref(field);
    // Shown directly, without a purchase, since just the change itself is under test.
    Popups().ShowPopup_LandmarkAni(kEventLandmark);
    // Waits until the new index is set. At that point the landmark hangs under the pop-up, so
    // closing the pop-up could take it along.
    ASSERT_GE(g->FramesUntil([&] { return field->landmarkidx == kEventLandmark; }, 600), 0);
    Popups().HideAllPopup(nullptr);
    g->Frames(3);
    EXPECT_TRUE(ref) << "the field's landmark does not go down with the pop-up";
    EXPECT_TRUE(Popups().popup_Front->activeSelf());
}

TEST_F(SeasonPassTest, WithThePassListOpenTheAnimationOpensEveryPremiumLock) {
    EnterEventStage();
    // Sets the pass directly, so no offer, video or queued animation gets in the way.
    Event().SetBuyPass(1);
    Popups().ShowPopup_Event(E_EVENT_TYPE::PASSINFO, Button()->EventInfo(), false);
    auto* list = Popups().FindPopup<game::Popup_Event>();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->list.empty());
    // Created and started by hand, so it plays while the list is still open. After a normal
    // purchase it waits until the list closes.
    auto* ani = Popups().CreatePopup<Popup_DoggyPassAni>("Popup_Unlock_PremiumPass");
    ASSERT_NE(ani, nullptr);
    ani->ShowPopup_DoggyPassAni(Popup_DoggyPassAni::E_DOGGYPASSANI::BUY_BASIC);
    // The locks have to be there at the start, or the check after the animation would prove
    // nothing. The list was asserted non-empty for the same reason.
    for (auto& cell : list->list) EXPECT_TRUE(cell->aniLock_Premium->gameObject()->activeSelf());
    engine::Ref<Popup_DoggyPassAni> ref(ani);
    g->Advance(5);
    EXPECT_FALSE(ref);
    for (auto& cell : list->list) EXPECT_FALSE(cell->aniLock_Premium->gameObject()->activeSelf()) << "opened";
}

TEST_F(SeasonPassTest, APremiumCellOfThePassListOpensTheOffer) {
    EnterEventStage();
    // Entering the stage brings the offer up by itself. It has to be gone first, or the check
    // after the NORMAL tap would find that one.
    if (auto* offer = Popups().FindPopup<Popup_DoggyPass>()) offer->hidePopup();
    g->Frames(2);
    Popups().ShowPopup_Event(E_EVENT_TYPE::PASSINFO, Button()->EventInfo(), false);
    auto* list = Popups().FindPopup<game::Popup_Event>();
    ASSERT_NE(list, nullptr);
    list->list[0]->OnClick_Item("NORMAL");
    EXPECT_EQ(Popups().FindPopup<Popup_DoggyPass>(), nullptr);
    list->list[0]->OnClick_Item("PREMIUM");
    EXPECT_NE(Popups().FindPopup<Popup_DoggyPass>(), nullptr);
}

TEST_F(SeasonPassTest, UnlockingFromAnOpenPassListListsItsStepsOnce) {
    EnterEventStage();
    if (auto* offer = Popups().FindPopup<Popup_DoggyPass>()) offer->hidePopup();
    g->Frames(2);
    Popups().ShowPopup_Event(E_EVENT_TYPE::PASSINFO, Button()->EventInfo(), false);
    auto* list = Popups().FindPopup<game::Popup_Event>();
    ASSERT_NE(list, nullptr);
    // Example: with 10 steps the list must still have 10 cells after the purchase and the content
    // 11 children. Appending the steps again would give 20 cells.
    const size_t steps = list->list.size();
    ASSERT_GT(steps, 0u);
    list->list[0]->OnClick_Item("PREMIUM");
    BuyBasic(AdPluginStandIn::Answer::Fill);
    ASSERT_TRUE(Event().IsBuyPassBasic());
    auto* after = Popups().FindPopup<game::Popup_Event>();
    // The same object has to come back; the size check would say little about a freshly built
    // list.
    ASSERT_EQ(after, list) << "the open pass list is shown again";
    EXPECT_EQ(after->list.size(), steps);
    EXPECT_EQ(after->scroll->content->gameObject()->childCount(), static_cast<int>(steps) + 1)
        << "cells and the lock line";
}
