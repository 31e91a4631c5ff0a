/*
 * Draws a card's level, its copy count and how near it is to an upgrade. Create builds the widget
 * tree and assigns every Ref. The one-argument SetLevelInfo clears the upgrade effects, reads the
 * user's level and count and the upgrade row, and hands them to the four-argument one, which picks
 * text, sprite and colours. Three looks result: still collecting, ready to upgrade, and no further
 * requirement.
 */
#include "game/world/SpriteCardProgress.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/Card_UpgradeInfo.h"
#include "game/data/GameColorData.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

// Does nothing for a label without an Outline; Create adds one to the count label for this
// purpose.
void SetOutline(engine::Text* label, engine::Color color) {
    if (!label) return;
    if (auto* outline = label->GetComponent<engine::Outline>()) outline->effectColor = color;
}

void SetShine(engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

// The reset comes first because the four-argument overload only ever switches the animator and the
// shines on. Without it, a widget reused for another card would go on showing the ready state of
// the last one.
void SpriteCardProgress::SetLevelInfo(int cardIdx) {
    if (auto* badge = spLevelBG.get()) {
        badge->transform()->SetLocalPosition({-82, 4.2f, 12});
        badge->transform()->SetLocalScale({1, 1, 1});
    }
    // The animator is stopped as well, so that it does not go on playing over the badge reset
    // above.
    if (auto* anim = animator.get()) anim->SetEnabled(false);
    SetShine(uiLevel.get(), false);
    SetShine(uiGauge.get(), false);
    // Without tables only the reset takes effect; texts and gauge keep their last values.
    if (!TableManager::Exists()) return;
    TableManager& tables = TableManager::Instance();
    const CardInfo* card = tables._dataCard.GetInfo(cardIdx);
    const int grade = card ? card->grade : 0;
    const UserCardData& cards = UserData::Instance().StageData().CardData();
    const int level = cards.GetLevel(cardIdx);
    const Card_UpgradeInfo* row = tables._dataCardUpgrade.GetInfo(grade, level);
    // A missing upgrade row is passed on as max 0, which the other overload shows as a bare count.
    SetLevelInfo(level, cards.GetCount(cardIdx), row ? row->GetCardCount() : 0, grade);
}

// Callers that use this overload directly get no reset of the effects. Empty Refs are skipped one
// by one, so a partly assigned widget still shows the rest.
void SpriteCardProgress::SetLevelInfo(int level, int count, int max, int grade) {
    if (auto* l = lbLevel.get()) l->text = std::to_string(level);
    if (auto* bg = spGaugeBG.get()) bg->color = GameManager::GetCardGradeBarBGColor(grade);
    auto* badge = spLevelBG.get();
    auto* gauge = spGauge.get();
    // Zero means there is no number to reach, and this test also keeps it out of the division
    // below.
    if (max != 0) {
        if (auto* l = lbCount.get()) l->text = std::to_string(count) + "/" + std::to_string(max);
        // Both casts matter, as whole-number division would give 0 for 3 of 10. With them that is
        // 0.3, still collecting, while 12 of 10 gives 1.2 and counts as ready.
        const float fill = static_cast<float>(count) / static_cast<float>(max);
        if (gauge) gauge->SetFillAmount(fill);
        if (fill < 1) {
            if (badge)
                badge->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, "icon_lv_gauge"));
            if (gauge) gauge->color = engine::Color{104 / 255.f, 1, 0, 1};
            SetOutline(lbCount.get(), GameManager::GetCardGradeTextOutlineColor(grade));
            if (badge) badge->SetNativeSize();
            // Leaves early so that the full-gauge colours below do not overwrite the green and the
            // grade's outline.
            return;
        }
        if (badge)
            badge->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, "icon_upgrade"));
        if (auto* anim = animator.get()) anim->SetEnabled(true);
        SetShine(uiLevel.get(), true);
        SetShine(uiGauge.get(), true);
    } else {
        if (auto* l = lbCount.get()) l->text = std::to_string(count);
        if (badge)
            badge->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, "icon_lv_gauge"));
    }
    // Reached by two cases, enough copies and no requirement; they share the yellow gauge and dark
    // outline, but only the first has the animation and shines.
    if (gauge) gauge->color = engine::Color{1, 235 / 255.f, 4 / 255.f, 1};
    if (const GameColorData* colors = GameResources::GetColorData())
        SetOutline(lbCount.get(), colors->GetColor("Brown_Dark"));
    // Has to follow SetSprite, because the size is taken from the sprite now in place.
    if (badge) badge->SetNativeSize();
}

// The result shows placeholder sprites and empty effects until a SetLevelInfo call fills it in.
SpriteCardProgress* SpriteCardProgress::Create(engine::GameObject* parent, const std::string& name) {
    auto* root = UiFactory::Rect(name, parent, {0, 0}, {200, 30});
    auto* bg = UiFactory::Icon("Gauge_BG", root, {0, 0}, {180, 24}, "gauge_card_bg");
    auto* gauge = UiFactory::Icon("Gauge", bg->gameObject(), {0, 0}, {180, 24}, "gauge_card");
    auto* count = UiFactory::Label("Label_Count", root, {0, 0}, {180, 24}, 18);
    count->gameObject()->AddComponent<engine::Outline>();
    auto* badge = UiFactory::Icon("Level_BG", root, {-82, 4.2f}, {40, 40}, "icon_lv_gauge");
    // The level text is a child of the badge, so it follows when the badge is moved or scaled.
    auto* level = UiFactory::Label("Label_Level", badge->gameObject(), {0, 0}, {40, 40}, 18);
    auto* shine1 = UiFactory::Rect("UI_Level", root, {-82, 0}, {40, 40});
    auto* shine2 = UiFactory::Rect("UI_Gauge", root, {0, 0}, {180, 24});
    // The shines start hidden and appear only once a card has enough copies.
    shine1->SetActive(false);
    shine2->SetActive(false);
    auto* anim = root->AddComponent<engine::Animator>();
    anim->AddState("Upgrade", 1.f, true);
    auto* c = root->AddComponent<SpriteCardProgress>();
    c->spLevelBG = badge;
    c->spGaugeBG = bg;
    c->spGauge = gauge;
    c->lbLevel = level;
    c->lbCount = count;
    c->animator = anim;
    c->uiLevel = shine1;
    c->uiGauge = shine2;
    return c;
}

}  // namespace game
