#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/RewardData.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Text;
class GameObject;
}  // namespace engine

namespace game {

// One merged reward of the box simulator.
class Test_Item : public engine::Behaviour {
public:
    engine::Ref<engine::Text> lbIdx, lbValue;
    void SetTestItem(E_REWARD type, int idx, const engine::BigInteger& amount);
};

// Debug builds: opens a reward box many times and lists what came out, merged.
class Popup_BoxTest : public PopupBase {
public:
    static constexpr const char* kName = "Popup_BoxTest";
    static constexpr const char* kTemplate = "Popup/Popup_BoxTest";

    engine::Ref<engine::GameObject> content;
    std::vector<RewardData> rewardItemList;
    std::vector<RewardData> rewardSortList;

    void ShowPopup_BoxTest(int boxIdx, int value);

    std::string TypeName() const override { return "Popup_BoxTest"; }
    static void RegisterTemplate();
    static void BindShow();
    // Highest card grade first, then merged by reward.
    static std::vector<RewardData> SortAndMerge(std::vector<RewardData> rewards);
};

void RegisterDebugTools();

}  // namespace game
