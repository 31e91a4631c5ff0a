#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/PopupRewardData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ShopInfo;

// One gift box row: a gem box behind a confirmation, or the ad box with its cool time. The
// box is rolled at the tap, so what the gift-box pop-up shows is exactly what is granted.
class ShopItem_List_Box : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/ShopItem_List_Box";
    // Below this stage of the main game the ad box stays dimmed.
    static constexpr int kAdBoxStage = 4;

    engine::Ref<engine::Text> lbTitle;
    engine::Ref<engine::Image> spBG;
    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Text> lbPrice;
    engine::Ref<engine::Text> lbAdRemainTime;
    engine::Ref<engine::GameObject> objPriceIcon;
    engine::Ref<engine::GameObject> objDim;
    engine::Ref<engine::GameObject> objDimVip;
    engine::Ref<engine::GameObject> objReddot;
    engine::Ref<engine::GameObject> objVIP_Icon;
    int64_t adRemainTime = 0;
    float time = 0;
    bool onAdPlay = false;
    const ShopInfo* shopInfo = nullptr;
    std::vector<PopupRewardData> rewardInfos;

    void SetInfo(const ShopInfo* info);
    void RedrawValue();
    void OnClick_Buy();
    // Counts the opening, then grants the rolled boxes.
    void SetReward();

    void Update() override;
    std::string TypeName() const override { return "ShopItem_List_Box"; }
    static void RegisterTemplate();

private:
    bool IsAdsRow() const;
    void ShowGiftBox();
    void StartAdCoolTime();
    void ShowGemPrice();
};

}  // namespace game
