/*
 * Runs the HUD's event button as a small state machine. InitInfo decides whether the button shows
 * at all, picks the current event and its remaining time, and calls RedrawInfo, which derives
 * eventType; DrawButton then opens the one face for that state and RedrawTimer fills its label.
 * Update counts the time down between redraws, and OnClick_Event acts on the same eventType, so
 * picture and click agree. Build only creates the parts, so InitInfo has to follow before the
 * button shows anything useful.
 */
#include "game/meta/EventButtonIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/EventPeriodInfo.h"
#include "game/data/EventStageInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserEventStageData.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/UiFactory.h"
#include "game/world/Terrace.h"

namespace game {
namespace {

int Define(const char* key) { return TableManager::GetDefineValueInt(key); }

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.get()) g->SetActive(on);
}

}  // namespace

// eventIdx 0 stands for no event. A non-null result also proves that the tables exist, which
// SetEventIcon relies on.
const EventPeriodInfo* EventButtonIcon::EventInfo() const {
    if (eventIdx == 0 || !TableManager::Exists()) return nullptr;
    return TableManager::Instance()._dataEventPeriod.GetInfo(eventIdx);
}

// Two thresholds apply in the main game. If the table held 3 for the icon and 5 for the start,
// stage 2 would hide the button, stage 4 would show it locked and stage 5 would open it.
void EventButtonIcon::InitInfo() {
    const bool eventStage = GameTypeProvider::GameType() != 0;
    // In an event stage all three values become 1, so neither comparison can hide or lock the
    // button.
    const int enterStage = eventStage ? 1 : Define(Table_Define::event_enter_icon_start_stage);
    const int lockStage = eventStage ? 1 : Define(Table_Define::event_start_stage);
    const int stage = eventStage ? 1 : UserData::Instance().GetMainStageData().GetStage();
    if (stage < enterStage) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const EventPeriodInfo* info =
        TableManager::Exists() ? TableManager::Instance()._dataEventPeriod.GetNowEventInfo(true) : nullptr;
    eventIdx = info ? info->idx : 0;
    // The same pre-event flag that selects the PRE state is passed on, so the time fits the phase
    // being shown.
    if (info) remainTime = info->GetEventRemainTime(info->IsPreEvent());
    isStageLock = stage < lockStage;
    isTimer = remainTime > 0;
    RedrawInfo();
}

// Order decides the state. A possible exchange wins over everything, even inside an event stage;
// next comes EXIT for any event stage, and only then the current event. REWARD leaves early
// because its face has no timer label.
void EventButtonIcon::RedrawInfo() {
    const EventPeriodInfo* info = EventInfo();
    // The game type is tested first, so an event stage is never locked by main stage progress.
    const bool locked =
        GameTypeProvider::GameType() == 0 &&
        UserData::Instance().GetMainStageData().GetStage() < Define(Table_Define::event_start_stage);
    if (UserData::Instance().GetEventStageData().IsExchangePossible()) {
        eventType = E_EVENT_TYPE::REWARD;
        DrawButton();
        return;
    }
    if (GameTypeProvider::GameType() != 0)
        eventType = E_EVENT_TYPE::EXIT;
    else if (info && info->IsPreEvent())
        eventType = locked ? E_EVENT_TYPE::STAGE_LOCK : E_EVENT_TYPE::PRE;
    else if (info)
        eventType = locked ? E_EVENT_TYPE::STAGE_LOCK : E_EVENT_TYPE::ENTER;
    else
        eventType = E_EVENT_TYPE::NONE;
    DrawButton();
    RedrawTimer();
}

// Closes all faces before opening one, so two can never be left open together. NONE hides the
// whole button, and within this class only InitInfo turns it on again.
void EventButtonIcon::DrawButton() {
    for (auto* face : {&objEnter, &objPre, &objReward, &objExit}) Show(*face, false);
    switch (eventType) {
        case E_EVENT_TYPE::NONE:
            gameObject()->SetActive(false);
            break;
        case E_EVENT_TYPE::PRE:
        // A locked event borrows the PRE face; its label then carries the required stage instead
        // of a countdown.
        case E_EVENT_TYPE::STAGE_LOCK:
            Show(objPre, true);
            SetEventIcon();
            break;
        case E_EVENT_TYPE::ENTER:
            Show(objEnter, true);
            SetEventIcon();
            break;
        case E_EVENT_TYPE::REWARD:
            Show(objReward, true);
            break;
        case E_EVENT_TYPE::EXIT:
            Show(objExit, true);
            if (auto* icon = spIcon_Exit.get()) {
                icon->SetSprite(
                    GameResources::GetAtlasSprite(GameResources::Atlas_RailsItem, Terrace::ExitIconName()));
                // Comes after SetSprite, since the size is read from the sprite.
                icon->SetNativeSize();
            }
            break;
        default:
            break;
    }
}

// The event's idx is also the key into the event stage table. Without an event or a stage row the
// old picture and tint stay.
void EventButtonIcon::SetEventIcon() {
    const EventPeriodInfo* info = EventInfo();
    if (!info) return;
    const EventStageInfo* stage = TableManager::Instance()._dataEventStage.GetInfo(info->idx);
    if (!stage) return;
    const engine::Sprite picture = GameResources::GetAtlasSprite(
        GameResources::Atlas_GameUI, GameManager::GetLandmarkIcon(stage->landmark_idx));
    // Fills both the ENTER and the PRE face, though one at most is open, so a later change of face
    // needs no other picture.
    for (auto* ref : {&spIcon_Enter, &spIcon_Pre})
        if (auto* icon = ref->get()) {
            icon->SetSprite(picture);
            icon->SetNativeSize();
        }
    const std::string& code = stage->GetColor_BtnInner();
    // The flag says whether the code starts with '#'; an empty code gives false.
    const engine::Color tint = GameUtil::ColorOrWhite(code, !code.empty() && code[0] == '#');
    for (auto* ref : {&spInner_Enter, &spInner_Pre})
        if (auto* inner = ref->get()) inner->color = tint;
}

// Writes nothing while the button is hidden. A stage lock takes precedence over the countdown and
// needs no remaining time.
void EventButtonIcon::RedrawTimer() {
    if (!gameObject()->activeSelf()) return;
    if (isStageLock) {
        if (auto* l = lbTimer_Pre.get())
            l->text = "Stage " + std::to_string(Define(Table_Define::event_start_stage));
        return;
    }
    if (remainTime <= 0) return;
    const std::string left = GameUtil::ConvertRemainTime(remainTime);
    if (eventType == E_EVENT_TYPE::PRE) {
        if (auto* l = lbTimer_Pre.get()) l->text = left;
    } else if (eventType == E_EVENT_TYPE::ENTER) {
        if (auto* l = lbTimer_Enter.get()) l->text = left;
    }
}

void EventButtonIcon::Update() {
    if (!isTimer) return;
    timer += engine::Time::deltaTime();
    // A loop rather than a single test, so a long frame loses no seconds: with 2.5 collected it
    // ticks twice and keeps 0.5 for the next frame.
    while (timer >= 1.f) {
        timer -= 1.f;
        if (remainTime > 0) --remainTime;
        RedrawTimer();
    }
}

// NONE falls to the default and does nothing.
void EventButtonIcon::OnClick_Event() {
    GamePopup* popup = GamePopup::Instance();
    if (!popup) return;
    switch (eventType) {
        case E_EVENT_TYPE::PRE:
        case E_EVENT_TYPE::ENTER:
            if (const EventPeriodInfo* info = EventInfo()) popup->ShowPopup_Event(eventType, info, true);
            break;
        case E_EVENT_TYPE::REWARD:
            if (!TableManager::Exists()) break;
            // The event comes from the saved event stage data and not from eventIdx: RedrawInfo
            // chooses REWARD without looking at the current event, so the two can differ or
            // eventIdx can be 0.
            if (const EventPeriodInfo* own = TableManager::Instance()._dataEventPeriod.GetInfo(
                    UserData::Instance().GetEventStageData().GetEventIdx()))
                popup->ShowPopup_Event(E_EVENT_TYPE::REWARD, own, true);
            break;
        case E_EVENT_TYPE::EXIT:
            popup->ShowPopup_EventExit();
            break;
        case E_EVENT_TYPE::STAGE_LOCK:
            // The lock answers with a notice that names the stage needed, put into the localized
            // text as its first argument.
            popup->ShowPopup_SemiNotice(
                GameUtil::Format(LocalizationManager::Instance().GetLocal("str_event_toast_1"),
                                 {std::to_string(Define(Table_Define::event_start_stage))}));
            break;
        default:
            break;
    }
}

// Null when there is no HUD, no button object on it, or no component on the button, so callers
// have to test the result.
EventButtonIcon* EventButtonIcon::Find() {
    GameUI* ui = GameUI::Instance();
    engine::GameObject* button = ui ? ui->eventIcon.get() : nullptr;
    return button ? button->GetComponent<EventButtonIcon>() : nullptr;
}

// Adds a component and a click listener on each call, so it is for one call per button object.
EventButtonIcon* EventButtonIcon::Build(engine::GameObject* button) {
    if (!button) return nullptr;
    auto* icon = button->AddComponent<EventButtonIcon>();
    // Captures by reference, which is fine because the lambda is used only during Build.
    auto face = [&](const char* name, engine::Color color) {
        auto* img = UiFactory::Panel(name, button, {0, 0}, {80, 70}, color);
        // The child pictures and labels take no raycasts, leaving clicks to the button itself.
        img->raycastTarget = false;
        return img->gameObject();
    };
    auto picture = [](const char* name, engine::GameObject* parent) {
        auto* img = UiFactory::Icon(name, parent, {0, 6}, {56, 56}, "");
        img->raycastTarget = false;
        return img;
    };
    auto timerLabel = [](const char* name, engine::GameObject* parent) {
        auto* l = UiFactory::Label(name, parent, {0, -30}, {90, 22}, 16);
        l->raycastTarget = false;
        return l;
    };
    auto* enter = face("Obj_Enter", engine::Color{0.4f, 0.5f, 0.9f, 1});
    auto* pre = face("Obj_Pre", engine::Color{0.55f, 0.55f, 0.75f, 1});
    auto* reward = face("Obj_Reward", engine::Color{0.95f, 0.75f, 0.3f, 1});
    auto* exit = face("Obj_Exit", engine::Color{0.6f, 0.45f, 0.3f, 1});
    icon->objEnter = enter;
    icon->objPre = pre;
    icon->objReward = reward;
    icon->objExit = exit;
    auto inner = [](const char* name, engine::GameObject* parent) {
        auto* img = UiFactory::Panel(name, parent, {0, 6}, {64, 52}, engine::Color::white());
        img->raycastTarget = false;
        return img;
    };
    icon->spInner_Enter = inner("Sp_Inner", enter);
    icon->spInner_Pre = inner("Sp_Inner", pre);
    icon->spIcon_Enter = picture("Sp_Icon", enter);
    icon->spIcon_Pre = picture("Sp_Icon", pre);
    icon->spIcon_Reward = picture("Sp_Icon", reward);
    icon->spIcon_Exit = picture("Sp_Icon", exit);
    icon->lbTimer_Enter = timerLabel("Lb_Timer", enter);
    icon->lbTimer_Pre = timerLabel("Lb_Timer", pre);
    // All faces start closed; DrawButton opens the right one once the state is known.
    for (auto* f : {enter, pre, reward, exit}) f->SetActive(false);
    // The Button must already be on the object; without one the icon is still built but gets no
    // clicks.
    if (auto* b = button->GetComponent<engine::Button>()) {
        // Holding a Ref lets the listener outlive the component and do nothing once it is gone.
        engine::Ref<EventButtonIcon> ref(icon);
        b->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Event();
        });
    }
    return icon;
}

}  // namespace game
