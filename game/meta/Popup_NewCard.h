/*
 * Declares the card reveal, whose pages are driven by cardIdxList: SetCard draws the front card
 * and OnClick_NewCard moves on to the next.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Animator;
class Button;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

// Reveals newly unlocked cards one page at a time. Changes nothing saved.
class Popup_NewCard : public PopupBase {
public:
    // Part of the template key "Popup/Popup_New_card"; its spelling differs from TypeName(), so
    // keep the two apart.
    static constexpr const char* kName = "Popup_New_card";
    static constexpr const char* kShowState = "NewCardShow";
    static constexpr float kShowSeconds = 0.5f;

    engine::Ref<engine::Text> lbName;
    engine::Ref<engine::Text> lbGrade;
    engine::Ref<engine::Text> lbNowBonus;
    engine::Ref<engine::Text> lbNextBonus;
    engine::Ref<engine::Image> spBonusIcon;
    engine::Ref<engine::Image> spTitle;
    engine::Ref<engine::Image> spBG;
    engine::Ref<engine::Image> spBGTile;
    engine::Ref<engine::SkeletonGraphic> figure_Card;
    engine::Ref<engine::Button> btnOK;
    engine::Ref<engine::Animator> animator;
    std::string atlas;
    // The front is the card on screen. Both adding methods refuse an index already listed, so no
    // card gets two pages in a row.
    std::vector<int> cardIdxList;

    void ShowPopup_NewCard(int cardIdx);
    void AddNewCardIdx(int cardIdx);
    void SetCard();
    void OnClick_NewCard();

    std::string TypeName() const override { return "Popup_NewCard"; }
    static void RegisterTemplate();
};

}  // namespace game
