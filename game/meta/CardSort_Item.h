#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Card_Item;
class LayerObjectInfo;

// One row of the card list: a floor's title strip and its cards, or the special cards.
class CardSort_Item : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/CardSort_Item";
    static constexpr float kCellStep = 230;  // three cells sit at -230, 0 and 230
    static constexpr float kSpecialRowStep = 280;
    static constexpr float kSpecialTopY = 70;

    engine::Ref<engine::Text> lbLayerName;
    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Image> spTitleBG;
    std::string pfCardItem;
    engine::Ref<engine::RectTransform> rectContent;
    const LayerObjectInfo* layerInfo = nullptr;  // none on the special-card row
    std::vector<engine::Ref<Card_Item>> cardList;

    void SetCardItem(int layerObjIdx);
    void SetSpecialCardItem();
    void RedrawTitleBG();
    // The row's cell of that card, or null.
    Card_Item* GetCardItem(int cardIdx) const;
    const LayerObjectInfo* GetLayerObjectInfo() const { return layerInfo; }

    std::string TypeName() const override { return "CardSort_Item"; }
    static void RegisterTemplate();

private:
    Card_Item* MakeCell(engine::Vec2 pos);
};

}  // namespace game
