/*
 * Draws one quest row from a stage quest record and the progress saved for it. SetQuestData binds
 * the record, then has the title, the progress and the reward icons drawn; RedrawValue can be
 * called again whenever progress changes. The saved progress, looked up by the quest's order, is
 * the source of truth, while the row only remembers what it last drew. A row shows one of two
 * groups in the same place, progress bar or completed reward, chosen by the ratio of progress to
 * goal. BuildRow creates these parts and must have set the Refs before anything can appear.
 */
#include "game/meta/QuestItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/BigInteger.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/QuestInfo.h"
#include "game/data/Stage_QuestInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserQuestData.h"
#include "game/data/UserStageData.h"
#include "game/ui/GamePopup.h"
#include "game/ui/IUiTutorial.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/UiFactory.h"
#include "game/world/QuestManager.h"

namespace game {
namespace {

constexpr float kIconWidth = 60;
constexpr int kTutorialQuestRow = 18;

// Fetched on each use, so the row holds no reference into the user data.
UserQuestData& Slots() { return UserData::Instance().StageData().QuestData(); }

// A quest's questIdx doubles as its E_QUEST_TYPE value, which is why the int is compared with enum
// members here and in IsGoldKind.
bool IsCardTargetKind(int kind) {
    return kind == static_cast<int>(E_QUEST_TYPE::CARD_UPGRADE_TARGET_ACC) ||
           kind == static_cast<int>(E_QUEST_TYPE::CARD_UPGRADE_TARGET);
}

// A range test: it relies on the gold kinds standing together in the enum, from GOLD_GET to
// GOLD_GET_LAYER_TARGET_ACC. A kind inserted between them is formatted as gold too.
bool IsGoldKind(int kind) {
    return kind >= static_cast<int>(E_QUEST_TYPE::GOLD_GET) &&
           kind <= static_cast<int>(E_QUEST_TYPE::GOLD_GET_LAYER_TARGET_ACC);
}

std::string BoxIcon(int boxIdx) {
    return TableManager::Exists() ? TableManager::Instance()._dataRewardBox.GetIconPath(boxIdx) : "";
}

// The tutorial that waits on the fifth quest of stage 1 goes on once that quest is complete.
void AdvanceQuestTutorial(const Stage_QuestInfo& quest) {
    // Orders count from 0, so order 4 is the fifth quest.
    if (quest.stage != 1 || quest.order != 4) return;
    if (!TableManager::Exists()) return;
    IUiTutorial& tutorial = IUiTutorial::Get();
    if (tutorial.IsTutorial(kTutorialQuestRow) || !tutorial.IsPalyingTutorial(kTutorialQuestRow)) return;
    const auto& steps = TableManager::Instance()._dataTutorial.GetInfoList(kTutorialQuestRow);
    const int step = tutorial.CurrentStep();
    // Steps count from 1 while the list counts from 0: step 1 reads steps[0], and with five steps
    // a step of 0 or 6 is turned away.
    if (step < 1 || step > static_cast<int>(steps.size())) return;
    // RedrawValue calls this on every redraw of a completed quest, so only an ACTION step may
    // advance; otherwise repeated redraws would run through steps of other types.
    if (steps[static_cast<size_t>(step - 1)].GetTutorialType_E() != E_TUTORIAL_TYPE::ACTION) return;
    tutorial.NextTutorial();
}

}  // namespace

// Does not switch a hidden row on again. The caller has to activate it before passing a quest,
// since RedrawValue returns at once on an inactive row.
void QuestItem::SetQuestData(const Stage_QuestInfo* info) {
    stageQuestInfo = info;
    if (!info) {
        // Both records are cleared together, so the query methods and redraws treat the row as
        // empty.
        questInfo = nullptr;
        gameObject()->SetActive(false);
        return;
    }
    questInfo =
        TableManager::Exists() ? TableManager::Instance()._dataQuest.GetInfo(info->questIdx) : nullptr;
    if (auto* icon = spIcon.get()) {
        // Quests aimed at a particular card take their icon from the card atlas, the others from
        // the UI atlas.
        const std::string& atlas =
            IsCardTargetKind(info->questIdx) ? GameResources::Atlas_Card : GameResources::Atlas_GameUI;
        icon->SetSprite(
            GameResources::GetAtlasSprite(atlas, GameManager::GetQuestIcon(questInfo, info->target)));
        // Native size first, then a uniform scale to a width of 60: a sprite 120 wide gets 0.5,
        // and its height shrinks alike. A width of zero keeps scale 1 instead of dividing by it.
        icon->SetNativeSize();
        const float width = icon->sprite().size.x;
        const float s = width > 0 ? kIconWidth / width : 1.f;
        icon->transform()->SetLocalScale({s, s, 1});
    }
    RedrawTitleLocal();
    RedrawValue();
    // A box reward finds its picture through the reward box table; other rewards use the common
    // reward icon.
    const RewardData& reward = info->rewardData;
    engine::Sprite sprite = reward.GetRewardTypeEnum() == E_REWARD::BOX
                                ? GameResources::GetAtlasSprite(
                                      GameResources::Atlas_GameUI,
                                      GameManager::SetQuestIconStr(BoxIcon(reward.GetRewardIdx()), false))
                                : GameManager::GetRewardIconSprite(reward, false);
    // The same sprite goes to both groups, so the reward is right whichever one RedrawValue shows.
    for (auto* icon : {spRewardIcon.get(), spRewardIcon_bar.get()})
        if (icon) {
            icon->SetSprite(sprite);
            icon->SetNativeSize();
        }
}

// Puts the target's name into the kind's title and has the completed label localize itself again.
// If either record is missing, both labels keep their old text.
void QuestItem::RedrawTitleLocal() {
    if (!stageQuestInfo || !questInfo) return;
    if (auto* label = lbTitle.get())
        label->text = GameUtil::Format(
            questInfo->GetTitle(stageQuestInfo->target),
            {GameManager::GetQuestTargetName(static_cast<E_QUEST_TYPE>(stageQuestInfo->questIdx),
                                             stageQuestInfo->target)});
    if (auto* label = lbRewardComplete.get())
        if (auto* local = label->GetComponent<LocalizationComponent>()) local->SetLocalize();
}

namespace {

// Gold is shortened and other rewards are written in full. A time warp's value is not an amount to
// show, so it is first turned into the offline gold it pays.
std::string RewardAmount(const RewardData& reward) {
    if (reward.GetRewardTypeEnum() == E_REWARD::GOODS && reward.GetRewardIdx() == static_cast<int>(E_GOODS::GOLD))
        return GameUtil::ConvertNumberToShort(reward.GetRewardValue());
    if (reward.GetRewardTypeEnum() == E_REWARD::TIME_WARP)
        return GameUtil::ConvertNumberToShort(
            UserData::Instance().GetOfflineGold(reward.GetRewardValue().ToInt32Saturated(), false));
    return reward.GetRewardValue().ToString();
}

}  // namespace

// Text and bar are redrawn only on a change, but the group switch, the reward count, the tutorial
// check and the callback run on every call that gets past the first line.
void QuestItem::RedrawValue() {
    if (!gameObject()->activeSelf() || !stageQuestInfo) return;
    const Stage_QuestInfo& quest = *stageQuestInfo;
    engine::BigInteger progress = Slots().GetQuestValue(quest.order);
    // The quest pointer is compared as well as the number, because a row given another quest with
    // equal progress still needs the new goal drawn.
    if (shownQuest_ != &quest || progress != shownProgress_) {
        const engine::BigInteger& goal = quest.value;
        const bool gold = IsGoldKind(quest.questIdx);
        auto number = [gold](const engine::BigInteger& v) {
            return gold ? GameUtil::ConvertNumberToShort(v) : v.ToString();
        };
        if (auto* label = lbValue.get()) label->text = number(progress) + "/" + number(goal);
        // A goal of zero is reached at once.
        shownRatio_ = goal.Sign() > 0
                          ? static_cast<float>((progress * engine::BigInteger(100) / goal).ToDouble()) / 100.f
                          : 1.f;
        if (auto* slider = slider_value.get()) slider->SetValue(shownRatio_);
        // Remembered only after drawing; progress is moved from here and must not be read below.
        shownQuest_ = &quest;
        shownProgress_ = std::move(progress);
    }
    // The ratio is a whole percentage rounded down, multiplied before dividing: 3 of 4 gives 300 /
    // 4 = 75, so 0.75, where 3 / 4 alone would give 0. Rounding down also keeps 199 of 200 at
    // 0.99, so a quest never looks complete early.
    const bool complete = shownRatio_ >= 1.f;
    if (auto* o = objQuestInfo.get()) o->SetActive(!complete);
    if (auto* o = objComplete.get()) o->SetActive(complete);
    if (auto* label = lbRewardCnt.get()) {
        // The count shows once the quest is done; a time warp's is a whole offline payout to
        // work out, so it waits for then.
        label->text = complete ? "x" + RewardAmount(quest.rewardData) : "";
    }
    if (complete) AdvanceQuestTutorial(quest);
    if (cb_Value) {
        // Runs a copy, because the callback may replace or remove cb_Value while it is running,
        // which would destroy the function being executed.
        auto cb = cb_Value;
        cb();
    }
}

// The pop-up is handed the row itself, not just the quest, so it can reach the row's methods.
void QuestItem::OnClick_Quest() {
    if (!stageQuestInfo) return;
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_QuestInfo(this);
}

// Kind and target must both match; an empty row matches nothing.
bool QuestItem::IsQuestEqual(int kind, int target) const {
    return stageQuestInfo && stageQuestInfo->questIdx == kind && stageQuestInfo->target == target;
}

bool QuestItem::IsQuestEqualOrder(int order) const {
    return stageQuestInfo && stageQuestInfo->order == order;
}

// An empty row answers -1.
int QuestItem::GetQuestOrder() const { return stageQuestInfo ? stageQuestInfo->order : -1; }

// Compares the saved progress itself rather than shownRatio_, so the answer holds for a row that
// is hidden or not yet redrawn.
bool QuestItem::IsComplete() const {
    return stageQuestInfo && Slots().GetQuestValue(stageQuestInfo->order) >= stageQuestInfo->value;
}

// Does not ask whether the goal was reached, but a quest already marked clear pays nothing a
// second time.
void QuestItem::SetQuestClear() {
    if (!stageQuestInfo || Slots().IsQuestClear(stageQuestInfo->order)) return;
    const Stage_QuestInfo& quest = *stageQuestInfo;
    UserData& root = UserData::Instance();
    root.setReward(quest.rewardData.GetRewardType(), quest.rewardData.GetRewardIdx(),
                   quest.rewardData.GetRewardValue());
    Slots().SetQuestClear(quest.order);
    root.AddPiggyValue(TableManager::GetDefineValueInt(Table_Define::piggybank_gem_cnt));
    // Comes last, when the quest is already marked clear in the saved data.
    if (QuestManager* quests = QuestManager::Current()) quests->RedrawStageQuestSort();
}

// Writes the goal as the saved progress, then redraws this row alone.
void QuestItem::SetQuestMax() {
    if (!stageQuestInfo) return;
    Slots().SetQuestValue(stageQuestInfo->order, stageQuestInfo->value, true);
    RedrawValue();
}

// ---- template ----

namespace {

// A reward icon drawn at native size inside a holder that shrinks it to the row.
engine::Image* SmallIcon(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, float scale) {
    auto* holder = UiFactory::Rect(name + "_Holder", parent, pos, {30, 30});
    // The scale sits on the holder because SetQuestData resets the icon to its sprite's native
    // size; a 100-unit sprite at 0.26 shows at 26 whatever is set on the icon.
    holder->transform()->SetLocalScale({scale, scale, 1});
    auto* icon = UiFactory::Icon(name, holder, {0, 0}, {100, 100}, "icon_gem_popup");
    icon->raycastTarget = false;
    return icon;
}
}  // namespace

// Turns an existing background into a row. The background takes the taps, and the icons are kept
// out of raycasts.
QuestItem* QuestItem::BuildRow(engine::Image* background) {
    engine::GameObject* row = background->gameObject();
    background->raycastTarget = true;
    auto* item = row->AddComponent<QuestItem>();
    auto* icon = UiFactory::Icon("Sp_Icon", row, {-66, 0}, {60, 60}, "icon_quest_ads");
    icon->raycastTarget = false;
    auto* title = UiFactory::Label("Lb_Title", row, {28, 16}, {132, 26}, 14, engine::TextAnchor::MiddleLeft,
                                   UiFactory::kTextColor);
    auto* info = UiFactory::Rect("Obj_QuestInfo", row, {28, -14}, {132, 28});
    auto* slider = UiFactory::Gauge("Slider_Value", info, {-12, 0}, {104, 16});
    auto* value = UiFactory::Label("Lb_Value", info, {-12, 0}, {104, 16}, 12);
    auto* barIcon = SmallIcon("Sp_RewardIcon_bar", info, {54, 0}, 0.26f);
    // Laid exactly over Obj_QuestInfo, so only one of the two may be active; this one starts
    // hidden.
    auto* done = UiFactory::Rect("Obj_Complete", row, {28, -14}, {132, 28});
    auto* rewardIcon = SmallIcon("Sp_RewardIcon", done, {-50, 0}, 0.26f);
    auto* count = UiFactory::Label("Lb_RewardCnt", done, {-8, 0}, {60, 26}, 14,
                                   engine::TextAnchor::MiddleLeft, UiFactory::kTextColor);
    auto* complete = UiFactory::Label("Lb_RewardComplete", done, {42, 0}, {56, 26}, 14,
                                      engine::TextAnchor::MiddleCenter, UiFactory::kGreenColor);
    // Only the key is set here; RedrawTitleLocal asks the component to fill in the text.
    complete->gameObject()->AddComponent<LocalizationComponent>()->key = "str_quest_complete";
    done->SetActive(false);
    item->spIcon = icon;
    item->slider_value = slider;
    item->lbTitle = title;
    item->lbValue = value;
    item->objQuestInfo = info;
    item->objComplete = done;
    item->lbRewardCnt = count;
    item->lbRewardComplete = complete;
    item->spRewardIcon = rewardIcon;
    item->spRewardIcon_bar = barIcon;
    auto* button = row->AddComponent<engine::Button>();
    // The listener tests this Ref before using the row.
    engine::Ref<QuestItem> self(item);
    button->onClick.AddListener([self] {
        if (self) self->OnClick_Quest();
    });
    return item;
}

}  // namespace game
