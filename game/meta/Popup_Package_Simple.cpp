/*
 * Builds and runs the in-game offer pop-ups, which are paid for by watching a video. Several
 * template names share one layout, and SetPackageData fills it from the pack and the slot it sits
 * in. The slot in the shop data is the authority: the countdown, the purchase check and the payout
 * each look it up again by its order. The payout works from the slot and the pack, so it does not
 * need the pop-up to be still open.
 */
#include "game/meta/Popup_Package_Simple.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameEnums.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/IngamePackageData.h"
#include "game/data/LocalizationManager.h"
#include "game/data/PackageInGameInfo.h"
#include "game/data/SoundManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserShopData.h"
#include "game/data/UserStageData.h"
#include "game/meta/Card_Item.h"
#include "game/services/CorvanesTrackerMgr.h"
#include "game/services/GameAdManager.h"
#include "game/services/Kes_Log.h"
#include "game/ui/GamePopup.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameScene.h"
#include "game/world/PackageManager.h"
#include "game/world/SpriteCardProgress.h"

namespace game {
namespace {

// The offer templates the "PackageInGame" table names; they share one layout.
constexpr const char* kOfferTemplates[] = {"Popup_Package_Starter", "Popup_Package_Chef",
                                           "Popup_Package_Rush",    "Popup_Package_Grand",
                                           "Popup_Package_Snow",    "Popup_Package_Eve",
                                           "Popup_Package_Secret"};

// Looked up anew at each use instead of being kept, since the slot's content can change while the
// pop-up is open. Callers test the result for null.
IngamePackageData* Slot(int order) {
    return UserData::Instance().StageData().ShopData().GetIngamePackageData(order);
}

void RedrawFieldOffers() {
    GameScene* scene = GameScene::Instance();
    if (PackageManager* packs = scene ? scene->packageManager.get() : nullptr) packs->RedrawPack();
}

// Cells are 160 wide and placed 180 apart from x = -180, so indexes 0, 1 and 2 land at -180, 0 and
// 180 with gaps of 20. Object names count from 1.
Package_Reward_Item* MakeRewardCell(engine::GameObject* parent, int i) {
    auto* obj = UiFactory::Panel("Package_Reward_Item_" + std::to_string(i + 1), parent,
                                 {-180.f + 180.f * static_cast<float>(i), 40}, {160, 200},
                                 engine::Color{1, 1, 1, 0.6f})
                    ->gameObject();
    auto* cell = obj->AddComponent<Package_Reward_Item>();
    cell->spIcon = UiFactory::Icon("Sp_Icon", obj, {0, 20}, {60, 60}, "icon_gem");
    cell->spIcon->raycastTarget = false;
    cell->lbValue = UiFactory::Label("Lb_Value", obj, {0, -70}, {150, 40}, 26, engine::TextAnchor::MiddleCenter,
                                     UiFactory::kTextColor);
    auto* info = UiFactory::TextButton("Btn_BoxInfo", obj, {55, 75}, {44, 44}, UiFactory::kBarColor, 22);
    info->gameObject()->Find("Text")->GetComponent<engine::Text>()->text = "i";
    // Hidden until SetData meets a box reward.
    info->gameObject()->SetActive(false);
    cell->btnBoxInfo = info;
    // The card face is optional: if the template gives no object, cardItem stays unset and SetData
    // passes over it.
    if (engine::GameObject* card = engine::Templates::Instantiate(Card_Item::kTemplate, obj)) {
        card->transform()->SetLocalScale({0.7f, 0.7f, 1});
        card->SetActive(false);
        cell->cardItem = card->GetComponent<Card_Item>();
    }
    engine::Ref<Package_Reward_Item> ref(cell);
    info->onClick.AddListener([ref] {
        if (ref) ref->OnClick_BoxInfo();
    });
    return cell;
}

void RegisterOffer(const std::string& name) {
    // The name is captured by value because the builder runs after RegisterOffer has returned.
    // "Popup_Package_Chef" is registered as "Popup/Package/Popup_Package_Chef".
    engine::Templates::Register("Popup/Package/" + name, [name](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(name, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {600, 720}, UiFactory::kWindowColor)->gameObject();
        auto* popup = root->AddComponent<Popup_Package_Simple>();
        popup->lbTitle = UiFactory::Label("Lb_Title", window, {0, 310}, {500, 50}, 32,
                                          engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        popup->lbTimer = UiFactory::Label("Lb_Timer", window, {0, 250}, {400, 40}, 26,
                                          engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        popup->spSticker = UiFactory::Icon("Sp_Sticker", window, {-230, 300}, {110, 110}, "bdg_hit");
        popup->spSticker->raycastTarget = false;
        // The number of cells is fixed here; SetPackageData later hides those a pack does not
        // fill.
        for (int i = 0; i < Popup_Package_Simple::kRewardCells; ++i)
            popup->list_RewardItem.emplace_back(MakeRewardCell(window, i));
        auto* buy = UiFactory::TextButton("Btn_Buy", window, {0, -250}, {300, 90}, UiFactory::kGreenColor, 30);
        UiFactory::Icon("Sp_AD", buy->gameObject(), {-110, 0}, {40, 40}, "icon_quest_ads")->raycastTarget = false;
        popup->btnBuy = buy;
        popup->lbPrice = buy->gameObject()->Find("Text")->GetComponent<engine::Text>();
        auto* close = UiFactory::CloseButton(window, {265, 325}, {56, 56});
        engine::Ref<Popup_Package_Simple> ref(popup);
        buy->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Buy();
        });
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
}

}  // namespace

// ---- reward cell ----

void Package_Reward_Item::SetData(const RewardData& data) {
    SetData(static_cast<int>(data.GetRewardTypeEnum()), data.GetRewardIdx(), data.GetRewardValue());
}

void Package_Reward_Item::SetData(int type, int idx, const engine::BigInteger& value) {
    rewardIdx = idx;
    // Switched off first so that a cell filled a second time does not keep the button of an
    // earlier box.
    if (auto* b = btnBoxInfo.get()) b->gameObject()->SetActive(false);
    const bool card = type == static_cast<int>(E_REWARD::CARD);
    // The card face and the icon share the cell, and exactly one of them is meant to show.
    if (auto* c = cardItem.get()) c->gameObject()->SetActive(card);
    if (auto* i = spIcon.get()) i->gameObject()->SetActive(!card);
    if (card) {
        if (auto* c = cardItem.get()) {
            c->SetCardItem(TableManager::Exists() ? TableManager::Instance()._dataCard.GetInfo(idx) : nullptr,
                           false);
            c->ActiveOffIcon(false);
            if (auto* progress = c->cardProgress.get()) progress->gameObject()->SetActive(true);
        }
    } else if (auto* i = spIcon.get()) {
        i->SetSprite(GameManager::GetRewardIconSprite(type, idx, false));
        // Has to follow SetSprite, as the native size is that of the current sprite. Boxes keep
        // this size and other icons are enlarged, so a 50 unit sprite shows at 90.
        i->SetNativeSize();
        const bool box = type == static_cast<int>(E_REWARD::BOX);
        const float scale = box ? 1.f : 1.8f;
        i->transform()->SetLocalScale({scale, scale, 1});
        if (box)
            if (auto* b = btnBoxInfo.get()) b->gameObject()->SetActive(true);
    }
    if (auto* l = lbValue.get()) {
        // Only gold is abbreviated; other rewards, cards included, show the full number.
        const bool gold = type == static_cast<int>(E_REWARD::GOODS) && idx == static_cast<int>(E_GOODS::GOLD);
        l->text = "x" + (gold ? GameUtil::ConvertNumberToShort(value) : value.ToString());
    }
}

void Package_Reward_Item::OnClick_BoxInfo() {
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_BoxPurchaseCheck(rewardIdx, false);
}

// ---- pop-up ----

void Popup_Package_Simple::SetPackageData(int slotOrder, const PackageInGameInfo* info) {
    // Both are stored before the null test. RedrawTimer reads the order, and a null pack makes
    // OnClick_Buy return without doing anything.
    order = slotOrder;
    packInfo = info;
    if (!info) return;
    if (auto* l = lbTitle.get()) l->text = info->GetName();
    RedrawTimer();
    if (auto* s = spSticker.get()) {
        const std::string& sticker = info->GetImg();
        // Either an empty name or "-1" in the table means no sticker.
        const bool shown = !sticker.empty() && sticker != "-1";
        s->gameObject()->SetActive(shown);
        if (shown) s->SetSprite(GameResources::Atlas_GameUI, sticker);
    }
    // A fixed caption instead of a price, because the pack is paid for with a video.
    if (auto* l = lbPrice.get()) l->text = "观看";
    const auto& rewards = info->GetRewardData();
    for (size_t j = 0; j < list_RewardItem.size(); ++j)
        if (auto* cell = list_RewardItem[j].get()) {
            // With two rewards, cells 0 and 1 show and the rest are hidden.
            cell->gameObject()->SetActive(j < rewards.size());
            if (j < rewards.size()) cell->SetData(rewards[j]);
        }
    Kes_Log::LogEvent(Kes_Log::key_InappClick,
                      Kes_Log::GetDefaultParam(Kes_Log::ParamList{
                          {"type", "p_pack"}, {"idx", std::to_string(info->GetIdx())}, {"spot", "ingame"}}));
}

void Popup_Package_Simple::Update() {
    timer += engine::Time::deltaTime();
    if (timer >= 1) {
        // Subtracting 1 instead of clearing keeps the remainder: 0.7 plus a frame of 0.4 redraws
        // and carries 0.1 over, so the countdown does not drift.
        timer -= 1;
        RedrawTimer();
    }
}

void Popup_Package_Simple::RedrawTimer() {
    const IngamePackageData* slot = Slot(order);
    // A missing slot is shown as zero time left.
    const int left = slot ? slot->GetRemainTimer() : 0;
    if (auto* l = lbTimer.get()) l->text = GameUtil::ConvertTimeToSymbol(left, true, true);
}

void Popup_Package_Simple::OnClick_Buy() {
    const PackageInGameInfo* info = packInfo;
    IngamePackageData* slot = Slot(order);
    // The slot must still hold the pack on display and be unbought. The index comparison catches a
    // slot that has been given another pack since the pop-up was filled.
    if (!info || !slot || slot->isBuy || slot->GetIdx() != info->GetIdx()) return;
    GameAdManager* ads = GameAdManager::Instance();
    if (!ads) return;
    engine::Ref<Popup_Package_Simple> self(this);
    // Copied so that the callback can find the slot without reading a member of a pop-up that may
    // be gone.
    const int slotOrder = order;
    ads->ShowVideo(
        [self, info, slotOrder] {
            // Paid from the slot, once, even when the pop-up closed while the video played.
            IngamePackageData* slot = Slot(slotOrder);
            // Checked again because the slot may have changed during the video. A repeated
            // callback stops here too, once the slot is marked as bought.
            if (!slot || slot->isBuy || slot->GetIdx() != info->GetIdx()) return;
            GameManager::SetRewardPack(info->GetRewardData(), false);
            slot->SetPurchase();
            // Comes after SetPurchase so that the field offers are redrawn from the slot's new
            // state.
            RedrawFieldOffers();
            if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound("sfx_shop_buy_package", 0.3f);
            // The pop-up is needed only for this step, so a closed one does not hold back the
            // reward.
            if (self && !self->IsClosed()) self->hidePopup();
            if (CorvanesTrackerMgr* trackers = CorvanesTrackerMgr::Instance())
                trackers->GetPlugin()->OnRecordEvent("Video_Package_Simple");
        },
        [] {
            // A failed video only shows a notice. The slot is not touched, so the offer can be
            // tried again.
            if (GamePopup* popup = GamePopup::Instance())
                popup->ShowPopup_SemiNotice(LocalizationManager::Instance().GetLocal("str_semipopup_ads_fail"));
        });
}

void Popup_Package_Simple::RegisterTemplates() {
    for (const char* name : kOfferTemplates) RegisterOffer(name);
    // Lets PackageManager fill the offer through a PopupBase without knowing this class; another
    // pop-up type is ignored.
    PackageManager::SetPackageData = [](PopupBase& p, int order, const PackageInGameInfo* info) {
        if (auto* popup = dynamic_cast<Popup_Package_Simple*>(&p)) popup->SetPackageData(order, info);
    };
}

}  // namespace game
