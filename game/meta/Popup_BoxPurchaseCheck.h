#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class RewardBoxInfo;
class ShopInfo;

// A box's possible contents, line by line; with a shop row it is the gem box's confirmation.
class Popup_BoxPurchaseCheck : public PopupBase {
public:
    static constexpr const char* kName = "Popup_BoxPurchaseCheck";

    std::string pfItem;
    engine::Ref<engine::GameObject> parentItem;
    engine::Ref<engine::Image> spBoxIcon;
    engine::Ref<engine::Text> lbTitle;
    engine::Ref<engine::Text> lbPrice;
    engine::Ref<engine::Button> btnBuy;
    int boxIdx = 0;
    const ShopInfo* shopInfo = nullptr;  // null in the contents view
    std::function<void()> buyCB;
    std::vector<const RewardBoxInfo*> list;

    // The gem box form.
    void ShowPopup_BoxPurchaseCheck(const ShopInfo* info, std::function<void()> cb);
    // The contents view.
    void ShowPopup_BoxPurchaseCheck(int box, bool isBuy);
    void CreateItem();
    void OnClick_Buy();
    void hidePopup() override;

    std::string TypeName() const override { return "Popup_BoxPurchaseCheck"; }
    static void RegisterTemplate();

private:
    bool lifted_ = false;
};

}  // namespace game
