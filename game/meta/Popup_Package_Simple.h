#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"
#include "game/data/RewardData.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class Card_Item;
class PackageInGameInfo;

// One reward of an in-game offer: a card cell for a card, else its icon with the amount.
class Package_Reward_Item : public engine::Behaviour {
public:
    engine::Ref<Card_Item> cardItem;
    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Text> lbValue;
    engine::Ref<engine::Button> btnBoxInfo;
    int rewardIdx = 0;

    void SetData(const RewardData& data);
    void SetData(int type, int idx, const engine::BigInteger& value);
    void OnClick_BoxInfo();
    std::string TypeName() const override { return "Package_Reward_Item"; }
};

// The in-game offer the field's offer buttons announce; in this edition claimed by a video.
class Popup_Package_Simple : public PopupBase {
public:
    static constexpr int kRewardCells = 3;

    engine::Ref<engine::Text> lbTitle;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Text> lbPrice;
    engine::Ref<engine::Text> lbTimer;
    float timer = 0;
    engine::Ref<engine::Image> spSticker;
    std::vector<engine::Ref<Package_Reward_Item>> list_RewardItem;
    const PackageInGameInfo* packInfo = nullptr;
    int order = 0;

    void SetPackageData(int order, const PackageInGameInfo* info);
    void OnClick_Buy();
    void RedrawTimer();
    void Update() override;
    std::string TypeName() const override { return "Popup_Package_Simple"; }

    // "Popup/Package/<name>" for every offer template of the table, and the manager's binding.
    static void RegisterTemplates();
};

}  // namespace game
