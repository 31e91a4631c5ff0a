/*
 * Draws one reward in a cell and builds that cell in three sizes. BuildCell lays out an icon
 * group, an optional card cell, an amount label, a gauge and a new-card mark, and stores them in
 * the component's Refs. SetRewardListInfo then picks between icon group and card cell by reward
 * type and writes the amount. The gauge is built here but not filled by SetRewardListInfo.
 */
#include "game/meta/Reward_Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/meta/Card_Item.h"
#include "game/ui/UiFactory.h"

namespace game {

// Must be asked after the reward was added to the user's cards. For 5 copies of an unowned card
// the user then has level 1 and 4 spares, and 4 == 5 - 1 holds. Had there been 2 spares before,
// the count would be 7 and the card is not new.
bool Reward_Item::IsNewCard(int cardIdx, const engine::BigInteger& amount) {
    const UserCardData& cards = UserData::Instance().StageData().CardData();
    return cards.GetLevel(cardIdx) == 1 &&
           engine::BigInteger(cards.GetCount(cardIdx)) == amount - engine::BigInteger(1);
}

// A time warp's value goes through GetOfflineGold to become gold, saturating at the int range if
// it is larger. Goods other than gold are written in full.
std::string Reward_Item::AmountText(const RewardData& reward) {
    if (reward.rType == E_REWARD::TIME_WARP)
        return GameUtil::ConvertNumberToShort(
            UserData::Instance().GetOfflineGold(reward.rValue.ToInt32Saturated(), false));
    if (reward.rType == E_REWARD::GOODS && reward.rIdx == static_cast<int>(E_GOODS::GOLD))
        return GameUtil::ConvertNumberToShort(reward.rValue);
    return reward.rValue.ToString();
}

void Reward_Item::SetRewardListInfo(const RewardData* reward) {
    if (!reward) {
        // The stored reward is dropped too, so a hidden cell does not go on reporting its last
        // one.
        rewardData.reset();
        gameObject()->SetActive(false);
        return;
    }
    // Keeps a copy, so the caller's reward need not outlive this call.
    rewardData = *reward;
    // Shown again first, because a card drawn earlier in this cell has hidden the group.
    if (auto* group = objReward.get()) group->SetActive(true);
    if (auto* icon = spReward.get()) {
        icon->SetSprite(GameManager::GetRewardIconSprite(*reward, false));
        icon->SetNativeSize();
    }
    switch (reward->rType) {
        case E_REWARD::GOODS:
        case E_REWARD::TIME_WARP:
            // Puts away the card cell that an earlier card reward may have left showing.
            if (auto* card = card_Item.get()) card->gameObject()->SetActive(false);
            break;
        case E_REWARD::CARD: {
            // Without tables the record is null and is passed on to the card cell as such.
            const CardInfo* info =
                TableManager::Exists() ? TableManager::Instance()._dataCard.GetInfo(reward->rIdx) : nullptr;
            if (auto* card = card_Item.get()) {
                card->gameObject()->SetActive(true);
                card->SetCardItem(info, false);
            }
            // The mark starts hidden in BuildCell and is lit only for a first copy.
            if (auto* mark = spNewCard.get())
                if (IsNewCard(reward->rIdx, reward->rValue)) mark->gameObject()->SetActive(true);
            // The card cell takes the icon's place. The amount label hangs on the root, not in
            // this group, so it stays visible.
            if (auto* group = objReward.get()) group->SetActive(false);
            break;
        }
        case E_REWARD::CARD_RANDOM:
        case E_REWARD::BOX:
            break;
    }
    if (auto* label = lbRewardCnt.get()) label->text = AmountText(*reward);
}

namespace {

// A cell of the given size; the card cell, gauge and new-card mark start hidden.
engine::GameObject* BuildCell(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                              int fontSize) {
    auto* root = UiFactory::Rect(name, parent, {0, 0}, size);
    auto* group = UiFactory::Rect("Reward", root, {0, 10}, size);
    auto* icon = UiFactory::Icon("Icon", group, {0, 10}, {60, 60}, "icon_gem_popup");
    // Needs the card template to be registered by the time a cell is built. If none comes back,
    // the cell works without a card and card_Item stays empty.
    auto* card = engine::Templates::Instantiate(Card_Item::kTemplate, root);
    if (card) {
        // The card is scaled by height against 220: the 220-high cell shows it at 1, the 150-high
        // one at about 0.68 and the 170-high gift box one at about 0.77.
        const float s = size.y / 220.f;
        card->transform()->SetLocalScale({s, s, 1});
        card->SetActive(false);
    }
    auto* count = UiFactory::Label("Count", root, {0, -size.y / 2 + 18}, {size.x, 32}, fontSize);
    auto* gaugeBg = UiFactory::Panel("Gauge_BG", root, {0, -size.y / 2 + 2}, {size.x - 20, 10},
                                     engine::Color{0.2f, 0.2f, 0.2f, 1});
    gaugeBg->raycastTarget = false;
    gaugeBg->gameObject()->SetActive(false);  // the gift box shows it for cards
    auto* gauge = UiFactory::Icon("Gauge", gaugeBg->gameObject(), {0, 0}, {size.x - 20, 10}, "gauge_card");
    // A filled image shows part of its width by fill amount; it starts at 0, an empty bar.
    gauge->type = engine::ImageType::Filled;
    gauge->fillMethod = engine::FillMethod::Horizontal;
    gauge->SetFillAmount(0);
    auto* mark = UiFactory::Icon("NewCard", root, {size.x / 2 - 20, size.y / 2 - 20}, {40, 40}, "icon_new");
    mark->gameObject()->SetActive(false);
    auto* cell = root->AddComponent<Reward_Item>();
    cell->lbRewardCnt = count;
    cell->objReward = group;
    cell->spReward = icon;
    cell->spNewCard = mark;
    cell->spBar_Gauge = gauge;
    if (card) cell->card_Item = card->GetComponent<Card_Item>();
    return root;
}

}  // namespace

// The three templates share one layout and differ in size and font, so a change in BuildCell
// reaches them all.
void Reward_Item::RegisterTemplates() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        return BuildCell("Reward_Item", parent, {170, 220}, 28);
    });
    engine::Templates::Register(kTemplateSmall, [](engine::GameObject* parent) {
        return BuildCell("Reward_Item_small", parent, {120, 150}, 22);
    });
    engine::Templates::Register(kTemplateGiftBox, [](engine::GameObject* parent) {
        return BuildCell("Reward_Item_GiftBox", parent, {130, 170}, 22);
    });
}

}  // namespace game
