#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/RewardData.h"
#include "game/ui/PopupBase.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Reward_Item;

// The reward pop-up: one big cell, or one cell per reward popping in one after the other. It
// presents what the caller has already granted.
class Popup_RewardDim : public PopupBase {
public:
    static constexpr const char* kName = "Popup_RewardDim";
    static constexpr const char* kNameMulti = "Popup_RewardDim2";
    static constexpr float kPopSeconds = 0.4f;
    static constexpr float kStagger = 0.05f;

    std::string pfItem;
    std::string pfItem_small;
    engine::Ref<engine::GameObject> parentItem;
    engine::Ref<engine::GameObject> obj_OK;
    std::vector<engine::Ref<Reward_Item>> list;

    void ShowPopup_RewardDim(const RewardData& rewardData);
    void ShowPopup_RewardDim(const std::vector<RewardData>& rewardList);
    void CompleteAni();
    void CompletePurchase();

    void OnDestroy() override;
    std::string TypeName() const override { return "Popup_RewardDim"; }
    static void RegisterTemplates();

private:
    Reward_Item* MakeCell(const std::string& cellTemplate, const RewardData& reward);
};

}  // namespace game
