#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class CardInfo;
class SpriteCardProgress;

// The full card cell: picture, grade frame, name, floor icon and the level-and-copies gauge.
// Every screen that shows one card uses it; it only reads the card record.
class Card_Item : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/Card_Item";

    engine::Ref<engine::GameObject> obj_ON;
    engine::Ref<engine::GameObject> obj_OFF;
    engine::Ref<engine::GameObject> obj_Off_Icon;  // may be absent
    engine::Ref<SpriteCardProgress> cardProgress;
    engine::Ref<engine::Image> spBG;
    engine::Ref<engine::Text> lbTitle;
    engine::Ref<engine::Image> spLine;
    engine::Ref<engine::Image> spLayerIcon;
    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Image> spNewCard;
    const CardInfo* cardInfo = nullptr;
    bool isClick = false;
    std::function<void()> click_CB;

    // Null hides the cell.
    void SetCardItem(const CardInfo* info, bool click);
    // Owned state, frame and gauge from the saved card, after anything changed it.
    void RedrawValue();
    void IsNewCard();
    void ActiveOffIcon(bool active);
    void OnClick_Card();
    void SetClick(bool click) { isClick = click; }
    // A screen that sells the card puts its buy action here; it replaces the upgrade pop-up.
    void SetClick_CB(std::function<void()> cb) { click_CB = std::move(cb); }

    // 0 when empty.
    int GetIdx() const;
    const CardInfo* GetCardInfo() const { return cardInfo; }
    // The saved level; 0 when empty or not owned.
    int GetLevel() const;
    // The income factor of the saved level; 0 when empty or not owned.
    int GetBonusValue() const;
    // Enough spare copies for the next level; false without a next level.
    bool IsUpgradeCheck() const;

    std::string TypeName() const override { return "Card_Item"; }
    static void RegisterTemplate();
};

}  // namespace game
