/*
 * One call registers the card cell, reward cells and both reward pop-ups; reward cells instantiate
 * the card template when built.
 */
#include "game/meta/RewardTemplates.h"

#include "game/meta/Card_Item.h"
#include "game/meta/Popup_RewardDim.h"
#include "game/meta/Popup_RewardGiftBox.h"
#include "game/meta/Reward_Item.h"

namespace game {

void RegisterRewardTemplates() {
    Card_Item::RegisterTemplate();
    Reward_Item::RegisterTemplates();
    Popup_RewardDim::RegisterTemplates();
    Popup_RewardGiftBox::RegisterTemplate();
}

}  // namespace game
