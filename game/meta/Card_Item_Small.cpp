/*
 * Draws a card in miniature from its CardInfo and the user's saved level and copy count. SetInfo
 * sets the card and picture and, if asked, goes on to RedrawInfo, which reads the saved data anew
 * and picks one of three gauge states: highest level, not owned, or on the way to the next level.
 * The small helpers take raw pointers and accept null, so refs can be passed on without a test at
 * each call. RegisterTemplate builds the parts and wires them to the component.
 */
#include "game/meta/Card_Item_Small.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/Card_UpgradeInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

void SetBadge(engine::Image* badge, const char* sprite) {
    if (badge) badge->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, sprite));
}

void SetShine(engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Sets the gauge without raising the slider's change event, as this is display and not user input.
void SetSlider(engine::Slider* slider, float value) {
    if (slider) slider->SetValueWithoutNotify(value);
}

}  // namespace

// With draw false just the card and picture change, and the caller has to call RedrawInfo for
// level, gauge and colours. Null clears the card but does not hide the cell.
void Card_Item_Small::SetInfo(const CardInfo* info, bool draw) {
    cardInfo = info;
    if (!info) return;
    if (auto* icon = spIcon.get()) {
        icon->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_Card, info->GetCardHeadImg()));
        // Resizes to the sprite set just above, so the order of the two calls matters.
        icon->SetNativeSize();
    }
    if (draw) RedrawInfo();
}

void Card_Item_Small::RedrawInfo() {
    if (!cardInfo || !TableManager::Exists()) return;
    const TableManager& tables = TableManager::Instance();
    const UserCardData& cards = UserData::Instance().StageData().CardData();
    const int grade = cardInfo->grade;
    const int level = cards.GetLevel(cardInfo->idx);
    const int copies = cards.GetCount(cardInfo->idx);
    // The highest level depends on the grade, so two cards of the same level can fall into
    // different states below.
    const int max = tables._dataCardUpgrade.GetGradeMaxLevel(grade);
    const engine::Color outline = GameManager::GetCardGradeTextOutlineColor(grade);

    // The dim cover and the level parts are opposites: below level 1 the cover shows, while the
    // copy text and the badge are hidden.
    if (auto* dim = objDim.get()) dim->SetActive(level < 1);
    if (auto* value = lbValue.get()) {
        value->gameObject()->SetActive(level > 0);
        if (auto* o = value->GetComponent<engine::Outline>()) o->effectColor = outline;
    }
    // The level label is a child of the badge, so it disappears with it and the "0" written next
    // is not seen.
    if (auto* badge = spLevelBg.get()) badge->gameObject()->SetActive(level > 0);
    if (auto* l = lbLevel.get()) l->text = std::to_string(level);

    // At the highest level there is no next target, so the text is the bare copy count and the
    // gauge is full.
    if (level >= max) {
        if (auto* value = lbValue.get()) value->text = std::to_string(copies);
        SetSlider(bar.get(), 1);
        SetBadge(spLevelBg.get(), "icon_lv_gauge");
        if (auto* fill = spBar.get()) fill->color = kFullColor;
    } else if (level < 1) {
        SetSlider(bar.get(), 0);
    } else {
        // The row of the current level gives the copies needed for the next one. With 3 copies and
        // a need of 4 the text is "3/4", the gauge 0.75 and the fill kShortColor.
        const Card_UpgradeInfo* row = tables._dataCardUpgrade.GetInfo(grade, level);
        const int need = row ? row->card_cnt : 0;
        if (auto* value = lbValue.get())
            value->text = GameUtil::Format("{0}/{1}", {std::to_string(copies), std::to_string(need)});
        // A row that needs no copies reads as a full gauge rather than a division by zero.
        SetSlider(bar.get(), need > 0 ? static_cast<float>(copies) / static_cast<float>(need) : 1.f);
        // Equality is enough: 4 copies for a need of 4 switch to kFullColor and the upgrade badge.
        // A need of 0 is ready at once.
        const bool ready = copies >= need;
        if (auto* fill = spBar.get()) fill->color = ready ? kFullColor : kShortColor;
        SetBadge(spLevelBg.get(), ready ? "icon_upgrade" : "icon_lv_gauge");
        SetShine(uiLevel.get(), ready);
        SetShine(uiGauge.get(), ready);
    }

    // The grade colours do not depend on the level, so they are set after all three states.
    if (auto* back = spBar_BG.get()) back->color = GameManager::GetCardGradeBarBGColor(grade);
    if (auto* bg = spBG.get()) bg->color = GameManager::GetCardColor(grade);
    if (auto* line = spBG_Line.get()) line->color = outline;
}

// Creates the parts with neutral colours and sample badge art; a cell shows real values after
// SetInfo and RedrawInfo.
void Card_Item_Small::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("Card_Item_Small", parent, {0, 0}, {110, 130});
        auto* bg = UiFactory::Panel("BG", root, {0, 0}, {110, 130}, engine::Color::white());
        bg->raycastTarget = false;
        auto* line =
            UiFactory::Panel("BG_Line", bg->gameObject(), {0, 0}, {104, 124}, engine::Color::white());
        line->raycastTarget = false;
        auto* icon = UiFactory::Icon("Icon", root, {0, 15}, {90, 90}, GameResources::Atlas_Card, "");
        // This one panel serves twice: it carries the slider and is also the gauge background that
        // takes the grade colour.
        auto* barBg = UiFactory::Panel("Bar", root, {10, -50}, {84, 18}, engine::Color::white());
        barBg->raycastTarget = false;
        auto* area = UiFactory::Stretch("Fill Area", barBg->gameObject());
        auto* fillObj = UiFactory::Stretch("Fill", area);
        // The slider drives the rect of this object while RedrawInfo colours its image, so both
        // have to sit on the same object.
        auto* fill = fillObj->AddComponent<engine::Image>();
        fill->raycastTarget = false;
        auto* slider = barBg->gameObject()->AddComponent<engine::Slider>();
        slider->SetFillRect(fillObj->rectTransform());
        // The gauge only displays; a player must not be able to drag it.
        slider->SetInteractable(false);
        slider->SetValueWithoutNotify(0);
        auto* value = UiFactory::Label("Label_Value", root, {10, -50}, {84, 18}, 14);
        value->gameObject()->AddComponent<engine::Outline>();
        auto* badge = UiFactory::Icon("Level_BG", root, {-40, -50}, {34, 34}, "icon_lv_gauge");
        auto* level = UiFactory::Label("Label_Level", badge->gameObject(), {0, 0}, {34, 34}, 16);
        auto* shineLevel = UiFactory::Rect("UI_Level", root, {-40, -50}, {34, 34});
        auto* shineGauge = UiFactory::Rect("UI_Gauge", root, {10, -50}, {84, 18});
        shineLevel->SetActive(false);
        shineGauge->SetActive(false);
        auto* dim = UiFactory::Panel("Dim", root, {0, 0}, {110, 130}, engine::Color{0, 0, 0, 0.5f});
        dim->raycastTarget = false;
        auto* cell = root->AddComponent<Card_Item_Small>();
        cell->spBG = bg;
        cell->spBG_Line = line;
        cell->spIcon = icon;
        cell->spLevelBg = badge;
        cell->lbValue = value;
        cell->lbLevel = level;
        cell->bar = slider;
        cell->spBar = fill;
        cell->spBar_BG = barBg;
        cell->objDim = dim->gameObject();
        cell->uiLevel = shineLevel;
        cell->uiGauge = shineGauge;
        return root;
    });
}

}  // namespace game
