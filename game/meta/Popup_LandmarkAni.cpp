/*
 * Plays the landmark change on the field's own landmark object instead of a copy. Showing the
 * pop-up hides the HUD, moves the camera, and on arrival reparents the landmark under the pop-up,
 * swaps it and starts a short wait. Each way out goes through RestoreLandmark, which relies on the
 * parent and sorting layer recorded before the lift.
 */
#include "game/meta/Popup_LandmarkAni.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/data/SoundManager.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameScene.h"
#include "game/world/Landmark.h"
#include "game/world/RailManager.h"

namespace game {
namespace {

void ShowHudAndLayers(bool show) {
    if (GameUI* ui = GameUI::Instance()) ui->SetActiveGameUI(show, true);
    if (GamePopup* popup = GamePopup::Instance()) popup->SetActivePopupParent(show);
}

Landmark* FieldLandmark() {
    RailManager* rails = RailManager::Current();
    return rails ? rails->GetLandmark() : nullptr;
}

}  // namespace

// The index is stored first because the arrival callback reads it. The HUD is hidden before the
// focus starts, as the focus may call hidePopup at once, and that has to be the last word on the
// HUD.
void Popup_LandmarkAni::ShowPopup_LandmarkAni(int idx) {
    changeIdx = idx;
    gameObject()->SetActive(true);
    isDontBackButton = true;
    ShowHudAndLayers(false);
    StartLandmarkFocus();
}

void Popup_LandmarkAni::StartLandmarkFocus() {
    Landmark* landmark = FieldLandmark();
    if (!landmark) {
        // Nothing on the field to change: the record already holds the new landmark.
        hidePopup();
        return;
    }
    // Recorded before the lift; afterwards parent() would give the pop-up itself.
    initParent = landmark->gameObject()->parent();
    engine::GameObject* first = landmark->gameObject()->childCount() > 0 ? landmark->gameObject()->GetChild(0) : nullptr;
    landmarkRenderer = first ? first->GetComponentInChildren<engine::SpriteRenderer>() : nullptr;
    initSortingLayer = landmarkRenderer ? landmarkRenderer->sortingLayerName : "";
    engine::Ref<Popup_LandmarkAni> self(this);
    engine::Ref<Landmark> field(landmark);
    // May run long after this method returns, so it holds Refs and tests them again: the pop-up
    // may have closed or the landmark gone during the camera move.
    auto arrive = [self, field] {
        if (!self || self->IsClosed()) return;
        if (!field) {
            self->hidePopup();
            return;
        }
        // Marks that there is something to undo. Until this is set, a close during the camera move
        // leaves the landmark untouched.
        self->lifted_ = field->gameObject();
        field->gameObject()->SetParent(self->gameObject(), true);
        if (auto* r = self->landmarkRenderer.get()) r->sortingLayerName = "GameUI";
        if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound("sfx_card_levelup", 0.3f);
        field->SetLandmark(self->changeIdx, true);
        self->StartRoutine(self->SetDelay());
    };
    if (GameScene* scene = GameScene::Instance())
        scene->MoveCamera(landmark->transform()->position().y, true, arrive);
    else
        arrive();
}

engine::Routine Popup_LandmarkAni::SetDelay() {
    co_await engine::WaitForSeconds(kDelaySeconds);
    // hidePopup restores too, but by then lifted_ is null and the second call does nothing.
    RestoreLandmark();
    hidePopup();
}

void Popup_LandmarkAni::RestoreLandmark() {
    engine::GameObject* landmark = lifted_.get();
    // Moved back only while it still hangs under this pop-up, so a landmark that was reparented
    // meanwhile stays where it is.
    if (landmark && landmark->parent() == gameObject() && initParent) landmark->SetParent(initParent.get(), true);
    if (landmark)
        if (auto* r = landmarkRenderer.get()) r->sortingLayerName = initSortingLayer;
    lifted_ = nullptr;
}

void Popup_LandmarkAni::hidePopup() {
    // A second close must not switch the HUD on again.
    if (IsClosed()) return;
    // Closed mid-show (a new game stage): the field's landmark never goes down with the pop-up.
    RestoreLandmark();
    ShowHudAndLayers(true);
    PopupBase::hidePopup();
}

// Covers destruction without a hidePopup call; after a normal close there is nothing left to
// restore.
void Popup_LandmarkAni::OnDestroy() { RestoreLandmark(); }

void Popup_LandmarkAni::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        root->AddComponent<Popup_LandmarkAni>();
        return root;
    });
    PopupShows::Popup_LandmarkAni_ShowPopup_LandmarkAni = [](PopupBase& p, int idx) {
        if (auto* popup = dynamic_cast<Popup_LandmarkAni*>(&p)) popup->ShowPopup_LandmarkAni(idx);
    };
}

}  // namespace game
