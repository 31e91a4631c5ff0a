/*
 * Runs the event pop-up in its four forms and builds the template it is created from.
 * ShowPopup_Event stores the type and a copy of the event info, then DrawInfo resets the window
 * and shows the parts that type needs, with CreatePassList filling the step list for every type
 * but PRE. Steps come from the reward table, progress from the user's event record. The first
 * ENTER view adds a scrolling tour, during which isFirstAni blocks the buttons. Exchanging pays
 * out everything earned and then resets the record, so all reads of the record come before that
 * reset.
 */
#include "game/meta/Popup_Event.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutRebuilder.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "game/data/EventRewardInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserEventStageData.h"
#include "game/meta/EventButtonIcon.h"
#include "game/meta/EventPass_Item.h"
#include "game/ui/GamePopup.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/TweenScale.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameScene.h"

namespace game {
namespace {

// Offset used by CreatePassList to turn the lock line's y into a scroll position. A line at y -600
// gives -267 + 600 = 333, while one at -100 gives -167, which is clamped to 0.
constexpr float kListTop = -267;

int Define(const char* key) { return TableManager::GetDefineValueInt(key); }
std::string Local(const std::string& key) { return LocalizationManager::Instance().GetLocal(key); }
UserEventStageData& Record() { return UserData::Instance().GetEventStageData(); }

template <class T>
void Show(const engine::Ref<T>& ref, bool on) {
    if (auto* c = ref.get()) c->gameObject()->SetActive(on);
}
void Show(const engine::Ref<engine::GameObject>& ref, bool on) {
    if (auto* g = ref.get()) g->SetActive(on);
}

// Folds three cases into null: no table manager, no entry for the event, and an entry without
// rewards. Callers therefore need one null check before they index the steps.
const EventRewardInfo* Steps(int eventIdx) {
    if (!TableManager::Exists()) return nullptr;
    const EventRewardInfo* steps = TableManager::Instance()._dataEventReward.GetInfo(eventIdx);
    return steps && steps->GetRewardCount() > 0 ? steps : nullptr;
}

// Adds to the first reward of the same kind and idx, else appends.
void Merge(std::vector<RewardData>& list, const RewardData& reward) {
    // Keeps one entry per kind and idx: a reward of 5 followed by 3 of the same kind and idx ends
    // as a single entry of 8. Entries keep the order in which their kind first appeared.
    for (RewardData& r : list)
        if (r.GetRewardTypeEnum() == reward.GetRewardTypeEnum() &&
            r.GetRewardIdx() == reward.GetRewardIdx()) {
            r.AddRewardValue(reward.GetRewardValue());
            return;
        }
    list.push_back(reward);
}

}  // namespace

// Null when the scroll reference is empty, so callers check the result before they move or fill
// the list.
engine::RectTransform* Popup_Event::Content() const {
    auto* s = scroll.get();
    return s ? s->content.get() : nullptr;
}

// A null info is accepted and leaves eventInfo empty. The info is copied, so the caller's object
// need not outlive this call. DrawInfo has to run before StartFirstAni, which scrolls over the
// content height that CreatePassList has just laid out.
void Popup_Event::ShowPopup_Event(E_EVENT_TYPE type, const EventPeriodInfo* info) {
    eventType = type;
    eventInfo = info ? std::optional<EventPeriodInfo>(*info) : std::nullopt;
    DrawInfo();
    // The coming-soon countdown label carries a LocalizationComponent with a fixed key. It is
    // switched off before DrawTimer so that the label's text is left to the countdown.
    if (type == E_EVENT_TYPE::PRE)
        if (auto* l = lbComingSoonTime.get())
            if (auto* loc = l->GetComponent<LocalizationComponent>()) loc->SetEnabled(false);
    DrawTimer();
    Show(objFirstAni, false);
    // The tour depends on the record's view flag, not on this pop-up, so a second ENTER pop-up for
    // the same record skips it.
    if (type == E_EVENT_TYPE::ENTER && !Record().IsView()) StartFirstAni();
}

// Switches the pulse, shine and highlight together. Turning the hint off also kills the running
// tween and restores the scale, because a pulse stopped halfway would leave the icon at some size
// between 1 and 1.1.
void Popup_Event::SetPremiumHint(bool on) {
    if (auto* icon = objPremiumIcon.get()) {
        if (auto* pulse = icon->GetComponent<TweenScale>()) pulse->SetEnabled(on);
        if (!on) {
            engine::Tweens::Kill(icon);
            icon->transform()->SetLocalScale({1, 1, 1});
        }
    }
    Show(objPremiumShine, on);
    Show(objPremiumHighlight, on);
}

// Hides the type-dependent parts first and then shows those of the current type, so the same
// pop-up can be shown again with another type without leftovers. The timer row is not part of this
// reset; CreatePassList turns it on.
void Popup_Event::DrawInfo() {
    Show(spTitleBanner, false);
    for (auto* o : {&objPass, &objPassInfo, &objEnterButton, &objTradeInfo, &objComingsoon}) Show(*o, false);
    Show(btnEventInfo, false);
    Show(btnExchange, false);
    SetPremiumHint(false);

    int eventIdx = eventInfo ? eventInfo->idx : 0;
    // Without event info the banner is looked up with idx 0. REWARD keeps the banner hidden, so
    // this choice matters just to the other types.
    if (auto* banner = spTitleBanner.get()) banner->SetSprite(GameResources::GetEventBanner(eventIdx));
    UserEventStageData& record = Record();
    switch (eventType) {
        case E_EVENT_TYPE::PRE:
            Show(spTitleBanner, true);
            Show(objComingsoon, true);
            break;
        case E_EVENT_TYPE::ENTER:
            Show(btnEventInfo, true);
            Show(spTitleBanner, true);
            Show(objEnterButton, true);
            CreatePassList();
            break;
        case E_EVENT_TYPE::PASSINFO:
            Show(btnEventInfo, true);
            Show(spTitleBanner, true);
            Show(objPassInfo, true);
            CreatePassList();
            // The hint invites a purchase, so it stays off once the premium pass is owned. The
            // reset above has already switched it off.
            if (!record.IsBuyPassPremium()) SetPremiumHint(true);
            break;
        case E_EVENT_TYPE::REWARD:
            Show(objTradeInfo, true);
            Show(btnExchange, true);
            // The left value is the raw leftover amount and the right one is what GetChangeValue
            // pays for it, the same function the exchange itself uses, so the shown and the
            // granted amounts agree.
            if (auto* l = lbTradeValue_1.get()) l->text = "x" + record.upgradeValue.ToString();
            if (auto* l = lbTradeValue_2.get()) l->text = "x" + GetChangeValue().ToString();
            if (auto* l = lbTradeDesc_1.get())
                l->text = GameUtil::Format(Local("str_popup_event_info_desc2"),
                                           {std::to_string(Define(Table_Define::event_change_cookie))});
            if (auto* l = lbTradeDesc_2.get())
                l->text = GameUtil::Format(Local("str_popup_event_info_desc3"),
                                           {std::to_string(Define(Table_Define::event_change_cookie_max))});
            // The exchange belongs to the event stored in the record, which need not match
            // eventInfo. Replacing eventIdx here makes the title below name the same event whose
            // steps CreatePassList lists.
            eventIdx = record.GetEventIdx();
            CreatePassList();
            break;
        default:
            break;
    }
    const std::string title = Local("str_eventname_" + std::to_string(eventIdx));
    if (auto* l = lbTitle.get()) l->text = title;
    // Filled after the switch because the announcement embeds the finished title.
    if (eventType == E_EVENT_TYPE::PRE)
        if (auto* l = lbComingsoon.get())
            l->text = GameUtil::Format(Local("str_popup_event_comingsoon_desc1"), {title});
}

// Called once on showing and then about once a second from Update. Without event info the labels
// keep their text. PRE writes both countdown labels, and the other types write just the timer row;
// the flag passed on tells the two countdowns apart.
void Popup_Event::DrawTimer() {
    if (!eventInfo) return;
    if (eventType == E_EVENT_TYPE::PRE) {
        const std::string left = eventInfo->GetEventRemainTimeStr(true);
        if (auto* l = lbComingSoonTime.get()) l->text = left;
        if (auto* l = lbEventTime.get()) l->text = left;
    } else if (auto* l = lbEventTime.get()) {
        l->text = eventInfo->GetEventRemainTimeStr(false);
    }
}

// Rebuilds the step cells, places the lock line between reached and unreached steps, and scrolls
// towards it. The order matters: old cells leave the content, new ones are added, the line is
// moved, the layout is rebuilt, and just then are positions read.
void Popup_Event::CreatePassList() {
    // A pop-up shown again while open (the pass unlock reuses it) lists its steps once.
    for (auto& cell : list)
        if (engine::GameObject* old = cell ? cell->gameObject() : nullptr) {
            // Out of the list's content at once, so the lock line counts only the new cells.
            old->SetActive(false);
            old->SetParent(gameObject(), false);
            engine::GameObject::Destroy(old);
        }
    list.clear();
    Show(objPass, true);
    if (eventType != E_EVENT_TYPE::REWARD) Show(objTimer, true);
    int eventIdx = 0;
    // REWARD reads the event from the record, the other types from eventInfo. With neither a
    // source nor steps, the list stays empty and the method ends here or at the check below.
    if (eventType == E_EVENT_TYPE::REWARD)
        eventIdx = Record().GetEventIdx();
    else if (eventInfo)
        eventIdx = eventInfo->idx;
    else
        return;
    const EventRewardInfo* steps = Steps(eventIdx);
    engine::RectTransform* content = Content();
    if (!steps || !content) return;
    const engine::BigInteger& points = Record().GetEventValue();
    const int reached = steps->GetValue_Order(points);
    bool anyDim = false;
    // Each callback holds this reference and tests it when touched, so a touch after the pop-up is
    // gone does nothing.
    engine::Ref<Popup_Event> self(this);
    for (int i = 0; i < steps->GetRewardCount(); ++i) {
        engine::GameObject* obj = engine::Templates::Instantiate(pfPassItem, content->gameObject());
        auto* cell = obj ? obj->GetComponent<EventPass_Item>() : nullptr;
        // A cell that could not be created is skipped, so list can be shorter than the reward
        // count and its positions are then not step numbers.
        if (!cell) continue;
        list.emplace_back(cell);
        cell->SetInfo(i, steps->GetValue(i), steps->GetReward_Nor(i), steps->GetReward_Pre(i));
        // A step counts as reached when the points equal its value: with values 10, 20 and 30, 20
        // points dim just the third cell. OnClick_EventExchange uses the same comparison, so the
        // undimmed steps are the ones paid.
        const bool dim = points < steps->GetValue(i);
        anyDim = anyDim || dim;
        cell->SetDim(dim);
        // Just the PASSINFO list leads to the pass offer; in the other types the cells get no
        // callback from here.
        if (eventType == E_EVENT_TYPE::PASSINFO)
            cell->touchCB = [self] {
                if (self) self->OnClick_PremiumItem();
            };
    }
    engine::GameObject* line = objLockLine.get();
    if (line) {
        // The line is a border between reached and unreached steps, so it is hidden when no cell
        // is dimmed or when no step has been reached.
        if (!anyDim || reached <= 0) {
            line->SetActive(false);
        } else {
            line->SetActive(true);
            // The line shares its parent with the cells, so its sibling index equals the number of
            // cells ahead of it. With reached at 3 it sits behind the cells of steps 0, 1 and 2.
            line->SetSiblingIndex(reached);
        }
    }
    // Layout has to be brought up to date now, since the line's position and the content's height
    // read below would otherwise still be those from before the cells were added.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    const float lineY = line ? line->rectTransform()->anchoredPosition().y : 0;
    const float height = content->sizeDelta().y;
    // The scroll stays between the top of the list and the content height. With the line at -600
    // and a height of 1200 the target is 333. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp requires.
    const float target = std::clamp(kListTop - lineY, 0.f, std::max(0.f, height));
    engine::Tweens::AnchorPosY(content, target, 0.5f).SetEase(engine::Ease::OutQuad);
}

// Plays the tour once per record: wait 1 second, scroll to the end in 2, wait 1, scroll back in 2,
// about 6 seconds in all. The view flag is set at the start, so a tour that is cut short is not
// begun again on the next show.
void Popup_Event::StartFirstAni() {
    Record().SetView(true);
    Show(btnClose, false);
    isFirstAni = true;
    SetDontBackButton(true);
    engine::RectTransform* content = Content();
    if (!content) return;
    // CreatePassList has just started a tween on the same y position. It is killed and the list
    // put back to the top, or two tweens would drive the content at once.
    engine::Tweens::Kill(content->gameObject());
    content->SetAnchoredPosition({content->anchoredPosition().x, 0});
    const float height = content->sizeDelta().y;
    engine::Ref<Popup_Event> self(this);
    engine::Sequence::Create()
        .AppendInterval(1)
        .Append(engine::Tweens::AnchorPosY(content, height, 2).SetEase(engine::Ease::OutQuad))
        .AppendInterval(1)
        .Append(engine::Tweens::AnchorPosY(content, 0, 2).SetEase(engine::Ease::OutQuad))
        .SetTarget(content->gameObject())
        .OnComplete([self] {
            if (!self) return;
            Show(self->objFirstAni, true);
            self->SetDontBackButton(false);
            self->isFirstAni = false;
        });
}

// Walks the cells of the latest CreatePassList and skips references that have become empty. Call
// it after the list has been built, since an empty list makes it do nothing.
void Popup_Event::StartUnlock_Premium() {
    for (auto& cell : list)
        if (cell) cell->Unlock_Premium();
}

void Popup_Event::OnClick_Close() {
    if (!isFirstAni) hidePopup();
}

// The info is copied before hidePopup, so nothing afterwards reads this pop-up's fields. IsEvent
// is asked at the click because the event may have ended while the pop-up was open; in that case
// it just closes.
void Popup_Event::OnClick_EventEnter() {
    if (isFirstAni) return;
    const std::optional<EventPeriodInfo> info = eventInfo;
    hidePopup();
    if (info && info->IsEvent())
        if (GameScene* scene = GameScene::Instance()) scene->SetGameChange(info->idx);
}

void Popup_Event::OnClick_Event_Info() {
    if (isFirstAni) return;
    // Deactivated instead of hidden through hidePopup: Popup_EventInfo::OnClick_OK looks this
    // pop-up up and activates it again, with its list and type intact.
    gameObject()->SetActive(false);
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_EventInfo();
}

void Popup_Event::OnClick_PremiumItem() {
    // Ownership is tested at the touch and not just when the callback is set, because the premium
    // pass can be unlocked while these cells are on screen.
    if (eventType != E_EVENT_TYPE::PASSINFO || Record().IsBuyPassPremium()) return;
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_DoggyPass();
}

// Multiplies before dividing so that small amounts are not lost early; the division drops the
// fraction. With a rate of 10, 255 leftovers give 2550 / 100 = 25, and a cap of 20 would lower
// that to 20. Fewer than 10 leftovers give 0.
engine::BigInteger Popup_Event::GetChangeValue() {
    engine::BigInteger payout = Record().upgradeValue *
                                engine::BigInteger(Define(Table_Define::event_change_cookie)) /
                                engine::BigInteger(100);
    const engine::BigInteger cap(Define(Table_Define::event_change_cookie_max));
    return payout > cap ? cap : payout;
}

// Pays the converted leftovers together with the rewards of all reached steps as one pack, then
// marks the exchange and resets the event data. Index, points, pass state and payout are read
// before the reset, as they all come from the record.
void Popup_Event::OnClick_EventExchange() {
    UserEventStageData& record = Record();
    const int idx = record.GetEventIdx();
    const engine::BigInteger points = record.GetEventValue();
    const bool premium = record.IsBuyPassPremium();
    std::vector<RewardData> rewards{
        RewardData(E_REWARD::GOODS, static_cast<int>(E_GOODS::CARD_UPGRADE), GetChangeValue())};
    if (const EventRewardInfo* steps = Steps(idx))
        for (int i = 0; i < steps->GetRewardCount(); ++i) {
            // Stops at the first unreached step, which relies on step values that rise with the
            // index. With 10, 20 and 30 and 25 points, steps 0 and 1 are paid.
            if (points < steps->GetValue(i)) break;
            Merge(rewards, steps->GetReward_Nor(i));
            if (premium) Merge(rewards, steps->GetReward_Pre(i));
        }
    GameManager::SetRewardPack(rewards, true);
    record.SetExchange(true);
    UserData::Instance().InitEventStageData();
    hidePopup();
    // Refreshed last, so the event button is set up from the state after the reset.
    if (EventButtonIcon* button = EventButtonIcon::Find()) button->InitInfo();
}

// Redraws the countdown about once a second. Subtracting 1 instead of clearing keeps the
// remainder, so a timer of 1.02 carries 0.02 over and the rhythm does not drift.
void Popup_Event::Update() {
    timer += engine::Time::deltaTime();
    if (timer < 1.f) return;
    timer -= 1.f;
    DrawTimer();
}

// Stops the scroll tween and the tour, which both act on the content object, before the base class
// finishes the teardown.
void Popup_Event::OnDestroy() {
    if (engine::RectTransform* content = Content()) engine::Tweens::Kill(content->gameObject());
    PopupBase::OnDestroy();
}

// Registers the step cell's template, the pop-up's own template and the show hook. It has to run
// before the pop-up is first created, and CreatePassList later instantiates the cells by the name
// set in pfPassItem.
void Popup_Event::RegisterTemplate() {
    EventPass_Item::RegisterTemplate();
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {600, 960}, UiFactory::kWindowColor)->gameObject();
        auto* close = UiFactory::CloseButton(window, {265, 445}, {56, 56});
        auto* banner = UiFactory::Icon("Sp_TitleBanner", window, {0, 390}, {520, 110}, "");
        banner->raycastTarget = false;
        auto* title = UiFactory::Label("Lb_Title", window, {0, 390}, {460, 50}, 32);
        auto* info =
            UiFactory::TextButton("Btn_EventInfo", window, {-265, 445}, {56, 56}, UiFactory::kGreenColor, 28);
        info->gameObject()->Find("Text")->GetComponent<engine::Text>()->text = "?";

        auto* timerObj = UiFactory::Rect("Obj_Timer", window, {0, 320}, {400, 40});
        auto* eventTime = UiFactory::Label("Lb_EventTime", timerObj, {0, 0}, {400, 40}, 24,
                                           engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);

        auto* soon = UiFactory::Rect("Obj_Comingsoon", window, {0, 0}, {520, 400});
        auto* soonDesc = UiFactory::Label("Lb_Comingsoon", soon, {0, 60}, {500, 120}, 28,
                                          engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* soonTime = UiFactory::Label("Lb_ComingSoonTime", soon, {0, -60}, {400, 60}, 30,
                                          engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        soonTime->gameObject()->AddComponent<LocalizationComponent>()->key =
            "str_popup_event_comingsoon_desc1";

        auto* pass = UiFactory::Rect("Obj_Pass", window, {0, -40}, {560, 640});
        auto* premium = UiFactory::Icon("Obj_PremiumIcon", pass, {140, 290}, {120, 50}, "img_doggy-pass");
        premium->raycastTarget = false;
        // The pulse is configured here but starts disabled; SetPremiumHint is what turns it on and
        // off.
        auto* pulse = premium->gameObject()->AddComponent<TweenScale>();
        pulse->startScale = {1, 1};
        pulse->endScale = {1.1f, 1.1f};
        pulse->time = 0.5f;
        pulse->loopCount = -1;
        pulse->loopType = engine::LoopType::Yoyo;
        pulse->SetEnabled(false);
        auto* shine = UiFactory::Rect("Shine", premium->gameObject(), {0, 0}, {120, 50});
        auto* highlight = UiFactory::Rect("Highlight", premium->gameObject(), {0, 0}, {130, 60});
        auto* viewport =
            UiFactory::Panel("Viewport", pass, {0, -30}, {560, 560}, engine::Color{0, 0, 0, 0.05f});
        viewport->gameObject()->AddComponent<engine::Mask>();
        auto* scroller = viewport->gameObject()->AddComponent<engine::ScrollRect>();
        auto* content = engine::GameObject::CreateUI("Content", viewport->gameObject());
        auto* crt = content->rectTransform();
        // Top anchors and a top pivot make y 0 the start of the list and a growing y scroll
        // towards its end. Since the anchors do not stretch vertically, sizeDelta.y is the full
        // height, which both scrolling methods rely on.
        crt->SetAnchors({0.5f, 1}, {0.5f, 1});
        crt->SetPivot({0.5f, 1});
        crt->SetSizeDelta({520, 0});
        crt->SetAnchoredPosition({0, 0});
        auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
        column->spacing = 6;
        column->childAlignment = engine::TextAnchor::UpperCenter;
        content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
            engine::ContentSizeFitter::FitMode::PreferredSize;
        scroller->content = crt;
        scroller->horizontal = false;
        // Created inside the content, among the future cells, so that the layout gives it a slot
        // of its own and its sibling index can place it.
        auto* lockLine = UiFactory::Panel("Obj_LockLine", content, {0, 0}, {520, 8}, UiFactory::kRedColor);
        lockLine->raycastTarget = false;

        auto* passInfo = UiFactory::Rect("Obj_PassInfo", window, {0, -420}, {520, 60});
        UiFactory::Label("Lb_PassInfo", passInfo, {0, 0}, {520, 60}, 22, engine::TextAnchor::MiddleCenter,
                         UiFactory::kTextColor)
            ->gameObject()
            ->AddComponent<LocalizationComponent>()
            ->key = "str_popup_pass2_subtitle";
        auto* enterObj = UiFactory::Rect("Obj_EnterButton", window, {0, -420}, {260, 80});
        auto* enter =
            UiFactory::TextButton("Btn_EventEnter", enterObj, {0, 0}, {260, 80}, UiFactory::kGreenColor, 28);
        enter->gameObject()->Find("Text")->AddComponent<LocalizationComponent>()->key =
            "str_popup_event_enter_btn";

        auto* trade = UiFactory::Rect("Obj_TradeInfo", window, {0, 300}, {520, 160});
        auto* trade1 = UiFactory::Label("Lb_TradeValue_1", trade, {-130, 30}, {200, 50}, 28,
                                        engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* trade2 = UiFactory::Label("Lb_TradeValue_2", trade, {130, 30}, {200, 50}, 28,
                                        engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* desc1 = UiFactory::Label("Lb_TradeDesc_1", trade, {0, -25}, {500, 30}, 18,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* desc2 = UiFactory::Label("Lb_TradeDesc_2", trade, {0, -55}, {500, 30}, 18,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* exchange =
            UiFactory::TextButton("Btn_Exchange", window, {0, -420}, {260, 80}, UiFactory::kGreenColor, 28);
        exchange->gameObject()->Find("Text")->AddComponent<LocalizationComponent>()->key =
            "str_popup_reward_ok";
        auto* firstAni = UiFactory::Rect("Obj_FirstAni", window, {0, -360}, {200, 40});

        auto* popup = root->AddComponent<Popup_Event>();
        popup->pfPassItem = EventPass_Item::kTemplate;
        popup->lbTitle = title;
        popup->lbComingSoonTime = soonTime;
        popup->lbEventTime = eventTime;
        popup->lbComingsoon = soonDesc;
        popup->lbTradeValue_1 = trade1;
        popup->lbTradeValue_2 = trade2;
        popup->lbTradeDesc_1 = desc1;
        popup->lbTradeDesc_2 = desc2;
        popup->spTitleBanner = banner;
        popup->objLockLine = lockLine->gameObject();
        popup->objPass = pass;
        popup->objPassInfo = passInfo;
        popup->objEnterButton = enterObj;
        popup->objTradeInfo = trade;
        popup->objComingsoon = soon;
        popup->objTimer = timerObj;
        popup->btnExchange = exchange;
        popup->btnEventInfo = info;
        popup->btnClose = close;
        popup->objPremiumIcon = premium->gameObject();
        popup->objPremiumShine = shine;
        popup->objPremiumHighlight = highlight;
        popup->scroll = scroller;
        popup->objFirstAni = firstAni;
        // The type-dependent sections start inactive, and DrawInfo and CreatePassList show what
        // the requested type needs.
        for (auto* o : {pass, passInfo, enterObj, trade, soon, timerObj, firstAni}) o->SetActive(false);
        engine::Ref<Popup_Event> ref(popup);
        // Ties a button to a member function through a reference tested at the click, so a
        // listener that outlives the pop-up does nothing.
        auto bind = [ref](engine::Button* b, void (Popup_Event::*fn)()) {
            b->onClick.AddListener([ref, fn] {
                if (ref) (ref.get()->*fn)();
            });
        };
        bind(close, &Popup_Event::OnClick_Close);
        bind(enter, &Popup_Event::OnClick_EventEnter);
        bind(info, &Popup_Event::OnClick_Event_Info);
        bind(exchange, &Popup_Event::OnClick_EventExchange);
        return root;
    });
    // Lets code that knows just PopupBase pass the type and info on; a pop-up of another class is
    // ignored.
    PopupShows::Popup_Event_ShowPopup_Event = [](PopupBase& p, E_EVENT_TYPE type,
                                                 const EventPeriodInfo* info) {
        if (auto* popup = dynamic_cast<Popup_Event*>(&p)) popup->ShowPopup_Event(type, info);
    };
}

}  // namespace game
