/*
 * Declares the card pop-up's widget references, the state of the card on display and the handlers
 * for its buttons. RegisterTemplate fills the references, an opening call picks the card, and
 * RedrawValue refreshes the numbers that the handlers then use.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

class CardInfo;
class Card_Item;
class SpriteCardProgress;

// One card and the purchase of its next level with cookies and spare copies. What the new
// level brings (saving, floor income, the level-up show) follows from the card record.
class Popup_CardUpgrade : public PopupBase {
public:
    static constexpr const char* kName = "Popup_CardUpgrade";

    engine::Ref<engine::Text> lbTitle;
    engine::Ref<engine::Text> lbGrade;
    engine::Ref<engine::Text> lbLayer;
    engine::Ref<engine::Text> lbNowBonus;
    engine::Ref<engine::Text> lbNextBonus;
    engine::Ref<engine::Text> lbCookieCount;
    engine::Ref<engine::Image> spTitleCenter;
    engine::Ref<engine::Image> spLayer;
    engine::Ref<engine::Image> spButtonIcon;
    engine::Ref<engine::SkeletonGraphic> figure_Card;
    engine::Ref<engine::GameObject> objBonusArr;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::GameObject> objMaxBtn;
    engine::Ref<engine::GameObject> objNoneBtn;
    engine::Ref<engine::GameObject> objBonusNone;
    engine::Ref<engine::GameObject> objBonusInfo;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<SpriteCardProgress> cardLevelUI;
    engine::Ref<engine::GameObject> objNormal_Info;
    engine::Ref<engine::GameObject> objSpecial_Bonus;
    engine::Ref<engine::Image> spSpecial_Icon;
    engine::Ref<engine::Image> spSpecial_Arrow;
    engine::Ref<engine::Text> lbSpecial_Now;
    engine::Ref<engine::Text> lbSpecial_Next;
    engine::Ref<engine::Text> lbSpecial_Now_Time;
    engine::Ref<engine::Text> lbSpecial_Next_Time;
    // The get-cards control (on the none and max looks and beside the upgrade control).
    engine::Ref<engine::Button> btnCollect;

    // Index of the card on display. The four numbers after it are copies made by RedrawValue, not
    // the record itself, and go stale when the record changes elsewhere.
    int cardIdx = 0;
    int cardLevel = 0;
    int cardCnt = 0;
    int cardGrade = 0;
    int maxLevel = 0;
    // Only "auto" is told apart; it selects the reference text used when cookies are spent.
    std::string strPopupType;
    // Points at the card's table row and is not owned here. Null before the first opening or when
    // the tables are missing.
    const CardInfo* infoCard = nullptr;
    // The cell to redraw along with the pop-up; may be empty, as opening by index does not set it.
    engine::Ref<Card_Item> card_Item;

    void ShowPopup_CardUpGrade(int cardIdx, const std::string& popupType);
    void ShowPopup_CardUpGrade(Card_Item* cardItem, const std::string& popupType);
    void RedrawValue();
    void SetButton();
    bool IsUpgradeCheck() const;
    void OnClick_Upgrade();
    void OnClick_Collect_Card();
    void OnClick_DebugCard_Get(const std::string& type);
    void hidePopup() override;

    std::string TypeName() const override { return "Popup_CardUpgrade"; }
    static void RegisterTemplate();

private:
    void ShowShortage();
    void RedrawOthers();
    // True while this pop-up has a goods order state registered with the HUD.
    bool lifted_ = false;
};

}  // namespace game
