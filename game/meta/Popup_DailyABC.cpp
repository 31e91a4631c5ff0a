/*
 * Runs the daily reward packs: a HUD button with a countdown, and a pop-up whose four rows each
 * pay a table-defined reward after a rewarded video. RegisterTemplate holds the widget tree and
 * the click wiring, and the show hook fills the rows through SetPackageData. From then on one
 * routine in the pop-up and one in the HUD button refresh the countdown text every second. Whether
 * a pack is claimed is kept in UserShopData, not in the row, so a row copies the answer into its
 * button's interactable flag and the countdown code reads that flag.
 */
#include "game/meta/Popup_DailyABC.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/PackageInfo.h"
#include "game/data/SoundManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserShopData.h"
#include "game/data/UserStageData.h"
#include "game/services/CorvanesTrackerMgr.h"
#include "game/services/GameAdManager.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/PopupShows.h"
#include "game/ui/TextColorComponent.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {
UserShopData& Shop() { return UserData::Instance().StageData().ShopData(); }

// Recolours the outline only when the label's object carries a TextColorComponent; a null label or
// one without the component is passed over silently.
void Outline(engine::Text* label, const char* key) {
    if (!label) return;
    if (auto* colour = label->gameObject()->GetComponent<TextColorComponent>())
        colour->SetChangeColor_Outline(key);
}
}  // namespace

std::string DailyPackTimeLeft() {
    // The clamp stops a countdown that has run past the day mark from going negative: 90 seconds
    // before it gives 90, and 5 seconds after it gives -5, which becomes 0.
    const int64_t left = std::max<int64_t>(0, GameUtil::GetOriginNextDayTimeSec() - GameUtil::GetOriginNowTimeSec());
    return GameUtil::ConvertTimeToSymbol(static_cast<int>(left), true, false);
}

// ---- HUD button ----

Button_DailyPack* Button_DailyPack::Current() {
    // Gives null when there is no GameUI, no icon object or no component on it, so the result has
    // to be tested before use.
    GameUI* ui = GameUI::Instance();
    engine::GameObject* icon = ui ? ui->dailyPackIcon.get() : nullptr;
    return icon ? icon->GetComponent<Button_DailyPack>() : nullptr;
}

void Button_DailyPack::SetIcon(int stage, bool isEvent) {
    // An event shows the button whatever the stage. Otherwise the stage must have reached the
    // table's start value: with a start of 10, stage 9 hides the button and stage 10 shows it.
    if (isEvent) {
        gameObject()->SetActive(true);
        if (auto* i = spIcon.get()) i->SetSprite(GameResources::Atlas_GameUI, "icon_dailypack_seasonal");
        return;
    }
    gameObject()->SetActive(stage >= TableManager::GetDefineValueInt("dailypack_start_stage"));
    if (auto* i = spIcon.get()) i->SetSprite(GameResources::Atlas_GameUI, "icon_dailypack_main");
}

void Button_DailyPack::OnClick_DailyPack() {
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_DailyABC();
}

void Button_DailyPack::Start() { StartRoutine(Tick()); }

engine::Routine Button_DailyPack::Tick() {
    while (true) {
        // The text is written before the wait, so the label is right from the first pass and not
        // one second later.
        if (auto* l = lbTime.get()) l->text = DailyPackTimeLeft();
        co_await engine::WaitForSeconds(1);
    }
}

Button_DailyPack* Button_DailyPack::Build(engine::GameObject* button) {
    if (!button) return nullptr;
    auto* daily = button->AddComponent<Button_DailyPack>();
    if (auto* caption = button->Find("Text")) caption->SetActive(false);
    auto* icon = UiFactory::Icon("Sp_Icon", button, {0, 8}, {56, 56}, "icon_dailypack_main");
    // Icon and time lie on top of the button; with their raycasts off, taps go through to the
    // button itself.
    icon->raycastTarget = false;
    auto* time = UiFactory::Label("Lb_Time", button, {0, -28}, {100, 22}, 16);
    time->raycastTarget = false;
    daily->spIcon = icon;
    daily->lbTime = time;
    return daily;
}

// ---- one row ----

void ShopItem_DailyABC::SetPackageData(int packIdx, std::function<void()> cb, bool /*adFree*/) {
    // Set for each row whatever the caller passes. It makes setButtonPrice choose the video
    // caption and lets OnClick_Buy past its isADFree test.
    isADFree = true;
    if (auto* ad = spADIcon.get()) {
        ad->SetSprite(GameResources::Atlas_GameUI,
                      UserData::Instance().IsVIP() ? "icon_activate_vip" : "icon_quest_ads");
        ad->SetNativeSize();
    }
    buyCB = std::move(cb);
    // Without the tables or without a row for this index packInfo is null, and the item hides
    // itself and skips the rest. The other methods test packInfo for the same reason.
    packInfo = TableManager::Exists() ? TableManager::Instance()._dataPackage.GetPackageInfo(packIdx) : nullptr;
    if (!packInfo) {
        gameObject()->SetActive(false);
        return;
    }
    const auto& rewards = packInfo->GetRewardData();
    // Stops at the shorter of the two lists. With two labels and three rewards the third has no
    // label, but it is still paid, because the payout takes the whole reward list.
    for (size_t j = 0; j < lbRewardValue.size() && j < rewards.size(); ++j)
        if (auto* l = lbRewardValue[j].get()) l->text = "x" + rewards[j].rValue.ToString();
    if (auto* cookie = spChangeCookie.get()) {
        // At game type 0 the picture from the template stays. Otherwise the pack index picks the
        // seasonal one, and the indices match the rows: the third row is 13 + 2 = 15.
        if (GameTypeProvider::GameType() != 0) {
            if (packIdx == 15)
                cookie->SetSprite(GameResources::Atlas_StoreIcon, "icon_shop_cookie15_seasonal");
            else if (packIdx == 16)
                cookie->SetSprite(GameResources::Atlas_StoreIcon, "icon_shop_cookie250_seasonal");
            else if (packIdx == 13 || packIdx == 14)
                cookie->SetSprite(GameResources::Atlas_GameUI, "icon_cookie_seasonal");
        }
        cookie->SetNativeSize();
    }
    strProduct = "";
    setButtonPrice();
    setBuyButtonCondition();
}

void ShopItem_DailyABC::setButtonPrice() {
    if (auto* l = lbPrice.get())
        l->text = isADFree ? LocalizationManager::Instance().GetLocal("str_popup_dailypack_ads_btn") : strProduct;
}

void ShopItem_DailyABC::setBuyButtonCondition() {
    // setButtonCoolTime reads this flag back, so it has to be refreshed after anything that
    // changes the claim record.
    if (auto* b = btBuy.get()) b->SetInteractable(packInfo && !Shop().IsDailyABC_Buy(packInfo->idx));
}

void ShopItem_DailyABC::setButtonCoolTime(const std::string& coolTimeString) {
    // The button's flag stands for "still claimable": an open row shows its caption and ad icon,
    // while a claimed row shows the countdown and hides the icon.
    const bool open = btBuy && btBuy->interactable();
    if (open) setButtonPrice();
    else if (auto* l = lbPrice.get()) l->text = coolTimeString;
    if (auto* ad = spADIcon.get()) ad->gameObject()->SetActive(open);
}

void ShopItem_DailyABC::SetReward() {
    if (packInfo) GameManager::SetRewardPack(packInfo->GetRewardData(), false);
}

void ShopItem_DailyABC::OnClick_Buy() {
    if (!packInfo || Shop().IsDailyABC_Buy(packInfo->idx) || !isADFree) return;
    GameAdManager* ads = GameAdManager::Instance();
    if (!ads) return;
    // The callback may run after the row is gone. The index and the table pointer are therefore
    // captured apart from the row, and only the button refresh goes through this Ref.
    engine::Ref<ShopItem_DailyABC> self(this);
    const int idx = packInfo->idx;
    ads->ShowVideo(
        [self, idx, info = packInfo] {
            // Paid from the table row, so a finished video pays even when the pop-up closed.
            if (Shop().IsDailyABC_Buy(idx)) return;
            // Reached only if the pack is still unclaimed when the video ends. If two videos were
            // started for one row, the first marks the pack below and the second returns before
            // paying.
            GameManager::SetRewardPack(info->GetRewardData(), false);
            Shop().SetDailyABC_Buy(idx, true);
            if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound("sfx_reward_watchads", 0.3f);
            if (self) self->setBuyButtonCondition();
            if (CorvanesTrackerMgr* trackers = CorvanesTrackerMgr::Instance())
                trackers->GetPlugin()->OnRecordEvent("Video_DailyABC");
        },
        [] {
            // A failed video records no claim, so the row stays open for another try.
            if (GamePopup* p = GamePopup::Instance())
                p->ShowPopup_SemiNotice(LocalizationManager::Instance().GetLocal("str_semipopup_ads_fail"));
        });
}

// ---- pop-up ----

void Popup_DailyABC::ShowPopup_DailyABC() {
    // Row order decides the pack: four rows take 13, 14, 15 and 16. A fifth would land on 17,
    // which is kBuyAllPack.
    for (size_t i = 0; i < listShopItems.size(); ++i)
        if (auto* row = listShopItems[i].get())
            row->SetPackageData(kFirstPack + static_cast<int>(i), nullptr, i == 0);
    packInfo = TableManager::Exists() ? TableManager::Instance()._dataPackage.GetPackageInfo(kBuyAllPack) : nullptr;
    if (auto* l = lbBuyAllPrice.get()) l->text = "";
}

void Popup_DailyABC::Start() { StartRoutine(Tick()); }

engine::Routine Popup_DailyABC::Tick() {
    while (true) {
        // One string is made per pass and shared, so the header, the rows and the buy-all button
        // cannot differ by a second.
        const std::string text = DailyPackTimeLeft();
        if (auto* l = lbRemainTime.get()) l->text = text;
        for (auto& row : listShopItems)
            if (row) row->setButtonCoolTime(text);
        setButtonCoolTime(text);
        co_await engine::WaitForSeconds(1);
    }
}

void Popup_DailyABC::setButtonCoolTime(const std::string& reaminTimeToString) {
    const bool open = Shop().IsDailyABC_BuyAll();
    if (auto* b = btBuyAll.get()) b->SetInteractable(open);
    if (auto* l = lbBuyAllTitle.get()) l->gameObject()->SetActive(open);
    if (auto* l = lbBuyAllPrice.get()) {
        l->text = open ? allPackProduct : reaminTimeToString;
        // While the offer is closed its title is hidden and this label holds the countdown alone,
        // so it moves up from -13.5 to 7 and grows from 34 to 40.
        l->rectTransform()->SetAnchoredPosition(open ? engine::Vec2{0, -13.5f} : engine::Vec2{0, 7});
        l->fontSize = open ? 34 : 40;
    }
    Outline(lbBuyAllPrice.get(), open ? "Green_Btn_Out" : "Grey_Btn_Out");
    Outline(lbBuyAllTitle.get(), open ? "Green_Btn_Out" : "Grey_Btn_Out");
}

// The buy-all offer is a money pack; this edition only looks at it.
void Popup_DailyABC::OnClick_Buy() { (void)Shop().IsDailyABC_BuyAll(); }

void Popup_DailyABC::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {600, 900}, UiFactory::kWindowColor)->gameObject();
        auto* title = UiFactory::Label("Lb_Title", window, {0, 400}, {500, 50}, 32,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* remain = UiFactory::Label("Lb_RemainTime", window, {0, 350}, {400, 36}, 24,
                                        engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* popup = root->AddComponent<Popup_DailyABC>();
        for (int i = 0; i < 4; ++i) {
            // Rows sit at 240, 90, -60 and -210. A step of 150 with a height of 130 leaves a gap
            // of 20.
            const float y = 240 - 150.f * i;
            auto* rowObj =
                UiFactory::Panel("ShopItem_" + std::to_string(i + 1), window, {0, y}, {560, 130},
                                 engine::Color{1, 1, 1, 0.6f})
                    ->gameObject();
            auto* row = rowObj->AddComponent<ShopItem_DailyABC>();
            row->spChangeCookie = UiFactory::Icon("Sp_Cookie", rowObj, {-220, 0}, {90, 90}, "icon_cookie");
            for (int j = 0; j < 2; ++j)
                row->lbRewardValue.push_back(UiFactory::Label("Lb_Reward_" + std::to_string(j + 1), rowObj,
                                                              {-90.f + 110.f * j, 0}, {100, 40}, 24,
                                                              engine::TextAnchor::MiddleCenter, UiFactory::kTextColor));
            auto* buy = UiFactory::TextButton("Btn_Buy", rowObj, {190, 0}, {170, 80}, UiFactory::kGreenColor, 22);
            row->spADIcon = UiFactory::Icon("Sp_AD", buy->gameObject(), {-60, 0}, {36, 36}, "icon_quest_ads");
            row->btBuy = buy;
            // The price label is the button's own caption. If there is no such child lbPrice stays
            // empty, which the row's methods allow for.
            if (auto* t = buy->gameObject()->Find("Text")) row->lbPrice = t->GetComponent<engine::Text>();
            engine::Ref<ShopItem_DailyABC> ref(row);
            buy->onClick.AddListener([ref] {
                if (ref) ref->OnClick_Buy();
            });
            // The position in this list is what ShowPopup_DailyABC turns into a pack index, so
            // rows must be added from top to bottom.
            popup->listShopItems.emplace_back(row);
        }
        auto* all = UiFactory::TextButton("Btn_BuyAll", window, {0, -360}, {300, 90}, UiFactory::kGreenColor, 34);
        auto* allTitle = UiFactory::Label("Lb_BuyAllTitle", all->gameObject(), {0, 25}, {280, 30}, 20);
        // Outline() works through this component, so both the title and the price caption need one
        // for the green and grey switch.
        allTitle->gameObject()->AddComponent<TextColorComponent>();
        if (auto* t = all->gameObject()->Find("Text")) {
            popup->lbBuyAllPrice = t->GetComponent<engine::Text>();
            t->AddComponent<TextColorComponent>();
        }
        auto* close = UiFactory::CloseButton(window, {270, 420}, {60, 60});
        popup->lbTitle = title;
        popup->lbRemainTime = remain;
        popup->lbBuyAllTitle = allTitle;
        popup->btBuyAll = all;
        engine::Ref<Popup_DailyABC> ref(popup);
        all->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Buy();
        });
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
    // The hook receives the base type; a pop-up of another class fails the cast and is left
    // untouched.
    PopupShows::Popup_DailyABC_ShowPopup_DailyABC = [](PopupBase& p) {
        if (auto* popup = dynamic_cast<Popup_DailyABC*>(&p)) popup->ShowPopup_DailyABC();
    };
}

}  // namespace game
