#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CardInfo;

// The card cell of the season pass and its step rows: head picture and name in grade colours.
class Card_Item_SeasonPass : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/Card_Item_SeasonPass";

    engine::Ref<engine::Image> spBG;
    engine::Ref<engine::Image> spBG_Line;
    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Text> lbName;
    const CardInfo* cardInfo = nullptr;

    // Null hides the cell.
    void SetInfo(const CardInfo* info);
    void RedrawInfo();

    std::string TypeName() const override { return "Card_Item_SeasonPass"; }
    static void RegisterTemplate();
};

}  // namespace game
