/*
 * Collects quest progress and draws the field's quest panel, either for a normal stage or for an
 * event. AttachPanel binds the widgets built by RegisterTemplates, and InitStageQuestData then
 * picks the quest list and fills the rows, so they must run in that order. Game code reports
 * progress through the static Add, which reaches AddQuestValue and the saved slots; the rows, the
 * count bar and the next-stage button are drawn from those slots. In an event the gauge is driven
 * by event points instead, and its full animation calls back into EventValueAni_Listener to
 * refresh the parts step by step.
 */
#include "game/world/QuestManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/sprites/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/data/EventRewardInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/QuestInfo.h"
#include "game/data/StageInfo.h"
#include "game/data/Stage_QuestInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserQuestData.h"
#include "game/data/UserStageData.h"
#include "game/meta/QuestItem.h"
#include "game/ui/AnimationListener.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/IUiTutorial.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/UiEnums.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"

namespace game {
namespace {
constexpr float kGaugeTweenSeconds = 0.8f;
constexpr float kMarkerSpacing = 30;

// Normal and event quests both store their progress here, under the quest's order within its list.
UserQuestData& Slots() { return UserData::Instance().StageData().QuestData(); }

// Gives an empty Ref when the path or the component is missing, which is why users of the bound
// parts test them before drawing.
template <class T>
engine::Ref<T> Part(engine::GameObject* root, const char* path) {
    auto* o = root->Find(path);
    return o ? engine::Ref<T>(o->GetComponent<T>()) : engine::Ref<T>();
}

// A tween still running on the slider would overwrite the value on its next step, so it is stopped
// first.
void SetSliderNow(engine::Slider* slider, float value) {
    if (!slider) return;
    engine::Tweens::Kill(slider);
    slider->SetValue(value);
}
}  // namespace

// ---- progress ----

void QuestManager::AddQuestValue(E_QUEST_TYPE type, const engine::BigInteger& value, int target) {
    // The raw total per kind and target is kept before any table lookup, so Received also reports
    // values for which no quest exists.
    received_[{static_cast<int>(type), target}] += value;
    if (!TableManager::Exists()) return;
    TableManager& tables = TableManager::Instance();
    const QuestInfo* info = tables._dataQuest.GetInfo(static_cast<int>(type));
    if (!info) return;
    const int questIdx = static_cast<int>(type);
    // An accumulating kind credits every quest of the current stage or event with this kind and
    // target, including those not yet on a row. A quest that appears later therefore starts with
    // the progress made so far.
    if (info->isAcc()) {
        auto list = IsEventStage() ? tables._dataEventQuest.GetQuestIdxInfoList(
                                         GameScene::Instance()->gameType, questIdx, target)
                                   : tables._dataStageQuest.GetQuestIdxInfoList(
                                         UserData::Instance().StageData().stage, questIdx, target);
        if (!list) return;
        for (const Stage_QuestInfo* quest : *list) Slots().AddQuestValue(quest->order, value);
        RedrawQuestValue();
        return;
    }
    // Other kinds count only while their quest is on a visible row. The activeSelf test matters
    // because a hidden row can still point at the quest it held before.
    for (auto& ref : questItems) {
        QuestItem* row = ref.get();
        if (!row || !row->gameObject()->activeSelf() || !row->stageQuestInfo) continue;
        const Stage_QuestInfo& quest = *row->stageQuestInfo;
        // The target must match exactly: a value reported for target 3 does nothing for a quest of
        // the same kind with target 2.
        if (quest.questIdx != questIdx || quest.target != target) continue;
        Slots().AddQuestValue(quest.order, value);
        row->RedrawValue();
    }
}

void QuestManager::AddQuestValue(int type, const engine::BigInteger& value, int targetLayer) {
    AddQuestValue(static_cast<E_QUEST_TYPE>(type), value, targetLayer);
}

engine::BigInteger QuestManager::Received(E_QUEST_TYPE type, int target) const {
    auto it = received_.find({static_cast<int>(type), target});
    return it == received_.end() ? engine::BigInteger() : it->second;
}

QuestManager* QuestManager::Current() {
    GameScene* scene = GameScene::Instance();
    if (!scene || !scene->gameField) return nullptr;
    return scene->gameField->questManager.get();
}

// Callers need not know whether a field exists; without one the value is dropped and does not
// reach the received totals either.
void QuestManager::Add(E_QUEST_TYPE type, const engine::BigInteger& value, int target) {
    if (QuestManager* q = Current()) q->AddQuestValue(type, value, target);
}

bool QuestManager::IsEventStage() const {
    GameScene* scene = GameScene::Instance();
    return scene && scene->gameType != 0;
}

// ---- the panel ----

void QuestManager::InitStageQuestData(int gameType, int stage) {
    // The helpers called below read the game type from the scene, not from this parameter, so the
    // scene must already hold the same type when this runs.
    if (auto* o = objMain.get()) o->SetActive(gameType == 0);
    if (auto* o = objEvent.get()) o->SetActive(gameType != 0);
    if (auto* b = btnEventBuyPass.get()) b->gameObject()->SetActive(false);
    if (gameType != 0) {
        InitEventStage(gameType);
    } else {
        stageQuestInfo = TableManager::Exists()
                             ? &TableManager::Instance()._dataStageQuest.GetStageQuestList(stage)
                             : nullptr;
    }
    // The pass icon comes before the rows; on a normal stage the call returns at once.
    RedrawPassIcon();
    RedrawStageQuestSort();
    DrawStage(stage);
}

void QuestManager::RedrawStageQuestSort() {
    if (!stageQuestInfo) return;
    // All rows are hidden first, so those that find no quest below stay hidden.
    for (auto& ref : questItems)
        if (auto* row = ref.get()) row->gameObject()->SetActive(false);
    // The number of rows grows with the stage: one on stages 1 and 2, two on stage 3, three from
    // stage 4 on. Events use all three.
    int rows = 3;
    if (!IsEventStage()) {
        const int stage = UserData::Instance().StageData().stage;
        rows = stage < 3 ? 1 : stage == 3 ? 2 : 3;
    }
    const UserQuestData& slots = Slots();
    int next = 0;
    // Quests are taken in list order and cleared ones are skipped. On stage 3, with the first of
    // four quests cleared, the second goes to row 0 and the third to row 1; the fourth then ends
    // the loop. An unbound row still uses up its place, so its quest is not shown.
    for (const Stage_QuestInfo& quest : *stageQuestInfo) {
        if (next >= rows) break;
        if (slots.IsQuestClear(quest.order)) continue;
        QuestItem* row = questItems[static_cast<size_t>(next++)].get();
        if (!row) continue;
        row->gameObject()->SetActive(true);
        row->SetQuestData(&quest);
        RunTutorialHooks(quest);
    }
    RedrawQuestCount();
}

// Called for each quest as it is put on a row. A tutorial starts only on a normal stage, while no
// other is playing, and only when the quest it teaches is the one being shown.
void QuestManager::RunTutorialHooks(const Stage_QuestInfo& quest) {
    if (IsEventStage()) return;
    IUiTutorial& tutorial = IUiTutorial::Get();
    if (tutorial.IsPalyingTutorial(-1)) return;
    UserStageData& record = UserData::Instance().StageData();
    const int kind = quest.questIdx;
    switch (record.stage) {
        case 4: {
            if (kind != static_cast<int>(E_QUEST_TYPE::CARD_UPGRADE_TARGET_ACC) || quest.target != 201)
                return;
            const int level = record.CardData().GetLevel(201);
            // Level 2 means the upgrade has already been made, so tutorial 13 is ended instead of
            // started.
            if (level >= 2) {
                TutorialManager::Instance().EndTutorial(13, 1);
                return;
            }
            // Both tutorials work on floor 2: they wait until it is open.
            RailManager* rails = RailManager::Current();
            RailObject* floor2 = rails ? rails->GetRailObjectOrder(1) : nullptr;
            if (!floor2 || !floor2->IsOpenRail()) return;
            // If floor 2 already has its auto manager, 17 is chosen, otherwise 13. One already
            // recorded is not shown again.
            const int chosen = record.GetLayerAutoManager(2) ? 17 : 13;
            if (tutorial.IsTutorial(chosen)) return;
            tutorial.ShowTutorial(chosen, 1);
            GamePopup* popup = GamePopup::Instance();
            // While the gift box pop-up is present the tutorial is shown but not advanced.
            if (!popup || !popup->FindPopup("Popup_RewardGiftBox")) tutorial.NextTutorial();
            return;
        }
        case 2:
            // Stage 2 runs its tutorials in the order 8, 14, 9. The first one not yet recorded
            // decides, and if the shown quest is not its kind nothing starts, even if the quest
            // would suit a later one.
            if (!tutorial.IsTutorial(8)) {
                if (kind != static_cast<int>(E_QUEST_TYPE::LAYER_JUMP_UP_TARGET)) return;
                if (GameUI* ui = GameUI::Instance())
                    if (BottomUI* bottom = ui->bottomUI.get()) bottom->SetMaxUpSettings(false);
                tutorial.ShowTutorial(8, 1);
            } else if (!tutorial.IsTutorial(14)) {
                if (kind == static_cast<int>(E_QUEST_TYPE::ADBOOSTER_GET)) tutorial.ShowTutorial(14, 1);
            } else if (!tutorial.IsTutorial(9)) {
                if (kind == static_cast<int>(E_QUEST_TYPE::LAYER_AUTO_TARGET)) tutorial.ShowTutorial(9, 1);
            }
            return;
        default:
            return;
    }
}

void QuestManager::RedrawQuestValue() {
    for (auto& ref : questItems)
        if (auto* row = ref.get(); row && row->gameObject()->activeSelf()) row->RedrawValue();
}

void QuestManager::RedrawQuestValue(int uiOrder) {
    if (uiOrder < 0 || uiOrder >= static_cast<int>(questItems.size())) return;
    if (auto* row = questItems[static_cast<size_t>(uiOrder)].get(); row && row->gameObject()->activeSelf())
        row->RedrawValue();
}

void QuestManager::RedrawQuestCount() {
    if (!IsEventStage()) {
        const int cleared = Slots().GetQuestTotalClearCount();
        const StageInfo* info =
            TableManager::Exists()
                ? TableManager::Instance()._dataStage.GetInfo(UserData::Instance().StageData().stage)
                : nullptr;
        // With 3 of 4 required quests cleared the bar stands at 0.75 and the button stays hidden;
        // the fourth fills the bar and shows the button. A missing stage record counts as
        // requiring none.
        const int required = info ? info->quest_require_count : 0;
        // A stage that asks for no quest is full at once (and never divides by zero).
        if (auto* bar = sliderQuestBar.get())
            SetSliderNow(bar,
                         required > 0 ? static_cast<float>(cleared) / static_cast<float>(required) : 1.f);
        const bool open = cleared >= required;
        if (auto* btn = btnNextStage.get()) {
            btn->gameObject()->SetActive(open);
            // The frame is the button's parent and starts hidden, so activating the button alone
            // would not make it visible.
            if (auto* frame = btn->gameObject()->parent()) frame->SetActive(open);
            btn->SetInteractable(open);
        }
    }
    if (auto* label = lbAllClear.get()) {
        if (!label->gameObject()->activeSelf()) label->gameObject()->SetActive(true);
        // The label's object stays active and only the text component is switched, so the enabled
        // flag alone decides whether the words appear.
        label->SetEnabled(IsQuestAllClear());
    }
}

bool QuestManager::IsStageClear() const {
    GameScene* scene = GameScene::Instance();
    // An event stage is never clear in this sense, and neither is a field without a stage record.
    // Both the next-stage button and the confirm in the pop-up depend on this answer.
    if (!scene || scene->gameType != 0 || !scene->gameField) return false;
    const StageInfo* info = scene->gameField->stageInfo;
    if (!info) return false;
    return Slots().GetQuestTotalClearCount() >= info->quest_require_count;
}

bool QuestManager::IsQuestAllClear() const {
    // This asks for the whole list, while IsStageClear asks only for the required count: with 6
    // quests and 4 required, the stage is clear at 4 and this is true at 6. Without a list the
    // total is 0 and the result is true.
    return Slots().GetQuestTotalClearCount() >= GetMaxStageQuestCount();
}

int QuestManager::GetMaxStageQuestCount() const {
    return stageQuestInfo ? static_cast<int>(stageQuestInfo->size()) : 0;
}

// Finds the first open quest that is not on a visible row, or null when every open quest is shown.
// Rows are matched by address, which works because they point into this same list.
const Stage_QuestInfo* QuestManager::GetNextQuestInfo() const {
    if (!stageQuestInfo) return nullptr;
    const UserQuestData& slots = Slots();
    for (const Stage_QuestInfo& quest : *stageQuestInfo) {
        if (slots.IsQuestClear(quest.order)) continue;
        bool shown = false;
        for (const auto& ref : questItems)
            if (auto* row = ref.get();
                row && row->gameObject()->activeSelf() && row->stageQuestInfo == &quest)
                shown = true;
        if (!shown) return &quest;
    }
    return nullptr;
}

void QuestManager::OnClick_NextStage() {
    if (!IsStageClear()) return;
    GameScene* scene = GameScene::Instance();
    // The tap only opens the confirm pop-up, which makes the actual stage change. Nothing opens
    // when the table has no record after the current stage.
    const StageInfo* info = scene && scene->gameField ? scene->gameField->stageInfo : nullptr;
    if (!info || !TableManager::Exists() || !TableManager::Instance()._dataStage.GetInfo(info->idx + 1))
        return;
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_StageClear();
}

void QuestManager::DrawStage(int stage) {
    if (auto* label = lbStage.get())
        label->text = GameUtil::Format(LocalizationManager::Instance().GetLocal("str_main_stage_num"),
                                       {std::to_string(stage)});
}

void QuestManager::RedrawQuestTitleAll() {
    for (auto& ref : questItems)
        if (auto* row = ref.get()) row->RedrawTitleLocal();
    DrawStage(UserData::Instance().StageData().stage);
    auto localize = [](engine::GameObject* o) {
        if (!o) return;
        if (auto* l = o->GetComponent<LocalizationComponent>()) l->SetLocalize();
    };
    if (auto* label = lbAllClear.get()) localize(label->gameObject());
    // This label is found as the button's first child, hence the check that a child exists; the
    // pass button's label is found by name.
    if (auto* btn = btnNextStage.get(); btn && btn->gameObject()->childCount() > 0)
        localize(btn->gameObject()->GetChild(0));
    if (auto* btn = btnEventBuyPass.get()) localize(btn->gameObject()->Find("Text"));
}

// ---- the event gauge ----

void QuestManager::InitEventStage(int gameType) {
    TableManager* tables = TableManager::Exists() ? &TableManager::Instance() : nullptr;
    stageQuestInfo = tables ? &tables->_dataEventQuest.GetStageQuestList(gameType) : nullptr;
    eventRewardInfo = tables ? tables->_dataEventReward.GetInfo(gameType) : nullptr;
    // Each list entry is the lit part of a marker and its parent is the marker itself. All markers
    // are hidden first, since an earlier event may have had more steps, and those needed are shown
    // again below.
    for (auto& entry : listEventQuestCount)
        if (auto* e = entry.get(); e && e->parent()) e->parent()->SetActive(false);
    const int steps = eventRewardInfo ? eventRewardInfo->GetRewardCount() : 0;
    for (int i = 0; i < steps; ++i) {
        // Markers are kept and reused, so only missing ones are made. The first is the one built
        // into the panel, the others come from the template.
        if (i >= static_cast<int>(listEventQuestCount.size())) {
            engine::GameObject* marker = nullptr;
            if (i == 0)
                marker = pfEventQuestClearCount.get();
            else if (auto* parent = parentEventQuestCount.get())
                marker = engine::Templates::Instantiate(kMarkerTemplate, parent);
            // Positions count from the first marker: with that one at x = -120 and a spacing of
            // 30, marker 3 stands at -120 + 90 = -30.
            if (marker && i > 0)
                if (auto* first = pfEventQuestClearCount.get())
                    marker->rectTransform()->SetAnchoredPosition(first->rectTransform()->anchoredPosition() +
                                                                 engine::Vec2{kMarkerSpacing * i, 0});
            // The list has to grow in step with i, because the entry is read by index just below.
            // A marker that cannot be made therefore ends the loop.
            if (!marker || marker->childCount() == 0) break;
            listEventQuestCount.emplace_back(marker->GetChild(0));
        }
        if (auto* e = listEventQuestCount[static_cast<size_t>(i)].get(); e && e->parent())
            e->parent()->SetActive(true);
    }
    RedrawEventValue(true);
    RedrawEventTimer();
    RedrawEventRewardIcon();
    // The animation may still report after the manager is gone, so the callback tests its
    // reference first.
    if (auto* listener = aniEvent_Listener.get()) {
        engine::Ref<QuestManager> self(this);
        listener->SetEventCB([self](const std::string& key) {
            if (self) self->EventValueAni_Listener(key);
        });
    }
    isEventTime = true;
}

void QuestManager::RedrawEventValue(bool isAniCheck) {
    // While the full-gauge animation runs, ordinary updates must not pull the bar back. The
    // animation's own callback passes false, because the flag is still set when it asks for the
    // redraw.
    if (isAniCheck && isEventGaugeAni) return;
    if (!eventRewardInfo) return;
    const engine::BigInteger& points = UserData::Instance().GetEventStageData().GetEventValue();
    // The order is the index of the step being worked on; the text and the bar both use that
    // step's threshold. Dividing as big integers keeps huge values out of float and gives whole
    // percents: 37 of 80 points is 3700 / 80 = 46, so the bar goes to 0.46.
    const int order = eventRewardInfo->GetValue_Order(points);
    const engine::BigInteger& threshold = eventRewardInfo->GetValue(order);
    if (auto* label = lbEventValue.get())
        label->text =
            GameUtil::ConvertNumberToShort(points) + "/" + GameUtil::ConvertNumberToShort(threshold);
    // A threshold of zero is a step already reached.
    const float fraction =
        threshold > engine::BigInteger(0)
            ? static_cast<float>((points * engine::BigInteger(100) / threshold).ToDouble()) / 100.f
            : 1.f;
    if (auto* slider = sliderEventBar.get()) {
        // The previous tween is stopped so that two of them do not drive the same slider. The new
        // one works through a Ref, since the slider can disappear during the 0.8 seconds.
        engine::Tweens::Kill(slider);
        engine::Ref<engine::Slider> ref(slider);
        engine::Tween::To(
            slider, [ref] { return ref ? ref->value() : 0.f; },
            [ref](float v) {
                if (ref) ref->SetValue(v);
            },
            fraction, kGaugeTweenSeconds)
            .SetEase(engine::Ease::OutQuad);
    }
    const int count = static_cast<int>(listEventQuestCount.size());
    // Steps before the current one are lit: at order 2 these are markers 0 and 1.
    for (int i = 0; i < count; ++i)
        if (auto* e = listEventQuestCount[static_cast<size_t>(i)].get()) e->SetActive(i < order);
    // The last step has no later one to move on to, so its marker is lit once the points reach its
    // threshold. With 5 markers this happens at order 4.
    if (count > 0 && count == order + 1 && points >= threshold)
        if (auto* e = listEventQuestCount.back().get()) e->SetActive(true);
}

void QuestManager::StartEventValueAni() {
    // Set before anything is drawn, so that checked redraws hold off until EVENT_GAUGE_END clears
    // it. The bar jumps to full without a tween, and the animation starts from its beginning in
    // the variant for the pass held.
    isEventGaugeAni = true;
    SetSliderNow(sliderEventBar.get(), 1.f);
    if (auto* anim = aniEvent_Gauge.get()) {
        anim->SetEnabled(true);
        const bool premium = UserData::Instance().GetEventStageData().IsBuyPassPremium();
        anim->Play(premium ? "GaugeFull_Premium" : "GaugeFull", -1, 0);
    }
}

void QuestManager::EventValueAni_Listener(const std::string& key) {
    // The events arrive in the order they are placed in the gauge states: the reward icon changes
    // at 0.5, the bar takes its real value at 1.0, and at 1.5 the lock is lifted and the animator
    // is switched off again.
    if (key == "EVENT_GAUGE_REDRAW") {
        RedrawEventRewardIcon();
    } else if (key == "EVENT_GAUGE") {
        RedrawEventValue(false);
    } else if (key == "EVENT_GAUGE_END") {
        isEventGaugeAni = false;
        if (auto* anim = aniEvent_Gauge.get()) {
            anim->SetEnabled(false);
            anim->StopPlayback();
        }
    }
}

void QuestManager::RedrawEventRewardIcon() {
    if (!eventRewardInfo) return;
    const UserEventStageData& event = UserData::Instance().GetEventStageData();
    const bool premium = event.IsBuyPassPremium();
    // The two reward objects lie at the same place on the button, so exactly one is active,
    // depending on the pass.
    if (auto* o = objEventReward_Nor.get()) o->SetActive(!premium);
    if (auto* o = objEventReward_Pre.get()) o->SetActive(premium);
    const int order = eventRewardInfo->GetValue_Order(event.GetEventValue());
    const RewardData& normal = eventRewardInfo->GetReward_Nor(order);
    const RewardData& extra = eventRewardInfo->GetReward_Pre(order);
    auto draw = [](engine::Image* icon, const RewardData& reward) {
        if (!icon) return;
        icon->SetSprite(GameManager::GetRewardIconSprite(reward, true));
        // The native size replaces the 40 by 40 given in the template, so the scale has to bring
        // the icon down to fit; box icons get the smaller factor.
        icon->SetNativeSize();
        const float s = reward.GetRewardType() == static_cast<int>(E_REWARD::BOX) ? 0.2f : 0.7f;
        icon->transform()->SetLocalScale({s, s, 0});
    };
    draw(spEventReward.get(), normal);
    draw(spEventReward_Nor.get(), normal);
    draw(spEventReward_Pre.get(), extra);
}

void QuestManager::RedrawPassIcon() {
    if (!IsEventStage()) return;
    // An event has no next stage, so the button and the frame around it are both hidden.
    if (auto* btn = btnNextStage.get()) {
        btn->gameObject()->SetActive(false);
        if (auto* frame = btn->gameObject()->parent()) frame->SetActive(false);
    }
    if (auto* btn = btnEventBuyPass.get()) btn->gameObject()->SetActive(false);
    if (auto* icon = spPassIcon.get())
        icon->SetSprite(
            GameResources::Atlas_GameUI,
            UserData::Instance().GetEventStageData().IsBuyPassPremium() ? "img_doggy-pass" : "img_free-pass");
}

void QuestManager::RedrawEventTimer() {
    if (!eventRewardInfo || !TableManager::Exists()) return;
    if (auto* label = lbEventTimer.get())
        label->text =
            TableManager::Instance()._dataEventPeriod.GetEventRemainTimeStr(eventRewardInfo->idx, false);
}

void QuestManager::Update() {
    if (!isEventTime) return;
    // Frame times add up until a full second has passed, then the remaining time is redrawn. The
    // surplus is dropped, so the interval can be slightly longer than a second.
    eventTimer += engine::Time::deltaTime();
    if (eventTimer < 1.f) return;
    eventTimer = 0;
    RedrawEventTimer();
}

void QuestManager::OnClick_EventBuyPass() {
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_DoggyPass();
}

void QuestManager::OnClick_EventReward() {
    if (!TableManager::Exists()) return;
    const EventPeriodInfo* period = TableManager::Instance()._dataEventPeriod.GetNowEventInfo(false);
    if (!period) return;
    if (GamePopup* popup = GamePopup::Instance())
        popup->ShowPopup_Event(E_EVENT_TYPE::PASSINFO, period, true);
}

// ---- template ----

void QuestManager::AttachPanel() {
    // A panel already under this object is reused, otherwise one is made from the template. Call
    // this once per panel: the listeners are added on every call, and a second one would make each
    // click run twice.
    engine::GameObject* root = gameObject()->Find("QuestPanel");
    if (!root) root = engine::Templates::Instantiate(kTemplate, gameObject());
    if (!root) return;
    // These names and the paths below must match those given in RegisterTemplates; after a rename
    // on one side only, the part stays unbound and is silently not drawn.
    for (size_t i = 0; i < questItems.size(); ++i)
        questItems[i] = Part<QuestItem>(root, ("Quest_" + std::to_string(i)).c_str());
    objMain = root->Find("Obj_Main");
    objEvent = root->Find("Obj_Event");
    sliderQuestBar = Part<engine::Slider>(root, "Obj_Main/QuestBar");
    lbStage = Part<engine::Text>(root, "Obj_Main/Lb_Stage");
    btnNextStage = Part<engine::Button>(root, "Obj_Main/NextStage/Btn_NextStage");
    lbAllClear = Part<engine::Text>(root, "Lb_AllClear");
    pfEventQuestClearCount = root->Find("Obj_Event/Parent_EventQuestCount/EventQuestClearCount");
    parentEventQuestCount = root->Find("Obj_Event/Parent_EventQuestCount");
    sliderEventBar = Part<engine::Slider>(root, "Obj_Event/EventGauge");
    lbEventValue = Part<engine::Text>(root, "Obj_Event/Lb_EventValue");
    lbEventTimer = Part<engine::Text>(root, "Obj_Event/Lb_EventTimer");
    btnEventBuyPass = Part<engine::Button>(root, "Obj_Event/Btn_EventBuyPass");
    spPassIcon = Part<engine::Image>(root, "Obj_Event/Sp_PassIcon");
    objEventReward_Nor = root->Find("Obj_Event/Btn_EventReward/EventReward_Nor");
    objEventReward_Pre = root->Find("Obj_Event/Btn_EventReward/EventReward_Pre");
    spEventReward = Part<engine::Image>(root, "Obj_Event/Btn_EventReward/Sp_EventReward");
    spEventReward_Nor = Part<engine::Image>(root, "Obj_Event/Btn_EventReward/EventReward_Nor/Icon");
    spEventReward_Pre = Part<engine::Image>(root, "Obj_Event/Btn_EventReward/EventReward_Pre/Icon");
    aniEvent_Gauge = Part<engine::Animator>(root, "Obj_Event/EventGauge");
    aniEvent_Listener = Part<AnimationListener>(root, "Obj_Event/EventGauge");

    engine::Ref<QuestManager> self(this);
    // Ties a button to a member function through a Ref to the manager. A missing button is
    // skipped, and a click after the manager is gone does nothing.
    auto wire = [self](engine::Button* b, void (QuestManager::*fn)()) {
        if (b)
            b->onClick.AddListener([self, fn] {
                if (self) (self.get()->*fn)();
            });
    };
    wire(btnNextStage.get(), &QuestManager::OnClick_NextStage);
    wire(btnEventBuyPass.get(), &QuestManager::OnClick_EventBuyPass);
    wire(Part<engine::Button>(root, "Obj_Event/Btn_EventReward").get(), &QuestManager::OnClick_EventReward);
}

namespace {
// Used both for the marker built into the panel and for the template that makes the others. The
// lit part has to stay the first child, because InitEventStage picks it up by index.
engine::GameObject* BuildMarker(engine::GameObject* parent) {
    auto* marker = UiFactory::Panel("EventQuestClearCount", parent, {0, 0}, {22, 22}, UiFactory::kGreyColor);
    // Markers are only for display, so they do not take part in hit testing.
    marker->raycastTarget = false;
    auto* on = UiFactory::Panel("On", marker->gameObject(), {0, 0}, {16, 16}, UiFactory::kGreenColor);
    on->raycastTarget = false;
    on->gameObject()->SetActive(false);
    return marker->gameObject();
}


// The label must exist. The key is stored on the object, where RedrawQuestTitleAll finds the
// component again to refresh the text.
void Localized(engine::Text* label, const char* key) {
    label->gameObject()->AddComponent<LocalizationComponent>()->key = key;
}
}  // namespace

void QuestManager::RegisterTemplates() {
    engine::Templates::Register(kMarkerTemplate,
                                [](engine::GameObject* parent) { return BuildMarker(parent); });
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        // World space over the top of the line, so the panel scrolls away with the field.
        auto* root = UiFactory::Rect("QuestPanel", parent, {0, 0}, {640, 120});
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::WorldSpace;
        canvas->worldCamera = engine::Camera::main();
        canvas->sortingLayerName = "Middle";
        // At 0.01 the 640 by 120 layout covers 6.4 by 1.2 world units.
        root->transform()->SetLocalScale({0.01f, 0.01f, 1});
        root->transform()->SetLocalPosition({0, 3.6f, 0});

        // Rows sit at x = -205, 0 and 205 and are 196 wide, which leaves gaps of 9 and keeps the
        // outer edges at 303, inside the panel's half width of 320. They stay hidden until a quest
        // is put on them.
        for (int i = 0; i < 3; ++i) {
            auto* row = UiFactory::Panel("Quest_" + std::to_string(i), root, {-205.f + 205.f * i, -25},
                                         {196, 66}, UiFactory::kWindowColor);
            QuestItem::BuildRow(row);
            row->gameObject()->SetActive(false);
        }

        auto* main = UiFactory::Rect("Obj_Main", root, {0, 0}, {640, 120});
        UiFactory::Label("Lb_Stage", main, {-225, 35}, {180, 40}, 24, engine::TextAnchor::MiddleLeft);
        UiFactory::Gauge("QuestBar", main, {-10, 35}, {260, 18}, UiFactory::kGreenColor);
        auto* frame = UiFactory::Panel("NextStage", main, {235, 35}, {150, 46}, UiFactory::kBarColor);
        frame->raycastTarget = false;
        auto* next = UiFactory::TextButton("Btn_NextStage", frame->gameObject(), {0, 0}, {142, 40},
                                           UiFactory::kGreenColor, 20);
        Localized(next->gameObject()->GetChild(0)->GetComponent<engine::Text>(), "str_quest_next_stage");
        frame->gameObject()->SetActive(false);

        auto* event = UiFactory::Rect("Obj_Event", root, {0, 0}, {640, 120});
        auto* gauge = UiFactory::Gauge("EventGauge", event, {-60, 40}, {280, 22}, engine::Color{1, 0.8f, 0.25f, 1});
        auto* anim = gauge->gameObject()->AddComponent<engine::Animator>();
        anim->AddState("Idle", 1.f, true);
        // Both variants carry the same three events, so the listener need not know which one
        // plays. The keys must match the strings it compares.
        for (const char* state : {"GaugeFull", "GaugeFull_Premium"}) {
            anim->AddState(state, 1.5f, false);
            anim->AddEvent(state, 0.5f, "EVENT_GAUGE_REDRAW");
            anim->AddEvent(state, 1.0f, "EVENT_GAUGE");
            anim->AddEvent(state, 1.5f, "EVENT_GAUGE_END");
        }
        // Kept off until StartEventValueAni, so that the animator does not run on an ordinary
        // gauge.
        anim->SetEnabled(false);
        gauge->gameObject()->AddComponent<AnimationListener>();
        UiFactory::Label("Lb_EventValue", event, {-60, 40}, {280, 22}, 18);
        UiFactory::Label("Lb_EventTimer", event, {135, 40}, {110, 30}, 18);
        auto* markers = UiFactory::Rect("Parent_EventQuestCount", event, {-60, 16}, {280, 20});
        // This one stays unlit at the left end and is the origin from which further markers are
        // placed.
        BuildMarker(markers)->rectTransform()->SetAnchoredPosition({-120, 0});
        auto* reward =
            UiFactory::Button("Btn_EventReward", event, {250, 35}, {110, 50}, UiFactory::kWindowColor);
        UiFactory::Icon("Sp_EventReward", reward->gameObject(), {-25, 0}, {40, 40}, "icon_gem_popup");
        auto* nor = UiFactory::Rect("EventReward_Nor", reward->gameObject(), {25, 0}, {50, 50});
        UiFactory::Icon("Icon", nor, {0, 0}, {40, 40}, "icon_gem_popup");
        auto* pre = UiFactory::Rect("EventReward_Pre", reward->gameObject(), {25, 0}, {50, 50});
        UiFactory::Icon("Icon", pre, {0, 0}, {40, 40}, "icon_gem_popup");
        pre->SetActive(false);
        UiFactory::Icon("Sp_PassIcon", event, {-265, 35}, {46, 46}, "img_free-pass");
        auto* pass = UiFactory::TextButton("Btn_EventBuyPass", event, {-265, 35}, {80, 36},
                                           UiFactory::kGreenColor, 18);
        Localized(pass->gameObject()->Find("Text")->GetComponent<engine::Text>(), "str_quest_pass_btn");
        pass->gameObject()->SetActive(false);
        event->SetActive(false);

        // Placed at the height of the quest rows, which are all hidden once every quest is
        // cleared.
        auto* allClear = UiFactory::Label("Lb_AllClear", root, {0, -25}, {600, 40}, 24);
        Localized(allClear, "str_quest_all_clear");
        allClear->SetEnabled(false);

        return root;
    });
}

}  // namespace game
