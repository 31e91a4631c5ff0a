/*
 * Shows one card's level, bonus and upgrade price, and carries out the upgrade. SetInfo picks the
 * card's table row and draws what does not depend on its level, then RedrawInfo reads the level
 * from the user's card data and puts the row into one of three states: maximum, not owned or
 * upgradable. OnClick_Buy reads the same data again, pays, raises the level and redraws. Create
 * builds the widgets and must run first, since it fills the references the other methods use.
 */
#include "game/world/LayerInfoCard.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/Card_UpgradeInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/services/Kes_Log.h"
#include "game/ui/BottomUI.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/UiFactory.h"
#include "game/world/Popup_LayerInfo.h"
#include "game/world/QuestManager.h"
#include "game/world/SpriteCardProgress.h"

namespace game {

// The grade argument is ignored; later lookups use the grade of the card's own row. infoCard
// points into the card table and is not owned here. An unknown card leaves it null, which empties
// the name and makes the redraws and the tap return early.
void LayerInfoCard::SetInfo(int grade, int cardIdx) {
    (void)grade;
    infoCard = TableManager::Exists() ? TableManager::Instance()._dataCard.GetInfo(cardIdx) : nullptr;
    if (auto* cell = card_Item_Small.get())
        if (infoCard)
            cell->SetSprite(GameResources::GetAtlasSprite("Atlas_Card", infoCard->GetCardHeadImg()));
    if (auto* l = lbGradeName.get())
        l->text = infoCard ? GameUtil::Format(
                                 LocalizationManager::Instance().GetLocal("str_popup_layerinfo_cardname"),
                                 {infoCard->GetName()})
                           : "";
    if (auto* i = spGoldIcon.get()) i->SetSprite(GameManager::GetRewardIconSprite(E_REWARD::GOODS, 2, false));
    if (auto* i = spPriceIcon.get()) {
        i->SetSprite(GameManager::GetRewardIconSprite(E_REWARD::GOODS, 3, false));
        i->SetNativeSize();
    }
    // The level-dependent part comes last because it needs infoCard to be set already.
    RedrawInfo();
}

// An unowned card, at level 0, is tinted to 40% grey, while an owned one gets plain white, which
// also undoes an earlier tint.
void LayerInfoCard::RedrawCell() {
    if (!infoCard) return;
    if (auto* p = cardProgress.get()) p->SetLevelInfo(infoCard->idx);
    const bool owned = UserData::Instance().StageData().CardData().GetLevel(infoCard->idx) > 0;
    if (auto* cell = card_Item_Small.get())
        cell->color = owned ? engine::Color::white() : engine::Color{0.4f, 0.4f, 0.4f, 1};
}

// Each call first sets a common starting state, with the dim and maximum marks off, full opacity
// and the button on, and then lets one branch override it. A row that changes state, such as a
// card that has just been obtained, therefore keeps nothing of the old dimming.
void LayerInfoCard::RedrawInfo() {
    if (!infoCard || !TableManager::Exists()) return;
    RedrawCell();
    TableManager& tables = TableManager::Instance();
    const int level = UserData::Instance().StageData().CardData().GetLevel(infoCard->idx);
    const int max = tables._dataCardUpgrade.GetGradeMaxLevel(infoCard->grade);
    // At level 3 these are the rows for levels 3 and 4, giving the bonus now and after an upgrade.
    // Either may be null: a missing current row shows as 0, and a missing next one leaves the
    // label to the branches below.
    const Card_UpgradeInfo* now = tables._dataCardUpgrade.GetInfo(infoCard->grade, level);
    const Card_UpgradeInfo* next = tables._dataCardUpgrade.GetInfo(infoCard->grade, level + 1);
    // Takes any widget reference and switches its whole game object, doing nothing for null.
    auto show = [](auto* ref, bool on) {
        if (ref) ref->gameObject()->SetActive(on);
    };
    if (auto* l = lbBeProfit.get()) l->text = "x" + std::to_string(now ? now->GetBonusValue() : 0);
    if (next)
        if (auto* l = lbAfProfit.get()) l->text = "x" + std::to_string(next->GetBonusValue());
    if (auto* o = objDim.get()) o->SetActive(false);
    if (auto* o = objMax.get()) o->SetActive(false);
    if (auto* g = canvasGroup.get()) g->alpha = 1;
    show(btnUpgrade.get(), true);
    // Tested before the other states, so the maximum wins: the button gives way to the maximum
    // mark and the next bonus is blanked.
    if (level >= max) {
        if (auto* l = lbAfProfit.get()) l->text = "";
        show(spArrow.get(), false);
        show(btnUpgrade.get(), false);
        show(lbCardCollect.get(), false);
        if (auto* o = objMax.get()) o->SetActive(true);
    } else if (level <= 0) {
        if (auto* l = lbBeProfit.get()) l->text = "x0";
        show(lbCardCollect.get(), true);
        // Only the button's content is hidden. The button itself stays on, since a tap on an
        // unowned card leads to the store.
        if (auto* o = objUpgrade.get()) o->SetActive(false);
        show(spPriceIcon.get(), false);
        if (auto* o = objDim.get()) o->SetActive(true);
        if (auto* g = canvasGroup.get()) g->alpha = 0.3f;
    } else {
        if (auto* l = lbPrice.get()) l->text = std::to_string(now ? now->GetPrice() : 0);
        show(spPriceIcon.get(), true);
        show(lbUpgrade.get(), true);
        show(spArrow.get(), true);
        show(lbAfProfit.get(), true);
        show(lbCardCollect.get(), false);
        if (auto* o = objUpgrade.get()) o->SetActive(true);
    }
}

// The checks run in a fixed order: the stage that opens the shop, the maximum level, ownership,
// then copies and price. Each one that fails ends the tap in its own way, with a toast, nothing,
// the store menu or the shortage pop-up.
void LayerInfoCard::OnClick_Buy() {
    if (!infoCard || !TableManager::Exists()) return;
    TableManager& tables = TableManager::Instance();
    UserData& root = UserData::Instance();
    UserStageData& record = root.StageData();
    UserCardData& cards = record.CardData();
    const int idx = infoCard->idx;
    const int level = cards.GetLevel(idx);
    const int count = cards.GetCount(idx);
    const int max = tables._dataCardUpgrade.GetGradeMaxLevel(infoCard->grade);
    const Card_UpgradeInfo* row = tables._dataCardUpgrade.GetInfo(infoCard->grade, level);
    GamePopup* popup = GamePopup::Instance();
    if (record.GetStage() < TableManager::GetDefineValueInt("shop_menu_start_stage")) {
        if (popup)
            popup->ShowPopup_SemiNotice(LocalizationManager::Instance().GetLocal("str_store_unlock_toast_1"));
        return;
    }
    if (level >= max) return;
    if (level <= 0) {
        GameUI* ui = GameUI::Instance();
        if (BottomUI* bottom = ui ? ui->GetActiveBottomUI() : nullptr)
            bottom->OnClick_Menu(static_cast<int>(BottomUI::E_BOTTOM_MENU::STORE));
        return;
    }
    // Both costs must be covered. If the row asks for 20 copies and a price of 50, a user with 25
    // copies and 40 to spend gets the shortage pop-up, and so does a card without a row.
    if (row && count >= row->GetCardCount() &&
        record.GetUpgradeValue() >= engine::BigInteger(row->GetPrice())) {
        // The payment goes first, and a refusal returns before any copies are taken or the level
        // is raised.
        if (!root.addGoods(E_GOODS::CARD_UPGRADE, engine::BigInteger(-row->GetPrice()), true,
                           "layerinfo_up_" + std::to_string(idx)))
            return;
        cards.AddCount(idx, engine::BigInteger(-row->GetCardCount()), true);
        cards.AddLevel(idx, 1);
        Kes_Log::ParamList params = Kes_Log::GetDefaultParam();
        params.push_back({"idx", std::to_string(idx)});
        // Read again after AddLevel, so the log carries the new level; the local level still holds
        // the old one.
        params.push_back({"lv", std::to_string(cards.GetLevel(idx))});
        Kes_Log::LogEvent(Kes_Log::key_Spend_Cookie, params);
        // The general card quests pass -1 as their target, the targeted ones this card's idx.
        QuestManager::Add(E_QUEST_TYPE::CARD_UPGRADE, 1, -1);
        QuestManager::Add(E_QUEST_TYPE::CARD_UPGRADE_ACC, 1, -1);
        QuestManager::Add(E_QUEST_TYPE::CARD_UPGRADE_TARGET, 1, idx);
        QuestManager::Add(E_QUEST_TYPE::CARD_UPGRADE_TARGET_ACC, 1, idx);
        RedrawInfo();
        // The pop-up around this row shows values that depend on card levels, so it is refreshed
        // too if it is open.
        if (popup)
            if (auto* info = popup->FindPopup<Popup_LayerInfo>()) info->RedrawValue();
        return;
    }
    engine::Ref<LayerInfoCard> self(this);
    // The callback redraws this row after the pop-up, and the Ref is tested because the row may be
    // gone by then.
    if (popup)
        popup->ShowPopup_Shortage(idx, [self] {
            if (self) self->RedrawInfo();
        });
}

// Only switches the mark on; Create starts it hidden.
void LayerInfoCard::OnNewCard() {
    if (auto* o = objNewCard.get()) o->SetActive(true);
}

// Builds the row under the given parent at height y and returns its component, not yet bound to a
// card: SetInfo has to follow.
LayerInfoCard* LayerInfoCard::Create(engine::GameObject* parent, const std::string& name, float y) {
    auto* row = UiFactory::Panel(name, parent, {0, y}, {540, 130}, UiFactory::kBarColor)->gameObject();
    auto* group = row->AddComponent<engine::CanvasGroup>();
    auto* cell = UiFactory::Icon("Card_Item_Small", row, {-210, 0}, {100, 110}, "icon_quest_card");
    auto* progress = SpriteCardProgress::Create(cell->gameObject(), "SpriteCardProgress");
    progress->transform()->SetLocalPosition({0, -50, 0});
    auto* grade = UiFactory::Label("Label_GradeName", row, {-20, 40}, {260, 34}, 20);
    auto* goldIcon = UiFactory::Icon("Icon_Gold", row, {-130, 0}, {30, 30}, "icon_coin");
    auto* be = UiFactory::Label("Label_BeProfit", row, {-70, 0}, {90, 34}, 22);
    auto* arrow = UiFactory::Icon("Icon_Arrow", row, {0, 0}, {30, 30}, "icon_arrow_right");
    auto* af = UiFactory::Label("Label_AfProfit", row, {70, 0}, {90, 34}, 22);
    auto* collect = UiFactory::Label("Label_CardCollect", row, {0, -40}, {300, 30}, 18);
    auto* button = UiFactory::Button("Btn_Upgrade", row, {200, 0}, {130, 90}, UiFactory::kGreenColor);
    // The upgrade label, price icon and price share this parent, so RedrawInfo can hide them
    // together through objUpgrade while the button stays.
    auto* upgrade = UiFactory::Rect("Upgrade", button->gameObject(), {0, 0}, {130, 90});
    auto* upLabel = UiFactory::Label("Label_Upgrade", upgrade, {0, 20}, {120, 30}, 18);
    auto* priceIcon = UiFactory::Icon("Icon_Price", upgrade, {-40, -15}, {28, 28}, "icon_cookie");
    auto* price = UiFactory::Label("Label_Price", upgrade, {15, -15}, {90, 30}, 20);
    auto* max = UiFactory::Icon("Max", row, {200, 0}, {100, 50}, "icon_max");
    auto* dim = UiFactory::Rect("Dim", row, {0, 0}, {540, 130});
    auto* newCard = UiFactory::Icon("NewCard", row, {-250, 50}, {40, 24}, "icon_new");
    // These marks start hidden; RedrawInfo switches the first two and OnNewCard the third.
    max->gameObject()->SetActive(false);
    dim->SetActive(false);
    newCard->gameObject()->SetActive(false);
    auto* c = row->AddComponent<LayerInfoCard>();
    c->card_Item_Small = cell;
    c->cardProgress = progress;
    c->spArrow = arrow;
    c->lbGradeName = grade;
    c->lbBeProfit = be;
    c->lbAfProfit = af;
    c->lbPrice = price;
    c->lbUpgrade = upLabel;
    c->lbCardCollect = collect;
    c->spGoldIcon = goldIcon;
    c->spPriceIcon = priceIcon;
    c->canvasGroup = group;
    c->objDim = dim;
    c->objMax = max->gameObject();
    c->objNewCard = newCard->gameObject();
    c->objUpgrade = upgrade;
    c->btnUpgrade = button;
    engine::Ref<LayerInfoCard> ref(c);
    button->onClick.AddListener([ref] {
        if (ref) ref->OnClick_Buy();
    });
    return c;
}

}  // namespace game
