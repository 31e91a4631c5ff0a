#include "UiTestSupport.h"
#include "engine/core/Log.h"
#include "game/data/GameManager.h"
#include "game/data/IPopupHooks.h"
#include "game/data/UserData.h"
#include "game/ui/BottomUI.h"

namespace uitest {
namespace {

using game::RewardData;

std::vector<RewardData> Gems(int n) { return {RewardData(game::E_REWARD::GOODS, 0, engine::BigInteger(n))}; }

TEST_F(UiTest, QueuedPopupsShowOneAtATimeInRequestOrderAndCloseSilently) {
    Popups().ShowPopup_Offline(600);
    Popups().ShowPopup_NextStage(4);
    Popups().ShowPopup_RewardDim(Gems(5));
    // Each request plays the open sound when it is queued; only the first is on screen.
    EXPECT_EQ(PlayCount("ui_popup_open"), 3);
    EXPECT_EQ(*shows, (std::vector<std::string>{"offline 600"}));
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Popup_Offline", "Popup_NextStage", "Popup_RewardDim"}));
    EXPECT_TRUE(Popups().isQueuePopup);
    EXPECT_FALSE(host->Active("Popup_NextStage"));

    tutorial->calls.clear();
    Popups().OpenPopups()[0]->hidePopup();
    EXPECT_EQ(shows->back(), "next 4");
    Popups().OpenPopups()[0]->hidePopup();
    EXPECT_EQ(shows->back(), "Popup_RewardDim 1");
    EXPECT_TRUE(tutorial->calls.empty());  // the triggers wait for the queue to run dry
    Popups().OpenPopups()[0]->hidePopup();

    EXPECT_EQ(PlayCount("ui_popup_close"), 0);
    EXPECT_FALSE(Popups().isQueuePopup);
    EXPECT_FALSE(Popups().IsPopup());
    // Stage 3 with tutorial 10 not finished: the end of the queue starts it, once.
    EXPECT_EQ(tutorial->calls, (std::vector<std::string>{"show 10 1"}));

    // A pop-up opened at once closes with the close sound.
    Popups().ShowPopup_Roulette();
    Popups().OpenPopups()[0]->hidePopup();
    EXPECT_EQ(PlayCount("ui_popup_close"), 1);
}

TEST_F(UiTest, ReservedQueueWaitsForStartAndShowsAfterTheGrant) {
    // The reward payout: the queue is held while the pop-ups are queued and the rewards granted.
    int gemsWhenShown = -1;
    game::PopupShows::Popup_RewardDim_ShowPopup_RewardDim = [&](game::PopupBase& p,
                                                                const std::vector<RewardData>&) {
        gemsWhenShown = game::UserData::Instance().getGem(false);
        p.gameObject()->SetActive(true);
    };
    game::GameManager::SetRewardPack(Gems(50), false);
    EXPECT_EQ(gemsWhenShown, 50);
    EXPECT_TRUE(host->Active("Popup_RewardDim"));

    // By hand: nothing shows until StartPopupQueue, then the reservation runs and the queue moves.
    Popups().OpenPopups()[0]->hidePopup();
    game::IPopupHooks& hooks = game::IPopupHooks::Get();
    hooks.AddPopupQueueReady([] { game::IPopupHooks::Get().StartPopupQueue(); });
    Popups().ShowPopup_NextStage(2);
    Popups().ShowPopup_Offline(30);
    host->Frames(3);
    EXPECT_TRUE(Popups().isQueuePopup);
    EXPECT_FALSE(host->Active("Popup_NextStage"));
    hooks.StartPopupQueue();
    EXPECT_TRUE(host->Active("Popup_NextStage"));
    EXPECT_FALSE(host->Active("Popup_Offline"));
}

TEST_F(UiTest, HideAllPopupClosesEachOnceForcesADeclinerAndCopesWithANestedCall) {
    TestPopup* keep = Open("Popup_Setting");
    TestPopup* nester = Open("Popup_Roulette");
    TestPopup* decliner = Open("Popup_Booster");
    decliner->decline = true;
    Popups().ShowPopup_NextStage(5);  // queued and hidden: closed as well, its show dropped
    int nestedCloses = 0;
    nester->setCloseCB([&] {
        ++nestedCloses;
        Popups().HideAllPopup(keep);
    });

    Popups().HideAllPopup(keep);

    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Popup_Setting"}));
    EXPECT_EQ(nestedCloses, 1);
    EXPECT_EQ(decliner->closeCalls, 1);  // asked once, then closed by force
    EXPECT_TRUE(decliner->IsClosed());
    EXPECT_TRUE(Popups().popupQueue.empty());
    EXPECT_FALSE(Popups().isQueuePopup);
    host->Frames(1);
    EXPECT_FALSE(host->Find("Popup_Booster"));
    EXPECT_FALSE(host->Find("Popup_NextStage"));
    EXPECT_TRUE(host->Active("Popup_Setting"));

    // A nested call that ignores nothing takes the kept one too; the outer call still ends.
    TestPopup* a = Open("Popup_Roulette");
    a->setCloseCB([&] { Popups().HideAllPopup(nullptr); });
    Open("Popup_Shop");
    Popups().HideAllPopup(keep);
    EXPECT_TRUE(OpenNames().empty());
}

TEST_F(UiTest, AnOpenNameIsReusedAtOnceButAQueuedRowMakesItsOwnObject) {
    Popups().ShowPopup_Roulette();
    Popups().ShowPopup_Setting();
    game::PopupBase* roulette = Popups().FindPopup("Popup_Roulette");
    Popups().ShowPopup_Roulette();
    EXPECT_EQ(Popups().FindPopup("Popup_Roulette"), roulette);
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Popup_Setting", "Popup_Roulette"}));
    EXPECT_EQ(PlayCount("ui_popup_open"), 3);
    EXPECT_EQ(std::count(shows->begin(), shows->end(), "roulette"), 2);
    Popups().HideAllPopup(nullptr);

    // A second offline request while the first shows: the visible one stays, the second waits.
    Popups().ShowPopup_Offline(100);
    game::PopupBase* first = Popups().FindPopup("Popup_Offline");
    Popups().ShowPopup_Offline(200);
    ASSERT_EQ(Popups().OpenPopups().size(), 2u);
    game::PopupBase* second = Popups().OpenPopups()[1];
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    first->hidePopup();
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_EQ(shows->back(), "offline 200");
}

TEST_F(UiTest, AMissingTemplateIsLoggedAndAQueuedRowOfItIsDropped) {
    engine::LogCapture log;
    EXPECT_EQ(Popups().CreatePopup("Popup_Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Popup/Popup_Nowhere"));
    EXPECT_EQ(PlayCount("ui_popup_open"), 0);

    // Entry points whose screens are not built yet: no template, nothing opens, nothing waits.
    Popups().ShowPopup_LayerOpen(nullptr);  // queued row
    Popups().ShowPopup_DailyABC();          // queued row
    Popups().ShowPopup_BoxTest(1, 1);       // at once
    EXPECT_TRUE(Popups().popupQueue.empty());
    EXPECT_FALSE(Popups().isQueuePopup);
    EXPECT_FALSE(Popups().IsPopup());
    Popups().ShowPopup_NextStage(2);
    EXPECT_EQ(shows->back(), "next 2");

    // A pop-up destroyed before its turn is skipped; the queue moves on.
    Popups().ShowPopup_RewardDim(Gems(1));
    Popups().ShowPopup_Offline(7);
    engine::GameObject::Destroy(Popups().FindPopup("Popup_RewardDim")->gameObject());
    host->Frames(1);
    Popups().FindPopup("Popup_NextStage")->hidePopup();
    EXPECT_EQ(shows->back(), "offline 7");
}

TEST_F(UiTest, ShowOperationsWithTheirOwnRules) {
    // Gift box: a second request waits in the queue and shows when the first closes; the end
    // callback is the close callback of its own box.
    int ended = 0;
    Popups().ShowPopup_RewardGiftBox(
        {game::PopupRewardData(3, {})}, [&] { ++ended; }, false);
    EXPECT_EQ(shows->back(), "giftbox 1");
    Popups().ShowPopup_RewardGiftBox({}, nullptr, false);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(shows->back(), "giftbox 1");
    Popups().FindPopup("Popup_RewardGiftBox")->hidePopup();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(shows->back(), "giftbox 0");
    Popups().FindPopup("Popup_RewardGiftBox")->hidePopup();
    EXPECT_FALSE(Popups().IsPopup());

    // New card: an open one takes the card and nothing is queued.
    Popups().ShowPopup_NewCard(101);
    Popups().ShowPopup_NewCard(102);
    EXPECT_EQ(*shows, (std::vector<std::string>{"giftbox 1", "giftbox 0", "newcard 101", "addcard 102"}));
    EXPECT_TRUE(Popups().popupQueue.empty());
    Popups().HideAllPopup(nullptr);

    // Landmark and fortune board: main stage 1 and 2 open nothing; stage 3 and event stages do.
    for (int stage : {1, 2}) {
        scene->stage = stage;
        Popups().ShowPopup_Landmark();
        Popups().ShowPopup_FortuneCookie();
        EXPECT_FALSE(Popups().IsPopup()) << stage;
    }
    scene->stage = 3;
    Popups().ShowPopup_Landmark();
    EXPECT_EQ(shows->back(), "landmark");
    game::GameTypeProvider::SetSource([] { return 2; });
    scene->stage = 1;
    Popups().ShowPopup_FortuneCookie();
    EXPECT_EQ(shows->back(), "fortune");
    game::GameTypeProvider::ClearSource();
}

TEST_F(UiTest, UnboundShowOperationIsLoggedAndThePopupStillShowsAndCloses) {
    game::PopupShows::Popup_NextStage_ShowPopup_NextStage = {};
    engine::LogCapture log;
    Popups().ShowPopup_NextStage(3);
    EXPECT_TRUE(log.Contains("Popup_NextStage.ShowPopup_NextStage"));
    EXPECT_TRUE(host->Active("Popup_NextStage"));
    host->Back();
    EXPECT_FALSE(Popups().IsPopup());
    EXPECT_FALSE(Popups().isQueuePopup);
}

TEST_F(UiTest, EndOfQueueTutorialTriggersByStage) {
    struct Case {
        int stage;
        std::set<int> done;
        int playing;
        int step;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {2, {}, 0, 0, {"show 14 1"}},
        {2, {}, 7, 1, {}},  // an overlay shows
        {3, {}, 0, 0, {"show 10 1"}},
        {3, {10, 19}, 0, 0, {}},
        {4, {}, 0, 0, {"show 11 1"}},
        {4, {11}, 11, 2, {"next 11"}},
        {4, {11}, 13, 1, {"next 13"}},
        {4, {11}, 17, 2, {}},
        {6, {}, 15, 1, {"next 15"}},
        {8, {}, 16, 2, {}},
        {5, {}, 0, 0, {}},
    };
    for (const auto& c : cases) {
        scene->stage = c.stage;
        tutorial->done = c.done;
        tutorial->playing = c.playing;
        tutorial->step = c.step;
        tutorial->calls.clear();
        Popups().StartPopupQueue();  // an empty queue ends at once
        EXPECT_EQ(tutorial->calls, c.calls) << "stage " << c.stage << " playing " << c.playing;
    }
}

}  // namespace
}  // namespace uitest
