/*
 * Fills one row of the odds list from a FortuneInfo. RegisterTemplate builds the row, Awake binds
 * its widgets by name, and SetInfo then writes chance, amount and icon, passing over a widget that
 * was not found.
 */
#include "game/world/Fortune_ProbabilityItem.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/FortuneInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/ui/UiFactory.h"

namespace game {

// The float overload of to_chars writes the shortest digits that read back as the same float, so
// 0.1f gives "0.1%" with no rounding tail. The ratio is not scaled, so it must already be in
// percent. to_chars adds no terminating zero, hence the string built up to res.ptr.
std::string Fortune_ProbabilityItem::PercentText(float ratio) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, ratio);
    return std::string(buf, res.ptr) + "%";
}

void Fortune_ProbabilityItem::Awake() {
    auto* g = gameObject();
    if (!lbPercent)
        if (auto* o = g->Find("Label_Percent")) lbPercent = o->GetComponent<engine::Text>();
    if (!lbValue)
        if (auto* o = g->Find("Label_Value")) lbValue = o->GetComponent<engine::Text>();
    if (!spIcon)
        if (auto* o = g->Find("Icon")) spIcon = o->GetComponent<engine::Image>();
}

void Fortune_ProbabilityItem::SetInfo(const FortuneInfo& info) {
    const RewardData& reward = info.GetRewardData();
    if (auto* l = lbPercent.get()) l->text = PercentText(info.GetRatio());
    if (auto* l = lbValue.get()) l->text = "x" + reward.rValue.ToString();
    // A random card has its icon looked up by rIdx in the UI atlas; other rewards go through the
    // shared icon lookup. The native size is taken from the sprite, so it has to follow SetSprite.
    if (auto* icon = spIcon.get()) {
        icon->SetSprite(reward.rType == E_REWARD::CARD_RANDOM
                            ? GameResources::GetAtlasSprite(GameResources::Atlas_GameUI,
                                                            GameManager::GetCardRandomIcon(reward.rIdx))
                            : GameManager::GetRewardIconSprite(reward, false));
        icon->SetNativeSize();
    }
}

void Fortune_ProbabilityItem::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("Fortune_ProbabilityItem", parent, {0, 0}, {420, 60});
        root->AddComponent<Fortune_ProbabilityItem>();
        UiFactory::Icon("Icon", root, {-170, 0}, {50, 50}, "icon_gems");
        UiFactory::Label("Label_Value", root, {-40, 0}, {160, 50}, 24, engine::TextAnchor::MiddleLeft,
                         UiFactory::kTextColor)
            ->raycastTarget = false;
        UiFactory::Label("Label_Percent", root, {140, 0}, {130, 50}, 24, engine::TextAnchor::MiddleRight,
                         UiFactory::kTextColor)
            ->raycastTarget = false;
        return root;
    });
}

}  // namespace game
