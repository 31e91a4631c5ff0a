/*
 * Plays the level-up of cards out in the field: the camera travels to the figure, the figure is
 * lifted into this popup and animated, and then it goes back where it belongs. Cards wait in
 * list_Data, and each finished show calls StartCardLayerFocus for the next until an empty queue
 * closes the popup. The phase tells what is awaited: the camera in Moving, the clock of Update in
 * Watch and Guest, the button's callback in Button. Parents, sibling places and the sorting layer
 * of borrowed objects are saved beforehand, and must be restored before the next card overwrites
 * them.
 */
#include "game/meta/Popup_CardUpAni.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/data/CardInfo.h"
#include "game/data/GameUtil.h"
#include "game/data/SoundManager.h"
#include "game/data/TableManager.h"
#include "game/ui/ButtonScale.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/Kes_ScrollTouch.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/FieldFactory.h"
#include "game/world/GameScene.h"
#include "game/world/LayerLevelUpButton.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailLayerStart.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"
#include "game/world/SpecialGuest.h"
#include "game/world/SpecialGuestManager.h"

namespace game {
namespace {

// The last and first floors are reached through getters of their own, so cards with these layer
// indexes take separate branches below.
constexpr int kEndFloor = 9999;
constexpr int kStartFloor = 1000;

// Switched together so that the field is in clear view during the show; hidePopup turns both on
// again.
void ShowHudAndLayers(bool show) {
    if (GameUI* ui = GameUI::Instance()) ui->SetActiveGameUI(show, true);
    if (GamePopup* popup = GamePopup::Instance()) popup->SetActivePopupParent(show);
}

void Play(const char* sfx) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound(sfx, 0.3f);
}

// Serves the first and last floors, which share the two member names used here. Returns false for
// a missing floor, a unit out of range, or an empty figure or button. The outputs may have been
// written even then, so they count only after true.
template <class Floor>
bool Pick(Floor* floor, int unit, engine::Ref<engine::SkeletonAnimation>& figure,
          engine::Ref<LayerLevelUpButton>& button) {
    if (!floor || unit < 0 || unit >= static_cast<int>(floor->figure_Card.size())) return false;
    figure = floor->figure_Card[static_cast<size_t>(unit)];
    button = floor->ui_btnLevelUp;
    return figure && button;
}

// Back under its old parent at its old place, not appended after its siblings.
void PutBack(engine::GameObject* obj, engine::GameObject* parent, int sibling) {
    // The true keeps the object's place in the world while its parent changes.
    obj->SetParent(parent, true);
    obj->SetSiblingIndex(sibling);
}

}  // namespace

void Popup_CardUpAni::ShowPopup_CardUpAni(int cardIdx, int beValue, int afValue) {
    GamePopup* popups = GamePopup::Instance();
    if (popups && popups->FindPopup("Popup_NextStage")) {
        // Nothing has been borrowed or hidden yet, so the base version is enough and there is
        // nothing to restore.
        PopupBase::hidePopup();
        return;
    }
    gameObject()->SetActive(true);
    isDontBackButton = true;
    // The first card goes through the queue as well, so it is checked and shown in the same way as
    // later ones.
    AddCardData(cardIdx, beValue, afValue);
    ShowHudAndLayers(false);
    StartCardLayerFocus();
}

// Only queues. Called during a show, it leaves the current card alone, and the new one gets its
// turn afterwards.
void Popup_CardUpAni::AddCardData(int cardIdx, int beValue, int afValue) {
    S_CARDUP_DATA data;
    data.SetData(cardIdx, beValue, afValue);
    list_Data.push_back(data);
}

// Starts the next card that can be shown. A card without a table row, an open floor, a figure or a
// button is dropped and the loop tries the one after it; when none is left the popup closes.
void Popup_CardUpAni::StartCardLayerFocus() {
    phase_ = Phase::Idle;
    RailManager* rails = RailManager::Current();
    while (!list_Data.empty()) {
        cardData = list_Data.front();
        list_Data.pop_front();
        const int idx = cardData.GetCardIdx();
        const CardInfo* info = TableManager::Exists() ? TableManager::Instance()._dataCard.GetInfo(idx) : nullptr;
        if (!info) continue;
        // If the guest cannot be found, that method calls back into this one. The calls come to an
        // end, because each card is taken off the queue before it is tried.
        if (info->IsSpecial()) {
            StartSpecialCardFocus();
            return;
        }
        if (!rails) continue;
        // The last two digits are the card's place on its floor, counted from 1: 1203 % 100 - 1
        // gives unit 2. An index ending in 00 gives -1, which the range checks turn away.
        const int unit = idx % 100 - 1;
        engine::Ref<engine::SkeletonAnimation> pickedFigure;
        engine::Ref<LayerLevelUpButton> pickedButton;
        engine::GameObject* floorObj = nullptr;
        if (info->layerIdx == kEndFloor) {
            RailLayerEnd* end = rails->GetLayerEnd();
            if (!Pick(end, unit, pickedFigure, pickedButton)) continue;
            floorObj = end->gameObject();
        } else if (info->layerIdx == kStartFloor) {
            RailLayerStart* start = rails->GetLayerStart();
            if (!Pick(start, unit, pickedFigure, pickedButton)) continue;
            floorObj = start->gameObject();
        } else {
            RailObject* floor = rails->FindRailLayerIdx(info->layerIdx);
            // Floors in between must already be open, and their figures are in figure_Unit, not
            // figure_Card.
            if (!floor || !floor->IsOpenRail() || unit < 0 || unit >= static_cast<int>(floor->figure_Unit.size()))
                continue;
            pickedFigure = floor->figure_Unit[static_cast<size_t>(unit)];
            pickedButton = floor->ui_btnLevelUp;
            if (!pickedFigure || !pickedButton) continue;
            floorObj = floor->gameObject();
        }
        // The members are set only once both picks have succeeded, so a dropped card leaves none
        // of its objects in them.
        layerInfoButton = pickedButton;
        figure = pickedFigure;
        // Read before anything moves: once the icon and the figure are under the popup, their old
        // parent and place can no longer be asked for.
        engine::GameObject* bg = layerInfoButton->spBG.get();
        initParent_layerIcon = bg ? bg->parent() : nullptr;
        layerIconSibling_ = bg ? bg->GetSiblingIndex() : 0;
        initParent_figure = figure->gameObject()->parent();
        figureSibling_ = figure->gameObject()->GetSiblingIndex();
        // Out of sight while the camera travels; LiftFigure shows it again on arrival.
        figure->gameObject()->SetActive(false);
        figureRenderer = FieldFactory::Body(figure.get());
        initSortingLayer = figureRenderer ? figureRenderer->sortingLayerName : "";
        // Set before the camera is started, because without a scene arrive runs at once and sets
        // Watch, which a later assignment would overwrite.
        phase_ = Phase::Moving;
        engine::Ref<Popup_CardUpAni> self(this);
        auto arrive = [self] {
            // When the popup was closed on the way, hidePopup has already put the figure back, and
            // lifting it now would undo that.
            if (!self || self->IsClosed()) return;
            if (LayerLevelUpButton* button = self->layerInfoButton.get()) {
                if (auto* bgObj = button->spBG.get()) bgObj->SetParent(self->gameObject(), true);
                if (auto* boost = button->spAdBoost.get()) boost->gameObject()->SetActive(false);
            }
            // Keeps the player from pressing the button while it is on show; RestoreButton turns
            // it on again.
            self->SetButtonControls(false);
            self->LiftFigure();
            Play("sfx_card_levelup");
            // The entry is kept so that Update can follow how far this animation has run.
            if (auto* f = self->figure.get()) self->trackEntry = f->state()->SetAnimation(1, "card_show", false);
            self->phase_ = Phase::Watch;
            self->timer_ = 0;
        };
        // The camera aims at the floor's height, with the figure's own height as the fallback.
        const float y = floorObj ? floorObj->transform()->position().y : figure->transform()->position().y;
        if (GameScene* scene = GameScene::Instance())
            scene->MoveCamera(y, true, arrive);
        else
            arrive();
        return;
    }
    hidePopup();
}

// Guests are found through the end floor and have no level-up button. If the floor, its manager,
// the guest or the figure is missing, the next card is tried.
void Popup_CardUpAni::StartSpecialCardFocus() {
    RailManager* rails = RailManager::Current();
    RailLayerEnd* end = rails ? rails->GetLayerEnd() : nullptr;
    SpecialGuestManager* guests = end ? end->specialGuestManager.get() : nullptr;
    SpecialGuest* guest = guests ? guests->GetSpecialGuest(cardData.GetCardIdx()) : nullptr;
    if (!guest || !guest->figure) {
        StartCardLayerFocus();
        return;
    }
    // With no button set, RestoreButton has nothing to do for this card.
    layerInfoButton = nullptr;
    figure = guest->figure;
    initParent_figure = figure->gameObject()->parent();
    figureSibling_ = figure->gameObject()->GetSiblingIndex();
    figure->gameObject()->SetActive(false);
    figureRenderer = FieldFactory::Body(figure.get());
    initSortingLayer = figureRenderer ? figureRenderer->sortingLayerName : "";
    phase_ = Phase::Moving;
    engine::Ref<Popup_CardUpAni> self(this);
    auto arrive = [self] {
        if (!self || self->IsClosed()) return;
        self->LiftFigure();
        Play("sfx_card_levelup");
        // No track entry is followed here: the effect starts at once and Update ends the show
        // after kGuestSeconds.
        self->PlaceEffect();
        self->phase_ = Phase::Guest;
        self->timer_ = 0;
    };
    if (GameScene* scene = GameScene::Instance())
        scene->MoveCamera(figure->transform()->position().y, true, arrive);
    else
        arrive();
}

void Popup_CardUpAni::LiftFigure() {
    auto* f = figure.get();
    if (!f) return;
    f->gameObject()->SetParent(gameObject(), true);
    f->gameObject()->SetActive(true);
    // The figure now hangs under the popup, so it is drawn in the GameUI layer; RestoreFigure
    // gives back the saved name.
    if (auto* r = figureRenderer.get()) r->sortingLayerName = "GameUI";
}

// Sets the effect 0.3 above the figure's position. Update calls it repeatedly during Watch, so the
// effect keeps up with a figure that moves.
void Popup_CardUpAni::PlaceEffect() {
    auto* fx = fxEffect.get();
    auto* f = figure.get();
    if (!fx || !f) return;
    fx->transform()->SetPosition(f->transform()->position() + engine::Vec3{0, 0.3f, 0});
    fx->SetActive(true);
}

void Popup_CardUpAni::Update() {
    // Camera travel and the button's animation end by callback, so the clock stands still in those
    // phases.
    if (phase_ != Phase::Watch && phase_ != Phase::Guest) return;
    timer_ += engine::Time::deltaTime();
    if (phase_ == Phase::Guest) {
        if (timer_ < kGuestSeconds) return;
        if (auto* fx = fxEffect.get()) fx->SetActive(false);
        RestoreFigure();
        StartCardLayerFocus();
        return;
    }
    // The animation is looked at once per interval, not on each frame.
    if (timer_ < kWatchInterval) return;
    timer_ = 0;
    engine::TrackEntry* entry = trackEntry;
    // The floor may have put its own animation on the track (its staff set to work): the show
    // is over then, not waiting for an entry that no longer plays.
    if (entry && (!figure || figure->state()->GetCurrent(1) != entry)) entry = nullptr;
    // Still playing: the effect is shown after kEffectFrom, and the method waits for the next
    // interval. A null entry falls through and ends the show at once.
    if (entry && entry->trackTime < entry->animationEnd) {
        if (entry->AnimationTime() > kEffectFrom) PlaceEffect();
        return;
    }
    if (auto* fx = fxEffect.get()) fx->SetActive(false);
    trackEntry = nullptr;
    // Uses the same track as the show, so the idle loop replaces it.
    if (auto* f = figure.get()) f->state()->SetAnimation(1, "worker_idle", true);
    ShowCardAniUp();
}

void Popup_CardUpAni::ShowCardAniUp() {
    // Set before the button is asked, as done may run at once and start the next card with a phase
    // of its own.
    phase_ = Phase::Button;
    LayerLevelUpButton* button = layerInfoButton.get();
    engine::Ref<Popup_CardUpAni> self(this);
    // The button stays set until its boost icon, hidden on arrival, has been redrawn. The next
    // card starts last, since it overwrites the saved parents.
    auto done = [self] {
        if (!self || self->IsClosed()) return;
        self->RestoreButton();
        self->RestoreFigure();
        if (auto* b = self->layerInfoButton.get()) b->RedrawAdBoost();
        self->layerInfoButton = nullptr;
        self->StartCardLayerFocus();
    };
    // If the button has gone, the ending runs directly; otherwise no callback would come and the
    // queue would stop here.
    if (!button) {
        done();
        return;
    }
    // The values are shown as multipliers: 3 before and 5 after appear as x3 and x5.
    button->ShowCardUpAni("x" + std::to_string(cardData.GetBeValue()), "x" + std::to_string(cardData.GetAfValue()),
                          done);
}

// The press, its scaling and the scroll guard are switched as a set, so the button does not react
// in part; the last two are optional.
void Popup_CardUpAni::SetButtonControls(bool on) {
    LayerLevelUpButton* button = layerInfoButton.get();
    auto* press = button ? button->btnLevelUp.get() : nullptr;
    if (!press) return;
    press->SetEnabled(on);
    if (auto* scale = press->GetComponent<ButtonScale>()) scale->SetEnabled(on);
    if (auto* guard = press->GetComponent<Kes_ScrollTouch>()) guard->SetEnabled(on);
}

// The icon is moved back only if it is still under this popup. Closed before the camera arrived,
// it was never moved, and just the controls are switched on. Clearing the saved parent keeps a
// stale one from being used later.
void Popup_CardUpAni::RestoreButton() {
    LayerLevelUpButton* button = layerInfoButton.get();
    if (!button) return;
    if (auto* bg = button->spBG.get())
        if (bg->parent() == gameObject() && initParent_layerIcon)
            PutBack(bg, initParent_layerIcon.get(), layerIconSibling_);
    SetButtonControls(true);
    initParent_layerIcon = nullptr;
}

// Also shows the figure if it was never lifted, since it is hidden from the start of the camera's
// travel. The refs are cleared at the end, so calling this again, as OnDestroy does after
// hidePopup, changes nothing.
void Popup_CardUpAni::RestoreFigure() {
    auto* f = figure.get();
    if (f) {
        if (initParent_figure) PutBack(f->gameObject(), initParent_figure.get(), figureSibling_);
        f->gameObject()->SetActive(true);
        if (auto* r = figureRenderer.get()) r->sortingLayerName = initSortingLayer;
    }
    figure = nullptr;
    figureRenderer = nullptr;
    initParent_figure = nullptr;
}

void Popup_CardUpAni::hidePopup() {
    if (IsClosed()) return;
    // Idle stops Update from carrying on with a show whose figure is about to be returned.
    phase_ = Phase::Idle;
    // Closed mid-show (a new game stage): nothing of the field stays under the pop-up.
    RestoreButton();
    RestoreFigure();
    ShowHudAndLayers(true);
    PopupBase::hidePopup();
}

// Covers a popup destroyed without hidePopup: borrowed objects are handed back to the field and do
// not go down with it.
void Popup_CardUpAni::OnDestroy() {
    RestoreButton();
    RestoreFigure();
}

void Popup_CardUpAni::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* fx = UiFactory::Icon("FX_LevelUp", root, {0, 0}, {160, 160}, "fx_card_levelup");
        fx->raycastTarget = false;
        // Hidden until PlaceEffect puts it at a figure.
        fx->gameObject()->SetActive(false);
        auto* popup = root->AddComponent<Popup_CardUpAni>();
        popup->fxEffect = fx->gameObject();
        return root;
    });
    PopupShows::Popup_CardUpAni_ShowPopup_CardUpAni = [](PopupBase& p, int idx, int be, int af) {
        if (auto* popup = dynamic_cast<Popup_CardUpAni*>(&p)) popup->ShowPopup_CardUpAni(idx, be, af);
    };
    // Adds a card to a popup that is already showing one, without starting a second show.
    PopupShows::Popup_CardUpAni_AddCardData = [](PopupBase& p, int idx, int be, int af) {
        if (auto* popup = dynamic_cast<Popup_CardUpAni*>(&p)) popup->AddCardData(idx, be, af);
    };
}

}  // namespace game
