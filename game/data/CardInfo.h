#pragma once
#include <string>

namespace game {

// One card: a floor worker, or a special guest (type 2, idx up to 100).
class CardInfo {
public:
    int idx = 0;
    int type = 0;
    int grade = 0;
    std::string name;
    float ratio = 0;
    int price_gem_value = 0;
    int price_cookie_value = 0;
    int ability = 0;
    int layerIdx = -1;  // the floor kind that lists the card; -1 when none does

    bool IsSpecial() const { return type == 2; }
    std::string GetName() const;
    int GetIdx() const { return idx; }
    int GetType() const { return type; }
    int GetGrade() const { return grade; }
    float GetRatio() const { return ratio; }
    int GetPriceGemValue() const { return price_gem_value; }
    int GetPriceCookieValue() const { return price_cookie_value; }
    int GetAbility() const { return ability; }
    int GetLayerIdx() const { return layerIdx; }
    void SetLayerIdx(int layer) { layerIdx = layer; }
    std::string GetCardImg() const { return "card_" + std::to_string(idx); }
    std::string GetCardHeadImg() const { return "icon_quest_card_" + std::to_string(idx); }
    std::string GetCardSkin() const { return "card_" + std::to_string(idx); }
    std::string GetCardSkeletalIdle() const { return "card_idle"; }
};

}  // namespace game
