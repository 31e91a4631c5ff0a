/*
 * Runs the game's UI in a headless host with the scene and the tutorial replaced by fakes, so a
 * test can send input and then read back what the UI asked for. SetUp registers stand-alone pop-up
 * templates and binds the show operations to a shared log before it boots. The boot callback then
 * installs fresh fakes, loads data and builds the scene from the UI templates. Screen size, stage
 * and the other boot settings are read during a boot, so a change to them counts from the next
 * Reboot or NewHost.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/sprites/Camera.h"
#include "engine/testing/Host.h"
#include "engine/widgets/Image.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/LocalizationManager.h"
#include "game/data/TableManager.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/IUiScene.h"
#include "game/ui/IUiTutorial.h"
#include "game/ui/InGameUI.h"
#include "game/ui/PopupShows.h"
#include "game/ui/RegisterUiTemplates.h"
#include "game/ui/UiFactory.h"

namespace uitest {

// The scene side as a test sets it up.
struct FakeScene : game::IUiScene {
    bool loaded = true;
    int stage = 3;
    // An empty optional tells the UI that there is nothing to point at; a test assigns a height to
    // make that target exist.
    std::optional<float> startReadyY, endAlarmY, guestY, landmarkY, fortuneY;
    std::vector<float> readyFloorYs;
    bool startAuto = false, endAuto = false;
    std::vector<std::pair<bool, bool>> middles;  // open, can automate
    std::vector<float> cameraMoves;
    std::vector<std::string> calls;

    bool IsLoadComplete() override { return loaded; }
    int GetStage() override { return stage; }
    // The callback runs before this returns, so code that waits for the camera goes on at once.
    // The height is logged first, so a move started from the callback comes after this one in
    // cameraMoves.
    void MoveCamera(float y, bool, std::function<void()> cb) override {
        cameraMoves.push_back(y);
        if (cb) cb();
    }
    void FieldTouchDown(bool isUI) override { calls.push_back(isUI ? "down ui" : "down"); }
    void FieldTouchUp() override { calls.push_back("up"); }
    void SetActiveField(bool show) override { calls.push_back(show ? "field on" : "field off"); }
    std::optional<float> StartFloorReadyY() override { return startReadyY; }
    std::vector<float> ReadySlotFloorYs() override { return readyFloorYs; }
    std::optional<float> EndFloorAlarmY() override { return endAlarmY; }
    std::optional<float> SpecialGuestCompleteY() override { return guestY; }
    std::optional<float> LandmarkY() override { return landmarkY; }
    std::optional<float> FortuneCookieAlarmY() override { return fortuneY; }
    bool StartFloorCanAutomate() override { return startAuto; }
    bool EndFloorCanAutomate() override { return endAuto; }
    int MiddleFloorCount() override { return static_cast<int>(middles.size()); }
    // The index is not checked: i must lie between 0 and MiddleFloorCount() - 1, which is the size
    // of middles.
    bool IsMiddleFloorOpen(int i) override { return middles[i].first; }
    bool MiddleFloorCanAutomate(int i) override { return middles[i].second; }
    void InitTerrace(engine::GameObject*) override { calls.push_back("init terrace"); }
};

// The tutorial as a test sets it up; every start and advance is recorded.
struct FakeTutorial : game::IUiTutorial {
    std::set<int> done;
    int playing = 0;  // 0: no overlay
    int step = 0;
    std::vector<std::string> calls;

    bool IsTutorial(int idx) override { return done.count(idx) > 0; }
    // An idx of -1 asks whether any tutorial is on screen. With playing at 3, both -1 and 3 give
    // true and 2 gives false.
    bool IsPalyingTutorial(int idx) override { return idx == -1 ? playing != 0 : playing == idx; }
    // Showing is logged without changing playing or step, so a test that needs the overlay up sets
    // those itself.
    void ShowTutorial(int idx, int s) override {
        calls.push_back("show " + std::to_string(idx) + " " + std::to_string(s));
    }
    // The entry carries the tutorial that was playing at the call, and step stays as the test left
    // it.
    void NextTutorial() override { calls.push_back("next " + std::to_string(playing)); }
    int CurrentStep() override { return step; }
};

// A pop-up of the tests; it can refuse to close, as the fortune board does while it animates.
class TestPopup : public game::PopupBase {
public:
    bool decline = false;
    // Counts attempts, refused ones included, so a test can tell a declined close from one that
    // was never asked for.
    int closeCalls = 0;
    void hidePopup() override {
        ++closeCalls;
        // Returning here skips the base class's close, so the pop-up stays open.
        if (decline) return;
        PopupBase::hidePopup();
    }
};

// "Popup/<name>": a dim and a window, with a TestPopup on the root.
inline void RegisterTestPopup(const std::string& name) {
    // The name is captured by value because the builder runs later, when the template is
    // instantiated, and the caller's string may be gone by then.
    engine::Templates::Register("Popup/" + name, [name](engine::GameObject* parent) {
        auto* root = game::UiFactory::Stretch(name, parent);
        game::UiFactory::Dim("Dim", root);
        game::UiFactory::Panel("Window", root, {0, 0}, {400, 300}, game::UiFactory::kWindowColor);
        root->AddComponent<TestPopup>();
        return root;
    });
}

inline int PlayCount(const std::string& key) {
    // The count covers the history since it was last cleared, which SetUp does before the boot;
    // sounds played during the boot are therefore included.
    const auto& h = engine::Audio::History();
    return static_cast<int>(std::count_if(h.begin(), h.end(), [&](const auto& r) { return r.key == key; }));
}

// The game's UI in the headless host: a main camera, the in-field layer, the HUD and the pop-up
// manager, with the scene and the tutorial faked.
class UiTest : public ::testing::Test {
protected:
    // Each new host starts its clock here, so results that depend on time do not vary with the day
    // the tests run.
    static constexpr int64_t kStartTicks = 639'000'000'000'000'000;  // a fixed UTC instant

    void SetUp() override {
        // The show operations are static, so bindings from an earlier test are dropped before new
        // ones are made.
        game::PopupShows::Reset();
        shows = std::make_shared<std::vector<std::string>>();
        for (const char* name :
             {"Popup_Offline", "Popup_NextStage", "Popup_RewardDim", "Popup_RewardDim2", "Popup_Roulette",
              "Popup_Setting", "Popup_Booster", "Popup_Shop", "Popup_CardList", "Popup_PurchaseCheck",
              "Popup_RewardGiftBox", "Popup_New_card", "Popup_Landmark", "Popup_Fortune", "Popup_VIP"})
            RegisterTestPopup(name);
        // The log must exist by now: the bindings copy its shared pointer, and a log assigned to
        // shows later would stay empty.
        BindRecordingShows();
        engine::Audio::ClearHistory();
        StartHost();
    }

    void StartHost() {
        engine::testing::HostOptions options;
        options.clockTicks = kStartTicks;
        options.screenWidth = screenWidth;
        options.screenHeight = screenHeight;
        // The callback captures the fixture, so the host must be gone before the fixture is;
        // TearDown sees to that.
        options.boot = [this] { BootUi(); };
        host = std::make_unique<engine::testing::Host>(options);
        host->Boot();
    }

    void TearDown() override {
        // The host goes first, while the bindings and the fixture it may still use exist.
        host.reset();
        game::PopupShows::Reset();
        engine::Audio::ClearHistory();
    }

    void BootUi() {
        // Each boot makes new fakes: recorded calls and settings such as loaded start over, and
        // only the boot settings carry across. Fetch scene and tutorial again after a restart.
        scene = std::make_shared<FakeScene>();
        scene->stage = stageAtBoot;
        tutorial = std::make_shared<FakeTutorial>();
        game::IUiScene::Set(scene);
        game::IUiTutorial::Set(tutorial);
        if (safeAreaAtBoot) engine::Screen::SetSafeArea(*safeAreaAtBoot);
        // 0 leaves the provider's own source in place. The value is copied into the lambda, so a
        // later change to gameTypeAtBoot has no effect before the next boot.
        if (gameTypeAtBoot) game::GameTypeProvider::SetSource([t = gameTypeAtBoot] { return t; });
        auto& define = game::TableManager::Instance()._dataDefine.infos;
        // Overrides are written into the table before the UI is built; a key that already exists
        // is replaced and a new one is added.
        for (auto& [key, value] : defines) define[key] = value;
        game::LocalizationManager::Instance().InitLocalizationData("en");
        game::GameResources::LoadAtlasAll();
        game::GameResources::LoadAudioData();
        game::RegisterUiTemplates();
        // The camera is created and tagged before the three UI templates, so it can already be
        // found by its tag while they are set up.
        engine::SceneManager::RegisterScene(0, "UiTest", [](engine::Scene&) {
            auto* cam = engine::GameObject::Create("Main Camera");
            cam->SetTag("MainCamera");
            cam->transform()->SetPosition({0, 0, -10});
            cam->AddComponent<engine::Camera>();
            engine::Templates::Instantiate(game::InGameUI::kTemplate);
            engine::Templates::Instantiate(game::GameUI::kTemplate);
            engine::Templates::Instantiate(game::GamePopup::kTemplate);
        });
        engine::SceneManager::LoadSceneNow(0);
    }

    // Every show operation the tests use records its call and shows the pop-up.
    void BindRecordingShows() {
        // The bindings hold the log itself and not the fixture, so they keep a valid target for as
        // long as they are bound.
        auto log = shows;
        // Logs before activating, so anything that activation sets off is logged after the pop-up
        // that caused it.
        auto note = [log](game::PopupBase& p, const std::string& what) {
            log->push_back(what);
            p.gameObject()->SetActive(true);
        };
        using S = game::PopupShows;
        S::Popup_Offline_ShowPopup_Offline = [note](game::PopupBase& p, int t, int64_t) {
            note(p, "offline " + std::to_string(t));
        };
        S::Popup_NextStage_ShowPopup_NextStage = [note](game::PopupBase& p, int s) {
            note(p, "next " + std::to_string(s));
        };
        // The entry begins with the pop-up's own name, which tells Popup_RewardDim from
        // Popup_RewardDim2: three rewards on the second give "Popup_RewardDim2 3".
        S::Popup_RewardDim_ShowPopup_RewardDim = [note](game::PopupBase& p,
                                                        const std::vector<game::RewardData>& l) {
            note(p, p.name() + " " + std::to_string(l.size()));
        };
        S::Popup_Roulette_ShowPopup_Roulette = [note](game::PopupBase& p) { note(p, "roulette"); };
        S::Popup_Setting_ShowPopup_Setting = [note](game::PopupBase& p) { note(p, "setting"); };
        S::Popup_AdBooster_ShowPopup_AdBooster = [note](game::PopupBase& p) { note(p, "booster"); };
        S::Popup_Shop_ShowShopPopup = [note](game::PopupBase& p, game::E_SHOP_TYPE t) {
            note(p, "shop " + std::to_string(static_cast<int>(t)));
        };
        S::Popup_Shop_SetFocus = [note](game::PopupBase& p, game::E_SHOP_TYPE t) {
            note(p, "shop focus " + std::to_string(static_cast<int>(t)));
        };
        S::Popup_Card_ShowPopup_Card = [note](game::PopupBase& p) { note(p, "cards"); };
        // Only the number of boxes is logged; their contents and the flag are dropped.
        S::Popup_RewardGiftBox_ShowPopup_RewardGiftBox =
            [note](game::PopupBase& p, const std::vector<game::PopupRewardData>& b, bool) {
                note(p, "giftbox " + std::to_string(b.size()));
            };
        S::Popup_NewCard_ShowPopup_NewCard = [note](game::PopupBase& p, int idx) {
            note(p, "newcard " + std::to_string(idx));
        };
        // Unlike the others this captures just the log: adding a card to the pop-up leaves its
        // active state alone.
        S::Popup_NewCard_AddNewCardIdx = [log](game::PopupBase&, int idx) {
            log->push_back("addcard " + std::to_string(idx));
        };
        S::Popup_Landmark_ShowPopup_Landmark = [note](game::PopupBase& p) { note(p, "landmark"); };
        S::Popup_Fortune_ShowPopup_Fortune = [note](game::PopupBase& p) { note(p, "fortune"); };
        // The callback argument is dropped and never runs; the entry keeps the spot the offer was
        // opened from.
        S::Popup_VIP_ShowPopup_VIP = [note](game::PopupBase& p, std::function<void()>,
                                            const std::string& spot) { note(p, "vip " + spot); };
    }

    // The singletons are dereferenced unchecked, so these helpers need a booted host.
    game::GamePopup& Popups() { return *game::GamePopup::Instance(); }
    game::GameUI& Hud() { return *game::GameUI::Instance(); }
    // Lists open pop-ups from the bottom up, including queued ones that are not shown yet.
    std::vector<std::string> OpenNames() {
        std::vector<std::string> out;
        for (auto* p : Popups().OpenPopups()) out.push_back(p->name());
        return out;
    }
    // The name must have been registered with RegisterTestPopup, as that template is what puts a
    // TestPopup on the root.
    TestPopup* Open(const std::string& name) { return Popups().CreatePopup<TestPopup>(name); }

    // Set before Boot (SetUp boots with these; Reboot restarts the game on the same data,
    // NewHost starts a fresh one with the screen given here).
    int stageAtBoot = 3;
    int screenWidth = 640, screenHeight = 1136;
    // When unset, the boot leaves the safe area as the host has it.
    std::optional<engine::Rect> safeAreaAtBoot;
    int gameTypeAtBoot = 0;
    std::map<std::string, float> defines;
    void Reboot() { host->Restart(); }
    void NewHost() {
        // Destroys the old host before the new one is built; assigning over it in StartHost would
        // let the two overlap.
        host.reset();
        StartHost();
    }

    std::unique_ptr<engine::testing::Host> host;
    std::shared_ptr<FakeScene> scene;
    std::shared_ptr<FakeTutorial> tutorial;
    // One log lasts for the whole test: Reboot and NewHost do not empty it, while scene->calls
    // begins anew with its fake.
    std::shared_ptr<std::vector<std::string>> shows;
};

}  // namespace uitest
