/*
 * Fills the VIP offer from one shop row and builds the templates of both VIP pop-ups. VipRow is
 * the single source of that row: the offer reads it when shown, and the thank-you reads it again
 * when its button is tapped. Each RegisterTemplate does two jobs, registering a builder and
 * installing the PopupShows entry that casts the opened pop-up back to its own class. The builder
 * sets the label Refs that ShowPopup_VIP writes to later.
 */
#include "game/meta/Popup_VIP.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/ShopInfo.h"
#include "game/data/TableManager.h"
#include "game/ui/GamePopup.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"

namespace game {

// Null when the tables are not there, or when GetInfo yields no row, so callers test the result
// before using it.
const ShopInfo* Popup_VIP::VipRow() {
    if (!TableManager::Exists()) return nullptr;
    return TableManager::Instance()._dataShop.GetInfo(E_SHOP_TYPE::VIP, kShopIdx);
}

void Popup_VIP::ShowPopup_VIP(std::function<void(bool)> cb, const std::string& spot) {
    strRef = spot;
    vipCB = std::move(cb);
    shopInfo = VipRow();
    // Without a row there is nothing to offer: the caller is answered with false first, then the
    // pop-up closes itself. The labels are left untouched.
    if (!shopInfo) {
        if (vipCB) vipCB(false);
        hidePopup();
        return;
    }
    const std::string gems = shopInfo->GetRewardData().rValue.ToString();
    // The price label is the buy button's own text, so the button is drawn blank.
    if (auto* l = lbPrice.get()) l->text = "";
    if (auto* l = lbGem.get()) l->text = gems;
    if (auto* l = lbDesc2.get())
        l->text = GameUtil::Format(LocalizationManager::Instance().GetLocal("str_popup_vip_benefit_desc2"), {gems});
}

// Looks the row up afresh because this class keeps none. With no row, a reward type of -1 or no
// GamePopup, the reward pop-up is skipped.
void Popup_VIPPurchased::OnClick_VIP() {
    if (const ShopInfo* row = Popup_VIP::VipRow())
        if (row->GetRewardData().GetRewardType() != -1)
            if (GamePopup* p = GamePopup::Instance()) p->ShowPopup_RewardDim(row->GetRewardData());
    // Outside the checks above, so the button closes the pop-up even when no reward is shown.
    hidePopup();
}

void Popup_VIP::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {560, 680}, UiFactory::kWindowColor)->gameObject();
        UiFactory::Icon("Icon_VIP", window, {0, 200}, {160, 160}, "icon_vip");
        UiFactory::Icon("Icon_Gem", window, {-60, 60}, {60, 60}, "icon_gem");
        auto* gem = UiFactory::Label("Lb_Gem", window, {40, 60}, {160, 50}, 32, engine::TextAnchor::MiddleLeft,
                                     UiFactory::kTextColor);
        auto* desc = UiFactory::Label("Lb_Desc2", window, {0, -40}, {480, 90}, 22,
                                      engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* buy = UiFactory::TextButton("Btn_VIP", window, {0, -210}, {260, 84}, UiFactory::kGreenColor, 26);
        auto* close = UiFactory::CloseButton(window, {250, 310}, {60, 60});
        auto* popup = root->AddComponent<Popup_VIP>();
        popup->lbGem = gem;
        popup->lbDesc2 = desc;
        // The button's caption is its child named "Text". If it is not found, lbPrice stays empty
        // and ShowPopup_VIP skips it.
        if (auto* t = buy->gameObject()->Find("Text")) popup->lbPrice = t->GetComponent<engine::Text>();
        // The listeners hold a Ref and test it on each tap, rather than capturing the bare
        // pointer.
        engine::Ref<Popup_VIP> ref(popup);
        buy->onClick.AddListener([ref] {
            if (ref) ref->OnClick_VIP();
        });
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
    // The HUD's callback takes no answer; it redraws the VIP parts whatever the answer.
    PopupShows::Popup_VIP_ShowPopup_VIP = [](PopupBase& p, std::function<void()> cb, const std::string& spot) {
        // A pop-up of another class is ignored, and then the callback is not run either.
        if (auto* popup = dynamic_cast<Popup_VIP*>(&p))
            popup->ShowPopup_VIP(
                [cb = std::move(cb)](bool) {
                    // Drops the bool to fit the caller's signature; an empty callback is allowed.
                    if (cb) cb();
                },
                spot);
    };
}

void Popup_VIPPurchased::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {520, 480}, UiFactory::kWindowColor)->gameObject();
        UiFactory::Icon("Icon_VIP", window, {0, 100}, {160, 160}, "icon_vip");
        auto* ok = UiFactory::TextButton("Btn_VIP", window, {0, -150}, {240, 80}, UiFactory::kGreenColor, 26);
        if (auto* t = ok->gameObject()->Find("Text"))
            t->GetComponent<engine::Text>()->text = LocalizationManager::Instance().GetLocal("str_popup_reward_ok");
        auto* popup = root->AddComponent<Popup_VIPPurchased>();
        engine::Ref<Popup_VIPPurchased> ref(popup);
        ok->onClick.AddListener([ref] {
            if (ref) ref->OnClick_VIP();
        });
        return root;
    });
    PopupShows::Popup_VIPPurchased_ShowPopup_VIPPurchased = [](PopupBase& p) {
        if (auto* popup = dynamic_cast<Popup_VIPPurchased*>(&p)) popup->ShowPopup_VIPPurchased();
    };
}

}  // namespace game
