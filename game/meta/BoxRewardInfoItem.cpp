/*
 * Builds and fills one reward line. RegisterTemplate registers a builder that creates the icon and
 * two labels and stores them in the component's references; SetData later works through those
 * references to choose the sprite, the amount text and the grade label.
 */
#include "game/meta/BoxRewardInfoItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameEnums.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/UserData.h"
#include "game/meta/ShopCommon.h"
#include "game/ui/UiFactory.h"

namespace game {

// The reward type decides how value becomes text, and isRange puts "~" in front: an amount of 500
// in a range reads "~x500" when it is not shortened.
void BoxRewardInfoItem::SetData(int type, int idx, const engine::BigInteger& value, bool isRange) {
    if (auto* icon = spIcon.get()) {
        icon->SetSprite(GameResources::Atlas_GameUI, GameManager::GetBoxRewardInfoIcon(type, idx));
        icon->SetNativeSize();
    }
    // Hidden first, so a line filled earlier with a random card does not keep its grade when it is
    // reused for another reward.
    shop::SetShown(lbCard_Grade, false);
    const std::string prefix = isRange ? "~" : "";
    std::string text;
    switch (static_cast<E_REWARD>(type)) {
        case E_REWARD::GOODS:
            // Only gold is shortened; other goods show their full number.
            text = idx == static_cast<int>(E_GOODS::GOLD)
                       ? prefix + "x" + GameUtil::ConvertNumberToShort(value)
                       : prefix + "x" + value.ToString();
            break;
        case E_REWARD::TIME_WARP:
            // The amount shown is the gold GetOfflineGold returns for value, not value itself.
            text = prefix + "x" +
                   GameUtil::ConvertNumberToShort(
                       UserData::Instance().GetOfflineGold(value.ToInt32Saturated(), false));
            break;
        default:
            text = prefix + "x" + value.ToString();
            break;
    }
    shop::SetText(lbValue, text);
    if (static_cast<E_REWARD>(type) != E_REWARD::CARD_RANDOM) return;
    shop::SetShown(lbCard_Grade, true);
    int grade = 0;
    // The three normal draws share grade 1, whichever stage they draw from.
    switch (static_cast<E_CARD_RANDOM>(idx)) {
        case E_CARD_RANDOM::STAGE_NOW_NORMAL:
        case E_CARD_RANDOM::STAGE_NEXT_NORMAL:
        case E_CARD_RANDOM::ALL_NORMAL:
            grade = 1;
            break;
        case E_CARD_RANDOM::ALL_RARE:
            grade = 2;
            break;
        case E_CARD_RANDOM::ALL_EPIC:
            grade = 3;
            break;
        default:
            break;
    }
    if (grade > 0) shop::SetText(lbCard_Grade, GameManager::GetCardGradeStr(grade));
}

void BoxRewardInfoItem::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("BoxRewardInfoItem", parent, {0, 0}, {440, 70});
        auto* icon = UiFactory::Icon("Icon", root, {-170, 0}, {60, 60}, "icon_cookies");
        auto* value = UiFactory::Label("Label_Value", root, {30, 0}, {300, 50}, 28,
                                       engine::TextAnchor::MiddleLeft, UiFactory::kTextColor);
        auto* grade = UiFactory::Label("Label_Grade", root, {-170, -26}, {120, 24}, 18);
        // Starts hidden; SetData shows it for random cards only.
        grade->gameObject()->SetActive(false);
        auto* item = root->AddComponent<BoxRewardInfoItem>();
        item->spIcon = icon;
        item->lbValue = value;
        item->lbCard_Grade = grade;
        return root;
    });
}

}  // namespace game
