// The settings, option and rate pop-ups in the real game: sound switches, the language panel and
// its relabelling, the links, the cloud panel, the restore, and the platform seam they talk to.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameServices.h"
#include "engine/storage/SettingsStore.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/Text.h"
#include "game/data/GameColorData.h"
#include "game/data/GameConsts.h"
#include "game/data/GameResources.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SoundManager.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/ISettingsServices.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/Popup_Option.h"
#include "game/ui/Popup_RateUs.h"
#include "game/ui/Popup_SemiNotice.h"
#include "game/ui/Popup_Setting.h"
#include "game/world/StandInLog.h"
#include "world/WorldTestSupport.h"

namespace {

using Result = game::ISettingsServices::SaveLoadResult;

// The platform side as a test scripts it: answers are queued per request kind (failure when
// none is queued) and given at once, or held until Release.
struct FakeServices : game::ISettingsServices {
    // The tests expect this value in the ID labels and on the clipboard. LoadBody carries the same
    // id, so changing it here means changing those literals too.
    std::string userId = "player-7";
    // Neither Login nor LogOut touches this flag. A test that needs a signed-in player sets it by
    // hand.
    bool signedIn = false;
    // Parks callbacks instead of running them, which lets a test look at the state between a
    // request and its answer, such as the wait overlay.
    bool hold = false;
    int loads = 0, logins = 0, logouts = 0, reviews = 0;
    std::vector<std::string> saved;
    // Saves and loads have separate queues, so a load request can never use up an answer meant for
    // a save. Each queue is served front first.
    std::deque<Result> loadAnswers, saveAnswers;
    std::vector<std::function<void()>> held;

    std::string UserId() override { return userId; }
    bool IsGPGS_Login() override { return signedIn; }
    // The callback is dropped, so whatever a caller hangs on a finished sign-in does not run with
    // this fake.
    void Login(std::function<void()>) override { ++logins; }
    void LogOut() override { ++logouts; }
    void ShowReview() override { ++reviews; }
    // The data is recorded before the answer is given, so a callback that runs at once already
    // finds its upload in the list.
    void Send_SaveData(const std::string& data, SaveLoadCallback cb) override {
        saved.push_back(data);
        Answer(saveAnswers, std::move(cb));
    }
    void Send_LoadData(SaveLoadCallback cb) override {
        ++loads;
        Answer(loadAnswers, std::move(cb));
    }
    // Runs what was held, in request order. The flag stays set, so a request made from inside one
    // of these callbacks is held again and waits for the next call.
    void Release() {
        // The list is moved out first because a callback may send a new request, which would push
        // into the very vector being walked and invalidate the loop.
        auto calls = std::move(held);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        held.clear();
        for (auto& c : calls) c();
    }

private:
    // The answer is taken from the queue when the request is made, not when it is released. A test
    // must therefore queue it before the action that sends the request, even while holding.
    void Answer(std::deque<Result>& answers, SaveLoadCallback cb) {
        Result r;
        if (!answers.empty()) {
            r = answers.front();
            answers.pop_front();
        }
        // The lambda copies both the callback and the result, since these locals are gone by the
        // time Release runs it.
        if (hold)
            held.push_back([cb, r] { cb(r); });
        else
            cb(r);
    }
};

// The body is the server's raw text. The separate date matters for a save, whose body has none; a
// load carries its date inside the body, as LoadBody builds it.
Result Success(const std::string& body, const std::string& dateTime = "") {
    Result r;
    r.result = Result::Result::Success;
    r.data = body;
    r.dateTime = dateTime;
    return r;
}

// The saved game travels as a string inside the document, not as a nested object, so a save of {}
// is sent as the quoted text "{}". A reader has to parse twice: first the reply, then this member.
std::string LoadBody(const std::string& date, const std::string& gamedata) {
    engine::Json items{{"userid", "player-7"}, {"date", date}, {"gamedata", gamedata}};
    return engine::Json{{"result", 1}, {"items", items}}.dump();
}

// Boots a whole game for each test with the fake services behind it. The tests script an answer,
// act through taps or direct handler calls, then read the pop-up, the saved data or the fake's
// counters.
class SettingsPopups : public ::testing::Test {
protected:
    SettingsPopups() {
        // The fixture data has to be in place before the game boots further down.
        world_test::WriteFixtureLine(assets);
        // Another test of this program may have put its own template or show in place.
        game::PopupShows::Reset();
        // Registration follows the reset, which would otherwise wipe these templates again.
        game::Popup_Setting::RegisterTemplate();
        game::Popup_Option::RegisterTemplate();
        game::Popup_RateUs::RegisterTemplate();
        game::ISettingsServices::Set(services);
        // The optional delays the boot until the data, templates and services above are ready; a
        // plain member would start before this body runs.
        game_.emplace();
        game::ISettingsServices::Set(services);  // a boot resets process state
        // The fixture line is stage 1, whose bottom bar stays hidden until stage 2.
        Bar().SetActiveBottomUI(true);
        // Drops the sounds of the boot, so later counts start from zero.
        engine::Audio::ClearHistory();
    }
    // The game is torn down first, while its services and pop-up registrations still exist.
    // Clearing them afterwards keeps this fixture's setup from reaching the next test.
    ~SettingsPopups() override {
        game_.reset();
        game::ISettingsServices::Set(nullptr);
        game::PopupShows::Reset();
    }

    world_test::Game& g() { return *game_; }
    game::GamePopup& Popups() { return *game::GamePopup::Instance(); }
    // Looks the pop-up up afresh on each call and gives null when none is open. Tests compare it
    // with an earlier pointer to tell a pop-up that stayed from one that was reopened.
    game::Popup_Setting* Setting() { return Popups().FindPopup<game::Popup_Setting>(); }
    game::BottomUI& Bar() { return *game::GameUI::Instance()->bottomUI; }
    // An overlay that does not exist counts as not shown.
    bool WaitShown() { return Popups().popup_Wait && Popups().popup_Wait->activeSelf(); }
    // Resolves the key in the language applied at the time of the call, so an expected text must
    // be fetched after a language change, not before.
    std::string Local(const std::string& key) { return game::LocalizationManager::Instance().GetLocal(key); }

    // A tap through the real hit test, once the loading overlay has gone.
    bool Tap(engine::GameObject* obj) {
        g().WaitLoading();
        // A missing or hidden object gives false without a tap. True means that a tap was sent to
        // the object's screen point, not that the object reacted, so callers still check the
        // effect.
        if (!obj || !obj->activeInHierarchy()) return false;
        auto p = g().host().ScreenPointOf(obj);
        if (!p) return false;
        g().host().TapScreen(*p);
        return true;
    }
    // A null pop-up or a path that leads nowhere ends as false, since Tap accepts a null object.
    bool TapIn(engine::Component* root, const std::string& path) {
        return root && Tap(root->gameObject()->Find(path));
    }
    // Through the bottom bar's option menu, or straight from the manager.
    game::Popup_Setting* OpenSettings(bool tap = true) {
        // This uses EXPECT because a fatal ASSERT is not allowed in a function that returns a
        // value. A failed tap therefore carries on, and the caller may get null.
        if (tap)
            EXPECT_TRUE(Tap(Bar().gameObject()->Find("Menu/Btn_Option")));
        else
            Popups().ShowPopup_Setting();
        return Setting();
    }
    static std::string Icon(const engine::Ref<engine::Button>& b) {
        return b->gameObject()->Find("Sprite_Icon")->GetComponent<engine::Image>()->spriteName();
    }
    // The marker keeps a missing label apart from one whose text is empty.
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }

    world_test::Assets assets;
    std::shared_ptr<FakeServices> services = std::make_shared<FakeServices>();
    std::optional<world_test::Game> game_;
};

// Walks the main view from opening to restart. The order matters, because the sound counts build
// on each other until the history is cleared.
TEST_F(SettingsPopups, TheOptionMenuOpensTheMainViewAndTheSoundSwitchesSayWhatTheyDid) {
    auto* s = OpenSettings();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(TextOf(s->lbVersion), "Version : " + engine::Device::version());
    EXPECT_EQ(TextOf(s->lbID), "User ID : player-7");
    EXPECT_FALSE(s->objLanguage->activeSelf());
    EXPECT_FALSE(s->objSaveLoad->activeSelf());
    EXPECT_FALSE(s->subDim->activeSelf());
    EXPECT_FALSE(s->btn_Restore->gameObject()->activeSelf());
    EXPECT_EQ(Icon(s->btnBGM), "icon_bgm_on");
    EXPECT_EQ(Icon(s->btnSFX), "icon_sfx_on");

    // Opening the pop-up through the menu may have played sounds of its own, which must not enter
    // the counts below.
    engine::Audio::ClearHistory();
    ASSERT_TRUE(Tap(s->btnBGM->gameObject()));
    EXPECT_TRUE(game::SoundManager::Instance()->IsMute_BGM());
    // Muting the music leaves effects on, so this switch is still heard.
    EXPECT_EQ(world_test::Played("ui_toggle_off"), 1);
    EXPECT_EQ(Icon(s->btnBGM), "icon_bgm_off");

    // Effects off: the switch's own sound is muted with them; back on, it is heard.
    ASSERT_TRUE(Tap(s->btnSFX->gameObject()));
    EXPECT_EQ(Icon(s->btnSFX), "icon_sfx_off");
    // The count is still the one from the music switch: 1 before this tap and 1 after it, so
    // switching effects off added nothing.
    EXPECT_EQ(world_test::Played("ui_toggle_off"), 1);
    ASSERT_TRUE(Tap(s->btnSFX->gameObject()));
    EXPECT_EQ(world_test::Played("ui_toggle_on"), 1);
    EXPECT_EQ(Icon(s->btnSFX), "icon_sfx_on");

    // The id is copied; RESTORE only clicks; the close button closes the main view.
    ASSERT_TRUE(Tap(s->lbID->gameObject()));
    EXPECT_EQ(engine::Device::GetClipboard(), "player-7");
    engine::Audio::ClearHistory();
    // The handler is called directly because the restore button is hidden, and Tap refuses a
    // hidden object.
    s->OnClick_MainButton("RESTORE");
    EXPECT_EQ(world_test::Played("ui_button_click"), 1);
    ASSERT_TRUE(TapIn(s, "Window/Btn_Close"));
    EXPECT_EQ(Setting(), nullptr);

    // Music stays off after a restart.
    g().host().Restart();
    // The two switches are stored apart: music was left off, while effects went off and on again.
    EXPECT_TRUE(game::SoundManager::Instance()->IsMute_BGM());
    EXPECT_FALSE(game::SoundManager::Instance()->IsMute_SFX());
}

// Each close button shows the drawn close picture and its pressed look, not a bare red panel.
TEST_F(SettingsPopups, EveryCloseButtonOfTheSettingsShowsTheClosePicture) {
    auto* s = OpenSettings();
    ASSERT_NE(s, nullptr);
    // Two of these buttons sit in panels this test never opens, so their pictures are read from
    // the objects without showing them.
    for (const char* path : {"Window/Btn_Close", "Obj_Language/Btn_Close", "Obj_SaveLoad/Btn_Close"}) {
        SCOPED_TRACE(path);
        auto* close = s->gameObject()->Find(path);
        ASSERT_NE(close, nullptr);
        const auto& look = close->GetComponent<engine::Image>()->sprite();
        EXPECT_EQ(look.name, "btn_close");
        EXPECT_FALSE(look.file.empty()) << "drawn as a named box";
        EXPECT_EQ(look.border[0], 0) << "a round button must not stretch";
        const auto& pressed = close->GetComponent<engine::Button>()->pressedLook.pressed;
        EXPECT_EQ(pressed.name, "btn_close_pressed");
        EXPECT_FALSE(pressed.file.empty());
    }
}

// Follows one choice through its stages: a tap on a language only marks it, closing the panel
// applies and stores it, and a new settings pop-up replaces the old one.
TEST_F(SettingsPopups, ClosingTheLanguagePanelAppliesTheChoiceRelabelsTheHudAndReopensTheSettings) {
    // Starts from a known language, so the later change to Korean is a real change.
    game::LocalizationManager::Instance().ReloadLocalizationData("en");
    // Leaves the home menu on purpose; otherwise the return to HOME checked below would prove
    // nothing.
    Bar().ChangeMenu(game::BottomUI::E_BOTTOM_MENU::CARD);
    auto* s = OpenSettings();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(TapIn(s, "Window/Button_Lang"));
    EXPECT_TRUE(s->objLanguage->activeSelf());
    EXPECT_TRUE(s->subDim->activeSelf());
    // Opening the panel preselects the applied language, so closing it without a choice has a
    // valid code to apply.
    EXPECT_EQ(s->selectLangCode, "en");

    ASSERT_TRUE(TapIn(s, "Obj_Language/Button_ko"));
    const game::GameColorData* colors = game::GameResources::GetColorData();
    // Checks the whole row, not just the tapped button, so a previous mark left standing is
    // caught. Button_ko must have its mark, the mint picture and the green outline; Button_en must
    // have no mark, the brown picture and the grey outline.
    for (auto& b : s->btnLang) {
        const bool sel = b->gameObject()->name() == "Button_ko";
        SCOPED_TRACE(b->gameObject()->name());
        EXPECT_EQ(b->gameObject()->Find("Image")->activeSelf(), sel);
        EXPECT_EQ(b->GetComponent<engine::Image>()->spriteName(), sel ? "btn_mint_big" : "btn_brown_big");
        EXPECT_EQ(b->gameObject()->Find("Label_Upgrade")->GetComponent<engine::Outline>()->effectColor,
                  colors->GetColor(sel ? "Green_Btn_Out" : "Grey_Btn_Out"));
    }
    EXPECT_EQ(game::LocalizationManager::Instance().GetLanguage(), "en") << "nothing applied yet";

    ASSERT_TRUE(TapIn(s, "Obj_Language/Btn_Close"));
    EXPECT_EQ(game::LocalizationManager::Instance().GetLanguage(), "ko");
    EXPECT_EQ(engine::SettingsStore::GetString("LangCode"), "ko");
    auto* again = Setting();
    ASSERT_NE(again, nullptr);
    // The old pointer is compared as an address and not read, because its pop-up has been closed
    // by now.
    EXPECT_NE(again, s);
    EXPECT_EQ(Popups().OpenPopups().size(), 1u);
    EXPECT_FALSE(again->objLanguage->activeSelf());
    EXPECT_EQ(Bar().GetSelectMenu(), game::BottomUI::E_BOTTOM_MENU::HOME);
    g().Frames(2);
    // The Korean word is written out instead of fetched through Local, so the check does not
    // depend on the same lookup that fills the label.
    EXPECT_EQ(again->gameObject()->Find("Window/Label_Title")->GetComponent<engine::Text>()->text, "설정");
    // Counting guards the loop: if a menu had no localized label, the inner loop would pass
    // without checking anything. One label per menu gives 3.
    int relabelled = 0;
    for (const char* menu : {"Menu/Btn_Store", "Menu/Btn_Home", "Menu/Btn_Card"})
        for (auto* local :
             Bar().gameObject()->Find(menu)->GetComponentsInChildren<game::LocalizationComponent>(true)) {
            EXPECT_EQ(local->GetComponent<engine::Text>()->text, Local(local->key));
            ++relabelled;
        }
    EXPECT_EQ(relabelled, 3);
    // This label is outside the three menus walked above, so it needs its own check.
    auto* maxText = Bar().btnMaxUp->gameObject()->parent()->Find("Text");
    ASSERT_NE(maxText, nullptr);
    EXPECT_EQ(maxText->GetComponent<engine::Text>()->text, Local("str_main_maxtoggle_once"));

    // The choice outlives a restart.
    g().host().Restart();
    EXPECT_EQ(game::LocalizationManager::Instance().GetLanguage(), "ko");
}

TEST_F(SettingsPopups, TheBackKeyLeavesTheLanguageUnchangedAndAnUnchangedChoiceStillReopens) {
    game::LocalizationManager::Instance().ReloadLocalizationData("en");
    // The default makes a key that was never stored compare equal to one that is still not stored.
    const std::string stored = engine::SettingsStore::GetString("LangCode", "<none>");
    auto* s = OpenSettings();
    s->OnClick_MainButton("LANG");
    s->OnClick_LangButton("ja");
    // Back drops the pop-up without the apply step that ClosePopup performs while the language
    // panel is open.
    g().host().Back();
    g().Frames(1);
    EXPECT_EQ(Setting(), nullptr);
    EXPECT_EQ(game::LocalizationManager::Instance().GetLanguage(), "en");
    EXPECT_EQ(engine::SettingsStore::GetString("LangCode", "<none>"), stored);

    s = OpenSettings();
    s->OnClick_MainButton("LANG");
    // No language was picked, yet closing the panel still stores the preselected code and reopens
    // the settings.
    s->ClosePopup();
    EXPECT_EQ(engine::SettingsStore::GetString("LangCode"), "en");
    ASSERT_NE(Setting(), nullptr);
    EXPECT_NE(Setting(), s);
}

TEST_F(SettingsPopups, TheTermsFollowTheAppliedLanguageAndThePolicyOpensItsLink) {
    struct Case {
        const char* applied;
        const char* chosen;  // in the panel, not applied
        const char* path;
    };
    // Korean leads to the kr page and the other two languages to the en page. The last two cases
    // pick a different language without applying it: with en applied and ko marked, the link must
    // still end in /terms/en.
    for (const Case& c :
         {Case{"ko", "", "/terms/kr"}, Case{"en", "", "/terms/en"}, Case{"ja", "", "/terms/en"},
          Case{"en", "ko", "/terms/en"}, Case{"ko", "en", "/terms/kr"}}) {
        SCOPED_TRACE(std::string(c.applied) + " " + c.chosen);
        game::LocalizationManager::Instance().ReloadLocalizationData(c.applied);
        auto* s = OpenSettings();
        ASSERT_NE(s, nullptr);
        // An empty choice leaves the language panel closed.
        if (*c.chosen) {
            s->OnClick_MainButton("LANG");
            s->OnClick_LangButton(c.chosen);
        }
        // Cleared after the panel clicks, so the counts below belong to TERMS alone.
        engine::Audio::ClearHistory();
        s->OnClick_MainButton("TERMS");
        EXPECT_EQ(engine::Device::OpenedURLs().back(), game::Popup_Setting::TermsHost() + c.path);
        EXPECT_EQ(world_test::Played("ui_button_click"), 1);
        EXPECT_EQ(world_test::Played("ui_popup_open"), 1);
        // ClosePopup would not do here: with the language panel open it applies the marked
        // language and opens the settings again, which would spoil the next case.
        s->hidePopup();
        g().Frames(1);
    }
    auto* s = OpenSettings();
    ASSERT_TRUE(TapIn(s, "Window/Button_Policy"));
    EXPECT_EQ(engine::Device::OpenedURLs().back(), game::GameConsts::GAME_PP_URL());
}

// One pop-up is used throughout, because the date it fetched is kept with it. Holding the answers
// makes the overlay visible between request and reply.
TEST_F(SettingsPopups, TheCloudPanelAsksForTheDateOnceAndShowsTheDateOfASave) {
    // Queued before the tap, since opening the panel sends the date request at once.
    services->loadAnswers.push_back(Success(LoadBody("01/31/2024 17:05:09", "{}")));
    services->hold = true;
    auto* s = OpenSettings();
    ASSERT_TRUE(TapIn(s, "Window/Button_Save"));
    EXPECT_TRUE(s->objSaveLoad->activeSelf());
    EXPECT_TRUE(s->subDim->activeSelf());
    EXPECT_TRUE(WaitShown()) << "the overlay stays up while the date is asked";
    services->Release();
    EXPECT_FALSE(WaitShown());
    EXPECT_EQ(TextOf(s->lbSaveLoad_Desc_2), "01/31/2024 17:05:09");
    EXPECT_EQ(TextOf(s->lbSaveLoad_Title), Local("str_popup_setting_saveload_title1"));
    EXPECT_EQ(TextOf(s->lbSaveLoad_Desc_3), Local("str_popup_setting_saveload_desc2"));
    EXPECT_EQ(TextOf(s->lbSaveLoad_Btn), Local("str_popup_setting_saveload_btn1"));

    // The close button folds the panel; the pop-up stays. The load panel reuses the date.
    ASSERT_TRUE(TapIn(s, "Obj_SaveLoad/Btn_Close"));
    EXPECT_FALSE(s->objSaveLoad->activeSelf());
    EXPECT_FALSE(s->subDim->activeSelf());
    EXPECT_EQ(Setting(), s);
    ASSERT_TRUE(TapIn(s, "Window/Button_Load"));
    // Still 1: the load panel took the date already fetched and sent no second request.
    EXPECT_EQ(services->loads, 1);
    EXPECT_FALSE(WaitShown());
    EXPECT_EQ(TextOf(s->lbSaveLoad_Title), Local("str_popup_setting_saveload_title2"));
    EXPECT_EQ(TextOf(s->lbSaveLoad_Desc_3), Local("str_popup_setting_saveload_desc3"));
    EXPECT_EQ(TextOf(s->lbSaveLoad_Btn), Local("str_popup_setting_saveload_btn2"));
    // With the cloud panel open this folds the panel alone, so the pop-up can be used further.
    s->ClosePopup();

    // A save sends the whole saved state and shows the date it went with.
    s->OnClick_MainButton("SAVE");
    // Answers are still being held, so this one is taken at the tap but delivered by the second
    // Release.
    services->saveAnswers.push_back(Success("{\"result\":1}", "02/01/2024 10:00:00"));
    ASSERT_TRUE(TapIn(s, "Obj_SaveLoad/Btn_SaveLoad"));
    EXPECT_TRUE(WaitShown());
    services->Release();
    EXPECT_FALSE(WaitShown());
    ASSERT_EQ(services->saved.size(), 1u);
    EXPECT_EQ(services->saved[0], game::UserData::Instance().GetSave_AllData());
    EXPECT_EQ(TextOf(s->lbSaveLoad_Desc_2), "02/01/2024 10:00:00");
    // The kept date is replaced along with the label, so a panel opened later in this pop-up does
    // not fall back to the older one.
    EXPECT_EQ(s->loadDate, "02/01/2024 10:00:00");
}

// A failed date request counts as asked: the dash is kept for the life of the pop-up, and a new
// pop-up asks again.
TEST_F(SettingsPopups, AFailedDateShowsADashUntilReopenedAndAFailedSaveShowsItsToast) {
    for (const Result& answer : {Result{}, Success("{\"result\":1}")}) {  // failure; success without items
        services->loadAnswers.push_back(answer);
        auto* s = OpenSettings(false);
        // The counter runs on across both rounds, so each round measures from its own start: 0 to
        // 1 in the first, 1 to 2 in the second.
        const int before = services->loads;
        s->OnClick_MainButton("LOAD");
        EXPECT_FALSE(WaitShown());
        EXPECT_EQ(TextOf(s->lbSaveLoad_Desc_2), "-");
        s->ClosePopup();
        s->OnClick_MainButton("SAVE");
        EXPECT_EQ(services->loads, before + 1) << "not asked again in this pop-up";
        // Two closes are needed: the first folds the cloud panel, the second closes the pop-up
        // itself.
        s->ClosePopup();
        s->ClosePopup();
        EXPECT_EQ(Setting(), nullptr);
        g().Frames(1);
    }

    auto* s = OpenSettings(false);
    s->OnClick_MainButton("SAVE");
    s->OnClick_SaveLoad();  // no answer queued: a failure
    EXPECT_FALSE(WaitShown());
    // A failed save leaves the settings open behind the toast, unlike a failed load, which closes
    // them.
    EXPECT_EQ(TextOf(Popups().popup_SemiNotice->lbText), Local("str_semipopup_save_fail"));
    EXPECT_EQ(Setting(), s);
}

// The copy and the current game differ on purpose: the copy has 4321 gold and no VIP, the current
// game 5 gold and VIP. Afterwards the gold must come from the copy and the VIP state from the
// current game.
TEST_F(SettingsPopups, ARestoreReplacesTheSaveKeepsACurrentVipAndEndsInTheMainGame) {
    auto& user = game::UserData::Instance();
    g().record().SetGold(engine::BigInteger(4321));
    user.SetVIP(false, false);
    const std::string copy = user.GetSave_AllData();
    g().record().SetGold(engine::BigInteger(5));
    user.SetVIP(true, false);
    g().WaitLoading();
    // Moves the player out of the main game, so that ending in game type 0 is the restore's doing.
    g().scene()->SetGameChange(1);
    g().Advance(2.5);
    ASSERT_EQ(g().scene()->gameType, 1);
    // Starts from an empty pop-up list, whatever the change of game may have opened.
    Popups().HideAllPopup(nullptr);

    auto* s = OpenSettings(false);
    ASSERT_NE(s, nullptr);
    s->OnClick_MainButton("LOAD");
    // Queued after LOAD, not before: the date request would have used it up. That request finds an
    // empty queue and fails, which does not stop the load itself.
    services->loadAnswers.push_back(Success(LoadBody("01/31/2024 17:05:09", copy)));
    // Only the flying effects' tweens outlive the restore (a stage rebuild would keep the other).
    auto* keeper = engine::GameObject::Create("Keeper");
    engine::Tweens::MoveX(keeper->transform(), 100, 100).SetId("Effect_Move");
    engine::Tweens::MoveY(keeper->transform(), 100, 100).SetId("piggyIcon");
    // Answers are not held here, so the whole reply is handled inside this call and the checks
    // below need no frames in between.
    s->OnClick_SaveLoad();
    EXPECT_EQ(Setting(), nullptr);
    EXPECT_FALSE(WaitShown());
    EXPECT_TRUE(engine::Tweens::IsTweening("Effect_Move"));
    EXPECT_FALSE(engine::Tweens::IsTweening("piggyIcon"));
    g().Advance(2.5);
    EXPECT_EQ(g().scene()->gameType, 0);
    EXPECT_TRUE(g().scene()->isLoadComplete);
    // The user data is fetched anew instead of through the earlier reference, because a restore
    // may put another root object in its place.
    EXPECT_EQ(game::UserData::Instance().GetMainStageData().GetGold(), engine::BigInteger(4321));
    EXPECT_TRUE(game::UserData::Instance().IsVIP());

    // Every record was written: a restart reads the restored game.
    g().host().Restart();
    EXPECT_EQ(game::UserData::Instance().GetMainStageData().GetGold(), engine::BigInteger(4321));
}

// The four answers break at successive steps: a failed request, a reply without items, a save that
// is not JSON, and a save given as an object where text is expected.
TEST_F(SettingsPopups, ALoadWithoutAReadableCopyShowsItsToastAndReplacesNothing) {
    g().record().SetGold(engine::BigInteger(77));
    // The address serves as identity: if it is unchanged at the end, the root was not swapped for
    // another one.
    game::UserData* root = &game::UserData::Instance();
    for (const Result& answer :
         {Result{}, Success("{\"result\":1}"), Success(LoadBody("d", "not a document")),
          Success("{\"result\":1,\"items\":{\"date\":\"d\",\"gamedata\":{\"nested\":1}}}")}) {
        SCOPED_TRACE(answer.data);
        auto* s = OpenSettings(false);
        // Each round uses two answers in order: this one for the date request of LOAD, the next
        // for the load itself.
        services->loadAnswers.push_back(Success(LoadBody("d", "{}")));
        s->OnClick_MainButton("LOAD");
        services->loadAnswers.push_back(answer);
        s->OnClick_SaveLoad();
        EXPECT_EQ(Setting(), nullptr);
        EXPECT_FALSE(WaitShown());
        EXPECT_EQ(TextOf(Popups().popup_SemiNotice->lbText), Local("str_semipopup_load_fail"));
        EXPECT_EQ(&game::UserData::Instance(), root);
        EXPECT_EQ(g().record().GetGold(), engine::BigInteger(77));
        g().Frames(1);
    }
}

// Each case changes one thing in an otherwise valid save, so a refusal can be traced to that
// change. A refused copy must leave both the live game and the stored records as they were.
TEST_F(SettingsPopups, ACloudCopyThatIsNotWholeAndSoundChangesNothing) {
    g().WaitLoading();
    g().record().SetGold(engine::BigInteger(123456789));
    // Taken from the running game rather than written by hand, so the base document has the
    // members a real save has.
    const engine::Json good = engine::Json::parse(game::UserData::Instance().GetSave_AllData());
    // Works on a copy, so edits do not pile up from case to case.
    auto edited = [&](const std::function<void(engine::Json&)>& edit) {
        engine::Json doc = good;
        edit(doc);
        return doc.dump();
    };
    // Takes a keyed snapshot of the store, which makes the comparison independent of record order.
    // The game time record is left out, so a change to it alone does not count as a write by the
    // load.
    auto records = [] {
        std::map<std::string, std::string> out;
        for (const auto& e : engine::SettingsStore::AllAsText())
            if (e.key != "Save_GameTimeData") out[e.key] = e.text;
        return out;
    };
    const auto before = records();
    // The cases cover missing parts, values below their lower bound, values past the game data,
    // and a number of the wrong size. Removing _goods, for example, leaves the stage record
    // intact, so the wallet check alone has to refuse it.
    const struct {
        const char* name;
        std::string gamedata;
    } cases[] = {
        {"empty", "{}"},
        {"no stage record", edited([](engine::Json& d) { d.erase("_stageData"); })},
        {"no wallet", edited([](engine::Json& d) { d.erase("_goods"); })},
        {"a required member missing", edited([](engine::Json& d) { d["_stageData"].erase("gold"); })},
        {"negative gold", edited([](engine::Json& d) { d["_stageData"]["gold"] = "-5"; })},
        {"negative cookies", edited([](engine::Json& d) { d["_stageData"]["upgradeValue"] = "-100"; })},
        {"negative gems", edited([](engine::Json& d) { d["_goods"]["0"] = -3; })},
        {"stage -3", edited([](engine::Json& d) { d["_stageData"]["stage"] = -3; })},
        {"stage past the data", edited([](engine::Json& d) { d["_stageData"]["stage"] = 100000; })},
        {"level -100", edited([](engine::Json& d) { d["_stageData"]["layerLevel"]["1"] = -100; })},
        {"level past the data", edited([](engine::Json& d) { d["_stageData"]["layerLevel"]["1"] = 100000; })},
        {"gold too big to read", edited([](engine::Json& d) { d["_stageData"]["gold"] = 1e300; })},
    };
    game::UserData* root = &game::UserData::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = OpenSettings(false);
        services->loadAnswers.push_back(Success(LoadBody("d", "{}")));
        s->OnClick_MainButton("LOAD");
        services->loadAnswers.push_back(Success(LoadBody("d", c.gamedata)));
        s->OnClick_SaveLoad();
        EXPECT_EQ(TextOf(Popups().popup_SemiNotice->lbText), Local("str_semipopup_load_fail"));
        EXPECT_EQ(&game::UserData::Instance(), root);
        EXPECT_EQ(g().record().GetGold(), engine::BigInteger(123456789));
        EXPECT_EQ(records(), before) << "nothing written, not even the backup";
        g().Frames(1);
    }

    // A sound copy keeps the player's own records under the backup key, in the same commit.
    const std::string mine = game::UserData::Instance().GetSave_AllData();
    auto* s = OpenSettings(false);
    services->loadAnswers.push_back(Success(LoadBody("d", "{}")));
    s->OnClick_MainButton("LOAD");
    services->loadAnswers.push_back(
        Success(LoadBody("d", edited([](engine::Json& d) { d["_stageData"]["gold"] = "42"; }))));
    s->OnClick_SaveLoad();
    g().Advance(2.5);
    EXPECT_EQ(game::UserData::Instance().GetMainStageData().GetGold(), engine::BigInteger(42));
    EXPECT_EQ(engine::SettingsStore::GetString(game::Popup_Setting::kRestoreBackupKey), mine);
}

// This pop-up shares the sound manager and services with the newer settings but plays no sound for
// its switches, and its labels are checked as fixed texts rather than by localization key.
TEST_F(SettingsPopups, TheOlderOptionsPopupSwitchesSoundQuietlyAndSignsInOrOut) {
    Popups().ShowPopup_Option();
    auto* o = Popups().FindPopup<game::Popup_Option>();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(TextOf(o->lbVersion), "버전: " + engine::Device::version());
    EXPECT_EQ(TextOf(o->lbID), "ID: player-7");
    EXPECT_EQ(TextOf(o->lbGPGS), "GPGS_LOGIN");

    // Shown again on the same pop-up: one tap still switches once.
    Popups().ShowPopup_Option();
    engine::Audio::ClearHistory();
    ASSERT_TRUE(Tap(o->btnBGM->gameObject()));
    // If showing the pop-up twice had attached the handler twice, one tap would mute and unmute
    // again, and this would be false.
    EXPECT_TRUE(game::SoundManager::Instance()->IsMute_BGM());
    ASSERT_TRUE(Tap(o->btnSFX->gameObject()));
    EXPECT_TRUE(game::SoundManager::Instance()->IsMute_SFX());
    EXPECT_TRUE(engine::Audio::History().empty());

    ASSERT_TRUE(TapIn(o, "Window/Button_GPGS"));
    EXPECT_EQ(services->logins, 1);
    // The sign-in is simulated by hand, with a new id to show that the labels are read again after
    // the click.
    services->signedIn = true;
    services->userId = "signed-in";
    o->OnClick_GPGS();
    EXPECT_EQ(services->logouts, 1);
    // The fake stays signed in after LogOut, so the refreshed label still offers the logout.
    EXPECT_EQ(TextOf(o->lbGPGS), "GPGS_LOGOUT");
    EXPECT_EQ(TextOf(o->lbID), "ID: signed-in");
}

TEST_F(SettingsPopups, TheRatePopupSendsThePlayerToTheReviewAndCloses) {
    Popups().ShowPopup_RateUs();
    auto* r = Popups().FindPopup<game::Popup_RateUs>();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(TapIn(r, "Window/Btn_Sure"));
    EXPECT_EQ(services->reviews, 1);
    EXPECT_EQ(Popups().FindPopup<game::Popup_RateUs>(), nullptr);
}

TEST_F(SettingsPopups, EveryTextOfThePopupsExistsInAllThreeLanguages) {
    for (const char* lang : {"ko", "en", "ja"}) {
        SCOPED_TRACE(lang);
        // Switched before the pop-ups are created, so their labels are built in the language under
        // test.
        game::LocalizationManager::Instance().ReloadLocalizationData(lang);
        Popups().ShowPopup_Setting();
        Popups().ShowPopup_RateUs();
        g().Frames(2);
        std::vector<engine::GameObject*> roots{Bar().gameObject()};  // its menu labels
        for (auto* p : Popups().OpenPopups()) roots.push_back(p->gameObject());
        for (auto* root : roots)
            for (auto* local : root->GetComponentsInChildren<game::LocalizationComponent>(true)) {
                SCOPED_TRACE(local->key);
                // Resolved again explicitly, since the bottom bar's labels existed before the
                // language changed.
                local->SetLocalize();
                // NONE is the text that marks a key without a translation; the traces name the
                // language and key at fault.
                EXPECT_NE(local->GetComponent<engine::Text>()->text, "NONE");
            }
        Popups().HideAllPopup(nullptr);
        g().Frames(1);
    }
}

// Until the platform layer installs its wrappers: the engine's stand-ins, a logged entry point,
// and cloud requests that fail at once so the overlay comes down.
class SettingsStandIns : public SettingsPopups {
protected:
    // Runs after the base constructor has booted the game with the fake, then removes it, so
    // requests from here on reach the default services.
    SettingsStandIns() { game::ISettingsServices::Set(nullptr); }
};

TEST_F(SettingsStandIns, TheDefaultServicesFailTheCloudAndOpenTheReviewLink) {
    engine::Device::SetDebugBuild(true);
    // A stored id would take the place of the default one expected below.
    engine::SettingsStore::DeleteKey("Editor_UserId");
    auto* s = OpenSettings();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(TextOf(s->lbID), "User ID : Ostrel_Editor");
    s->OnClick_MainButton("SAVE");
    EXPECT_FALSE(WaitShown());
    EXPECT_EQ(TextOf(s->lbSaveLoad_Desc_2), "-");
    // One request for the date; the failed answer came back at once, so the overlay is already
    // down.
    EXPECT_EQ(game::StandInLog::Count("Kes_SaveLoad.Send_LoadData"), 1);
    s->OnClick_SaveLoad();
    EXPECT_FALSE(WaitShown());
    EXPECT_EQ(TextOf(Popups().popup_SemiNotice->lbText), Local("str_semipopup_save_fail"));
    // The cloud panel is still open, and ClosePopup would merely fold it; this takes the whole
    // pop-up away.
    s->hidePopup();

    Popups().ShowPopup_RateUs();
    Popups().FindPopup<game::Popup_RateUs>()->onClick_Sure();
    EXPECT_EQ(engine::Device::OpenedURLs().back(), game::GameConsts::GAME_REVIEW_URL());
    // Drops the override, so the following tests see the real build kind again.
    engine::Device::SetDebugBuild(std::nullopt);
}

}  // namespace
