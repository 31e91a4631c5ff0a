/*
 * Opens a queue of reward boxes one at a time and shows the contents of each as cells that pop in,
 * with gauges that fill for cards. ShowPopup_RewardGiftBox stores and sorts the queue; from there
 * animation events drive the work, first AniBoxSound, then SetRewardBoxList, which builds the
 * cells and takes the front box off the queue. Pop-in callbacks start the gauges and wake the
 * next-box button, whose click runs AnimBoxOpen for the following box. When the queue is empty the
 * complete button takes its place. Until SetRewardBoxList runs, the front of rewardInfos is the
 * box being opened; afterwards it is the next one.
 */
#include "game/meta/Popup_RewardGiftBox.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/Card_UpgradeInfo.h"
#include "game/data/GameColorData.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/SoundManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/meta/Reward_Item.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

constexpr engine::Color kDimmed = engine::Color::FromBytes(255, 255, 255, 170);
constexpr engine::Color kBright = engine::Color::FromBytes(255, 255, 255, 255);

// Takes null so that callers can pass an unset image or a failed GetComponent straight in.
void SetColor(engine::Image* image, engine::Color c) {
    if (image) image->color = c;
}

// Falls back to white, which leaves a tinted sprite in its own colours, when no colour data is
// loaded.
engine::Color NamedColor(const std::string& name) {
    const GameColorData* colors = GameResources::GetColorData();
    return colors ? colors->GetColor(name) : engine::Color::white();
}

// Null both when the tables are not loaded and when the index has no row; callers then use grade
// 0.
const CardInfo* FindCard(int idx) {
    return TableManager::Exists() ? TableManager::Instance()._dataCard.GetInfo(idx) : nullptr;
}

// Copies needed at a card's level; a missing row reads 0.
int CardsForLevel(int grade, int level) {
    const Card_UpgradeInfo* row =
        TableManager::Exists() ? TableManager::Instance()._dataCardUpgrade.GetInfo(grade, level) : nullptr;
    return row ? row->card_cnt : 0;
}

// A level that needs no copies (the top of a grade) reads as a full gauge.
float GaugeFill(int copies, int needed) {
    // This test also keeps the division below away from zero. CardsForLevel gives 0 for a missing
    // row, so such a card shows a full gauge as well. Otherwise 7 copies of 20 read 0.35, and 25
    // of 20 are clamped to 1.
    if (needed <= 0) return 1.f;
    return engine::Clamp01(static_cast<float>(copies) / static_cast<float>(needed));
}

}  // namespace

std::string Popup_RewardGiftBox::BoxArt(int boxIdx) {
    return TableManager::Exists() ? TableManager::Instance()._dataRewardBox.GetImgPath(boxIdx) : "";
}

// Prepares the first box but builds no cells; they come with the SetRewardBoxList animation event.
// The boxes are copied into rewardInfos because they are sorted here and erased one by one later,
// which leaves the caller's list as it was. isAdUpgrade affects the look of the first box alone,
// since AnimBoxOpen passes false for the later ones.
void Popup_RewardGiftBox::ShowPopup_RewardGiftBox(const std::vector<PopupRewardData>& RewardInfos,
                                                  bool isAdUpgrade) {
    gameObject()->SetActive(true);
    // Stays off until enough cells have popped in; WakeNextBox turns it on.
    if (auto* b = btnNextBox.get()) b->SetInteractable(false);
    listIdx = 0;
    rewardInfos = RewardInfos;
    if (!atlas) atlas = GameResources::GetAtlas(GameResources::Atlas_GameUI);
    if (!rewardInfos.empty()) SetOpenImage(isAdUpgrade);
    // Cards first, best grade first; the order among equal keys is not promised.
    for (PopupRewardData& box : rewardInfos)
        std::sort(box.rewardDataList.begin(), box.rewardDataList.end(),
                  [](const RewardData& a, const RewardData& b) { return CardSorting(a) > CardSorting(b); });
    // Index 0 is the box about to open, so the button takes its tint from index 1.
    if (rewardInfos.size() >= 2)
        if (auto* b = btnNextBox.get())
            SetColor(b->GetComponent<engine::Image>(), GetNextBoxBtnColor(rewardInfos[1]));
    // Only the complete control closes this pop-up.
    isDontBackButton = true;
}

// Dresses the lid, base and both backgrounds for the front box, so it has to run before
// SetRewardBoxList erases that box. With isAdUpgrade the sprites come from the art one step up: a
// box_shopbasic box is drawn as box_shopspecial.
void Popup_RewardGiftBox::SetOpenImage(bool isAdUpgrade) {
    if (rewardInfos.empty()) return;
    const std::string own = BoxArt(rewardInfos.front().boxIdx);
    const std::string art = isAdUpgrade ? SetBoxUpgrade(own) : own;
    // A box missing from the table has no lid or base.
    for (auto [image, part] : {std::pair{spBoxTop.get(), "_top"}, std::pair{spBoxBtm.get(), "_btm"}}) {
        if (!image) continue;
        if (art.empty()) {
            image->ClearSprite();
            continue;
        }
        image->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_StoreIcon, art + part));
        image->SetNativeSize();
    }
    // The grade is raised once: from the box's own art, not again from the raised one.
    SetColor(spTile.get(), NamedColor(GameManager::GetBgTileColor(own, true, isAdUpgrade)));
    SetColor(spBG.get(), NamedColor(GameManager::GetBgTileColor(own, false, isAdUpgrade)));
}

// Maps box art to the art one step higher. box_shoplegendary is the top step and maps to itself.
std::string Popup_RewardGiftBox::SetBoxUpgrade(const std::string& IconName) {
    if (IconName == "box_normal" || IconName == "box_shopbasic") return "box_shopspecial";
    if (IconName == "box_shopspecial" || IconName == "box_shoplegendary") return "box_shoplegendary";
    return "";
}

// Tints the button by the next box's art. Art without a case here, box_normal included, gets a
// fully transparent colour.
engine::Color Popup_RewardGiftBox::GetNextBoxBtnColor(const PopupRewardData& box) {
    const std::string art = BoxArt(box.boxIdx);
    if (art == "box_shopbasic") return engine::Color::FromBytes(255, 253, 87, 170);
    if (art == "box_shopspecial") return engine::Color::FromBytes(104, 242, 216, 170);
    if (art == "box_shoplegendary") return engine::Color::FromBytes(255, 135, 217, 170);
    return engine::Color::FromBytes(0, 0, 0, 0);
}

std::string Popup_RewardGiftBox::GetNextBoxStr(const PopupRewardData& box) {
    const std::string art = BoxArt(box.boxIdx);
    if (art == "box_shopbasic") return "icon_popup_basicbox";
    if (art == "box_shopspecial") return "icon_popup_specialbox";
    if (art == "box_shoplegendary") return "icon_popup_legendary";
    return "";
}

// Sort key for a box's contents: the card's grade, or 0 for other rewards. A card missing from the
// table also gets 0 and so ranks level with them.
int Popup_RewardGiftBox::CardSorting(const RewardData& reward) {
    if (reward.rType != E_REWARD::CARD) return 0;
    const CardInfo* card = FindCard(reward.rIdx);
    return card ? card->grade : 0;
}

// Picks the sound from the front box's art, so the event must fire before SetRewardBoxList takes
// that box off the queue. Art other than the special and legendary boxes gets the normal sound.
void Popup_RewardGiftBox::AniBoxSound() {
    const std::string art = rewardInfos.empty() ? "" : BoxArt(rewardInfos.front().boxIdx);
    const char* key = art == "box_shopspecial"     ? "sfx_boxopen_special"
                      : art == "box_shoplegendary" ? "sfx_boxopen_epic2"
                                                   : "sfx_boxopen_normal";
    if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound(key, 0.3f);
}

// Builds the cells of the front box, then removes the box and switches the buttons. Gauges are set
// to their fill before the reward here and animated later from CellPoppedIn. An empty queue leaves
// everything as it is.
void Popup_RewardGiftBox::SetRewardBoxList() {
    if (rewardInfos.empty()) return;
    listIdx = 0;
    rewardDataList.clear();
    // Counts the finished pop-ins of this box. The callbacks share it through the pointer, and
    // each box gets its own, so a count never carries over to the next box.
    auto rewardIdx = std::make_shared<int>(0);
    // Must happen before the erase below, while index 1 is still the box after this one.
    if (rewardInfos.size() >= 2)
        if (auto* b = btnNextBox.get())
            SetColor(b->GetComponent<engine::Image>(), GetNextBoxBtnColor(rewardInfos[1]));
    // This reference points into the front box and dies with the erase below. The size is copied
    // out because it is needed after that and in the callbacks.
    const std::vector<RewardData>& rewards = rewardInfos.front().rewardDataList;
    const size_t cellCount = rewards.size();
    engine::Ref<Popup_RewardGiftBox> self(this);
    for (size_t b = 0; b < rewards.size(); ++b) {
        engine::GameObject* obj = engine::Templates::Instantiate(pfRewardItem, content.get());
        Reward_Item* cell = obj ? obj->GetComponent<Reward_Item>() : nullptr;
        if (!cell) continue;
        cell->SetRewardListInfo(rewards[b]);
        rewardDataList.emplace_back(cell);
        obj->SetActive(true);
        const int cardIdx = rewards[b].rType == E_REWARD::CARD ? rewards[b].rIdx : 0;
        if (auto* mark = cell->spNewCard.get())
            mark->gameObject()->SetActive(Reward_Item::IsNewCard(cardIdx, rewards[b].rValue));
        obj->transform()->SetLocalScale({0, 0, 1});
        // Set before the pop-in starts, so the cell appears with the old fill and the gain is seen
        // as movement.
        SetGaugeBar(cell);
        engine::Tweens::Scale(obj->transform(), 1.f, kPopSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(static_cast<float>(b) * kStagger)
            .OnComplete([self, rewardIdx, cellCount] {
                if (self) self->CellPoppedIn(rewardIdx, cellCount);
            });
    }
    // From here on the front of the queue is the next box, which RedrawBox relies on for its icon
    // and for choosing the button.
    rewardInfos.erase(rewardInfos.begin());
    RedrawBox();
    // No pop-in will come to wake the control.
    if (cellCount == 0 && !rewardInfos.empty()) WakeNextBox();
}

// Runs once for each finished pop-in. Cards are sorted to the front, so listIdx steps through them
// one per call and stops at the first other reward. With two cards and one other reward, the first
// two calls start gauges 0 and 1, and the third finds no card and leaves listIdx at 2.
void Popup_RewardGiftBox::CellPoppedIn(const std::shared_ptr<int>& rewardIdx, size_t cellCount) {
    if (listIdx < static_cast<int>(rewardDataList.size())) {
        Reward_Item* cell = rewardDataList[listIdx].get();
        if (cell && cell->rewardData && cell->rewardData->rType == E_REWARD::CARD) {
            GaugeBarEffect();
            ++listIdx;
        }
    }
    ++*rewardIdx;
    // Wakes the button two cells early: with 5 cells at the third pop-in, with 1 or 2 cells at the
    // first. The cast to int comes before the subtraction because size_t would wrap for fewer than
    // two cells. Later calls repeat the wake-up without further effect.
    if (*rewardIdx >= static_cast<int>(cellCount) - 2 && !rewardInfos.empty()) WakeNextBox();
}

// Undoes the dimming from RedrawBox and makes the button clickable.
void Popup_RewardGiftBox::WakeNextBox() {
    if (auto* b = btnNextBox.get()) b->SetInteractable(true);
    SetColor(spNextBox.get(), kBright);
    SetColor(spNextBoxLine.get(), kBright);
    if (auto* l = lbNextBox.get()) l->color = kBright;
}

// Shows the gauge as it stood before this reward. The stored count already includes the reward, so
// its value is subtracted: 12 copies with a reward of 5 give 7, and at 20 needed the gauge starts
// at 0.35.
void Popup_RewardGiftBox::SetGaugeBar(Reward_Item* cell) {
    if (!cell || !cell->rewardData) return;
    auto* gauge = cell->spBar_Gauge.get();
    const bool isCard = cell->rewardData->rType == E_REWARD::CARD;
    // The gauge's parent is switched, not just the gauge, so the whole bar disappears for rewards
    // that are not cards.
    if (gauge && gauge->transform()->parent()) gauge->transform()->parent()->gameObject()->SetActive(isCard);
    if (!isCard) return;
    const int cardIdx = cell->rewardData->rIdx;
    const CardInfo* card = FindCard(cardIdx);
    const int grade = card ? card->grade : 0;
    const UserCardData& cards = UserData::Instance().StageData().CardData();
    const int level = cards.GetLevel(cardIdx);
    const engine::BigInteger before = engine::BigInteger(cards.GetCount(cardIdx)) - cell->rewardData->rValue;
    // A reward larger than the stored count would go negative, so the result is held at 0.
    const int copiesBefore = before > engine::BigInteger(0) ? before.ToInt32Saturated() : 0;
    if (gauge) gauge->SetFillAmount(GaugeFill(copiesBefore, CardsForLevel(grade, level)));
}

// Animates the gauge of the cell at listIdx to the fill for the full current count, completing
// what SetGaugeBar began: with 12 copies of 20 it runs from 0.35 to 0.6. It leaves listIdx alone;
// CellPoppedIn advances it.
void Popup_RewardGiftBox::GaugeBarEffect() {
    if (listIdx < 0 || listIdx >= static_cast<int>(rewardDataList.size())) return;
    Reward_Item* cell = rewardDataList[listIdx].get();
    if (!cell || !cell->rewardData) return;
    const int cardIdx = cell->rewardData->rIdx;
    const CardInfo* card = FindCard(cardIdx);
    const int grade = card ? card->grade : 0;
    const UserCardData& cards = UserData::Instance().StageData().CardData();
    const float fill = GaugeFill(cards.GetCount(cardIdx), CardsForLevel(grade, cards.GetLevel(cardIdx)));
    GameUtil::DOSlicedFillAmount(cell->spBar_Gauge.get(), fill, kGaugeSeconds);
}

// Shows exactly one of the two buttons: complete when the queue is empty, next box otherwise. It
// expects the opened box to be off the queue already. The next-box art starts dimmed and is
// brightened by WakeNextBox.
void Popup_RewardGiftBox::RedrawBox() {
    const bool boxLeft = !rewardInfos.empty();
    if (auto* b = btnComplete.get()) b->gameObject()->SetActive(!boxLeft);
    if (auto* b = btnNextBox.get()) b->gameObject()->SetActive(boxLeft);
    if (!boxLeft) return;
    if (auto* icon = spNextBox.get())
        icon->SetSprite(
            GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, GetNextBoxStr(rewardInfos.front())));
    SetColor(spNextBox.get(), kDimmed);
    SetColor(spNextBoxLine.get(), kDimmed);
    if (auto* l = lbNextBox.get()) l->color = kDimmed;
}

// Gauge fills and pop-ins can still be running, as the next-box button wakes before the last cells
// are done, so their tweens are killed first. Cells are hidden here and stay in rewardDataList
// until SetRewardBoxList clears it.
void Popup_RewardGiftBox::ClearCells() {
    for (auto& ref : rewardDataList) {
        Reward_Item* cell = ref.get();
        if (!cell) continue;
        if (auto* gauge = cell->spBar_Gauge.get()) engine::Tweens::Kill(gauge);
        engine::Tweens::Kill(cell->gameObject());
        cell->gameObject()->SetActive(false);
    }
}

// Starts the next box from a click on the next-box button. The old cells go first, then the art
// changes to the box now at the front of the queue.
void Popup_RewardGiftBox::AnimBoxOpen() {
    ClearCells();
    SetOpenImage(false);
    // Blocks a second click while this box opens, which would otherwise restart the animation
    // before its contents are shown.
    if (auto* b = btnNextBox.get()) b->SetInteractable(false);
    if (auto* group = NextBox.get()) group->SetActive(false);
    // The state's events call AniBoxSound and SetRewardBoxList, so the new cells are not built
    // here.
    if (auto* a = anim.get()) a->Play(kOpenState, -1, 0);
}

// The complete button is visible as soon as the last box's cells start to pop in, so running
// tweens are stopped before the pop-up hides.
void Popup_RewardGiftBox::OnComplete() {
    ClearCells();
    hidePopup();
}

// Receives the animator's event keys. They must match the strings given to AddEvent in
// RegisterTemplate; a key without a case is ignored.
void Popup_RewardGiftBox::AnimationEvent(const std::string& key) {
    if (key == "AniBoxSound") {
        AniBoxSound();
    } else if (key == "SetRewardBoxList") {
        SetRewardBoxList();
    } else if (key == "ShowNextBox") {
        if (auto* group = NextBox.get()) group->SetActive(true);
    }
}

void Popup_RewardGiftBox::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        auto* bg = UiFactory::Dim("BG", root);
        // White lets the colour that SetOpenImage assigns later decide the look.
        bg->color = engine::Color::white();
        auto* tile = UiFactory::Panel("Tile", root, {0, 0}, UiFactory::kDesignSize, engine::Color::white());
        // The tile covers the whole design area and is decoration, so it is kept from catching
        // clicks.
        tile->raycastTarget = false;
        auto* box = UiFactory::Rect("Box", root, {0, 260}, {300, 300});
        auto* btm = UiFactory::Icon("Box_Btm", box, {0, -40}, {240, 160}, GameResources::Atlas_StoreIcon,
                                    "box_normal_btm");
        auto* top = UiFactory::Icon("Box_Top", box, {0, 60}, {260, 120}, GameResources::Atlas_StoreIcon,
                                    "box_normal_top");
        auto* items = UiFactory::Rect("Content", root, {0, -90}, {600, 380});
        auto* grid = items->AddComponent<engine::GridLayoutGroup>();
        // Four columns take 4 * 130 + 3 * 14 = 562 of the 600 width, and two rows take 2 * 170 +
        // 14 = 354 of the 380 height.
        grid->cellSize = {130, 170};
        grid->spacing = {14, 14};
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 4;
        grid->childAlignment = engine::TextAnchor::UpperCenter;

        auto* complete =
            UiFactory::TextButton("Btn_Complete", root, {0, -400}, {260, 80}, UiFactory::kGreenColor, 30);
        if (auto* label = complete->gameObject()->Find("Text"))
            label->AddComponent<LocalizationComponent>()->key = "str_popup_reward_ok";
        // Both buttons start hidden in the same place; RedrawBox shows the right one once the
        // first box's cells exist.
        complete->gameObject()->SetActive(false);
        auto* next = UiFactory::Button("Btn_NextBox", root, {0, -400}, {300, 90}, engine::Color::white());
        auto* group = UiFactory::Rect("NextBox", next->gameObject(), {0, 0}, {300, 90});
        auto* line = UiFactory::Icon("Line", group, {0, 0}, {300, 90}, "btn_nextbox_line");
        auto* icon = UiFactory::Icon("Icon", group, {-100, 0}, {70, 70}, "icon_popup_basicbox");
        auto* caption = UiFactory::Label("Text", group, {40, 0}, {200, 60}, 28);
        caption->gameObject()->AddComponent<LocalizationComponent>()->key = "str_popup_giftbox_next";
        next->gameObject()->SetActive(false);

        // The first box opens with the pop-up; every further one with the "Box_open" state.
        auto* animator = root->AddComponent<engine::Animator>();
        animator->AddState(kFirstOpenState, kFirstOpenSeconds, false);
        animator->AddState(kOpenState, kOpenSeconds, false);
        animator->AddState("Box_idle", 1.f, true);
        animator->AddTransition(kFirstOpenState, "Box_idle", engine::AnimatorCondition::ExitTime(1));
        animator->AddTransition(kOpenState, "Box_idle", engine::AnimatorCondition::ExitTime(1));
        animator->AddEvent(kFirstOpenState, kFirstSoundAt, "AniBoxSound");
        animator->AddEvent(kFirstOpenState, kFirstListAt, "SetRewardBoxList");
        animator->AddEvent(kOpenState, kSoundAt, "AniBoxSound");
        animator->AddEvent(kOpenState, kListAt, "SetRewardBoxList");
        // AnimBoxOpen hides this group, and it returns at the same time mark as the new cells. The
        // first opening needs no such event because the group starts out active.
        animator->AddEvent(kOpenState, kListAt, "ShowNextBox");

        auto* popup = root->AddComponent<Popup_RewardGiftBox>();
        popup->content = items;
        popup->pfRewardItem = Reward_Item::kTemplateGiftBox;
        popup->btnComplete = complete;
        popup->btnNextBox = next;
        popup->spNextBox = icon;
        popup->spNextBoxLine = line;
        popup->NextBox = group;
        popup->lbNextBox = caption;
        popup->spBoxTop = top;
        popup->spBoxBtm = btm;
        popup->spBG = bg;
        popup->spTile = tile;
        popup->anim = animator;
        popup->BoxOpen = "BoxOpen";
        engine::Ref<Popup_RewardGiftBox> ref(popup);
        // The animator and button callbacks hold a Ref and test it, so one that arrives after the
        // pop-up is gone does nothing.
        animator->OnAnimationEvent([ref](const std::string& key) {
            if (ref) ref->AnimationEvent(key);
        });
        complete->onClick.AddListener([ref] {
            if (ref) ref->OnComplete();
        });
        next->onClick.AddListener([ref] {
            if (ref) ref->AnimBoxOpen();
        });
        return root;
    });
    // Lets callers open the pop-up through PopupShows without knowing this class; a different
    // pop-up type fails the cast and is ignored.
    PopupShows::Popup_RewardGiftBox_ShowPopup_RewardGiftBox =
        [](PopupBase& p, const std::vector<PopupRewardData>& boxes, bool isAdUpgrade) {
            if (auto* popup = dynamic_cast<Popup_RewardGiftBox*>(&p))
                popup->ShowPopup_RewardGiftBox(boxes, isAdUpgrade);
        };
}

}  // namespace game
