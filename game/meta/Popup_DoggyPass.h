#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Card_Item;
class Card_Item_SeasonPass;

// The season-pass offer. The basic pass is unlocked by a rewarded video; this edition sells no
// premium pass, so its button does nothing and the premium unlock below is reached only by
// callers of SetBuyPass(2).
class Popup_DoggyPass : public PopupBase {
public:
    static constexpr const char* kName = "Popup_DoggyPass";

    engine::Ref<engine::Button> btnPass_1;
    engine::Ref<engine::Button> btnPass_2;
    engine::Ref<engine::Text> lbPrice_1;
    engine::Ref<engine::Text> lbPrice_2;
    engine::Ref<engine::Text> lbOriginPrice;
    engine::Ref<engine::Text> lbPremiumTitle;
    std::array<engine::Ref<Card_Item_SeasonPass>, 3> cardItem;
    engine::Ref<engine::GameObject> objNormalReward;
    engine::Ref<engine::GameObject> objBuyDim_1;
    engine::Ref<engine::GameObject> objBuyDim_2;
    engine::Ref<engine::GameObject> objBundleDesc;
    engine::Ref<engine::Image> spLandmarkIcon;
    engine::Ref<engine::Text> lbLandmarkText;

    void ShowPopup_DoggyPass();
    void OnClick_BuyPass(const std::string& type);
    // 1 the basic pass, 2 the premium pass.
    void SetBuyPass(int type);
    // The pass and its grants, without the pop-up (a finished video unlocks it either way).
    static void ApplyBuyPass(int type);
    void OnClick_LandmarkInfo();

    // The premium bundle's three cards: start floor, end floor, first side floor (grade 3 each).
    static std::array<int, 3> BundleCards();

    std::string TypeName() const override { return "Popup_DoggyPass"; }
    static void RegisterTemplate();
};

// Presents what a pass unlock granted, then opens the premium locks of the event pop-up's cells.
class Popup_DoggyPassAni : public PopupBase {
public:
    static constexpr const char* kName = "Popup_Unlock_PremiumPass";
    enum class E_DOGGYPASSANI { BUY_BASIC = 0, BUY_PREMIUM = 1, BUY_PREMIUM_ONLY = 2 };

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> spReward2_landmark;
    engine::Ref<engine::Text> lbReward2_1;
    engine::Ref<engine::Text> lbReward2_2;
    std::array<engine::Ref<Card_Item>, 3> cardItem3;
    engine::Ref<engine::Image> spReward5_landmark;
    engine::Ref<engine::Text> lbReward5_1;
    engine::Ref<engine::Text> lbReward5_2;
    std::array<engine::Ref<Card_Item>, 3> cardItem5;
    std::vector<engine::Ref<engine::GameObject>> itemList;
    E_DOGGYPASSANI type = E_DOGGYPASSANI::BUY_BASIC;

    void ShowPopup_DoggyPassAni(E_DOGGYPASSANI aniType);
    void AnimationListener(const std::string& key);

    std::string TypeName() const override { return "Popup_DoggyPassAni"; }
    static void RegisterTemplate();
};

}  // namespace game
