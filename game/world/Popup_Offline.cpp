/*
 * Shows one window in two forms: gold earned during an absence, or a time warp sold for gems.
 * ShowPopup_Offline and ShopPopup_ShopTimeWarp fill offline_Time and offline_Gold and choose the
 * visible buttons; isOffline tells later steps which form is open. Both forms pay through
 * SetRewardGold, which credits the gold and closes the window. The absence form can also set part
 * of the gold aside in endLayer_Gold, and in the shop form OnClick_Buy takes the gems before the
 * payout.
 */
#include "game/world/Popup_Offline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/GameUtil.h"
#include "game/data/LayerLevelValueInfo.h"
#include "game/data/LocalizationManager.h"
#include "game/data/RewardData.h"
#include "game/data/ShopInfo.h"
#include "game/data/SoundManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserRecordFormat.h"
#include "game/data/UserStageData.h"
#include "game/services/AddonBroadcast.h"
#include "game/services/CorvanesTrackerMgr.h"
#include "game/services/GameAdManager.h"
#include "game/ui/EffectManager.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/IUiTutorial.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/OfflineEarnings.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailManager.h"

namespace game {
namespace {

constexpr int kTutorialTimeWarp = 15;

HUDTopUI* Hud() {
    GameUI* ui = GameUI::Instance();
    return ui ? ui->hudTopUI.get() : nullptr;
}

bool EventStage() { return GameTypeProvider::GameType() != 0; }

std::string Local(const std::string& key) { return LocalizationManager::Instance().GetLocal(key); }

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* l = label.get()) l->text = text;
}

void SetShown(engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Takes a Ref to a component and toggles the object that carries it; Refs to game objects go
// through .get() to the overload above.
template <class T>
void SetShown(const engine::Ref<T>& ref, bool on) {
    if (auto* c = ref.get()) c->gameObject()->SetActive(on);
}

engine::Vec2 WorldXY(engine::GameObject* obj) {
    engine::Vec3 p = obj->transform()->position();
    return {p.x, p.y};
}

}  // namespace

// The enum value is the index into the picture names, so TIMEWARP_1 reads entry 2 of the set for
// the current stage kind. The second icon shows the gold picture in event stages and is hidden
// otherwise.
void Popup_Offline::SetPicture(E_TIMEWARP_IMG img) {
    const bool event = EventStage();
    const auto& names = event ? arrSpIcon_Event : arrSpIcon;
    if (auto* i = spIcon.get()) i->SetSprite(GameResources::Atlas_GameUI, names[static_cast<int>(img)]);
    if (auto* i = spIcon_2.get()) {
        i->gameObject()->SetActive(event);
        if (event) i->SetSprite(GameResources::Atlas_GameUI, GameManager::GetGoodsIcon(E_GOODS::GOLD, false));
    }
}

// Reads offline_Time for the time label, so that field must be set before this call.
void Popup_Offline::SetTexts(const std::string& titleKey, const std::string& descKey) {
    SetText(lbTitle, Local(titleKey));
    SetText(lbDesc, Local(descKey));
    SetText(lbTime, GameUtil::ConvertTimeToSymbol(offline_Time, true, false));
}

// Opens the absence form. The close button is hidden and OnClick_Dim ignores taps while isOffline
// is set, so neither of them dismisses the window.
void Popup_Offline::ShowPopup_Offline(int time, int64_t leaveSec) {
    isDontBackButton = true;
    gameObject()->SetActive(true);
    SetShown(btnClose, false);
    offline_Time = time;
    isPenalty = true;
    isOffline = true;
    SetPicture(E_TIMEWARP_IMG::OFFLINE);
    SetTexts("str_popup_offline_title", "str_popup_offline_on_desc");
    offline_Gold = OfflineEarnings::GetOfflineGold(time, true, leaveSec);

    // What the end floor could not have turned into gold in the time waits in its pool.
    RailManager* rails = RailManager::Current();
    RailLayerEnd* end = rails ? rails->GetLayerEnd() : nullptr;
    if (end && end->layerEndValueInfo) {
        // The define is a percentage that lengthens the floor's cycle: a speed of 10 with a value
        // of 20 gives 12, and an absence of 3600 then makes n 300.
        const double cycle = end->layerEndValueInfo->GetSpeed() *
                             (1 + TableManager::GetDefineValue("offline_counter_deduct") / 100.0);
        // An end floor without a cool time collects everything: no cap.
        const double n = cycle > 0 ? offline_Time / cycle : 0;
        // Less than one full cycle leaves the gold uncapped. With n at 300 and 2 gold per cycle
        // the cap is 600: from 1000 gold, 600 stays in offline_Gold and 400 goes to endLayer_Gold.
        // The 9.0e18 limit keeps the count below the int64 maximum before it becomes a big
        // integer.
        if (n >= 1) {
            const engine::BigInteger cap =
                end->GetEndGoldReward() * engine::BigInteger::FromDouble(std::min(n, 9.0e18));
            if (offline_Gold > cap) {
                endLayer_Gold = offline_Gold - cap;
                offline_Gold = cap;
            }
        }
    }
    // Applied after the split, so the pass bonus multiplies only the gold paid now; the share in
    // endLayer_Gold stays as it was.
    if (EventStage() && UserData::Instance().GetEventStageData().isPassPremium)
        offline_Gold =
            offline_Gold.MulDouble(TableManager::GetDefineValue("event_doggypassbundle_offline_add"));
    SetText(lbValue, GameUtil::ConvertNumberToShort(offline_Gold));
    RedrawVip();
}

// A VIP sees a single collect button, the one with the doubled payout, with the VIP icon in place
// of the ads icon. Its click handler is the same for both kinds of player.
void Popup_Offline::RedrawVip() {
    const bool vip = UserData::Instance().IsVIP();
    SetShown(btnGet, !vip);
    SetShown(btnGetAds, true);
    SetShown(objVIP_Icon.get(), vip);
    SetShown(objAds_Icon.get(), !vip);
    SetShown(btnBuy, false);
}

void Popup_Offline::OnClick_GetOffline() { SetRewardGold(false); }

// The payout waits for the video's success callback. The window is held as a Ref because it can be
// gone by then; the sound and the tracking event still happen, but no gold is paid from here. A
// failed video shows a notice and leaves the window open.
void Popup_Offline::OnClick_GetOffline_Ads() {
    GameAdManager* ads = GameAdManager::Instance();
    if (!ads) return;
    engine::Ref<Popup_Offline> self(this);
    ads->ShowVideo(
        [self] {
            if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound("sfx_reward_watchads", 0.3f);
            if (self) self->SetRewardGold(true);
            if (CorvanesTrackerMgr* trackers = CorvanesTrackerMgr::Instance())
                trackers->GetPlugin()->OnRecordEvent("Video_GetOffline");
        },
        [] {
            if (GamePopup* popup = GamePopup::Instance())
                popup->ShowPopup_SemiNotice(Local("str_semipopup_ads_fail"));
        });
}

void Popup_Offline::SetRewardGold(bool ads) {
    // A second tap in the frame the window closes pays nothing more.
    if (IsClosed() || offline_Gold <= engine::BigInteger(0)) return;
    // Doubling changes offline_Gold itself, so 600 becomes 1200 before it is credited;
    // endLayer_Gold is not doubled.
    if (ads) offline_Gold = offline_Gold * engine::BigInteger(2);
    UserData& root = UserData::Instance();
    root.setReward(E_REWARD::GOODS, static_cast<int>(E_GOODS::GOLD), offline_Gold);
    // Only the absence form has a share for the end floor's pool. The flying coins are decoration:
    // the gold is already credited, so a missing HUD or effect manager loses nothing.
    if (isOffline) {
        root.StageData().AddEndGold(endLayer_Gold);
        HUDTopUI* hud = Hud();
        engine::Image* to = hud ? hud->GetGoodsIcon(E_GOODS::GOLD) : nullptr;
        if (EffectManager* effects = EffectManager::Instance(); effects && to)
            effects->ShowRangeMoveIconEffect(
                EffectManager::E_EFFECT_ORDER::FRONT, GameManager::GetGoodsIcon(E_GOODS::GOLD, false),
                WorldXY(gameObject()), WorldXY(to->gameObject()), 120, 10, 0.03f, 0.15f, 1, nullptr);
    }
    hidePopup();
}

// Opens the shop form, which the close button or a tap on the dim can dismiss, since isOffline
// keeps its default false. With a null info it still opens, at a price of 0, and OnClick_Buy then
// does nothing.
void Popup_Offline::ShopPopup_ShopTimeWarp(const ShopInfo* info) {
    gameObject()->SetActive(true);
    SetShown(btnClose, true);
    if (HUDTopUI* hud = Hud()) {
        hud->AddGoodsOrderState(E_GOODS_ORDERSTATE::GEM, this);
        lifted_ = true;
    }
    shopInfo = info;
    isPenalty = false;
    if (info) {
        switch (info->GetIdx()) {
            case 70001:
                SetPicture(E_TIMEWARP_IMG::TIMEWARP_1);
                break;
            case 70002:
                SetPicture(E_TIMEWARP_IMG::TIMEWARP_2);
                break;
            case 70003:
                SetPicture(E_TIMEWARP_IMG::TIMEWARP_3);
                break;
            default:
                break;
        }
        // The reward value is the warp length in seconds, narrowed to int. The gold is computed
        // with false where an absence passes true, in step with isPenalty, and no end floor cap is
        // applied.
        offline_Time = UserRecordFormat::SaturateInt(info->GetRewardData().rValue, "time-warp seconds");
        offline_Gold = OfflineEarnings::GetOfflineGold(offline_Time, false);
    }
    SetTexts("str_popup_timewarp_title", "str_popup_timewarp_desc");
    SetText(lbValue, GameUtil::ConvertNumberToShort(offline_Gold));
    SetText(lbPrice, std::to_string(info ? info->GetPriceValue() : 0));
    // During this tutorial a text replaces the price. The label's first child, the gem icon, is
    // hidden and the label moves from x 20 to 0, which centres it on the button.
    if (IUiTutorial::Get().IsPalyingTutorial(kTutorialTimeWarp))
        if (auto* price = lbPrice.get()) {
            price->text = Local("str_shop_box_ads_btn_VIP");
            if (price->gameObject()->childCount() > 0) price->gameObject()->GetChild(0)->SetActive(false);
            auto* rt = price->rectTransform();
            rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
        }
    SetShown(btnGet, false);
    SetShown(btnGetAds, false);
    SetShown(btnBuy, true);
}

// Too few gems end in a notice and a closed window. If addGoods itself refuses, the window stays
// open and nothing is granted.
void Popup_Offline::OnClick_Buy() {
    if (!shopInfo || IsClosed()) return;
    const int price = shopInfo->GetPriceValue();
    UserData& root = UserData::Instance();
    if (root.getGoods(E_GOODS::GEM) < engine::BigInteger(price)) {
        if (GamePopup* popup = GamePopup::Instance())
            popup->ShowPopup_SemiNotice(Local("str_popup_lack_title"));
        hidePopup();
        return;
    }
    if (!root.addGoods(E_GOODS::GEM, engine::BigInteger(-price), true,
                       "shop_warp_" + std::to_string(shopInfo->GetIdx())))
        return;
    Tutorial_Buy();
}

// Pays out without taking gems; OnClick_Buy calls it once they are gone. The guard is repeated
// because the method is public and can be entered on its own.
void Popup_Offline::Tutorial_Buy() {
    if (!shopInfo || IsClosed()) return;
    if (GamePopup* popup = GamePopup::Instance())
        popup->ShowPopup_RewardDim(
            RewardData(E_REWARD::GOODS, static_cast<int>(E_GOODS::GOLD), offline_Gold));
    SetRewardGold(false);
}

void Popup_Offline::OnClick_Dim() {
    if (!isOffline) hidePopup();
}

// The lifted_ flag pairs the HUD state raised by the shop form with one removal here, before the
// base class closes the window. A repeated call stops at the first test.
void Popup_Offline::hidePopup() {
    if (IsClosed()) return;
    if (lifted_) {
        if (HUDTopUI* hud = Hud()) hud->RemoveGoodsOrderState(this);
        lifted_ = false;
    }
    PopupBase::hidePopup();
}

void Popup_Offline::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        auto* dim = UiFactory::Dim("Dim", root);
        auto* dimButton = dim->gameObject()->AddComponent<engine::Button>();
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {560, 700}, UiFactory::kWindowColor)->gameObject();
        auto* title = UiFactory::Label("Label_Title", window, {0, 300}, {500, 50}, 32,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* icon = UiFactory::Icon("Icon", window, {0, 150}, {200, 200}, "img_offline");
        auto* icon2 = UiFactory::Icon("Icon_2", window, {70, 90}, {60, 60}, "icon_coin");
        icon2->gameObject()->SetActive(false);
        auto* time = UiFactory::Label("Label_Time", window, {0, 20}, {500, 40}, 26,
                                      engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* desc = UiFactory::Label("Label_Desc", window, {0, -40}, {500, 60}, 22,
                                      engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* value = UiFactory::Label("Label_Value", window, {0, -110}, {500, 50}, 34,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* get =
            UiFactory::TextButton("Btn_Get", window, {-130, -260}, {220, 80}, UiFactory::kGreenColor, 26);
        auto* getAds =
            UiFactory::TextButton("Btn_GetAds", window, {130, -260}, {220, 80}, UiFactory::kGreenColor, 26);
        auto* vipIcon = UiFactory::Icon("VIP_Icon", getAds->gameObject(), {-80, 0}, {44, 44}, "icon_vip");
        auto* adsIcon = UiFactory::Icon("Ads_Icon", getAds->gameObject(), {-80, 0}, {44, 44}, "icon_ads");
        auto* buy = UiFactory::Button("Btn_Buy", window, {0, -260}, {260, 80}, UiFactory::kGreenColor);
        auto* price = UiFactory::Label("Label_Price", buy->gameObject(), {20, 0}, {200, 60}, 26);
        // Must stay the label's first child: ShopPopup_ShopTimeWarp hides child 0 during its
        // tutorial.
        UiFactory::Icon("Icon_Gem", price->gameObject(), {-80, 0}, {44, 44}, "icon_gem");
        buy->gameObject()->SetActive(false);
        auto* close = UiFactory::CloseButton(window, {250, 320}, {60, 60});
        auto* popup = root->AddComponent<Popup_Offline>();
        // Both lists follow the order of E_TIMEWARP_IMG, since SetPicture uses its values as
        // indexes; a name out of place shows the wrong picture.
        popup->arrSpIcon = {"img_offline_noprofit", "img_offline", "img_timewarp_1", "img_timewarp_2",
                            "img_timewarp_3"};
        popup->arrSpIcon_Event = {"img_offline_noprofit_seasonal", "img_offline_seasonal",
                                  "img_timewarp_1_seasonal", "img_timewarp_2_seasonal",
                                  "img_timewarp_3_seasonal"};
        popup->spIcon = icon;
        popup->spIcon_2 = icon2;
        popup->lbTitle = title;
        popup->lbDesc = desc;
        popup->lbTime = time;
        popup->lbValue = value;
        popup->lbPrice = price;
        popup->btnGet = get;
        popup->btnGetAds = getAds;
        popup->btnBuy = buy;
        popup->btnClose = close;
        popup->objVIP_Icon = vipIcon->gameObject();
        popup->objAds_Icon = adsIcon->gameObject();
        for (auto [button, key] :
             {std::pair{get, "str_popup_offline_get_btn"}, std::pair{getAds, "str_popup_offline_ads_btn"}})
            if (auto* t = button->gameObject()->Find("Text"))
                t->GetComponent<engine::Text>()->text = Local(key);
        // The listeners capture this Ref and test it on each click, so they do nothing once the
        // popup is gone.
        engine::Ref<Popup_Offline> ref(popup);
        get->onClick.AddListener([ref] {
            if (ref) ref->OnClick_GetOffline();
        });
        getAds->onClick.AddListener([ref] {
            if (ref) ref->OnClick_GetOffline_Ads();
        });
        buy->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Buy();
        });
        dimButton->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Dim();
        });
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
    // Lets callers open the window through a PopupBase reference; another popup type fails the
    // cast and is ignored.
    PopupShows::Popup_Offline_ShowPopup_Offline = [](PopupBase& p, int time, int64_t leaveSec) {
        if (auto* popup = dynamic_cast<Popup_Offline*>(&p)) popup->ShowPopup_Offline(time, leaveSec);
    };
    PopupShows::Popup_Offline_ShopPopup_ShopTimeWarp = [](PopupBase& p, const ShopInfo* info) {
        if (auto* popup = dynamic_cast<Popup_Offline*>(&p)) popup->ShopPopup_ShopTimeWarp(info);
    };
}

}  // namespace game
