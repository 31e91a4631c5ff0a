/*
 * Draws one goods row from its shop record and runs its purchase. SetInfo stores the record and
 * sets icon, amount and price area from the goods type and the price type. OnClick_Buy branches on
 * the price type: a video pays when it finishes, while a gem price goes through a pop-up, whose
 * confirm step checks the balance, charges and then grants. Both ways end in GrantRow, which needs
 * only the record and not the row.
 */
#include "game/meta/ShopItem_List.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/ShopInfo.h"
#include "game/data/SoundManager.h"
#include "game/data/UserData.h"
#include "game/meta/ShopCommon.h"
#include "game/services/AddonBroadcast.h"
#include "game/services/CorvanesTrackerMgr.h"
#include "game/services/GameAdManager.h"
#include "game/ui/UiFactory.h"

namespace game {

// A null record is stored too, which turns OnClick_Buy and SetReward into no-ops, but what was
// drawn before stays on screen.
void ShopItem_List::SetInfo(const ShopInfo* info) {
    shopInfo = info;
    if (!info) return;
    const RewardData& reward = info->GetRewardData();
    // Written as a plain number first; the TIMEWARP case below replaces it with a formatted time,
    // so this line has to come before the switch.
    shop::SetText(lbValue, reward.GetRewardValue().ToString());
    const E_SHOP_TYPE type = info->GetShopType();
    if (auto* icon = spIcon.get()) {
        const bool seasonal = type == E_SHOP_TYPE::COOKIE && shop::EventStage();
        // Cookie rows use a second set of sprites during an event stage, named by the normal image
        // path plus the suffix, so each cookie image needs a partner under that name in the store
        // atlas.
        icon->SetSprite(GameResources::Atlas_StoreIcon, info->GetImgPath() + (seasonal ? "_seasonal" : ""));
        icon->SetNativeSize();
    }
    // Price icon and sticker start hidden and are switched on only by the cases that use them, so
    // a row given a new record keeps nothing from the old one.
    shop::SetShown(spPriceIcon, false);
    shop::SetShown(spSticker, false);
    auto smallIcon = [&](const std::string& name) {
        if (auto* i = spIcon_Name.get()) i->SetSprite(GameResources::Atlas_GameUI, name);
    };
    switch (type) {
        case E_SHOP_TYPE::TIMEWARP:
            smallIcon("icon_timer_xs");
            shop::SetText(lbValue, GameUtil::ConvertTimeToSymbol(reward.GetRewardValue().ToInt32Saturated(),
                                                                 false, false));
            break;
        case E_SHOP_TYPE::COOKIE:
            smallIcon(GameManager::GetGoodsIcon(E_GOODS::CARD_UPGRADE));
            break;
        case E_SHOP_TYPE::GEM:
            smallIcon(GameManager::GetGoodsIcon(E_GOODS::GEM));
            // Stickers are tied to these two record numbers; a gem row with another idx gets none.
            if (info->GetIdx() == 50006 || info->GetIdx() == 50003) {
                shop::SetShown(spSticker, true);
                if (auto* s = spSticker.get())
                    s->SetSprite(GameResources::Atlas_GameUI,
                                 info->GetIdx() == 50006 ? "bdg_mega-value" : "bdg_hit");
            }
            break;
        default:
            break;
    }
    // The label sits at x 0 when it stands alone and at 15 when the price icon needs room on its
    // left.
    switch (info->GetPriceType()) {
        case E_PRICE_TYPE::INAPP:
            shop::MoveX(lbPrice, 0);
            shop::SetText(lbPrice, "");
            break;
        case E_PRICE_TYPE::ADS:
            shop::SetShown(spPriceIcon, true);
            shop::MoveX(lbPrice, 15);
            if (auto* i = spPriceIcon.get()) i->SetSprite(GameResources::Atlas_GameUI, "icon_add_slot");
            shop::SetText(lbPrice, shop::Local("str_shop_box_ads_btn"));
            break;
        case E_PRICE_TYPE::GEM:
            shop::SetShown(spPriceIcon, true);
            shop::MoveX(lbPrice, 15);
            if (auto* i = spPriceIcon.get())
                i->SetSprite(GameResources::Atlas_GameUI,
                             GameManager::GetRewardIcon(static_cast<int>(E_REWARD::GOODS),
                                                        static_cast<int>(E_GOODS::GEM)));
            shop::SetText(lbPrice, std::to_string(info->GetPriceValue()));
            break;
    }
}

namespace {
// The record may be null, in which case nothing is shown or granted. Without a pop-up manager the
// reward is still granted, just not shown.
void GrantRow(const ShopInfo* info) {
    if (!info) return;
    const RewardData reward = info->GetRewardData();
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_RewardDim(reward);
    UserData::Instance().setReward(reward);
}
}  // namespace

void ShopItem_List::SetReward() { GrantRow(shopInfo); }

// An in-app row does nothing on a tap. The ad case returns after asking for the video, so only gem
// rows reach the pop-up code below the switch.
void ShopItem_List::OnClick_Buy() {
    if (!shopInfo) return;
    // The confirm step can run after the shop has closed, so it holds a Ref and tests it before
    // touching the row.
    engine::Ref<ShopItem_List> self(this);
    switch (shopInfo->GetPriceType()) {
        case E_PRICE_TYPE::INAPP:
            return;
        case E_PRICE_TYPE::ADS: {
            GameAdManager* ads = GameAdManager::Instance();
            if (!ads) return;
            ads->ShowVideo(
                // Paid from the table row, so a finished video pays even when the shop closed.
                [info = shopInfo] {
                    GrantRow(info);
                    if (CorvanesTrackerMgr* trackers = CorvanesTrackerMgr::Instance())
                        trackers->GetPlugin()->OnRecordEvent("Video_ShopItem");
                },
                [] { shop::Toast("str_semipopup_ads_fail"); });
            return;
        }
        case E_PRICE_TYPE::GEM:
            break;
    }
    GamePopup* popup = GamePopup::Instance();
    if (!popup) return;
    // Time warps have a pop-up of their own that receives the record; no gems are taken here.
    if (shopInfo->GetShopType() == E_SHOP_TYPE::TIMEWARP) {
        popup->ShowPopup_ShopTimeWarp(shopInfo);
        return;
    }
    popup->ShowPopup_PurchaseCheck(shopInfo, [self] {
        if (!self || !self->shopInfo) return;
        const ShopInfo* info = self->shopInfo;
        UserData& root = UserData::Instance();
        // The balance is read at the moment of confirming, since it may have changed while the
        // pop-up was open. A balance equal to the price is enough: 100 gems buy a row priced 100.
        if (root.getGoods(E_GOODS::GEM) < engine::BigInteger(info->GetPriceValue())) {
            shop::Toast("str_popup_lack_title");
            return;
        }
        if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound("sfx_shop_buy_goods", 0.4f);
        // Only cookie rows get a reference text, for example shop_cookie_ followed by the idx.
        const std::string ref =
            info->GetShopType() == E_SHOP_TYPE::COOKIE ? "shop_cookie_" + std::to_string(info->GetIdx()) : "";
        // A refused charge returns before SetReward, so no goods are given without payment.
        if (!root.addGoods(E_GOODS::GEM, engine::BigInteger(-info->GetPriceValue()), true, ref)) return;
        self->SetReward();
    });
}

void ShopItem_List::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("ShopItem_List", parent, {0, 0}, {200, 260});
        auto* bg = UiFactory::Icon("BG", root, {0, 0}, {200, 260}, "popup_ui_inner");
        auto* icon = UiFactory::Icon("Icon", root, {0, 40}, {150, 150}, GameResources::Atlas_StoreIcon,
                                     "icon_shop_cookie100");
        auto* value = UiFactory::Label("Label_Value", root, {15, -50}, {160, 36}, 26,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        // A child of the amount label, so it moves along with it.
        auto* small = UiFactory::Icon("Icon_Name", value->gameObject(), {-70, 0}, {32, 32}, "icon_cookie");
        auto* sticker = UiFactory::Icon("Sticker", root, {-70, 110}, {70, 40}, "bdg_hit");
        sticker->gameObject()->SetActive(false);
        auto* buy = UiFactory::Button("Btn_Buy", root, {0, -100}, {180, 56}, UiFactory::kGreenColor);
        auto* price = UiFactory::Label("Label_Price", buy->gameObject(), {15, 0}, {140, 44}, 24);
        // A child of the button and not of the label, so moving the price label in SetInfo leaves
        // the icon where it is.
        auto* priceIcon = UiFactory::Icon("Icon_Price", buy->gameObject(), {-60, 0}, {36, 36}, "icon_gem");
        auto* row = root->AddComponent<ShopItem_List>();
        row->lbValue = value;
        row->spBG = bg;
        row->spIcon = icon;
        row->spIcon_Name = small;
        row->btnBuy = buy;
        row->lbPrice = price;
        row->spPriceIcon = priceIcon;
        row->spSticker = sticker;
        engine::Ref<ShopItem_List> ref(row);
        // The listener holds a Ref and not the bare pointer, so a tap that arrives after the row
        // is gone does nothing.
        buy->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Buy();
        });
        return root;
    });
}

}  // namespace game
