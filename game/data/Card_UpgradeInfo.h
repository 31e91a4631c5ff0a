#pragma once

namespace game {

// A card of a grade at one level: what the next level costs and what this level multiplies.
class Card_UpgradeInfo {
public:
    int grade = 0;
    int level = 0;
    int card_cnt = 0;
    int price = 0;
    int bonusValue = 0;
    int ad_pomble_value = 0;

    int GetGrade() const { return grade; }
    int GetLevel() const { return level; }
    int GetCardCount() const { return card_cnt; }
    int GetPrice() const { return price; }
    int GetBonusValue() const { return bonusValue; }
    int GetAdPombleValue() const { return ad_pomble_value; }
};

}  // namespace game
