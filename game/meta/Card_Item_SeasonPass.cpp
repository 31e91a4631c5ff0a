/*
 * Shows a card's head picture and name in its grade's colours, using only the fixed CardInfo and
 * no saved level or copies. SetInfo stores the card, fills picture and name, then calls RedrawInfo
 * for the colours, which can also be called alone. RegisterTemplate builds the parts that both
 * methods write to.
 */
#include "game/meta/Card_Item_SeasonPass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/ui/UiFactory.h"

namespace game {

// Shows the cell again before filling it, so one hidden by an earlier null can be reused.
void Card_Item_SeasonPass::SetInfo(const CardInfo* info) {
    cardInfo = info;
    if (!info) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (auto* icon = spIcon.get()) {
        icon->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_Card, info->GetCardHeadImg()));
        // Has to follow SetSprite, because the size is taken from the sprite now set; it replaces
        // the template's 90 by 90.
        icon->SetNativeSize();
    }
    if (auto* name = lbName.get()) name->text = info->GetName();
    RedrawInfo();
}

// Needs a card for its grade, so it does nothing on an empty cell. The frame line and the name's
// outline share one colour, looked up once.
void Card_Item_SeasonPass::RedrawInfo() {
    if (!cardInfo) return;
    const engine::Color outline = GameManager::GetCardGradeTextOutlineColor(cardInfo->grade);
    if (auto* bg = spBG.get()) bg->color = GameManager::GetCardColor(cardInfo->grade);
    if (auto* line = spBG_Line.get()) line->color = outline;
    if (auto* name = lbName.get())
        if (auto* o = name->GetComponent<engine::Outline>()) o->effectColor = outline;
}

void Card_Item_SeasonPass::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("Card_Item_SeasonPass", parent, {0, 0}, {120, 140});
        auto* bg = UiFactory::Panel("BG", root, {0, 0}, {120, 140}, engine::Color::white());
        bg->raycastTarget = false;
        // 114 by 134 inside 120 by 140 leaves a border of 3 on each side.
        auto* line =
            UiFactory::Panel("BG_Line", bg->gameObject(), {0, 0}, {114, 134}, engine::Color::white());
        line->raycastTarget = false;
        auto* icon = UiFactory::Icon("Icon", root, {0, 12}, {90, 90}, GameResources::Atlas_Card, "");
        auto* name = UiFactory::Label("Label_Name", root, {0, -52}, {116, 28}, 16);
        // RedrawInfo finds this outline through the name label and skips the colour if it is
        // absent.
        name->gameObject()->AddComponent<engine::Outline>();
        auto* cell = root->AddComponent<Card_Item_SeasonPass>();
        cell->spBG = bg;
        cell->spBG_Line = line;
        cell->spIcon = icon;
        cell->lbName = name;
        return root;
    });
}

}  // namespace game
