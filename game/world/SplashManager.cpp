/*
 * Builds the splash scene in code and moves on to the game scene after a delay or a tap.
 * BuildScene creates the camera, the canvas with its buttons and then the manager, whose Start
 * begins the timed routine. The timer and the start button both end in StartGame, where started_
 * lets only the first of them through.
 */
#include "game/world/SplashManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/sprites/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/services/CVCoreUtils.h"
#include "game/services/PellamRec.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameScene.h"

namespace game {

void SplashManager::StartGame() {
    // The animation's end and a tap on the screen may both ask; the scene loads once.
    if (started_) return;
    // Set before the load, so that a second request arriving while the load is under way is
    // already turned away.
    started_ = true;
    engine::SceneManager::LoadScene(GameScene::kBuildIndex);
}

void SplashManager::OnClickCadpa() { CVCoreUtils::BroadcastCommand(1001, std::nullopt); }

void SplashManager::Start() { StartRoutine(SplashAnimation()); }

// The wait is not cancelled by a tap: if the player taps after 0.5 seconds, the load starts then,
// and should the routine still reach its end at 1.5 seconds, StartGame returns at once.
engine::Routine SplashManager::SplashAnimation() {
    co_await engine::WaitForSeconds(kSplashSeconds);
    StartGame();
}

// Static, because it runs before there is a manager; the scene argument is not used.
void SplashManager::BuildScene(engine::Scene&) {
    engine::GameObject::Create(PellamRec::kObjectName)->AddComponent<PellamRec>();
    auto* camObj = engine::GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform()->SetPosition({0, 0, -10});
    auto* camera = camObj->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color{0.98f, 0.93f, 0.82f, 1};

    auto* root = engine::GameObject::CreateUI("Canvas_Splash");
    UiFactory::CameraCanvas(root, "UI", 0);
    UiFactory::Icon("Logo", root, {0, 120}, {360, 240}, "img_logo");
    auto* title = UiFactory::Label("Label_Title", root, {0, -80}, {560, 60}, 36,
                                   engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
    title->text = "Marrowfield";
    auto* start = UiFactory::TextButton("Btn_Start", root, {0, -260}, {300, 90}, UiFactory::kGreenColor, 30);
    // The caption sits in a child named "Text"; without that child the button simply keeps what it
    // has.
    if (auto* t = start->gameObject()->Find("Text"))
        if (auto* text = t->GetComponent<engine::Text>()) text->text = "START";
    auto* cadpa = UiFactory::TextButton("Btn_Cadpa", root, {240, -500}, {120, 60}, UiFactory::kGreyColor, 22);
    if (auto* t = cadpa->gameObject()->Find("Text"))
        if (auto* text = t->GetComponent<engine::Text>()) text->text = "12+";

    auto* manager = engine::GameObject::Create("SplashManager")->AddComponent<SplashManager>();
    // The buttons and the manager are separate objects, so the listeners test a Ref before they
    // call into the manager.
    engine::Ref<SplashManager> ref(manager);
    start->onClick.AddListener([ref] {
        if (ref) ref->StartGame();
    });
    cadpa->onClick.AddListener([ref] {
        if (ref) ref->OnClickCadpa();
    });
}

}  // namespace game
