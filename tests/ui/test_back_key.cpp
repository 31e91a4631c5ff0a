/*
 * Sends the back key through the host and checks what it acts on: the quit question, the topmost
 * shown pop-up or the bottom bar. The tests read the list of open pop-ups after each press, since
 * that list reveals both a wrong close and an unwanted quit question. Blocking overlays, locks and
 * queued pop-ups are set up through the real pop-up manager, while the tutorial is switched
 * through its fake.
 */
#include "UiTestSupport.h"
#include "engine/core/Application.h"
#include "engine/widgets/Text.h"
#include "game/ui/BottomUI.h"
#include "game/ui/Popup_Loading.h"

namespace uitest {
namespace {

using Menu = game::BottomUI::E_BOTTOM_MENU;

TEST_F(UiTest, BackWithNothingOpenAsksToQuitAndTheNextBackClosesTheQuestion) {
    host->Back();
    ASSERT_EQ(OpenNames(), (std::vector<std::string>{"Popup_Notice"}));
    EXPECT_EQ(host->Text("GamePopup/Popup_Front/Popup_Notice/Window/Title"), "Leave the restaurant?");
    EXPECT_EQ(host->Text("GamePopup/Popup_Front/Popup_Notice/Window/Btn_Yes/Text"), "Quit");
    EXPECT_EQ(host->Text("GamePopup/Popup_Front/Popup_Notice/Window/Btn_No/Text"), "Stay");
    host->Back();
    EXPECT_FALSE(Popups().IsPopup());

    // Asks again after the dismissal, which shows that closing the question leaves the next back
    // press able to raise it.
    host->Back();
    ASSERT_TRUE(host->Tap("GamePopup/Popup_Front/Popup_Notice/Window/Btn_Yes"));
    EXPECT_FALSE(host->running());  // the yes button quits the game
}

TEST_F(UiTest, BackDoesNothingWhileAnOverlayOrATutorialShows) {
    // Gives the key something to close, so a press that slips past a blocker shows up as a missing
    // Popup_Roulette.
    Popups().ShowPopup_Roulette();
    // One state that swallows the key, with the steps to enter and leave it; what names it in a
    // failure message.
    struct Blocker {
        const char* what;
        std::function<void()> on, off;
    };
    const std::vector<Blocker> blockers = {
        {"loading", [&] { Popups().ShowLoading_Dim(true, 0); },
         [&] { Popups().popup_Loading->gameObject()->SetActive(false); }},
        {"wait", [&] { Popups().ShowPopup_Wait(true); }, [&] { Popups().ShowPopup_Wait(false); }},
        {"update", [&] { Popups().popup_Update->SetActive(true); },
         [&] { Popups().popup_Update->SetActive(false); }},
        {"tutorial", [&] { tutorial->playing = 3; }, [&] { tutorial->playing = 0; }},
    };
    for (const auto& b : blockers) {
        b.on();
        host->Back();
        EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Popup_Roulette"})) << b.what;
        // Leaves the state before the next one begins, so each blocker is tested alone.
        b.off();
    }
    // The same press with no blocker on closes the pop-up, so the earlier presses were stopped by
    // the blockers and nothing else.
    host->Back();
    EXPECT_FALSE(Popups().IsPopup());
}

TEST_F(UiTest, BackClosesTheTopmostShownPopupAndHonoursItsLock) {
    // The top of the list is a queued pop-up still waiting: the shown one below it closes.
    Popups().ShowPopup_Setting();
    // The offline pop-up shows over the settings, and the next-stage one is queued behind it
    // although it is last in the list.
    Popups().ShowPopup_Offline(60);
    Popups().ShowPopup_NextStage(2);
    ASSERT_EQ(OpenNames(), (std::vector<std::string>{"Popup_Setting", "Popup_Offline", "Popup_NextStage"}));
    host->Back();
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Popup_Setting", "Popup_NextStage"}));
    // Closing the offline pop-up lets the queued one show.
    EXPECT_TRUE(host->Active("Popup_NextStage"));

    // A locked top pop-up keeps the key; nothing else closes instead.
    Popups().FindPopup("Popup_NextStage")->SetDontBackButton(true);
    host->Back();
    host->Back();
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"Popup_Setting", "Popup_NextStage"}));
}

TEST_F(UiTest, BackThatClosesTheLastPopupSelectsHome) {
    scene->stage = 5;
    Hud().InitUI(0, 5);
    game::BottomUI* bar = Hud().bottomUI.get();
    // Moves off HOME first, so that finding HOME afterwards proves a change.
    bar->ChangeMenu(Menu::CARD);
    Popups().ShowPopup_Roulette();
    host->Back();
    EXPECT_EQ(bar->GetSelectMenu(), Menu::HOME);

    // With the terrace open, its own bar is the one that goes home.
    engine::Templates::Register("GameUI/Terrace", [](engine::GameObject* parent) {
        // A minimal terrace with its own BottomUI under Terrace/Bottom, enough for the HUD to find
        // a second bar.
        auto* view = game::UiFactory::Stretch("Terrace", parent);
        auto* bottom = game::UiFactory::Stretch("Bottom", view);
        game::UiFactory::Stretch("BottomUI", bottom)->AddComponent<game::BottomUI>();
        return view;
    });
    Hud().ChangeTerrace(true);
    game::BottomUI* own = Hud().GetActiveBottomUI();
    // If both were the same bar, the HOME check below would say nothing about the terrace.
    ASSERT_NE(own, bar);
    own->ChangeMenu(Menu::STORE);
    Popups().ShowPopup_Roulette();
    host->Back();
    EXPECT_EQ(own->GetSelectMenu(), Menu::HOME);
    Hud().ChangeTerrace(false);
    EXPECT_EQ(Hud().GetActiveBottomUI(), bar);
    // The exact log fixes the order: the field is hidden before the terrace is initialised and
    // returns when the terrace closes.
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"field off", "init terrace", "field on"}));
}

}  // namespace
}  // namespace uitest
