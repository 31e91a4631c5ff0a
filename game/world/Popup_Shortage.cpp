/*
 * Works out what a card still lacks for its next level, prices the gap in gems and sells it.
 * RedrawShortage is the centre: it reads the upgrade row and the player's holdings, fills the
 * counts and purchaseGem, and updates the rows on screen. Showing, rechecking and buying go
 * through it, so the price charged follows the current holdings. A purchase takes the gems, runs
 * _cb, grants the rewards and closes the window; if the gems are not taken, the player is sent to
 * the store menu.
 */
#include "game/world/Popup_Shortage.h"

#include <limits>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/Card_UpgradeInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/RewardData.h"
#include "game/data/SoundManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/AdManager.h"
#include "game/world/GameScene.h"
#include "game/world/LayerInfoCard.h"
#include "game/world/Popup_LayerAuto.h"
#include "game/world/Popup_LayerInfo.h"
#include "game/world/Shortage_Item.h"
#include "game/world/SpriteCardProgress.h"

namespace game {
namespace {

HUDTopUI* Hud() {
    GameUI* ui = GameUI::Instance();
    return ui ? ui->hudTopUI.get() : nullptr;
}

}  // namespace

// Dividing the limit first avoids the overflow that multiplying would cause: with a price of 2^62
// the quotient is 1, so a count of 3 returns the int64 maximum. A count or price of zero or less
// gives 0.
int64_t Popup_Shortage::SaturatedMul(int64_t count, int64_t price) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    if (count <= 0 || price <= 0) return 0;
    if (count > kMax / price) return kMax;
    return count * price;
}

// Expects b to be zero or more, since kMax - b would itself overflow for a negative b; the
// products from SaturatedMul meet this.
int64_t Popup_Shortage::SaturatedAdd(int64_t a, int64_t b) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    return a > kMax - b ? kMax : a + b;
}

void Popup_Shortage::ShowPopup_Shortage(int cardIdx, std::function<void()> cb) {
    cardInfo = TableManager::Exists() ? TableManager::Instance()._dataCard.GetInfo(cardIdx) : nullptr;
    _cb = std::move(cb);
    gameObject()->SetActive(true);
    RedrawShortage();
    if (auto* figure = figure_Card.get()) {
        // Data name and skin are set before Initialize so that the rebuild uses them. Without
        // skeleton data for the card the previous name stays.
        if (auto data = GameResources::GetSkeleton_CardData(cardIdx <= 100, cardIdx))
            figure->skeletonDataName = *data;
        const std::string skin = "card_" + std::to_string(cardIdx);
        figure->initialSkinName = skin;
        figure->Initialize(true);
        UiFactory::SetFigureSkin(figure, skin);
        GameUtil::StartSkeletalAnimation(
            figure, 1, cardIdx > 100 ? GameManager::GetRandomSkeletalDance() : "idle", true);
    }
    if (HUDTopUI* hud = Hud()) {
        hud->AddGoodsOrderState(E_GOODS_ORDERSTATE::GEM_COOKIE, this);
        lifted_ = true;
    }
    if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound("ui_popup_lack", 0.3f);
}

// Creates the row on first use and stores it in the caller's Ref, so later redraws update the same
// object. Returns null when the content area or the template is absent.
Shortage_Item* Popup_Shortage::Line(engine::Ref<Shortage_Item>& line, const char* objName) {
    if (!line && rectContent && engine::Templates::Has(pfShortageItem))
        if (auto* obj = engine::Templates::Instantiate(pfShortageItem, rectContent.get())) {
            obj->SetName(objName);
            line = obj->GetComponent<Shortage_Item>();
        }
    return line.get();
}

void Popup_Shortage::RedrawShortage() {
    // Counted afresh at every redraw: a shortage that went away costs nothing.
    shortageCardCnt = 0;
    shortageCookieCnt = 0;
    if (!cardInfo || !TableManager::Exists()) return;
    UserStageData& record = UserData::Instance().StageData();
    const UserCardData& cards = record.CardData();
    const int idx = cardInfo->idx;
    // The row for the card's grade and current level holds the cost. No row means both
    // requirements are 0, so nothing counts as missing.
    const Card_UpgradeInfo* row =
        TableManager::Instance()._dataCardUpgrade.GetInfo(cardInfo->grade, cards.GetLevel(idx));
    ReqCardCnt = row ? row->GetCardCount() : 0;
    ReqCookieCnt = row ? row->GetPrice() : 0;
    CardCnt = cards.GetCount(idx);
    CookieCnt = record.GetUpgradeValue();
    if (CardCnt < ReqCardCnt) {
        shortageCardCnt = ReqCardCnt - CardCnt;
        if (auto* line = Line(shortage_Card, "CARD"))
            line->SetValue(shortageCardCnt,
                           GameManager::GetCardGradeIcon(cardInfo->grade, shortageCardCnt == 1));
    }
    const engine::BigInteger reqCookies(ReqCookieCnt);
    if (CookieCnt < reqCookies) {
        // Only the difference is narrowed to int, not the held amount, which may be far larger
        // than an int: 500 needed and 350 held give 150.
        shortageCookieCnt = (reqCookies - CookieCnt).ToInt32Saturated();
        if (auto* line = Line(shortage_Cookie, "COOKIE"))
            line->SetValue(shortageCookieCnt, GameManager::GetGoodsIcon(E_GOODS::CARD_UPGRADE, false));
    }
    if (auto* p = spriteCardProgress.get()) p->SetLevelInfo(idx);
    const int64_t cookiePrice =
        static_cast<int64_t>(TableManager::Instance()._dataDefine.GetValueInt("bonecookie_gem_price_value"));
    // With 3 copies at 20 gems and 150 cookies at 2 gems the price is 60 + 300 = 360.
    purchaseGem = SaturatedAdd(SaturatedMul(shortageCardCnt, cardInfo->price_gem_value),
                               SaturatedMul(shortageCookieCnt, cookiePrice));
    if (auto* l = lbPurchase.get()) l->text = std::to_string(purchaseGem);
    if (auto* o = objPackage.get()) o->SetActive(false);
    // Offered only when cookies are the sole shortage. The flag is raised before the manager
    // lookup, so repeated redraws try it at most once for this window.
    if (!adCookieShown_ && CookieCnt < reqCookies && CardCnt >= ReqCardCnt && cards.GetIsPomble(idx)) {
        adCookieShown_ = true;
        GameScene* scene = GameScene::Instance();
        if (AdManager* ads = scene ? scene->adManager.get() : nullptr)
            ads->CreateAdCookie(kAdCookieCard, gameObject(), cardInfo);
    }
}

// Closes the window once both requirements are met, without running _cb, which is run only by a
// purchase.
void Popup_Shortage::ReCheckShortage() {
    RedrawShortage();
    if (!cardInfo) return;
    if (CardCnt >= ReqCardCnt && CookieCnt >= engine::BigInteger(ReqCookieCnt)) hidePopup();
}

void Popup_Shortage::OnClick_Purchase() {
    UserData& root = UserData::Instance();
    if (root.StageData().GetStage() < TableManager::GetDefineValueInt("shop_menu_start_stage")) {
        if (GamePopup* popup = GamePopup::Instance())
            popup->ShowPopup_SemiNotice(LocalizationManager::Instance().GetLocal("str_store_unlock_toast_1"));
        return;
    }
    if (!cardInfo) return;
    // The price of what is missing now, not of what was missing when the pop-up opened.
    RedrawShortage();
    GamePopup* popup = GamePopup::Instance();
    // Paid and free gems together; only what the wallet really took is granted.
    const int idx = cardInfo->idx;
    // addGoods runs only if the balance suffices, and both failures lead to the store branch.
    // purchaseGem is never negative, so negating it cannot overflow.
    if (root.getGoods(E_GOODS::GEM) >= engine::BigInteger(purchaseGem) &&
        root.addGoods(E_GOODS::GEM, engine::BigInteger(-purchaseGem), true,
                      "pop_shortage_" + std::to_string(idx))) {
        std::vector<RewardData> list;
        if (shortageCardCnt > 0) list.emplace_back(E_REWARD::CARD, idx, engine::BigInteger(shortageCardCnt));
        if (shortageCookieCnt > 0)
            list.emplace_back(E_REWARD::GOODS, static_cast<int>(E_GOODS::CARD_UPGRADE),
                              engine::BigInteger(shortageCookieCnt));
        // Runs after the gems are taken but before setReward, so the callback cannot count on the
        // new goods being there.
        if (_cb) _cb();
        if (!list.empty()) {
            if (popup) {
                // Held as a Ref because the queue callback may run later than this method.
                engine::Ref<GamePopup> pref(popup);
                popup->AddPopupQueueReady([pref] {
                    if (pref) pref->StartPopupQueue();
                });
                popup->ShowPopup_RewardDim(list);
            }
            // The grant does not depend on the pop-up manager; only the reward display does.
            root.setReward(list);
            if (popup) popup->StartPopupQueue();
        }
        if (popup) {
            // Redrawn after the grant so that this window, if open, reflects the new holdings.
            if (auto* autoPopup = popup->FindPopup<Popup_LayerAuto>()) autoPopup->RedrawInfo();
        }
        hidePopup();
    } else {
        GameUI* ui = GameUI::Instance();
        if (BottomUI* bottom = ui ? ui->GetActiveBottomUI() : nullptr)
            bottom->OnClick_Menu(static_cast<int>(BottomUI::E_BOTTOM_MENU::STORE));
        // Nothing was bought, so this window stays open and the card rows below need no redraw.
        return;
    }
    if (popup)
        if (auto* info = popup->FindPopup<Popup_LayerInfo>())
            for (auto& row : info->layerInfoCards)
                if (auto* r = row.get()) r->RedrawInfo();
}

// Takes back the HUD state raised when the window was shown, then closes; a repeated call stops at
// the first test.
void Popup_Shortage::hidePopup() {
    if (IsClosed()) return;
    if (lifted_) {
        if (HUDTopUI* hud = Hud()) hud->RemoveGoodsOrderState(this);
        lifted_ = false;
    }
    PopupBase::hidePopup();
}

void Popup_Shortage::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {560, 700}, UiFactory::kWindowColor)->gameObject();
        auto* figure = UiFactory::Figure("Figure_Card", window, {0, 180}, {200, 240});
        auto* progress = SpriteCardProgress::Create(window, "SpriteCardProgress");
        progress->transform()->SetLocalPosition({0, 40, 0});
        auto* content = UiFactory::Rect("Content", window, {0, -80}, {500, 160});
        auto* package = UiFactory::Rect("Package", window, {0, -200}, {500, 80});
        package->SetActive(false);
        auto* buy =
            UiFactory::TextButton("Btn_Purchase", window, {0, -280}, {260, 80}, UiFactory::kGreenColor, 26);
        auto* close = UiFactory::CloseButton(window, {250, 320}, {60, 60});
        auto* popup = root->AddComponent<Popup_Shortage>();
        popup->btnPurchase = buy;
        if (auto* t = buy->gameObject()->Find("Text")) popup->lbPurchase = t->GetComponent<engine::Text>();
        // Line instantiates rows from this template name and places them under the content
        // rectangle set next.
        popup->pfShortageItem = Shortage_Item::kTemplate;
        popup->rectContent = content;
        popup->figure_Card = figure;
        popup->spriteCardProgress = progress;
        popup->objPackage = package;
        engine::Ref<Popup_Shortage> ref(popup);
        buy->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Purchase();
        });
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
    PopupShows::Popup_Shortage_ShowPopup_Shortage = [](PopupBase& p, int cardIdx, std::function<void()> cb) {
        if (auto* popup = dynamic_cast<Popup_Shortage*>(&p))
            popup->ShowPopup_Shortage(cardIdx, std::move(cb));
    };
}

}  // namespace game
