/*
 * Builds the two reward pop-up layouts in code and fills them with reward cells that scale up from
 * nothing. RegisterTemplates has to run first: it registers both layouts and installs the
 * PopupShows callbacks that lead into the two ShowPopup_RewardDim overloads. Each overload blocks
 * the back button, makes its cells through MakeCell and tweens them to full size. The end of the
 * pop-in calls CompleteAni, which lifts the block, and the OK button closes the pop-up through
 * CompletePurchase.
 */
#include "game/meta/Popup_RewardDim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "engine/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "engine/widgets/Text.h"
#include "game/data/SoundManager.h"
#include "game/meta/Reward_Item.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"

namespace game {

// Returns null when the template yields no object or no Reward_Item, so callers must check the
// result. A finished cell is kept in list for OnDestroy and starts at zero scale, so it stays
// unseen until the caller's tween brings it to 1.
Reward_Item* Popup_RewardDim::MakeCell(const std::string& cellTemplate, const RewardData& reward) {
    engine::GameObject* obj = engine::Templates::Instantiate(cellTemplate, parentItem.get());
    Reward_Item* cell = obj ? obj->GetComponent<Reward_Item>() : nullptr;
    if (!cell) return nullptr;
    list.emplace_back(cell);
    cell->SetRewardListInfo(reward);
    obj->transform()->SetLocalScale({0, 0, 1});
    return cell;
}

void Popup_RewardDim::ShowPopup_RewardDim(const RewardData& rewardData) {
    gameObject()->SetActive(true);
    isDontBackButton = true;
    Reward_Item* cell = MakeCell(pfItem, rewardData);
    if (!cell) return;
    // The callback holds a Ref and tests it, because the pop-up can be gone before the 0.4 second
    // tween ends.
    engine::Ref<Popup_RewardDim> self(this);
    engine::Tweens::Scale(cell->transform(), 1.f, kPopSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (self) self->CompleteAni();
        });
}

void Popup_RewardDim::ShowPopup_RewardDim(const std::vector<RewardData>& rewardList) {
    gameObject()->SetActive(true);
    isDontBackButton = true;
    engine::Ref<Popup_RewardDim> self(this);
    for (size_t i = 0; i < rewardList.size(); ++i) {
        const RewardData& reward = rewardList[i];
        // The template follows the reward type, not the layout: cards get the big cell, other
        // rewards the small one.
        Reward_Item* cell = MakeCell(reward.rType == E_REWARD::CARD ? pfItem : pfItem_small, reward);
        if (!cell) continue;
        // The delay grows with the index. The third reward (i = 2) starts at 0.1 s and, with a 0.4
        // s pop, ends at 0.5 s.
        auto tween = engine::Tweens::Scale(cell->transform(), 1.f, kPopSeconds)
                         .SetEase(engine::Ease::OutBack)
                         .SetDelay(static_cast<float>(i) * kStagger);
        // The tweens are equally long and the last index waits longest, so the end of its tween
        // marks the end of the whole pop-in.
        if (i + 1 == rewardList.size())
            tween.OnComplete([self] {
                if (self) self->CompleteAni();
            });
    }
}

void Popup_RewardDim::CompleteAni() { isDontBackButton = false; }

void Popup_RewardDim::CompletePurchase() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound("ui_button_click", 0.3f);
    hidePopup();
}

// Cells may still be popping in when the pop-up goes away, so their tweens are killed before the
// refs are dropped.
void Popup_RewardDim::OnDestroy() {
    for (auto& cell : list)
        if (cell) engine::Tweens::Kill(cell->gameObject());
    list.clear();
}

namespace {

engine::GameObject* BuildRewardDim(const std::string& name, engine::GameObject* parent, bool multi) {
    auto* root = UiFactory::Stretch(name, parent);
    UiFactory::Dim("Dim", root);
    auto* title = UiFactory::Label("Title", root, {0, multi ? 360.f : 260.f}, {560, 60}, 40);
    title->gameObject()->AddComponent<LocalizationComponent>()->key = "str_popup_reward_title";
    auto* items = UiFactory::Rect("ParentItem", root, {0, multi ? 40.f : 40.f}, {600, multi ? 560.f : 360.f});
    if (multi) {
        // The second layout: a grid that wraps long lists into rows.
        auto* grid = items->AddComponent<engine::GridLayoutGroup>();
        // Three columns take 3 * 170 + 2 * 10 = 530 of the 600 width, and two rows take 2 * 220 +
        // 10 = 450 of the 560 height.
        grid->cellSize = {170, 220};
        grid->spacing = {10, 10};
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        grid->childAlignment = engine::TextAnchor::MiddleCenter;
    } else {
        auto* row = items->AddComponent<engine::HorizontalLayoutGroup>();
        row->spacing = 10;
        row->childAlignment = engine::TextAnchor::MiddleCenter;
    }
    auto* ok = UiFactory::TextButton("Btn_OK", root, {0, multi ? -340.f : -240.f}, {240, 70},
                                     UiFactory::kGreenColor, 28);
    if (auto* label = ok->gameObject()->Find("Text"))
        label->AddComponent<LocalizationComponent>()->key = "str_popup_reward_ok";
    auto* popup = root->AddComponent<Popup_RewardDim>();
    // MakeCell reads these fields, so they must be set before a ShowPopup_RewardDim call.
    popup->pfItem = Reward_Item::kTemplate;
    popup->pfItem_small = Reward_Item::kTemplateSmall;
    popup->parentItem = items;
    popup->obj_OK = ok->gameObject();
    engine::Ref<Popup_RewardDim> ref(popup);
    ok->onClick.AddListener([ref] {
        if (ref) ref->CompletePurchase();
    });
    return root;
}

}  // namespace

void Popup_RewardDim::RegisterTemplates() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        return BuildRewardDim(kName, parent, false);
    });
    engine::Templates::Register(std::string("Popup/") + kNameMulti, [](engine::GameObject* parent) {
        return BuildRewardDim(kNameMulti, parent, true);
    });
    // The callbacks accept any PopupBase; the cast turns a call with another pop-up type into a
    // no-op.
    PopupShows::Popup_RewardDim_ShowPopup_RewardDim_One = [](PopupBase& p, const RewardData& reward) {
        if (auto* popup = dynamic_cast<Popup_RewardDim*>(&p)) popup->ShowPopup_RewardDim(reward);
    };
    PopupShows::Popup_RewardDim_ShowPopup_RewardDim = [](PopupBase& p,
                                                         const std::vector<RewardData>& rewards) {
        if (auto* popup = dynamic_cast<Popup_RewardDim*>(&p)) popup->ShowPopup_RewardDim(rewards);
    };
}

}  // namespace game
