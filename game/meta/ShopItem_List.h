#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ShopInfo;

// One goods row of the shop: cookies or a time warp, for gems or a video.
class ShopItem_List : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/ShopItem_List";

    engine::Ref<engine::Text> lbValue;
    engine::Ref<engine::Image> spBG;
    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Image> spIcon_Name;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Text> lbPrice;
    engine::Ref<engine::Image> spPriceIcon;
    engine::Ref<engine::Image> spSticker;
    const ShopInfo* shopInfo = nullptr;

    void SetInfo(const ShopInfo* info);
    const ShopInfo* GetInfo() const { return shopInfo; }
    void OnClick_Buy();
    // Queues the reward pop-up, then grants the row's reward.
    void SetReward();

    std::string TypeName() const override { return "ShopItem_List"; }
    static void RegisterTemplate();
};

}  // namespace game
