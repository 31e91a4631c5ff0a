#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class CardInfo;

// The mini card cell of the floor-information pop-up: head picture, level badge and copy gauge.
class Card_Item_Small : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/Card_Item_Small";
    // The gauge while copies are still short of the next level.
    static constexpr engine::Color kShortColor = engine::Color::FromBytes(104, 255, 0, 255);
    static constexpr engine::Color kFullColor{1, 235 / 255.f, 4 / 255.f, 1};

    engine::Ref<engine::Image> spBG;
    engine::Ref<engine::Image> spBG_Line;
    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Image> spLevelBg;
    engine::Ref<engine::Text> lbValue;
    engine::Ref<engine::Text> lbLevel;
    engine::Ref<engine::Slider> bar;
    engine::Ref<engine::Image> spBar;
    engine::Ref<engine::Image> spBar_BG;
    engine::Ref<engine::GameObject> objDim;
    engine::Ref<engine::GameObject> uiLevel;
    engine::Ref<engine::GameObject> uiGauge;
    const CardInfo* cardInfo = nullptr;

    void SetInfo(const CardInfo* info, bool draw);
    void RedrawInfo();

    std::string TypeName() const override { return "Card_Item_Small"; }
    static void RegisterTemplate();
};

}  // namespace game
