#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"
#include "game/data/RewardData.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Card_Item;

// One reward as the reward pop-ups show it: an icon with an amount, or a card cell with its
// new-card mark and copy gauge.
class Reward_Item : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/Reward_Item";
    static constexpr const char* kTemplateSmall = "UI/Reward_Item_small";
    static constexpr const char* kTemplateGiftBox = "UI/Reward_Item_GiftBox";

    engine::Ref<engine::Text> lbRewardCnt;
    engine::Ref<engine::GameObject> objReward;
    engine::Ref<engine::Image> spReward;
    engine::Ref<engine::Image> spNewCard;
    engine::Ref<engine::Image> spBar_Gauge;
    engine::Ref<Card_Item> card_Item;
    std::optional<RewardData> rewardData;

    // Null hides the cell.
    void SetRewardListInfo(const RewardData* rewarddata);
    void SetRewardListInfo(const RewardData& rewarddata) { SetRewardListInfo(&rewarddata); }

    // The whole reward went into a first copy: level 1 with the rest as spare copies.
    static bool IsNewCard(int cardIdx, const engine::BigInteger& amount);
    // The amount text: a time warp shows the gold of its production time, gold its short text.
    static std::string AmountText(const RewardData& reward);

    std::string TypeName() const override { return "Reward_Item"; }
    static void RegisterTemplates();
};

}  // namespace game
