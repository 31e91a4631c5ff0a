/*
 * Draws one card from two sources: the fixed CardInfo held by pointer, and the level, copies and
 * new mark read afresh from the user's card data. SetCardItem stores the card and draws
 * everything; RedrawValue and IsNewCard can then be called alone when the saved data changes,
 * since the cell keeps no copy of it. The getters and the upgrade test read the same saved data. A
 * click reaches OnClick_Card through the listener that RegisterTemplate adds.
 */
#include "game/meta/Card_Item.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/Card_UpgradeInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/LayerObjectInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/GamePopup.h"
#include "game/ui/UiFactory.h"
#include "game/world/SpriteCardProgress.h"

namespace game {

// The pointer is stored before the null test, so a hidden cell also reports index and level 0. The
// cell does not own the card; the CardInfo has to outlive its use here.
void Card_Item::SetCardItem(const CardInfo* info, bool click) {
    cardInfo = info;
    if (!info) {
        gameObject()->SetActive(false);
        return;
    }
    isClick = click;
    if (auto* l = lbTitle.get()) l->text = info->GetName();
    if (auto* i = spIcon.get())
        i->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_Card, info->GetCardImg()));
    if (auto* icon = spLayerIcon.get()) {
        const LayerObjectInfo* floor = TableManager::Exists()
                                           ? TableManager::Instance()._dataLayerObject.GetInfo(info->layerIdx)
                                           : nullptr;
        if (floor)
            icon->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, floor->GetIconPath()));
        // Special cards show no floor icon. This runs even when the floor was not found, so a
        // reused cell gets the right visibility either way.
        icon->gameObject()->SetActive(!info->IsSpecial());
    }
    RedrawValue();
    IsNewCard();
    ActiveOffIcon(true);
    gameObject()->SetActive(true);
}

// Safe to call on an empty cell, where it does nothing. A level of 0 or less counts as not owned:
// the OFF cover shows over the card and the gauge and title outline go off.
void Card_Item::RedrawValue() {
    if (!cardInfo) return;
    const int level = UserData::Instance().StageData().CardData().GetLevel(cardInfo->idx);
    if (auto* on = obj_ON.get()) on->SetActive(true);
    if (auto* off = obj_OFF.get()) off->SetActive(level <= 0);
    if (auto* progress = cardProgress.get()) {
        progress->gameObject()->SetActive(level > 0);
        progress->SetLevelInfo(cardInfo->idx);
    }
    if (auto* title = lbTitle.get())
        if (auto* outline = title->GetComponent<engine::Outline>()) {
            outline->SetEnabled(level > 0);
            // The colour is set even while the outline is disabled, so it already fits the grade
            // once the card is owned.
            outline->effectColor = GameManager::GetCardGradeTextOutlineColor(cardInfo->grade);
        }
    if (auto* bg = spBG.get())
        bg->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI,
                                                    GameManager::GetCardGradeBG(cardInfo->grade, true)));
    if (auto* line = spLine.get()) line->color = GameManager::GetCardGradeInnerColor(cardInfo->grade, true);
}

// Despite the name it returns nothing: it shows or hides the new mark, and an empty cell hides it.
void Card_Item::IsNewCard() {
    auto* mark = spNewCard.get();
    if (!mark) return;
    mark->gameObject()->SetActive(cardInfo &&
                                  UserData::Instance().StageData().CardData().GetIsNewCard(cardInfo->idx));
}

// Switches just the lock picture; the dark OFF cover around it follows the level in RedrawValue.
void Card_Item::ActiveOffIcon(bool active) {
    if (auto* icon = obj_Off_Icon.get()) icon->SetActive(active);
}

int Card_Item::GetIdx() const { return cardInfo ? cardInfo->idx : 0; }

int Card_Item::GetLevel() const {
    // The floor of 0 turns any negative saved level into "not owned" for the callers.
    return cardInfo ? std::max(0, UserData::Instance().StageData().CardData().GetLevel(cardInfo->idx)) : 0;
}

namespace {
// The upgrade table is keyed by grade and level together. Null covers an empty cell, absent tables
// and a missing row alike, so callers need one test.
const Card_UpgradeInfo* UpgradeRow(const CardInfo* info, int level) {
    if (!info || !TableManager::Exists()) return nullptr;
    return TableManager::Instance()._dataCardUpgrade.GetInfo(info->grade, level);
}
}  // namespace

int Card_Item::GetBonusValue() const {
    const int level = GetLevel();
    if (level <= 0) return 0;
    const Card_UpgradeInfo* row = UpgradeRow(cardInfo, level);
    return row ? row->bonusValue : 0;
}

// The row of the current level holds the copies needed to leave it. With card_cnt at 10, a count
// of 9 gives false and 10 gives true.
bool Card_Item::IsUpgradeCheck() const {
    const int level = GetLevel();
    const Card_UpgradeInfo* row = UpgradeRow(cardInfo, level);
    if (!row) return false;
    // The highest level's row needs no copies, yet there is nothing left to upgrade to.
    if (level >= TableManager::Instance()._dataCardUpgrade.GetGradeMaxLevel(cardInfo->grade)) return false;
    return UserData::Instance().StageData().CardData().GetCount(cardInfo->idx) >= row->card_cnt;
}

// isClick gates both outcomes, so a callback set on a cell with clicks off stays silent. A
// callback, once set, takes the click entirely.
void Card_Item::OnClick_Card() {
    if (!isClick) return;
    if (click_CB) {
        click_CB();
        return;
    }
    // The second argument tells the upgrade pop-up where it was opened from: "auto" while
    // Popup_LayerAuto is found, otherwise "inven".
    if (GamePopup* popups = GamePopup::Instance())
        popups->ShowPopup_CardUpGrade(this, popups->FindPopup("Popup_LayerAuto") ? "auto" : "inven");
}

void Card_Item::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("Card_Item", parent, {0, 0}, {200, 220});
        auto* on = UiFactory::Rect("ON", root, {0, 0}, {200, 220});
        auto* bg = UiFactory::Icon("BG", on, {0, 0}, {200, 220}, "common_card_front");
        auto* line = UiFactory::Panel("Line", on, {0, 14}, {176, 150}, engine::Color::white());
        line->raycastTarget = false;
        auto* icon = UiFactory::Icon("Icon", on, {0, 20}, {140, 140}, GameResources::Atlas_Card, "");
        auto* layerIcon = UiFactory::Icon("LayerIcon", on, {-74, 86}, {40, 40}, "LayerIconBg_1");
        auto* title = UiFactory::Label("Title", on, {0, -72}, {190, 30}, 20);
        // RedrawValue looks this component up on the title; without it the grade colour would be
        // skipped.
        title->gameObject()->AddComponent<engine::Outline>();
        auto* progress = SpriteCardProgress::Create(on, "CardProgress");
        if (progress) progress->transform()->SetLocalPosition({0, -100, 0});
        auto* newCard = UiFactory::Icon("NewCard", on, {74, 92}, {40, 40}, "icon_new");
        newCard->gameObject()->SetActive(false);
        auto* off = UiFactory::Panel("OFF", root, {0, 0}, {200, 220}, engine::Color{0, 0, 0, 0.5f});
        off->raycastTarget = false;
        off->gameObject()->SetActive(false);
        auto* offIcon = UiFactory::Icon("Off_Icon", off->gameObject(), {0, 20}, {60, 60}, "icon_lock");
        // Fully transparent, so the root has an image for its button without tinting the card.
        auto* button = root->AddComponent<engine::Image>();
        button->color = engine::Color{1, 1, 1, 0};
        auto* click = root->AddComponent<engine::Button>();
        auto* cell = root->AddComponent<Card_Item>();
        cell->obj_ON = on;
        cell->obj_OFF = off->gameObject();
        cell->obj_Off_Icon = offIcon->gameObject();
        cell->cardProgress = progress;
        cell->spBG = bg;
        cell->lbTitle = title;
        cell->spLine = line;
        cell->spLayerIcon = layerIcon;
        cell->spIcon = icon;
        cell->spNewCard = newCard;
        // The listener holds a Ref and tests it, so a click after the cell is gone does nothing.
        engine::Ref<Card_Item> ref(cell);
        click->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Card();
        });
        return root;
    });
}

}  // namespace game
