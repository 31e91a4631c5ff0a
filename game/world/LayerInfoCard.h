#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class CardInfo;
class SpriteCardProgress;

// One card row of the floor information pop-up: the card's bonus now and next, and its
// upgrade bought with cookies.
class LayerInfoCard : public engine::Behaviour {
public:
    // The small card cell: head image, level and copy gauge.
    engine::Ref<engine::Image> card_Item_Small;
    engine::Ref<SpriteCardProgress> cardProgress;
    engine::Ref<engine::Image> spArrow;
    engine::Ref<engine::Text> lbGradeName;
    engine::Ref<engine::Text> lbBeProfit;
    engine::Ref<engine::Text> lbAfProfit;
    engine::Ref<engine::Text> lbPrice;
    engine::Ref<engine::Text> lbUpgrade;
    engine::Ref<engine::Text> lbCardCollect;
    engine::Ref<engine::Image> spGoldIcon;
    engine::Ref<engine::Image> spPriceIcon;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> objDim;
    engine::Ref<engine::GameObject> objMax;
    engine::Ref<engine::GameObject> objNewCard;
    engine::Ref<engine::GameObject> objUpgrade;
    engine::Ref<engine::Button> btnUpgrade;
    const CardInfo* infoCard = nullptr;

    void SetInfo(int grade, int cardIdx);
    void RedrawInfo();
    void OnClick_Buy();
    void OnNewCard();
    const CardInfo* GetCardInfo() const { return infoCard; }

    std::string TypeName() const override { return "LayerInfoCard"; }
    static LayerInfoCard* Create(engine::GameObject* parent, const std::string& name, float y);

private:
    void RedrawCell();
};

}  // namespace game
