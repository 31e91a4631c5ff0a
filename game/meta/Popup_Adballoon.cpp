/*
 * Offers the player offline gold for watching a video and pays it once the video succeeds. Opening
 * the window works out the amount into rewardGold, which both the label and the later payout read,
 * so the player gets the sum that was shown. A paid offer starts the balloon's sequence and closes
 * through the base class, while the player's own closing goes through the override, which sets the
 * balloon playing again. RegisterTemplate builds the window and installs the hook through which
 * PopupShows reaches the show method.
 */
#include "game/meta/Popup_Adballoon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SoundManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/services/AddonBroadcast.h"
#include "game/services/CorvanesTrackerMgr.h"
#include "game/services/GameAdManager.h"
#include "game/ui/EffectManager.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/Ads_Balloon.h"
#include "game/world/QuestManager.h"

namespace game {
namespace {

// Drops z, because the icon effect takes flat start and end points.
engine::Vec2 WorldXY(engine::GameObject* obj) {
    engine::Vec3 p = obj->transform()->position();
    return {p.x, p.y};
}

}  // namespace

void Popup_Adballoon::ShowPopup_Adballoon(Ads_Balloon* balloon) {
    gameObject()->SetActive(true);
    // Fixed here for the whole showing. The payout reads this field and does not calculate again,
    // so income that changes during the video cannot alter the promised sum.
    rewardGold = UserData::Instance().GetOfflineGold(TableManager::GetDefineValueInt("ad_fly_value"), false);
    if (auto* t = txtAdGold.get()) t->text = "+" + GameUtil::ConvertNumberToShort(rewardGold);
    ad_Balloon = balloon;
    RedrawInfo();
    if (auto* i = spRewardIcon.get())
        i->SetSprite(GameResources::Atlas_GameUI, GameManager::GetGoodsIcon(E_GOODS::GOLD, false));
    // The window's picture is an Ads_Balloon as well. Its two drop objects are hidden after the
    // redraw, so they start dark whatever RedrawCoins does to them.
    if (auto* figure = ads_Balloon_Popup.get()) {
        figure->RedrawCoins();
        for (auto* o : {figure->obj_CoinDrop_Normal.get(), figure->obj_CoinDrop_Season.get()})
            if (o) o->SetActive(false);
    }
}

// Badge and wording follow the VIP state at the moment of the call; a later change shows only
// after another call.
void Popup_Adballoon::RedrawInfo() {
    const bool vip = UserData::Instance().IsVIP();
    if (auto* o = objVIP_Icon.get()) o->SetActive(vip);
    if (auto* l = lbDesc.get())
        l->text = LocalizationManager::Instance().GetLocal(vip ? "str_popup_adfly_desc_VIP"
                                                               : "str_popup_adfly_desc");
}

// Does nothing without an ad manager or once the popup is closed. The result comes back through
// one of two callbacks: the first pays and closes, the second shows a notice and leaves the offer
// open for another try.
void Popup_Adballoon::OnClick_AdButton() {
    GameAdManager* ads = GameAdManager::Instance();
    if (!ads || IsClosed()) return;
    // The video may outlast the popup, so the callback holds a Ref that it tests, not a bare this.
    engine::Ref<Popup_Adballoon> self(this);
    ads->ShowVideo(
        [self] {
            // Paid once: a second result after the close changes nothing.
            if (!self || self->IsClosed()) return;
            // The field balloon may be gone by the time the video ends; the gold is paid all the
            // same.
            if (auto* balloon = self->ad_Balloon.get()) balloon->StartSequence();
            GameUI* ui = GameUI::Instance();
            HUDTopUI* hud = ui ? ui->hudTopUI.get() : nullptr;
            engine::Image* to = hud ? hud->GetGoodsIcon(E_GOODS::GOLD) : nullptr;
            // The flying coins are decoration. With no effect manager or no HUD icon to fly to
            // they are skipped, and the payout below still happens.
            if (EffectManager* effects = EffectManager::Instance(); effects && to)
                effects->ShowRangeMoveIconEffect(EffectManager::E_EFFECT_ORDER::MIDDLE,
                                                 GameManager::GetGoodsIcon(E_GOODS::GOLD, false),
                                                 WorldXY(self->gameObject()), WorldXY(to->gameObject()), 100,
                                                 10, 0.02f, 0.12f, 0.8f, nullptr);
            UserData::Instance().setReward(E_REWARD::GOODS, static_cast<int>(E_GOODS::GOLD),
                                           self->rewardGold);
            QuestManager::Add(E_QUEST_TYPE::ADFLY_GET, engine::BigInteger(1), -1);
            if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound("sfx_reward_watchads", 0.3f);
            // Names the base version so that the override does not run: that one would call
            // AdBalloon_Play on the balloon whose sequence was started above.
            self->PopupBase::hidePopup();
            if (CorvanesTrackerMgr* trackers = CorvanesTrackerMgr::Instance())
                trackers->GetPlugin()->OnRecordEvent("Video_BalloonGod");
        },
        [] {
            if (GamePopup* p = GamePopup::Instance())
                p->ShowPopup_SemiNotice(LocalizationManager::Instance().GetLocal("str_semipopup_ads_fail"));
        });
}

// The route for leaving without the reward. The guard keeps a second call from setting the balloon
// playing again.
void Popup_Adballoon::hidePopup() {
    if (IsClosed()) return;
    if (auto* balloon = ad_Balloon.get()) balloon->AdBalloon_Play();
    PopupBase::hidePopup();
}

void Popup_Adballoon::RegisterTemplate() {
    // The template key uses kName, not the class name, so this one is registered as
    // "Popup/Popup_Adsfly".
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {520, 620}, UiFactory::kWindowColor)->gameObject();
        auto* figureRoot = UiFactory::Rect("Balloon", window, {0, 140}, {160, 220});
        Ads_Balloon* figure = Ads_Balloon::BuildFigure(figureRoot);
        auto* icon = UiFactory::Icon("Icon_Reward", window, {-80, -10}, {50, 50}, "icon_coin");
        auto* gold = UiFactory::Label("Label_Gold", window, {30, -10}, {220, 50}, 32,
                                      engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* desc = UiFactory::Label("Label_Desc", window, {0, -90}, {460, 70}, 22,
                                      engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* ad = UiFactory::TextButton("Btn_Ads", window, {0, -220}, {240, 80}, UiFactory::kGreenColor, 26);
        auto* vip = UiFactory::Icon("VIP_Icon", ad->gameObject(), {-90, 0}, {44, 44}, "icon_vip");
        auto* close = UiFactory::CloseButton(window, {230, 280}, {60, 60});
        auto* popup = root->AddComponent<Popup_Adballoon>();
        popup->txtAdGold = gold;
        popup->lbDesc = desc;
        popup->spRewardIcon = icon;
        popup->ads_Balloon_Popup = figure;
        popup->objVIP_Icon = vip->gameObject();
        if (auto* t = ad->gameObject()->Find("Text"))
            t->GetComponent<engine::Text>()->text =
                LocalizationManager::Instance().GetLocal("str_shop_box_ads_btn");
        engine::Ref<Popup_Adballoon> ref(popup);
        ad->onClick.AddListener([ref] {
            if (ref) ref->OnClick_AdButton();
        });
        // hidePopup is virtual, so the cross takes the override and the field balloon resumes.
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
    // The hook is handed a PopupBase; if it is some other popup the cast gives null and the call
    // does nothing.
    PopupShows::Popup_Adballoon_ShowPopup_Adballoon = [](PopupBase& p, Ads_Balloon* balloon) {
        if (auto* popup = dynamic_cast<Popup_Adballoon*>(&p)) popup->ShowPopup_Adballoon(balloon);
    };
}

}  // namespace game
