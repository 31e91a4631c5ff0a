#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/GameEnums.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Card_Item;

// One card offer: gems for a card not yet owned, cookies for an owned one.
class ShopItem_CardList : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/ShopItem_CardList";

    engine::Ref<Card_Item> card_Item;
    engine::Ref<engine::Image> spPriceIcon;
    engine::Ref<engine::Text> lbPrice;
    engine::Ref<engine::GameObject> objPrice;
    E_GOODS priceType = E_GOODS::GEM;
    int price = 0;
    std::function<void()> buyCB;

    // -1: an empty offer.
    void SetCardData(int idx, std::function<void()> cb);
    void RedrawInfo();
    void OnClick_Buy();

    std::string TypeName() const override { return "ShopItem_CardList"; }
    static void RegisterTemplate();
};

}  // namespace game
