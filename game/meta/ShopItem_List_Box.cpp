/*
 * Draws one gift box of the shop and opens it for gems, for a video or free in the tutorial.
 * SetInfo stores the record and reads the remaining ad cool time, from which RedrawValue picks how
 * an ad box looks; Update counts that time down and redraws once it has run out. OnClick_Buy first
 * fixes the box contents in rewardInfos, so that the pop-up and the grant work from the same list.
 * Opening an ad box also starts a new cool time, whether or not the row still exists by then.
 */
#include "game/meta/ShopItem_List_Box.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/ShopInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserShopData.h"
#include "game/data/UserStageData.h"
#include "game/meta/ShopCommon.h"
#include "game/services/AddonBroadcast.h"
#include "game/services/CorvanesTrackerMgr.h"
#include "game/services/GameAdManager.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameField.h"
#include "game/world/QuestManager.h"

namespace game {
namespace {

UserShopData& Shop() { return UserData::Instance().StageData().ShopData(); }

// The main game's ad box opens from stage 4 on; an event stage never dims it.
bool IsAdBoxDimmed() { return !shop::EventStage() && GameField::CurrentStage() < ShopItem_List_Box::kAdBoxStage; }

// The formatter takes an int, so the value is clamped first: -5 becomes 0, and 3000000000 becomes
// 2147483647 and does not wrap to a negative number.
std::string CountDown(int64_t seconds) {
    return GameUtil::ConvertTimeToSymbol(static_cast<int>(std::clamp<int64_t>(seconds, 0, INT32_MAX)), true,
                                         true);
}

}  // namespace

// False without a record, which lets Update use it as its only guard.
bool ShopItem_List_Box::IsAdsRow() const { return shopInfo && shopInfo->GetPriceType() == E_PRICE_TYPE::ADS; }

void ShopItem_List_Box::SetInfo(const ShopInfo* info) {
    shopInfo = info;
    if (!info) return;
    // Read before RedrawValue at the end, which chooses between open and cooling down by this
    // value.
    adRemainTime = Shop().GetShopAdRemainTime();
    shop::SetText(lbTitle, info->GetName());
    if (auto* icon = spIcon.get()) icon->SetSprite(GameResources::Atlas_StoreIcon, info->GetImgPath());
    shop::SetShown(objVIP_Icon, false);
    // Stays null for a reward index not listed below, and the background sprite is then left as it
    // was.
    const char* bg = nullptr;
    switch (info->GetRewardData().GetRewardIdx()) {
        case 101:
            bg = "popup_ui_inner";
            // Only box 101 can show the VIP mark; it was hidden above so that a row given another
            // record does not keep it.
            shop::SetShown(objVIP_Icon, UserData::Instance().IsVIP());
            break;
        case 102:
            bg = "bg_basic-box";
            break;
        case 103:
            bg = "bg_special-box";
            break;
        case 104:
            bg = "bg_legandary-box";
            break;
        default:
            break;
    }
    if (auto* image = spBG.get(); image && bg) image->SetSprite(GameResources::Atlas_GameUI, bg);
    RedrawValue();
}

// Puts the price area back to number plus icon. It also undoes the tutorial look from RedrawValue,
// which hides the icon and centres the label.
void ShopItem_List_Box::ShowGemPrice() {
    if (!shopInfo) return;
    shop::SetText(lbPrice, std::to_string(shopInfo->GetPriceValue()));
    shop::MoveX(lbPrice, 15);
    // The first child of the price label is the gem icon, by the build order in RegisterTemplate.
    // Another child placed before it would be switched in its place.
    if (auto* label = lbPrice.get(); label && label->gameObject()->childCount() > 0)
        label->gameObject()->GetChild(0)->SetActive(true);
}

// A gem box shows its price, or the free label in the tutorial. An ad box has three states: closed
// until the required stage, ready, or cooling down with a visible count-down. The lines after
// those branches apply to all three.
void ShopItem_List_Box::RedrawValue() {
    if (!shopInfo) return;
    if (!IsAdsRow()) {
        // The normal look is drawn first and the tutorial then overrides parts of it, so the price
        // returns by itself on the first redraw after the tutorial step.
        ShowGemPrice();
        if (shop::TutorialShows(shop::kTutorialGemBox) && shopInfo->GetRewardData().GetRewardIdx() == 102) {
            shop::MoveX(lbPrice, 0);
            shop::SetText(lbPrice, shop::Local("str_shop_box_ads_btn_VIP"));
            if (auto* label = lbPrice.get(); label && label->gameObject()->childCount() > 0)
                label->gameObject()->GetChild(0)->SetActive(false);
        }
        return;
    }
    if (IsAdBoxDimmed()) {
        // Dimmed is closed: a video here would start the cool time the stage-4 tutorial waits on.
        if (auto* b = btnBuy.get()) b->SetInteractable(false);
        shop::SetShown(objDim, true);
        shop::SetShown(objDimVip, true);
        shop::SetShown(lbAdRemainTime, false);
    } else if (adRemainTime <= 0) {
        if (auto* b = btnBuy.get()) b->SetInteractable(true);
        shop::SetShown(objDim, false);
        shop::SetShown(objDimVip, false);
        shop::SetShown(objReddot, true);
    } else {
        if (auto* b = btnBuy.get()) b->SetInteractable(false);
        shop::SetShown(objDim, true);
        shop::SetShown(objDimVip, true);
        shop::SetShown(lbAdRemainTime, true);
        shop::SetText(lbAdRemainTime, CountDown(adRemainTime));
        shop::SetShown(objReddot, false);
    }
    shop::SetShown(objPriceIcon, false);
    // VIP players and the ad box tutorial get the same label in place of the watch-a-video one.
    const bool free = UserData::Instance().IsVIP() || shop::TutorialShows(shop::kTutorialAdBox);
    shop::SetText(lbPrice, shop::Local(free ? "str_shop_box_ads_btn_VIP" : "str_shop_box_ads_btn"));
    // Sets x as well as y, which takes back the 15 offset the label was built with for the icon.
    if (auto* label = lbPrice.get()) label->rectTransform()->SetAnchoredPosition({0, 4.2f});
}

void ShopItem_List_Box::Update() {
    if (!IsAdsRow()) return;
    time += engine::Time::deltaTime();
    if (time < 1.f) return;
    // One second is subtracted and the remainder kept, so the count does not drift: 0.98 plus a
    // frame of 0.05 gives 1.03, and 0.03 carries over. A long frame of 2.5 seconds counts one now
    // and leaves 1.5, so the next frame counts another.
    time -= 1.f;
    if (adRemainTime > 0) {
        --adRemainTime;
        // Marks that a count-down has run, so that the redraw below happens once and not every
        // second. With 1 second left, this tick shows 0 and the next one opens the box.
        onAdPlay = true;
        shop::SetText(lbAdRemainTime, CountDown(adRemainTime));
    } else if (onAdPlay) {
        RedrawValue();
        onAdPlay = false;
    }
}

namespace {
// The box's grant and cool time stand apart from the row, so a finished video pays even when the
// shop was closed while it played.
void ShowGiftBoxes(const std::vector<PopupRewardData>& boxes) {
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_RewardGiftBox(boxes, nullptr, false);
}

void GrantBoxes(const ShopInfo* info, const std::vector<PopupRewardData>& boxes) {
    // Counts one opening per call, however many boxes the list holds, and comes before the record
    // test, so it counts without a record too.
    QuestManager::Add(E_QUEST_TYPE::REWARD_BOX_OPEN, engine::BigInteger(1), -1);
    if (!info) return;
    for (const PopupRewardData& box : boxes) UserData::Instance().setReward(box.GetRewardDatas());
}

// In an ad row the price value is the cool time in seconds and not an amount to pay. With the
// premium pass in an event stage, the table's define value replaces it. A null record gives 0
// unless that replacement applies.
void StartAdCoolTimeOf(const ShopInfo* info) {
    int seconds = info ? info->GetPriceValue() : 0;
    if (shop::EventStage() && UserData::Instance().GetEventStageData().isPassPremium)
        seconds = TableManager::GetDefineValueInt("event_doggypassbundle_adsbox_cooltime");
    Shop().SetShopAdTime(seconds);
}
}  // namespace

// The three member versions work on the row's own record, the first two also on the contents fixed
// by the latest OnClick_Buy, so they must follow it.
void ShopItem_List_Box::ShowGiftBox() { ShowGiftBoxes(rewardInfos); }

void ShopItem_List_Box::SetReward() { GrantBoxes(shopInfo, rewardInfos); }

void ShopItem_List_Box::StartAdCoolTime() { StartAdCoolTimeOf(shopInfo); }

void ShopItem_List_Box::OnClick_Buy() {
    if (!shopInfo) return;
    // Contents from an earlier tap, perhaps one whose purchase was cancelled, must not be granted
    // along with the new ones.
    rewardInfos.clear();
    RewardData box = shopInfo->GetRewardData();
    // During a tutorial step a fixed box replaces the one in the record. The gem box step is
    // tested first and wins if both should show.
    if (shop::TutorialShows(shop::kTutorialGemBox))
        box = RewardData(E_REWARD::BOX, 3, engine::BigInteger(1));
    else if (shop::TutorialShows(shop::kTutorialAdBox))
        box = RewardData(E_REWARD::BOX, 4, engine::BigInteger(1));
    // Contents are settled before any payment; the later steps only show and grant this list.
    rewardInfos.emplace_back(box.GetRewardIdx(), GameManager::GetRewardSort(box));

    engine::Ref<ShopItem_List_Box> self(this);
    // After an ad box opened: the count-down from the new cool time.
    auto afterAdBox = [self] {
        if (!self) return;
        // The order matters: the new cool time has to be stored before the remaining time is read
        // back, and RedrawValue needs that result to dim the box.
        self->StartAdCoolTime();
        self->adRemainTime = Shop().GetShopAdRemainTime();
        self->onAdPlay = true;
        self->RedrawValue();
    };
    switch (shopInfo->GetPriceType()) {
        case E_PRICE_TYPE::GEM: {
            // The tutorial box costs nothing: no pop-up asks and no gems are taken. ShowGemPrice
            // then swaps the free label for the real price.
            if (shop::TutorialShows(shop::kTutorialGemBox)) {
                ShowGiftBox();
                SetReward();
                ShowGemPrice();
                return;
            }
            GamePopup* popup = GamePopup::Instance();
            if (!popup) return;
            popup->ShowPopup_BoxPurchaseCheck(shopInfo, [self] {
                // The confirm step may come after the shop has closed; the purchase is then
                // dropped before any gems are taken.
                if (!self || !self->shopInfo) return;
                const ShopInfo* info = self->shopInfo;
                UserData& root = UserData::Instance();
                // Checked again at confirm time, because gems may have been spent since the tap.
                if (root.getGoods(E_GOODS::GEM) < engine::BigInteger(info->GetPriceValue())) {
                    shop::Toast("str_popup_lack_title");
                    return;
                }
                // Charged first, and a refused charge returns, so the box is shown and granted
                // only once paid for.
                if (!root.addGoods(E_GOODS::GEM, engine::BigInteger(-info->GetPriceValue()), true,
                                   "shop_box_" + std::to_string(info->GetIdx())))
                    return;
                self->ShowGiftBox();
                self->SetReward();
            });
            return;
        }
        case E_PRICE_TYPE::ADS: {
            // The button's state dates from the last RedrawValue, so the stage rule is tested
            // again at the tap itself.
            if (IsAdBoxDimmed()) return;
            if (shop::TutorialShows(shop::kTutorialAdBox)) {
                ShowGiftBox();
                SetReward();
                afterAdBox();
                // The redraw inside afterAdBox can still see the tutorial step as active and write
                // the free label; this sets the label by VIP status alone.
                shop::SetText(lbPrice, shop::Local(UserData::Instance().IsVIP() ? "str_shop_box_ads_btn_VIP"
                                                                                : "str_shop_box_ads_btn"));
                return;
            }
            GameAdManager* ads = GameAdManager::Instance();
            if (!ads) return;
            // Record and contents are captured as copies of the members: the row may be gone when
            // the video ends, and another tap would clear rewardInfos.
            ads->ShowVideo(
                [self, afterAdBox, info = shopInfo, boxes = rewardInfos] {
                    ShowGiftBoxes(boxes);
                    GrantBoxes(info, boxes);
                    // A live row stores the new cool time and redraws itself; without one only the
                    // cool time is stored, so the box is still closed the next time the shop
                    // opens.
                    if (self)
                        afterAdBox();
                    else
                        StartAdCoolTimeOf(info);
                    if (CorvanesTrackerMgr* trackers = CorvanesTrackerMgr::Instance())
                        trackers->GetPlugin()->OnRecordEvent("Video_ShopItemBox");
                },
                [] { shop::Toast("str_semipopup_ads_fail"); });
            return;
        }
        case E_PRICE_TYPE::INAPP:
            return;
    }
}

void ShopItem_List_Box::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("ShopItem_List_Box", parent, {0, 0}, {280, 300});
        auto* bg = UiFactory::Icon("BG", root, {0, 0}, {280, 300}, "popup_ui_inner");
        auto* title = UiFactory::Label("Label_Title", root, {0, 120}, {260, 40}, 26,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* icon = UiFactory::Icon("Icon", root, {0, 20}, {160, 160}, GameResources::Atlas_StoreIcon,
                                     "icon_box_normal");
        auto* vip = UiFactory::Icon("VIP_Icon", root, {100, 100}, {50, 50}, "icon_vip");
        vip->gameObject()->SetActive(false);
        auto* buy = UiFactory::Button("Btn_Buy", root, {0, -110}, {220, 60}, UiFactory::kGreenColor);
        auto* price = UiFactory::Label("Label_Price", buy->gameObject(), {15, 0}, {180, 44}, 24);
        // Must stay the label's first child, since ShowGemPrice and RedrawValue reach it as child
        // 0.
        auto* priceIcon = UiFactory::Icon("Icon_Price", price->gameObject(), {-70, 0}, {36, 36}, "icon_gem");
        auto* dim = UiFactory::Panel("Dim", root, {0, 0}, {280, 300}, engine::Color{0, 0, 0, 0.45f});
        // The covers let taps through; it is SetInteractable in RedrawValue that closes the
        // button.
        dim->raycastTarget = false;
        dim->gameObject()->SetActive(false);
        // A second cover at the button's own size, belonging to the button; RedrawValue switches
        // both covers together.
        auto* dimVip =
            UiFactory::Panel("Dim_VIP", buy->gameObject(), {0, 0}, {220, 60}, engine::Color{0, 0, 0, 0.45f});
        dimVip->raycastTarget = false;
        dimVip->gameObject()->SetActive(false);
        // Under the cover, so an open box hides its count-down with it.
        auto* remain = UiFactory::Label("Label_AdRemainTime", dim->gameObject(), {0, 20}, {260, 44}, 30);
        remain->gameObject()->SetActive(false);
        auto* reddot = UiFactory::Icon("Reddot", root, {125, 135}, {30, 30}, "icon_reddot");
        reddot->gameObject()->SetActive(false);
        auto* row = root->AddComponent<ShopItem_List_Box>();
        row->lbTitle = title;
        row->spBG = bg;
        row->spIcon = icon;
        row->btnBuy = buy;
        row->lbPrice = price;
        row->lbAdRemainTime = remain;
        row->objPriceIcon = priceIcon->gameObject();
        row->objDim = dim->gameObject();
        row->objDimVip = dimVip->gameObject();
        row->objReddot = reddot->gameObject();
        row->objVIP_Icon = vip->gameObject();
        engine::Ref<ShopItem_List_Box> ref(row);
        // Holds a Ref, so a tap that arrives after the row is destroyed is ignored.
        buy->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Buy();
        });
        return root;
    });
}

}  // namespace game
