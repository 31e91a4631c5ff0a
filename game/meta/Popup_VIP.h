#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ShopInfo;

// The VIP offer. This edition does not sell VIP: the pop-up shows the shop row's benefit and
// its buy button does nothing, so the caller is never told of a purchase.
class Popup_VIP : public PopupBase {
public:
    static constexpr const char* kName = "Popup_VIP";
    static constexpr int kShopIdx = 20001;

    engine::Ref<engine::Text> lbGem;
    engine::Ref<engine::Text> lbPrice;
    engine::Ref<engine::Text> lbDesc2;
    const ShopInfo* shopInfo = nullptr;
    std::function<void(bool)> vipCB;
    std::string strRef;

    void ShowPopup_VIP(std::function<void(bool)> cb, const std::string& spot);
    void OnClick_VIP() {}
    std::string TypeName() const override { return "Popup_VIP"; }

    static const ShopInfo* VipRow();
    static void RegisterTemplate();
};

// The thank-you for a VIP purchase; nothing in this edition opens it.
class Popup_VIPPurchased : public PopupBase {
public:
    static constexpr const char* kName = "Popup_VIPPurchased";

    void ShowPopup_VIPPurchased() {}
    void OnClick_VIP();
    std::string TypeName() const override { return "Popup_VIPPurchased"; }

    static void RegisterTemplate();
};

}  // namespace game
