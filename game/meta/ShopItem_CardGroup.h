#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ShopItem_CardList;

// The shop's three card offers and the count-down to their next refresh.
class ShopItem_CardGroup : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/ShopItem_CardGroup";
    static constexpr float kHeight = 420;

    std::string pfShopItem;
    engine::Ref<engine::GameObject> objReddot;
    engine::Ref<engine::GameObject> parentItem;
    engine::Ref<engine::Text> lbTitle;
    engine::Ref<engine::Text> lbRefreshTime;
    std::vector<engine::Ref<ShopItem_CardList>> listItem;
    bool isInit = false;
    float timer = 0;
    int refreshTime = 0;

    void SetShopData();
    // After a purchase: new offers, the period's count-down unchanged.
    void SetRefresh();
    void RedrawShopCardList();
    void RedrawTimer();
    // Debug builds only.
    void OnClick_Refresh();

    void Update() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "ShopItem_CardGroup"; }
    static void RegisterTemplate();

private:
    void SyncRefreshTime();
};

}  // namespace game
