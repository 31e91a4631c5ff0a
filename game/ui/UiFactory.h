#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/widgets/TextAnchor.h"

namespace engine {
class Slider;
class SkeletonGraphic;
class Button;
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// Small builders for the UI templates, laid out in canvas units of the 640 x 1136 design size
// (positions from the parent's centre unless the name says otherwise).
class UiFactory {
public:
    static constexpr engine::Color kDimColor{0, 0, 0, 0.7f};
    static constexpr engine::Color kWindowColor{0.98f, 0.93f, 0.82f, 1};
    static constexpr engine::Color kBarColor{0.36f, 0.24f, 0.17f, 0.95f};
    static constexpr engine::Color kGreenColor{0.36f, 0.72f, 0.33f, 1};
    static constexpr engine::Color kGreyColor{0.55f, 0.55f, 0.55f, 1};
    static constexpr engine::Color kRedColor{0.9f, 0.2f, 0.2f, 1};
    static constexpr engine::Color kTextColor{0.25f, 0.16f, 0.1f, 1};
    // Panels and buttons of this colour are counter boards: the framed dark-wood board laid over
    // the rooms behind white numbers.
    static constexpr engine::Color kCounterColor{0.2f, 0.15f, 0.1f, 0.6f};

    static engine::GameObject* Rect(const std::string& name, engine::GameObject* parent,
                                    engine::Vec2 pos = {0, 0}, engine::Vec2 size = {100, 100});
    // Fills its parent.
    static engine::GameObject* Stretch(const std::string& name, engine::GameObject* parent);
    // A full-screen dim that takes every tap under it.
    static engine::Image* Dim(const std::string& name, engine::GameObject* parent);
    static engine::Image* Panel(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                engine::Vec2 size, engine::Color color);
    // A picture of the game-UI atlas, or of the atlas named, at its design size; no hit target.
    // An empty sprite asks for no picture (one the screen sets before showing it).
    static engine::Image* Icon(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                               engine::Vec2 size, const std::string& sprite);
    static engine::Image* Icon(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                               engine::Vec2 size, const std::string& atlas, const std::string& sprite);
    static engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                               engine::Vec2 size, int fontSize,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                               engine::Color color = engine::Color::white());
    static engine::Button* Button(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                  engine::Vec2 size, engine::Color color);
    // A read-only gauge: a back panel with a stretched "Fill Area/Fill" image driven by a slider at 0.
    static engine::Slider* Gauge(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                 engine::Vec2 size, engine::Color fillColor = kGreenColor,
                                 engine::Color backColor = engine::Color{0.2f, 0.14f, 0.1f, 0.9f});
    // The round "i" button that opens a screen's explanation.
    static engine::Button* InfoButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                      engine::Vec2 size);
    // A pop-up's close button ("Btn_Close"): the round close picture, kept square inside size.
    static engine::Button* CloseButton(engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size);
    // A button with a "Text" label child.
    static engine::Button* TextButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                      engine::Vec2 size, engine::Color color, int fontSize);

    // A figure in a pop-up: a skeleton whose picture ("Body") stands on the foot of the rect at
    // pos, so its animations play as the same small motions the field's figures make.
    static engine::SkeletonGraphic* Figure(const std::string& name, engine::GameObject* parent,
                                           engine::Vec2 pos, engine::Vec2 size);
    // The skin, and its picture (a card's from the card atlas).
    static void SetFigureSkin(engine::SkeletonGraphic* figure, const std::string& skin);

    // A root canvas laid in front of the main camera, scaled to the design size.
    static engine::Canvas* CameraCanvas(engine::GameObject* obj, const std::string& sortingLayer, int order);
    // A nested canvas with its own sorting, so it draws over or under its neighbours.
    static engine::Canvas* LayerCanvas(engine::GameObject* obj, const std::string& sortingLayer, int order);

    static constexpr engine::Vec2 kDesignSize{640, 1136};
};

}  // namespace game
