/*
 * Fills the floor information pop-up for a start floor, a rail floor or an end floor. Each public
 * overload keeps its floor in its own reference and hands the floor's table info to Show, which
 * sets the title and icons, registers the pop-up with the top HUD and calls RedrawValue.
 * RedrawValue can be called again later, because it reads the numbers from the stored floor and
 * the cards from layerInfo. Closing goes through hidePopup, which takes back the HUD registration
 * first.
 */
#include "game/world/Popup_LayerInfo.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/LayerLevelValueInfo.h"
#include "game/data/LayerObjectInfo.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/LayerInfoCard.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailLayerStart.h"
#include "game/world/RailObject.h"

namespace game {
namespace {

// Gives null when there is no GameUI or it has no top HUD, so callers test the result.
HUDTopUI* Hud() {
    GameUI* ui = GameUI::Instance();
    return ui ? ui->hudTopUI.get() : nullptr;
}

// A float as the invariant culture writes it: shortest form, "." as the separator.
std::string InvariantFloat(float v) {
    char buf[32];
    // Seven significant digits hide the noise of widening to double: 0.1f becomes 0.100000001...
    // and prints as "0.1", while 3 prints as "3". The longest result, with sign and exponent, fits
    // well within 32 characters.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

}  // namespace

// Each overload sets only its own reference, and RedrawValue tells the kind of floor by which one
// is set. A null floor passes null info on, which makes Show close the pop-up.
void Popup_LayerInfo::ShowPopup_LayerInfo(RailLayerStart* railData, const std::vector<int>* NewCardList) {
    railLayerStart = railData;
    Show(railData ? railData->layerObjInfo : nullptr, NewCardList);
}

void Popup_LayerInfo::ShowPopup_LayerInfo(RailObject* railData, const std::vector<int>* NewCardList) {
    railObject = railData;
    Show(railData ? railData->layerObjInfo : nullptr, NewCardList);
}

void Popup_LayerInfo::ShowPopup_LayerInfo(RailLayerEnd* railData, const std::vector<int>* NewCardList) {
    railLayerEnd = railData;
    Show(railData ? railData->layerObjInfo : nullptr, NewCardList);
}

void Popup_LayerInfo::Show(const LayerObjectInfo* info, const std::vector<int>* NewCardList) {
    layerInfo = info;
    // This exit comes before the HUD registration, so lifted_ is still false and hidePopup has
    // nothing to take back.
    if (!layerInfo) {
        hidePopup();
        return;
    }
    gameObject()->SetActive(true);
    // The list is copied because RedrawValue searches it on each call, possibly after the caller's
    // vector is gone. Null leaves the stored list as it is.
    if (NewCardList) newCardList = *NewCardList;
    if (auto* l = lbTitle.get()) l->text = layerInfo->GetName();
    if (auto* i = spIcon.get())
        i->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, layerInfo->GetIconPath()));
    if (HUDTopUI* hud = Hud()) {
        hud->AddGoodsOrderState(E_GOODS_ORDERSTATE::COOKIE, this);
        // Remembers that the registration was made, so hidePopup removes it once and only if it
        // exists.
        lifted_ = true;
    }
    const engine::Sprite gold = GameManager::GetRewardIconSprite(E_REWARD::GOODS, 2, false);
    if (auto* i = spGoldIcon_1.get()) i->SetSprite(gold);
    if (auto* i = spGoldIcon_2.get()) i->SetSprite(gold);
    RedrawValue();
}

// The references are tested in the order start, rail, end, and the first one set supplies profit,
// speed and bonus. With none set the values stay zero, so the speed reads "0s" and the bonus "x0".
// A start or end floor without value info also shows a speed of 0.
void Popup_LayerInfo::RedrawValue() {
    engine::BigInteger profit;
    float speed = 0;
    int bonus = 0;
    if (auto* s = railLayerStart.get()) {
        profit = s->GetStartGold();
        speed = s->LayerStartValueInfo() ? s->LayerStartValueInfo()->GetSpeed() : 0;
        bonus = s->totalBonusValue;
    } else if (auto* r = railObject.get()) {
        profit = r->GetLayerGold(false);
        speed = r->GetSlotSpeed();
        bonus = r->totalBonusValue;
    } else if (auto* e = railLayerEnd.get()) {
        profit = e->GetEndGoldReward();
        speed = e->LayerEndValueInfo() ? e->LayerEndValueInfo()->GetSpeed() : 0;
        bonus = e->totalBonusValue;
    }
    if (auto* l = lbProfit.get()) l->text = GameUtil::ConvertNumberToShort(profit);
    if (auto* l = lbSpeed.get()) l->text = InvariantFloat(speed) + "s";
    if (auto* l = lbTotalBonus.get()) l->text = "x" + std::to_string(bonus);
    // The labels above need only the floor, while the card rows below need the table info.
    if (!layerInfo) return;
    UserCardData& cards = UserData::Instance().StageData().CardData();
    for (size_t i = 0; i < layerInfoCards.size(); ++i) {
        LayerInfoCard* row = layerInfoCards[i].get();
        if (!row) continue;
        // Rows beyond the end of the card list count as having no card. With two entries in
        // cardIdx and three rows, the third row gets -1 and is hidden.
        const int idx = i < layerInfo->cardIdx.size() ? layerInfo->cardIdx[i] : -1;
        // A position without a card shows no row.
        row->gameObject()->SetActive(idx != -1);
        if (idx == -1) continue;
        row->SetInfo(static_cast<int>(i), idx);
        // The mark is set after SetInfo, once the row knows its card.
        if (std::find(newCardList.begin(), newCardList.end(), idx) != newCardList.end()) row->OnNewCard();
        // Drawing the row counts as seeing the card, so the stored flag is cleared. newCardList
        // keeps its entries, so another RedrawValue while the pop-up is open still marks the same
        // cards.
        cards.SetIsNewCard(idx, false);
    }
}

// Works in debug builds only: adds one of the card at the given position and redraws its row. The
// position is checked before it is used as an index, and -1 means there is no card there.
void Popup_LayerInfo::OnClick_Debug_CardGet(int order) {
    if (!engine::Device::isDebugBuild() || !layerInfo) return;
    if (order < 0 || order >= static_cast<int>(layerInfo->cardIdx.size())) return;
    const int idx = layerInfo->cardIdx[order];
    if (idx == -1) return;
    UserData::Instance().StageData().CardData().AddCount(idx, engine::BigInteger(1), true);
    // The card list may be longer than the list of rows, so the row index is checked separately.
    if (order < static_cast<int>(layerInfoCards.size()))
        if (auto* row = layerInfoCards[order].get()) row->RedrawInfo();
}

// A second call returns at the IsClosed test. The HUD entry is keyed by this pop-up, so it is
// removed before the base class closes it.
void Popup_LayerInfo::hidePopup() {
    if (IsClosed()) return;
    if (lifted_) {
        if (HUDTopUI* hud = Hud()) hud->RemoveGoodsOrderState(this);
        lifted_ = false;
    }
    PopupBase::hidePopup();
}

void Popup_LayerInfo::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {580, 820}, UiFactory::kWindowColor)->gameObject();
        const engine::Color text = UiFactory::kTextColor;
        auto* popup = root->AddComponent<Popup_LayerInfo>();
        popup->spIcon = UiFactory::Icon("Icon_Layer", window, {-220, 350}, {70, 70}, "LayerIconBg_1");
        popup->lbTitle = UiFactory::Label("Label_Title", window, {0, 350}, {380, 50}, 30,
                                          engine::TextAnchor::MiddleCenter, text);
        popup->spGoldIcon_1 = UiFactory::Icon("Icon_Gold_1", window, {-220, 270}, {36, 36}, "icon_coin");
        popup->lbProfit = UiFactory::Label("Label_Profit", window, {-120, 270}, {160, 40}, 24,
                                           engine::TextAnchor::MiddleCenter, text);
        popup->lbSpeed = UiFactory::Label("Label_Speed", window, {60, 270}, {140, 40}, 24,
                                          engine::TextAnchor::MiddleCenter, text);
        popup->spGoldIcon_2 = UiFactory::Icon("Icon_Gold_2", window, {150, 270}, {36, 36}, "icon_coin");
        popup->lbTotalBonus = UiFactory::Label("Label_TotalBonus", window, {220, 270}, {100, 40}, 24,
                                               engine::TextAnchor::MiddleCenter, text);
        // Builds three rows from top to bottom at heights 140, -10 and -160. Their index matches
        // the position in cardIdx, and RedrawValue hides those without a card.
        for (int i = 0; i < 3; ++i)
            popup->layerInfoCards.emplace_back(
                LayerInfoCard::Create(window, "LayerInfoCard_" + std::to_string(i), 140.f - 150.f * i));
        auto* close = UiFactory::CloseButton(window, {260, 380}, {60, 60});
        engine::Ref<Popup_LayerInfo> ref(popup);
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
    // One entry is registered per kind of floor, and the argument type selects the overload. The
    // list arrives by reference, so its address is never null on this path. A pop-up of another
    // type is ignored.
    PopupShows::Popup_LayerInfo_ShowPopup_LayerInfo_Rail = [](PopupBase& p, RailObject* f,
                                                              const std::vector<int>& l) {
        if (auto* popup = dynamic_cast<Popup_LayerInfo*>(&p)) popup->ShowPopup_LayerInfo(f, &l);
    };
    PopupShows::Popup_LayerInfo_ShowPopup_LayerInfo_Start = [](PopupBase& p, RailLayerStart* f,
                                                               const std::vector<int>& l) {
        if (auto* popup = dynamic_cast<Popup_LayerInfo*>(&p)) popup->ShowPopup_LayerInfo(f, &l);
    };
    PopupShows::Popup_LayerInfo_ShowPopup_LayerInfo_End = [](PopupBase& p, RailLayerEnd* f,
                                                             const std::vector<int>& l) {
        if (auto* popup = dynamic_cast<Popup_LayerInfo*>(&p)) popup->ShowPopup_LayerInfo(f, &l);
    };
}

}  // namespace game
