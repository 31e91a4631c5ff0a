/*
 * Runs the automation show as a chain of callbacks and timed routines. The show call hides the
 * floor's button and the HUD and sends the camera off; on arrival the floor icon is copied, and a
 * short routine then shows the copy and the mascot on the effect canvas. Either the mascot's end
 * event or the timeout leads to EndShow, which puts everything back and closes the pop-up. The
 * flag ended_ ties these paths together: steps that resume late test it and stop.
 */
#include "game/world/Popup_LayerAutoAni.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Image.h"
#include "game/data/SoundManager.h"
#include "game/ui/AnimationListener.h"
#include "game/ui/GameUI.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/FieldCameraControll.h"
#include "game/world/GameScene.h"
#include "game/world/LayerLevelUpButton.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"

namespace game {

void Popup_LayerAutoAni::ShowPopup_LayerAutoAni(int layerOrder, LayerLevelUpButton* button) {
    layerLevelUpButton = button;
    ended_ = false;
    GameScene* scene = GameScene::Instance();
    effectCanvas = scene ? scene->effectCanvas : engine::Ref<engine::GameObject>();
    isDontBackButton = true;
    // The listener and the camera may call back late, so the lambdas hold a Ref and test it before
    // use.
    engine::Ref<Popup_LayerAutoAni> self(this);
    if (auto* anim = animator.get())
        if (auto* listener = anim->GetComponent<AnimationListener>())
            listener->eventListener = [self](const std::string& key) {
                if (self) self->AnimationEvent(key);
            };
    float y = 0;
    RailManager* rails = RailManager::Current();
    // Picks the height the camera travels to. Order 0 uses the camera's MaxY, orders 1 to N use
    // the rail floors, and N + 1 is the end floor. With 5 rail floors, order 3 reads
    // GetRailObjectOrder(2), and order 6 gives 6 - 5 == 1, the end floor. If nothing matches, y
    // stays 0.
    if (layerOrder == 0) {
        if (scene)
            if (auto* cam = scene->FieldCameraControll()) y = cam->MaxY();
    } else if (rails && layerOrder - static_cast<int>(rails->GetRailObjectList().size()) == 1) {
        if (auto* end = rails->GetLayerEnd()) y = end->transform()->position().y;
    } else if (auto* floor = rails ? rails->GetRailObjectOrder(layerOrder - 1) : nullptr) {
        y = floor->transform()->position().y;
    }
    gameObject()->SetActive(true);
    if (button) button->gameObject()->SetActive(false);
    if (GameUI* ui = GameUI::Instance()) ui->SetActiveGameUI(false, true);
    // The clean-up runs even when the mascot never raises its end event.
    StartRoutine(TimeoutRoutine());
    // The timeout is already counting here, so camera travel uses up part of its 6 seconds. The
    // mascot needs 0.1 s of wait plus 2 s of animation, which leaves about 3.9 s for the camera
    // before the show is cut short.
    if (scene)
        scene->MoveCamera(y, true, [self] {
            if (self) self->OnCameraArrived();
        });
    else
        OnCameraArrived();
}

void Popup_LayerAutoAni::OnCameraArrived() {
    // The timeout may have ended the show while the camera was moving. Going on would create an
    // icon copy after EndShow has done its clean-up.
    if (ended_) return;
    LayerLevelUpButton* button = layerLevelUpButton.get();
    engine::GameObject* icon = button ? button->objlayerIcon.get() : nullptr;
    engine::GameObject* layer = effectCanvas ? effectCanvas.get() : gameObject();
    if (!objLayerIcon && icon) {
        // A copy of the control's floor icon, drawn on the effect layer.
        auto* copy = UiFactory::Icon("LayerIcon", layer, {0, 0}, {60, 60}, "");
        if (auto* src = icon->GetComponent<engine::Image>()) copy->SetSprite(src->sprite());
        objLayerIcon = copy->gameObject();
        if (auto* clone = objLayerIcon.get()) {
            clone->transform()->SetPosition(icon->transform()->position());
            clone->transform()->SetLocalScale({0.8f, 0.8f, 0});
            // The copy stays hidden until StartShowRoutine has placed it.
            clone->SetActive(false);
        }
    }
    if (auto* mascot = objAutoMate.get())
        if (auto* clone = objLayerIcon.get())
            mascot->transform()->SetPosition(clone->transform()->position());
    StartRoutine(StartShowRoutine());
}

engine::Routine Popup_LayerAutoAni::StartShowRoutine() {
    co_await engine::WaitForSeconds(0.1);
    // The show can end during the wait, so the flag is tested again after resuming.
    if (ended_) co_return;
    LayerLevelUpButton* button = layerLevelUpButton.get();
    engine::GameObject* icon = button ? button->objlayerIcon.get() : nullptr;
    if (auto* layer = effectCanvas.get()) layer->SetActive(true);
    auto* clone = objLayerIcon.get();
    // The icon's position is read afresh, because it may have changed during the wait.
    if (clone && icon) clone->transform()->SetPosition(icon->transform()->position());
    if (auto* mascot = objAutoMate.get()) {
        if (clone) mascot->transform()->SetPosition(clone->transform()->position());
        // The mascot leaves the pop-up's hierarchy here; EndShow has to bring it back.
        if (auto* layer = effectCanvas.get()) mascot->SetParent(layer, true);
        mascot->SetActive(true);
        if (auto* anim = animator.get()) anim->Play("AutoMate", -1, 0);
    }
    if (clone) clone->SetActive(true);
    if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound("sfx_effect_automate2", 0.3f);
}

engine::Routine Popup_LayerAutoAni::TimeoutRoutine() {
    co_await engine::WaitForSeconds(kEndTimeout);
    if (!ended_) EndShow();
}

void Popup_LayerAutoAni::AnimationEvent(const std::string& eventKey) {
    if (eventKey == "AutoMateEnd") EndShow();
}

// Both the end event and the timeout arrive here. The first call sets ended_ and does the work,
// and a later one returns at once.
void Popup_LayerAutoAni::EndShow() {
    if (ended_) return;
    ended_ = true;
    if (auto* layer = effectCanvas.get()) layer->SetActive(false);
    if (auto* mascot = objAutoMate.get()) {
        mascot->SetActive(false);
        mascot->SetParent(gameObject(), true);
    }
    if (auto* clone = objLayerIcon.get()) engine::GameObject::Destroy(clone);
    objLayerIcon.reset();
    if (auto* button = layerLevelUpButton.get()) button->gameObject()->SetActive(true);
    if (GameUI* ui = GameUI::Instance()) ui->SetActiveGameUI(true, true);
    hidePopup();
}

void Popup_LayerAutoAni::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        auto* block = UiFactory::Dim("Dim", root);
        block->color = engine::Color{0, 0, 0, 0.01f};
        auto* mascot = UiFactory::Icon("AutoMate", root, {0, 0}, {160, 160}, "automate_mascot")->gameObject();
        mascot->SetActive(false);
        auto* anim = mascot->AddComponent<engine::Animator>();
        anim->AddState("AutoMate", 2.0f, false);
        // The event sits at 2.0 s, the full length of the state, and its key must match the one
        // AnimationEvent compares.
        anim->AddEvent("AutoMate", 2.0f, "AutoMateEnd");
        // The listener belongs on the animator's object, where ShowPopup_LayerAutoAni looks for
        // it.
        mascot->AddComponent<AnimationListener>();
        auto* popup = root->AddComponent<Popup_LayerAutoAni>();
        popup->objAutoMate = mascot;
        popup->animator = anim;
        return root;
    });
    PopupShows::Popup_LayerAutoAni_ShowPopup_LayerAutoAni = [](PopupBase& p, int layerOrder,
                                                               LayerLevelUpButton* b) {
        if (auto* popup = dynamic_cast<Popup_LayerAutoAni*>(&p)) popup->ShowPopup_LayerAutoAni(layerOrder, b);
    };
}

}  // namespace game
