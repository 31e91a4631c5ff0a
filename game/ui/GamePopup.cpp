/*
 * Keeps the open pop-ups in one ordered list, creates them by name from templates and shows some
 * of them one at a time through a queue. Direct show operations create a pop-up and fill it at
 * once, mostly through PopupShows::Call; queued ones use QueuePopup, which creates the object
 * hidden and fills it on its turn. New and reused pop-ups go to the end of the list, where the
 * back button starts looking. A queue turn runs one entry, and the next entry needs another
 * StartPopupQueue call. Once the queue is empty, EndPopupQueue moves the tutorials on.
 */
#include "game/ui/GamePopup.h"

#include <algorithm>
#include <set>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Templates.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/IPopupHooks.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SoundManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/services/IServicesUi.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GamePopupHooks.h"
#include "game/ui/GamePopupServicesUi.h"
#include "game/ui/GameUI.h"
#include "game/ui/IUiScene.h"
#include "game/ui/IUiTutorial.h"
#include "game/ui/Popup_Loading.h"
#include "game/ui/Popup_SemiNotice.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

// Holds the current GamePopup behind Instance. The first call also registers a reset with
// ProcessState; the static bool makes that registration happen once, however often Live is called.
engine::Ref<GamePopup>& Live() {
    static engine::Ref<GamePopup> live;
    static const bool registered = [] {
        engine::ProcessState::Register("game.GamePopup", [] { Live().reset(); });
        return true;
    }();
    (void)registered;
    return live;
}

constexpr float kSfx = SoundManager::kSfxVolume;

BottomUI* ActiveBottomBar() {
    GameUI* ui = GameUI::Instance();
    return ui ? ui->GetActiveBottomUI() : nullptr;
}

// Does nothing while there is no GameUI or no active bottom bar, so show operations may call it
// without checking for the HUD first.
void ChangeActiveMenu(BottomUI::E_BOTTOM_MENU menu) {
    if (auto* bar = ActiveBottomBar()) bar->ChangeMenu(menu);
}

// A null result is acceptable as a parent: CreatePopupObject then falls back to popup_Front.
engine::GameObject* HudRoot() {
    GameUI* ui = GameUI::Instance();
    return ui ? ui->gameObject() : nullptr;
}

std::string Local(const std::string& key) { return LocalizationManager::Instance().GetLocal(key); }

}  // namespace

// Null until Awake has run and again after the live object is destroyed, so callers have to check
// it.
GamePopup* GamePopup::Instance() { return Live().get(); }

// Makes this object the live one, fills the references that are still empty by looking up children
// by name, and installs the hooks through which other code reaches the pop-ups. The names must
// match those built in RegisterTemplate; a child that is not found leaves its reference null, and
// the methods using it check for that.
void GamePopup::Awake() {
    Live() = this;
    auto* g = gameObject();
    auto child = [g](const char* name) { return g->Find(name); };
    if (!popup_Middle) popup_Middle = child("Popup_Middle");
    if (!popup_Front) popup_Front = child("Popup_Front");
    if (!popup_Top) popup_Top = child("Popup_Top");
    if (!popup_Wait) popup_Wait = child("Popup_Wait");
    if (!popup_Update) popup_Update = child("Popup_Update");
    if (!popup_Loading)
        if (auto* o = child("Popup_Loading")) popup_Loading = o->GetComponent<Popup_Loading>();
    if (!popup_SemiNotice)
        if (auto* o = child("Popup_SemiNotice")) popup_SemiNotice = o->GetComponent<Popup_SemiNotice>();
    IPopupHooks::Set(std::make_shared<GamePopupHooks>());
    IServicesUi::Set(std::make_shared<GamePopupServicesUi>());
}

void GamePopup::OnDestroy() {
    // A newer GamePopup may have taken the slot in its own Awake, so only the object that still
    // holds it may clear it.
    if (Live().get() == this) Live().reset();
}

void GamePopup::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnClick_BackButton();
    // The key itself is not limited to debug builds; ShowPopup_Cheat makes that check.
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) ShowPopup_Cheat();
}

// ---- the list ----

void GamePopup::Prune() {
    // Drops entries whose object is gone or which have closed. Such entries can stay in the list
    // for a while, so FindPopup, IsPopup and OpenPopups skip them on their own.
    std::erase_if(popup, [](const engine::Ref<PopupBase>& r) { return !r || r->IsClosed(); });
}

// Returns the oldest open pop-up of that name. One still waiting hidden in the queue counts as
// open and is found too, which ShowPopup_NewCard and ShowPopup_CardUpAniReady build on.
PopupBase* GamePopup::FindPopup(const std::string& popupName) const {
    for (auto& ref : popup)
        if (auto* p = ref.get(); p && !p->IsClosed() && p->name() == popupName) return p;
    return nullptr;
}

// Only takes the entry out of the list; the pop-up itself is neither closed nor deactivated here.
// Closing goes through PopupBase::hidePopup.
void GamePopup::HidePopup(PopupBase* p) {
    auto it = std::find_if(popup.begin(), popup.end(),
                           [p](const engine::Ref<PopupBase>& r) { return r.get() == p; });
    if (it != popup.end()) popup.erase(it);
}

// Removes the first entry with this name and leaves later ones in place. Unlike FindPopup it also
// matches a pop-up that has already closed.
void GamePopup::HidePopup(const std::string& popupName) {
    auto it = std::find_if(popup.begin(), popup.end(),
                           [&](const engine::Ref<PopupBase>& r) { return r && r->name() == popupName; });
    if (it != popup.end()) popup.erase(it);
}

// Appends without looking for an existing entry, so adding the same pop-up twice lists it twice.
void GamePopup::AddPopup(PopupBase* p) {
    if (p) popup.emplace_back(p);
}

// Pop-ups waiting hidden in the queue count as well, because activity is not checked, only whether
// they have closed.
bool GamePopup::IsPopup() const {
    for (auto& ref : popup)
        if (ref && !ref->IsClosed()) return true;
    return false;
}

// A snapshot in list order, oldest first. The caller can close pop-ups while walking it without
// disturbing the list, but the plain pointers are not meant to be kept.
std::vector<PopupBase*> GamePopup::OpenPopups() const {
    std::vector<PopupBase*> out;
    for (auto& ref : popup)
        if (auto* p = ref.get(); p && !p->IsClosed()) out.push_back(p);
    return out;
}

// Switches the three pop-up layers as a whole. The pop-ups keep their own active state and their
// place in the list, and the toast, wait, update and loading overlays are not affected.
void GamePopup::SetActivePopupParent(bool show) {
    for (auto* layer : {popup_Middle.get(), popup_Front.get(), popup_Top.get()})
        if (layer) layer->SetActive(show);
}

// Returns the pop-up's root object, or null after logging when the template is unknown or makes
// nothing. With reuse set, an open pop-up of the same name is returned instead of a second copy;
// QueuePopup passes false, so that each queued request gets its own object.
engine::GameObject* GamePopup::CreatePopupObject(const std::string& popupName, engine::GameObject* parent,
                                                 bool reuse) {
    if (reuse) {
        if (PopupBase* open = FindPopup(popupName)) {
            // Taking the entry out and adding it again moves it to the end, so the back button
            // reaches it first. With A, B, C listed, asking for A again gives B, C, A.
            HidePopup(open);
            popup.emplace_back(open);
            SoundManager::Instance()->PlaySFXSound("ui_popup_open", kSfx);
            return open->gameObject();
        }
    }
    GameResources::TemplatePtr tmpl = GameResources::GetPopup(popupName);
    if (!tmpl) {
        engine::Log::Error("GamePopup: no pop-up template 'Popup/" + popupName + "'");
        return nullptr;
    }
    engine::GameObject* under = parent ? parent : popup_Front.get();
    engine::GameObject* obj = tmpl->Instantiate(under);
    if (!obj) {
        engine::Log::Error("GamePopup: the template 'Popup/" + popupName + "' made nothing");
        return nullptr;
    }
    // Lookups go by name, so the object has to carry the requested name whatever its template
    // called it.
    obj->SetName(popupName);
    // An object without a PopupBase on its root is still returned but never enters the list, so
    // neither the back button nor HideAllPopup will reach it.
    if (auto* base = obj->GetComponent<PopupBase>()) popup.emplace_back(base);
    SoundManager::Instance()->PlaySFXSound("ui_popup_open", kSfx);
    return obj;
}

// Closes everything except ignore, which may be null, and discards the queued shows without
// running them. Afterwards the list holds ignore alone, if it is still open, or nothing.
void GamePopup::HideAllPopup(PopupBase* ignore) {
    popupQueue.clear();
    isQueuePopup = false;
    engine::Ref<PopupBase> keep(ignore);
    // Each pop-up is closed at most once; a close may open, close or hide others (a nested call),
    // so the list is read afresh each step. One that declines to close is closed by force.
    std::set<const PopupBase*> tried;
    for (;;) {
        PopupBase* next = nullptr;
        for (auto& ref : popup) {
            PopupBase* p = ref.get();
            if (p && p != keep.get() && !p->IsClosed() && !tried.count(p)) {
                next = p;
                break;
            }
        }
        if (!next) break;
        tried.insert(next);
        // Closing may destroy the object, so from here on it is reached through a Ref that can be
        // tested, not through the plain pointer.
        engine::Ref<PopupBase> ref(next);
        next->hidePopup();
        // The qualified call skips any override in the derived class and runs the base close
        // directly, for a pop-up whose own hidePopup left it open.
        if (ref && !ref->IsClosed()) ref->PopupBase::hidePopup();
    }
    // Closed entries may still be listed at this point; clearing drops them together, and the kept
    // pop-up is put back only if the nested closes left it open.
    popup.clear();
    if (keep && !keep->IsClosed()) popup.push_back(keep);
    // The closes above may have queued new shows, so the queue is emptied a second time.
    popupQueue.clear();
    isQueuePopup = false;
}

// ---- the show queue ----

void GamePopup::AddPopupQueue(std::function<void()> cb) {
    // Runs cb at once when the queue is idle, otherwise leaves it waiting. For example, A added to
    // an idle queue runs immediately; B added next waits; one StartPopupQueue call runs B, and
    // another finds the queue empty and ends it.
    popupQueue.push_back(std::move(cb));
    if (!isQueuePopup) StartPopupQueue();
}

// Adds an entry without running it and marks the queue busy, so that later AddPopupQueue calls
// only line up behind it. Nothing runs until StartPopupQueue is called, which allows a whole
// series to be gathered first.
void GamePopup::AddPopupQueueReady(std::function<void()> cb) {
    popupQueue.push_back(std::move(cb));
    isQueuePopup = true;
}

// Runs the next entry, or ends the queue when none is left. The busy flag stays set after the
// entry returns, because its pop-up is normally still on screen; whoever finishes a turn calls
// this again.
void GamePopup::StartPopupQueue() {
    if (popupQueue.empty()) {
        EndPopupQueue();
        return;
    }
    isQueuePopup = true;
    // The entry is moved out and removed before it runs, since it may itself add entries, clear
    // the queue or start the next turn. An empty function is skipped by going straight on to the
    // following entry.
    auto action = std::move(popupQueue.front());
    popupQueue.pop_front();
    if (action)
        action();
    else
        StartPopupQueue();
}

// Frees the queue and then, depending on the stage, starts a tutorial or moves a running one on,
// now that no queued pop-up is left to show. The flag is cleared first, so a pop-up queued by a
// tutorial call can start right away.
void GamePopup::EndPopupQueue() {
    isQueuePopup = false;
    IUiTutorial& tuto = IUiTutorial::Get();
    const bool overlay = tuto.IsPalyingTutorial(-1);
    switch (IUiScene::Get().GetStage()) {
        case 2:
            // Starts tutorial 14 only while no quest has been cleared: a total of 0 passes, 1 does
            // not.
            if (!tuto.IsTutorial(14) && !overlay &&
                UserData::Instance().StageData().QuestData().GetQuestTotalClearCount() <= 0)
                tuto.ShowTutorial(14, 1);
            break;
        case 3:
            if (!tuto.IsTutorial(10) && !overlay) {
                // Tutorial 19 has to wait until IsTutorial(10) holds, and it needs a current event
                // as well. TableManager::Exists is asked before Instance, so the event table is
                // read only when there is one.
                tuto.ShowTutorial(10, 1);
            } else if (tuto.IsTutorial(10) && !overlay && TableManager::Exists() &&
                       TableManager::Instance()._dataEventPeriod.GetNowEventInfo(false) &&
                       !tuto.IsTutorial(19)) {
                // The menu goes to HOME before the tutorial starts. This addresses the bottomUI of
                // GameUI directly, not whichever bar is active.
                if (GameUI* ui = GameUI::Instance(); ui && ui->bottomUI)
                    ui->bottomUI->ChangeMenu(BottomUI::E_BOTTOM_MENU::HOME);
                tuto.ShowTutorial(19, 1);
            }
            break;
        case 4:
            // Starting tutorial 11 ends this case through the break, so the checks below cannot
            // advance it in the same pass.
            if (!tuto.IsTutorial(11) && !tuto.IsPalyingTutorial(11)) {
                tuto.ShowTutorial(11, 1);
                break;
            }
            if (tuto.IsPalyingTutorial(11)) tuto.NextTutorial();
            // Only step 1 is advanced here; at any other step the tutorial is left alone, however
            // often the queue runs empty. Each of these checks asks for the state afresh, after
            // the calls before it.
            if (tuto.IsPalyingTutorial(13) && tuto.CurrentStep() == 1) tuto.NextTutorial();
            if (tuto.IsPalyingTutorial(17) && tuto.CurrentStep() == 1) tuto.NextTutorial();
            break;
        case 6:
            if (tuto.IsPalyingTutorial(15) && tuto.CurrentStep() == 1) tuto.NextTutorial();
            break;
        case 8:
            if (tuto.IsPalyingTutorial(16) && tuto.CurrentStep() == 1) tuto.NextTutorial();
            break;
        default:
            break;
    }
}

// Creates the pop-up now but defers show until its turn, which comes at once if the queue is idle.
// Creation puts it in the list and plays the opening sound, even if it then has to wait. Returns
// null when nothing was queued; otherwise the caller may still set things up on the result, such
// as a close callback.
PopupBase* GamePopup::QueuePopup(const std::string& popupName, engine::GameObject* parent,
                                 std::function<void(PopupBase&)> show, std::function<void()> missing) {
    engine::GameObject* obj = CreatePopupObject(popupName, parent, false);
    PopupBase* p = obj ? obj->GetComponent<PopupBase>() : nullptr;
    if (!p) {
        // An object without a PopupBase could be neither listed nor closed, so it is destroyed
        // again rather than left under the layer.
        if (obj) {
            engine::Log::Error("GamePopup: the template 'Popup/" + popupName + "' has no pop-up on its root");
            engine::GameObject::Destroy(obj);
        }
        return nullptr;
    }
    obj->SetActive(false);
    // Has to come before AddPopupQueue, which may run show before it returns.
    p->SetPopupQueue();
    // The wait can be long and the pop-up may be closed or destroyed meanwhile, so the entry keeps
    // a Ref and tests it on its turn.
    engine::Ref<PopupBase> ref(p);
    AddPopupQueue([this, ref, show = std::move(show), missing = std::move(missing)] {
        if (ref && !ref->IsClosed()) {
            show(*ref);
        } else if (missing) {
            // A missing callback replaces the automatic step to the next entry, so it has to
            // decide itself what becomes of the queue.
            missing();
        } else {
            StartPopupQueue();  // gone meanwhile: on to the next one
        }
    });
    return p;
}

// ---- overlays ----

void GamePopup::ShowLoading_Dim(bool show, int eventIdx) {
    // The event index matters only when showing; hiding ignores it. Without a loading overlay the
    // call does nothing.
    auto* loading = popup_Loading.get();
    if (!loading) return;
    if (show) {
        loading->gameObject()->SetAsLastSibling();
        loading->ShowPopup_Loading(eventIdx);
    } else {
        loading->HidePopup_Loading();
    }
}

void GamePopup::ShowPopup_Wait(bool active) {
    if (auto* wait = popup_Wait.get()) wait->SetActive(active);
}

void GamePopup::ShowPopup_SemiNotice(const std::string& text) {
    auto* toast = popup_SemiNotice.get();
    if (!toast) return;
    // As the last sibling it is drawn after its siblings of equal sorting order.
    toast->gameObject()->SetAsLastSibling();
    toast->ShowSemiNoticePopup(text);
}

void GamePopup::ShowPopup_Notice(const std::string& title, const std::string& desc,
                                 Popup_Notice::E_BUTTON_TYPE btnType, std::function<void()> yesCB,
                                 std::function<void()> noCB, const std::string& strBtnYes,
                                 const std::string& strBtnNo) {
    // The callbacks and button texts are handed on as they are; if the pop-up cannot be created,
    // neither callback runs.
    auto* notice = CreatePopup<Popup_Notice>("Popup_Notice");
    if (!notice) return;
    notice->ShowPopup_Notice(title, desc, btnType, std::move(yesCB), std::move(noCB), strBtnYes, strBtnNo);
}

// Closes at most one pop-up per press, or offers to quit when none is open. The loading, update
// and wait overlays and a running tutorial swallow the press.
void GamePopup::OnClick_BackButton() {
    if (auto* loading = popup_Loading.get(); loading && loading->gameObject()->activeSelf()) return;
    if (auto* update = popup_Update.get(); update && update->activeSelf()) return;
    if (auto* wait = popup_Wait.get(); wait && wait->activeSelf()) return;
    if (IUiTutorial::Get().IsPalyingTutorial(-1)) return;

    // Without this, a list holding only closed entries would not count as empty, and the exit
    // question would not appear.
    Prune();
    if (popup.empty()) {
        ShowPopup_Notice(
            Local("str_popup_exit_title"), Local("str_popup_exit_desc"), Popup_Notice::E_BUTTON_TYPE::TWO,
            [] { engine::Application::Quit(); }, nullptr, Local("str_popup_exit_btn1"),
            Local("str_popup_exit_btn2"));
        return;
    }
    PopupBase* target = nullptr;
    // Searches from the newest entry back and skips inactive ones, so a pop-up waiting hidden in
    // the queue is not closed in place of the one on screen. With A visible and B waiting, the
    // press goes to A.
    for (auto it = popup.rbegin(); it != popup.rend(); ++it)
        if (auto* p = it->get(); p && p->gameObject()->activeSelf()) {
            target = p;
            break;
        }
    // When no listed pop-up is active, the newest entry is taken.
    if (!target) target = popup.back().get();
    // A pop-up that refuses the back button ends the press here; the search does not go on to the
    // one beneath it.
    if (!target || target->IsDontBackButton()) return;
    target->hidePopup();
    // HOME is selected only when the last pop-up is gone. Waiting queued pop-ups still count, so
    // the menu stays as it is while any are left.
    if (!IsPopup()) ChangeActiveMenu(BottomUI::E_BOTTOM_MENU::HOME);
}

// ---- show operations ----

bool GamePopup::IsFieldFeatureStage() {
    // With game type 0 the stage decides: stage 2 gives false, stage 3 gives true. With any other
    // type the result is true at every stage, and the stage is not even asked for.
    return GameTypeProvider::GameType() != 0 || IUiScene::Get().GetStage() > 2;
}

void GamePopup::ShowPopup_CardList() {
    // The bar switches first, and does so even if the pop-up cannot be created. The list opens in
    // the middle layer, below the pop-ups of the front layer.
    ChangeActiveMenu(BottomUI::E_BOTTOM_MENU::CARD);
    if (auto* p = CreatePopup("Popup_CardList", popup_Middle.get()))
        PopupShows::Call(PopupShows::Popup_Card_ShowPopup_Card, "Popup_Card.ShowPopup_Card", *p);
}

void GamePopup::ShowPopup_NewCard(int cardIdx) {
    // A pop-up that is open or still waiting takes the card in, so several new cards share one
    // pop-up and one turn in the queue.
    if (PopupBase* open = FindPopup("Popup_New_card")) {
        PopupShows::Call(PopupShows::Popup_NewCard_AddNewCardIdx, "Popup_NewCard.AddNewCardIdx", *open,
                         cardIdx);
        return;
    }
    QueuePopup("Popup_New_card", nullptr, [cardIdx](PopupBase& p) {
        p.gameObject()->SetActive(true);
        PopupShows::Call(PopupShows::Popup_NewCard_ShowPopup_NewCard, "Popup_NewCard.ShowPopup_NewCard", p,
                         cardIdx);
    });
}

// Both ways use the same show function; isQueue only decides whether it runs now or on its turn. A
// queued request keeps info as a plain pointer, so the pointed-to data has to last until then.
void GamePopup::ShowPopup_Event(E_EVENT_TYPE type, const EventPeriodInfo* info, bool isQueue) {
    auto show = [type, info](PopupBase& p) {
        p.gameObject()->SetActive(true);
        PopupShows::Call(PopupShows::Popup_Event_ShowPopup_Event, "Popup_Event.ShowPopup_Event", p, type,
                         info);
    };
    if (isQueue) {
        QueuePopup("Popup_Seasonal", nullptr, show);
        return;
    }
    if (PopupBase* p = CreatePopup("Popup_Seasonal")) {
        // Switching off first makes the SetActive(true) inside show a real change of state, as it
        // is for a queued pop-up.
        p->gameObject()->SetActive(false);
        show(*p);
    }
}

void GamePopup::ShowPopup_EventInfo() {
    if (auto* p = CreatePopup("Popup_Seasonal_Info"))
        PopupShows::Call(PopupShows::Popup_EventInfo_ShowPopup_EventInfo,
                         "Popup_EventInfo.ShowPopup_EventInfo", *p);
}

void GamePopup::ShowPopup_EventExit() {
    if (auto* p = CreatePopup("Popup_ExitSeasonal"))
        PopupShows::Call(PopupShows::Popup_ExitEvent_ShowPopup_ExitEvent,
                         "Popup_ExitEvent.ShowPopup_ExitEvent", *p);
}

void GamePopup::ShowPopup_DoggyPass() {
    if (auto* p = CreatePopup("Popup_DoggyPass"))
        PopupShows::Call(PopupShows::Popup_DoggyPass_ShowPopup_DoggyPass,
                         "Popup_DoggyPass.ShowPopup_DoggyPass", *p);
}

void GamePopup::ShowPopup_DoggyPassAni(int type) {
    // The object waits inactive, so it is switched on before its show operation runs.
    QueuePopup("Popup_Unlock_PremiumPass", nullptr, [type](PopupBase& p) {
        p.gameObject()->SetActive(true);
        PopupShows::Call(PopupShows::Popup_DoggyPassAni_ShowPopup_DoggyPassAni,
                         "Popup_DoggyPassAni.ShowPopup_DoggyPassAni", p, type);
    });
}

void GamePopup::ShowPopup_QuestInfo(QuestItem* questItem) {
    if (auto* p = CreatePopup("Popup_QuestInfo"))
        PopupShows::Call(PopupShows::Popup_QuestInfo_ShowPopup_QuestInfo,
                         "Popup_QuestInfo.ShowPopup_QuestInfo", *p, questItem);
}

void GamePopup::ShowPopup_LayerAuto(int order, int layerIdx, LayerLevelUpButton* button) {
    if (auto* p = CreatePopup("Popup_LayerAuto"))
        PopupShows::Call(PopupShows::Popup_LayerAuto_ShowPopup_LayerAuto,
                         "Popup_LayerAuto.ShowPopup_LayerAuto", *p, order, layerIdx, button);
}

void GamePopup::ShowPopup_Roulette() {
    if (auto* p = CreatePopup("Popup_Roulette"))
        PopupShows::Call(PopupShows::Popup_Roulette_ShowPopup_Roulette, "Popup_Roulette.ShowPopup_Roulette",
                         *p);
}

void GamePopup::ShowPopup_Option() {
    if (auto* p = CreatePopup("Popup_Option"))
        PopupShows::Call(PopupShows::Popup_Option_ShowPopup_Option, "Popup_Option.ShowPopup_Option", *p);
}

void GamePopup::ShowPopup_Adballoon(Ads_Balloon* balloon) {
    if (auto* p = CreatePopup("Popup_Adsfly"))
        PopupShows::Call(PopupShows::Popup_Adballoon_ShowPopup_Adballoon,
                         "Popup_Adballoon.ShowPopup_Adballoon", *p, balloon);
}

void GamePopup::ShowPopup_AdBooster() {
    if (auto* p = CreatePopup("Popup_Booster"))
        PopupShows::Call(PopupShows::Popup_AdBooster_ShowPopup_AdBooster,
                         "Popup_AdBooster.ShowPopup_AdBooster", *p);
}

void GamePopup::ShowPopup_AdPombleCookie(int count, std::function<void()> yesCB, std::function<void()> noCB) {
    if (auto* p = CreatePopup("Popup_WelshCookies"))
        PopupShows::Call(PopupShows::Popup_AdPombleCookie_ShowPopup_AdPombleCookie,
                         "Popup_AdPombleCookie.ShowPopup_AdPombleCookie", *p, count, std::move(yesCB),
                         std::move(noCB));
}

void GamePopup::ShowPopup_StageClear() {
    if (auto* p = CreatePopup("Popup_StageClear"))
        PopupShows::Call(PopupShows::Popup_StageClear_ShowPopup_StageClear,
                         "Popup_StageClear.ShowPopup_StageClear", *p);
}

void GamePopup::ShowPopup_Cheat() {
    if (!engine::Device::isDebugBuild()) return;
    // A second request closes the pop-up, so the same key opens and shuts it.
    if (PopupBase* open = FindPopup("Popup_Cheat")) {
        open->hidePopup();
        return;
    }
    CreatePopup("Popup_Cheat");
}

void GamePopup::ShowPopup_Shop(E_SHOP_TYPE focus) {
    ChangeActiveMenu(BottomUI::E_BOTTOM_MENU::STORE);
    // An open shop is only moved to the requested section, not built or filled again.
    if (PopupBase* shop = FindPopup("Popup_Shop")) {
        PopupShows::Call(PopupShows::Popup_Shop_SetFocus, "Popup_Shop.SetFocus", *shop, focus);
        return;
    }
    if (auto* p = CreatePopup("Popup_Shop", popup_Middle.get()))
        PopupShows::Call(PopupShows::Popup_Shop_ShowShopPopup, "Popup_Shop.ShowShopPopup", *p, focus);
}

// Brings the shop to a single pack. A shop that is not open yet is first shown on its PACK
// section, and then both cases go through the same SetFocusPack call.
void GamePopup::ShowPopup_Shop(E_SHOP_FOCUSPACK focusPack) {
    ChangeActiveMenu(BottomUI::E_BOTTOM_MENU::STORE);
    PopupBase* shop = FindPopup("Popup_Shop");
    if (!shop) {
        shop = CreatePopup("Popup_Shop", popup_Middle.get());
        if (!shop) return;
        PopupShows::Call(PopupShows::Popup_Shop_ShowShopPopup, "Popup_Shop.ShowShopPopup", *shop,
                         E_SHOP_TYPE::PACK);
    }
    PopupShows::Call(PopupShows::Popup_Shop_SetFocusPack, "Popup_Shop.SetFocusPack", *shop, focusPack);
}

void GamePopup::ShowPopup_PurchaseCheck(const ShopInfo* shopInfo, std::function<void()> yesCB) {
    if (auto* p = CreatePopup("Popup_PurchaseCheck"))
        PopupShows::Call(PopupShows::Popup_PurchaseCheck_ShowPopup_PurchaseCheck,
                         "Popup_PurchaseCheck.ShowPopup_PurchaseCheck", *p, shopInfo, std::move(yesCB));
}

void GamePopup::ShowPopup_PurchaseCheck(int cardIdx, const engine::BigInteger& price, E_GOODS priceType,
                                        std::function<void()> yesCB) {
    if (auto* p = CreatePopup("Popup_PurchaseCheck"))
        PopupShows::Call(PopupShows::Popup_PurchaseCheck_ShowPopup_PurchaseCheck_Card,
                         "Popup_PurchaseCheck.ShowPopup_PurchaseCheck", *p, cardIdx, price, priceType,
                         std::move(yesCB));
}

void GamePopup::ShowPopup_BoxPurchaseCheck(const ShopInfo* shopInfo, std::function<void()> buyCB) {
    if (auto* p = CreatePopup("Popup_BoxPurchaseCheck"))
        PopupShows::Call(PopupShows::Popup_BoxPurchaseCheck_ShowPopup_BoxPurchaseCheck,
                         "Popup_BoxPurchaseCheck.ShowPopup_BoxPurchaseCheck", *p, shopInfo, std::move(buyCB));
}

void GamePopup::ShowPopup_BoxPurchaseCheck(int boxIdx, bool isBuy) {
    if (auto* p = CreatePopup("Popup_BoxPurchaseCheck"))
        PopupShows::Call(PopupShows::Popup_BoxPurchaseCheck_ShowPopup_BoxPurchaseCheck_Box,
                         "Popup_BoxPurchaseCheck.ShowPopup_BoxPurchaseCheck", *p, boxIdx, isBuy);
}

// When the pop-up has gone before its turn, the missing callback closes everything and empties the
// queue instead of moving on to the next entry.
void GamePopup::ShowPopup_Offline(int time, int64_t leaveSec) {
    QueuePopup(
        "Popup_Offline", nullptr,
        [time, leaveSec](PopupBase& p) {
            p.gameObject()->SetActive(true);
            PopupShows::Call(PopupShows::Popup_Offline_ShowPopup_Offline, "Popup_Offline.ShowPopup_Offline",
                             p, time, leaveSec);
        },
        [this] { HideAllPopup(nullptr); });
}

// Uses the same template as ShowPopup_Offline with another show operation, and opens directly
// instead of waiting in the queue.
void GamePopup::ShowPopup_ShopTimeWarp(const ShopInfo* shopInfo) {
    if (auto* p = CreatePopup("Popup_Offline"))
        PopupShows::Call(PopupShows::Popup_Offline_ShopPopup_ShopTimeWarp,
                         "Popup_Offline.ShopPopup_ShopTimeWarp", *p, shopInfo);
}

void GamePopup::ShowPopup_RewardDim(const RewardData& data) {
    // The reward is captured by value, so the caller's data need not outlive the wait. The lambda
    // leaves the object inactive, so its show operation starts on a hidden pop-up.
    QueuePopup("Popup_RewardDim", nullptr, [data](PopupBase& p) {
        PopupShows::Call(PopupShows::Popup_RewardDim_ShowPopup_RewardDim_One,
                         "Popup_RewardDim.ShowPopup_RewardDim", p, data);
    });
}

void GamePopup::ShowPopup_RewardDim(const std::vector<RewardData>& list) {
    QueuePopup("Popup_RewardDim", nullptr, [list](PopupBase& p) {
        PopupShows::Call(PopupShows::Popup_RewardDim_ShowPopup_RewardDim,
                         "Popup_RewardDim.ShowPopup_RewardDim", p, list);
    });
}

// Same show operation as the list version of ShowPopup_RewardDim, but built from the
// Popup_RewardDim2 template.
void GamePopup::ShowPopup_RewardDim_Multi(const std::vector<RewardData>& list) {
    QueuePopup("Popup_RewardDim2", nullptr, [list](PopupBase& p) {
        PopupShows::Call(PopupShows::Popup_RewardDim_ShowPopup_RewardDim,
                         "Popup_RewardDim.ShowPopup_RewardDim", p, list);
    });
}

void GamePopup::ShowPopup_RewardGiftBox(const std::vector<PopupRewardData>& rewardInfos,
                                        std::function<void()> endCB, bool isAdUpgrade) {
    // A second box waits in the queue behind the first: both grants are shown.
    PopupBase* p = QueuePopup("Popup_RewardGiftBox", nullptr, [rewardInfos, isAdUpgrade](PopupBase& box) {
        PopupShows::Call(PopupShows::Popup_RewardGiftBox_ShowPopup_RewardGiftBox,
                         "Popup_RewardGiftBox.ShowPopup_RewardGiftBox", box, rewardInfos, isAdUpgrade);
    });
    // On an idle queue the box has already been shown by now, so endCB is not yet in place during
    // its show operation. If the box could not be created, endCB is dropped without being called.
    if (p && endCB) p->setCloseCB(std::move(endCB));
}

void GamePopup::ShowPopup_Shortage(int cardIdx, std::function<void()> cb) {
    // Acts as a toggle: with the pop-up open, the call closes it, and the new cardIdx and cb go
    // unused.
    if (PopupBase* open = FindPopup("Popup_Shortage")) {
        open->hidePopup();
        return;
    }
    if (auto* p = CreatePopup("Popup_Shortage"))
        PopupShows::Call(PopupShows::Popup_Shortage_ShowPopup_Shortage, "Popup_Shortage.ShowPopup_Shortage",
                         *p, cardIdx, std::move(cb));
}

void GamePopup::ShowPopup_CardUpGrade(Card_Item* cardItem, const std::string& popupType) {
    // Also a toggle, shared with the overload taking a card index: either one closes a pop-up
    // opened by the other, even for a different card.
    if (PopupBase* open = FindPopup("Popup_CardUpgrade")) {
        open->hidePopup();
        return;
    }
    if (auto* p = CreatePopup("Popup_CardUpgrade"))
        PopupShows::Call(PopupShows::Popup_CardUpgrade_ShowPopup_CardUpGrade,
                         "Popup_CardUpgrade.ShowPopup_CardUpGrade", *p, cardItem, popupType);
}

void GamePopup::ShowPopup_CardUpGrade(int cardIdx, const std::string& popupType) {
    if (PopupBase* open = FindPopup("Popup_CardUpgrade")) {
        open->hidePopup();
        return;
    }
    if (auto* p = CreatePopup("Popup_CardUpgrade"))
        PopupShows::Call(PopupShows::Popup_CardUpgrade_ShowPopup_CardUpGrade_Idx,
                         "Popup_CardUpgrade.ShowPopup_CardUpGrade", *p, cardIdx, popupType);
}

void GamePopup::ShowPopup_NextStage(int stage) {
    QueuePopup("Popup_NextStage", nullptr, [stage](PopupBase& p) {
        PopupShows::Call(PopupShows::Popup_NextStage_ShowPopup_NextStage,
                         "Popup_NextStage.ShowPopup_NextStage", p, stage);
    });
}

void GamePopup::ShowPopup_CardUpAni(int cardIdx, int beValue, int afValue) {
    // Built under the HUD root, so it belongs to the HUD's hierarchy and not to the pop-up layers;
    // SetActivePopupParent does not hide it.
    QueuePopup("Popup_CardUpAni", HudRoot(), [cardIdx, beValue, afValue](PopupBase& p) {
        PopupShows::Call(PopupShows::Popup_CardUpAni_ShowPopup_CardUpAni,
                         "Popup_CardUpAni.ShowPopup_CardUpAni", p, cardIdx, beValue, afValue);
    });
}

// Several card upgrades share one animation pop-up: the first call queues it, and later calls add
// their card to it while it waits or plays. With cards 3 and 5 in a row, 5 joins the pop-up made
// for 3.
void GamePopup::ShowPopup_CardUpAniReady(int cardIdx, int beValue, int afValue) {
    if (PopupBase* open = FindPopup("Popup_CardUpAni")) {
        PopupShows::Call(PopupShows::Popup_CardUpAni_AddCardData, "Popup_CardUpAni.AddCardData", *open,
                         cardIdx, beValue, afValue);
        return;
    }
    ShowPopup_CardUpAni(cardIdx, beValue, afValue);
}

void GamePopup::ShowPopup_LayerAutoAni(int layerOrder, LayerLevelUpButton* button) {
    if (auto* p = CreatePopup("Popup_LayerAutoAni")) {
        // Its show operation starts on an inactive object, as with a queued pop-up, though this
        // one does not pass through the queue.
        p->gameObject()->SetActive(false);
        PopupShows::Call(PopupShows::Popup_LayerAutoAni_ShowPopup_LayerAutoAni,
                         "Popup_LayerAutoAni.ShowPopup_LayerAutoAni", *p, layerOrder, button);
    }
}

void GamePopup::ShowPopup_LayerOpen(RailObject* railObject) {
    // The rail object is held as a plain pointer until the turn comes, so it has to stay alive
    // while the pop-up waits.
    QueuePopup("Popup_New_Layer_renew", nullptr, [railObject](PopupBase& p) {
        PopupShows::Call(PopupShows::Popup_LayerOpen_ShowPopup_LayerOpen,
                         "Popup_LayerOpen.ShowPopup_LayerOpen", p, railObject);
    });
}

void GamePopup::ShowPopup_Setting() {
    if (auto* p = CreatePopup("Popup_Setting"))
        PopupShows::Call(PopupShows::Popup_Setting_ShowPopup_Setting, "Popup_Setting.ShowPopup_Setting", *p);
}

void GamePopup::ShowPopup_BoxTest(int boxIdx, int boxValue) {
    if (auto* p = CreatePopup("Popup_BoxTest"))
        PopupShows::Call(PopupShows::Popup_BoxTest_ShowPopup_BoxTest, "Popup_BoxTest.ShowPopup_BoxTest", *p,
                         boxIdx, boxValue);
}

void GamePopup::ShowPopup_RateUs() {
    if (auto* p = CreatePopup("Popup_RateUs"))
        PopupShows::Call(PopupShows::Popup_RateUs_ShowPopup_RateUs, "Popup_RateUs.ShowPopup_RateUs", *p);
}

void GamePopup::ShowPopup_VIP(std::function<void()> cb, const std::string& refSpot) {
    if (auto* p = CreatePopup("Popup_VIP"))
        PopupShows::Call(PopupShows::Popup_VIP_ShowPopup_VIP, "Popup_VIP.ShowPopup_VIP", *p, std::move(cb),
                         refSpot);
}

void GamePopup::ShowPopup_VIPPurchased() {
    if (auto* p = CreatePopup("Popup_VIPPurchased"))
        PopupShows::Call(PopupShows::Popup_VIPPurchased_ShowPopup_VIPPurchased,
                         "Popup_VIPPurchased.ShowPopup_VIPPurchased", *p);
}

void GamePopup::ShowPopup_NonAuto(int nowCardLevel, int nowCardTotalLevel, int nextCardTotalLevel,
                                  std::function<void()> yescb) {
    if (auto* p = CreatePopup("Popup_Non-Auto"))
        PopupShows::Call(PopupShows::Popup_NonAuto_ShowPopup_NonAuto, "Popup_NonAuto.ShowPopup_NonAuto", *p,
                         nowCardLevel, nowCardTotalLevel, nextCardTotalLevel, std::move(yescb));
}

void GamePopup::ShowPopup_Landmark() {
    // Outside these stages the request is dropped silently, before anything is created or any
    // sound is played.
    if (!IsFieldFeatureStage()) return;
    if (auto* p = CreatePopup("Popup_Landmark"))
        PopupShows::Call(PopupShows::Popup_Landmark_ShowPopup_Landmark, "Popup_Landmark.ShowPopup_Landmark",
                         *p);
}

void GamePopup::ShowPopup_LandmarkInfo() {
    if (auto* p = CreatePopup("Popup_Landmark_Info"))
        PopupShows::Call(PopupShows::Popup_LandmarkInfo_ShowPopup_LandmarkInfo,
                         "Popup_LandmarkInfo.ShowPopup_LandmarkInfo", *p);
}

void GamePopup::ShowPopup_LandmarkAni(int changeIdx) {
    // Like the card upgrade animation it sits under the HUD root, or in popup_Front when there is
    // no HUD.
    QueuePopup("Popup_LandmarkAni", HudRoot(), [changeIdx](PopupBase& p) {
        PopupShows::Call(PopupShows::Popup_LandmarkAni_ShowPopup_LandmarkAni,
                         "Popup_LandmarkAni.ShowPopup_LandmarkAni", p, changeIdx);
    });
}

void GamePopup::ShowPopup_FortuneCookie() {
    if (!IsFieldFeatureStage()) return;
    if (auto* p = CreatePopup("Popup_Fortune"))
        PopupShows::Call(PopupShows::Popup_Fortune_ShowPopup_Fortune, "Popup_Fortune.ShowPopup_Fortune", *p);
}

void GamePopup::ShowPopup_PiggyBank() {
    QueuePopup("Popup_PiggyBank", nullptr, [](PopupBase& p) {
        p.gameObject()->SetActive(true);
        PopupShows::Call(PopupShows::Popup_PiggyBank_ShowPopup_PiggyBank,
                         "Popup_PiggyBank.ShowPopup_PiggyBank", p);
    });
}

void GamePopup::ShowPopup_DailyABC() {
    QueuePopup("Popup_DailyABC", nullptr, [](PopupBase& p) {
        p.gameObject()->SetActive(true);
        PopupShows::Call(PopupShows::Popup_DailyABC_ShowPopup_DailyABC, "Popup_DailyABC.ShowPopup_DailyABC",
                         p);
    });
}

// ---- the template ----

void GamePopup::RegisterTemplate() {
    // Builds the canvas root with its three pop-up layers and four overlays in code. The child
    // names are the ones Awake looks up, so a renamed child has to be renamed there too.
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = engine::GameObject::CreateUI("GamePopup", parent);
        UiFactory::CameraCanvas(root, "Popup", 0);

        // The gaps between the sorting orders 0, 20 and 50 put every front pop-up over the middle
        // layer and the top layer over both.
        UiFactory::LayerCanvas(UiFactory::Stretch("Popup_Middle", root), "Popup", 0);
        UiFactory::LayerCanvas(UiFactory::Stretch("Popup_Front", root), "Popup", 20);
        UiFactory::LayerCanvas(UiFactory::Stretch("Popup_Top", root), "Popup", 50);

        // The toast: a strip in the upper third that never takes a tap.
        auto* toast = UiFactory::Stretch("Popup_SemiNotice", root);
        UiFactory::LayerCanvas(toast, "Top", 0);
        auto* group = toast->AddComponent<engine::CanvasGroup>();
        group->blocksRaycasts = false;
        group->interactable = false;
        auto* bg = UiFactory::Panel("BG", toast, {0, 250}, {560, 90}, engine::Color{0, 0, 0, 0.75f});
        bg->raycastTarget = false;
        auto* toastText = UiFactory::Label("Text", bg->gameObject(), {0, 0}, {540, 80}, 26);
        auto* semi = toast->AddComponent<Popup_SemiNotice>();
        semi->spBG = bg;
        semi->lbText = toastText;
        semi->group = group;
        toast->SetActive(false);

        // The wait overlay blocks every tap while it shows.
        auto* wait = UiFactory::Dim("Popup_Wait", root)->gameObject();
        // Within the Top layer the orders rise from the toast at 0 through wait at 10 and update
        // at 20 to loading at 30, so the loading screen covers the other three.
        UiFactory::LayerCanvas(wait, "Top", 10);
        UiFactory::Label("Text", wait, {0, 0}, {400, 60}, 30)->text = "...";
        wait->SetActive(false);

        auto* update = UiFactory::Dim("Popup_Update", root)->gameObject();
        UiFactory::LayerCanvas(update, "Top", 20);
        auto* window = UiFactory::Panel("Window", update, {0, 0}, {520, 320}, UiFactory::kWindowColor);
        UiFactory::Label("Text", window->gameObject(), {0, 50}, {480, 160}, 28,
                         engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* ok = UiFactory::TextButton("Btn_Update", window->gameObject(), {0, -100}, {220, 80},
                                         UiFactory::kGreenColor, 28);
        // The button may outlive the overlay it closes, so the listener captures a Ref and tests
        // it instead of keeping the plain pointer.
        engine::Ref<engine::GameObject> updateRef(update);
        ok->onClick.AddListener([updateRef] {
            if (updateRef) updateRef->SetActive(false);
        });
        update->SetActive(false);

        auto* loading = UiFactory::Stretch("Popup_Loading", root);
        UiFactory::LayerCanvas(loading, "Top", 30);
        auto* normal = UiFactory::Stretch("Normal", loading);
        normal->AddComponent<engine::Image>()->color = engine::Color{0.99f, 0.85f, 0.55f, 1};
        UiFactory::Label("Text", normal, {0, -300}, {400, 60}, 34, engine::TextAnchor::MiddleCenter,
                         UiFactory::kTextColor)
            ->text = "Loading...";
        auto* seasonal = UiFactory::Stretch("Seasonal", loading);
        auto* eventBg = UiFactory::Stretch("EventBG", seasonal)->AddComponent<engine::Image>();
        auto* tile = UiFactory::Stretch("EventBG_Tile", seasonal)->AddComponent<engine::Image>();
        tile->color = engine::Color{1, 1, 1, 0.3f};
        auto* skeleton = UiFactory::Figure("Skeleton", seasonal, {0, 80}, {400, 400});
        // The normal look is the starting state; the seasonal one stays off until it is switched
        // on.
        seasonal->SetActive(false);
        auto* look = loading->AddComponent<Popup_Loading>();
        look->objNormal = normal;
        look->objSeasonal = seasonal;
        look->spEventBG = eventBg;
        look->spEventBG_Tile = tile;
        look->skeleton_seasonal = skeleton;
        loading->SetActive(false);

        // Added last, so that all the children exist by the time Awake looks them up by name.
        root->AddComponent<GamePopup>();
        return root;
    });
}

}  // namespace game
