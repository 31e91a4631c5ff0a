/*
 * Builds UI objects in code: each builder makes a child under the given parent, adds its widgets
 * and returns the one the caller goes on with. Rect and Stretch are the base of the others, Panel
 * picks a frame by colour, and the button builders finish in Pressable or add a plain button.
 * Figures are made without a picture, and SetFigureSkin supplies it later. The two canvas builders
 * differ in that they add their components to an object the caller already has.
 */
#include "game/ui/UiFactory.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/sprites/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/data/GameResources.h"
#include "game/world/FieldFactory.h"

namespace game {
namespace {

// Framed pictures that stretch by their slice borders. The neutral ones are near white, so the
// panel's colour tints them (its outline comes out a darker shade of the same colour).
const std::string kPopupFrame = "panel_popup";
const std::string kPlainPanel = "panel_plain";
const std::string kButtonFace = "panel_button";
const std::string kButtonFacePressed = "panel_button_pressed";
const std::string kCounterBoard = "panel_counter";
const std::string kCloseSprite = "btn_close";
const std::string kCloseSpritePressed = "btn_close_pressed";

// Takes the sprite from the game-UI atlas and slices it, so the borders keep their shape at
// whatever size the rect has. The image's colour is left alone and tints the picture.
void Frame(engine::Image* img, const std::string& sprite) {
    img->SetSprite(GameResources::Atlas_GameUI, sprite);
    img->type = engine::ImageType::Sliced;
}

// A button on img, greyed but not see-through when disabled (over the pop-up's paper a faded
// button takes its label with it), showing the pressed picture, if any, while held.
engine::Button* Pressable(engine::Image* img, const std::string& pressed) {
    auto* button = img->gameObject()->AddComponent<engine::Button>();
    button->colors.disabledColor = engine::Color{0.72f, 0.72f, 0.72f, 1};
    // The picture img has now is stored as the look when not held, so the sprite must be set
    // before this call. An empty name leaves pressedLook as it is.
    if (!pressed.empty())
        button->pressedLook = {img->sprite(), engine::Sprites::Get(GameResources::Atlas_GameUI, pressed)};
    return button;
}

}  // namespace

engine::GameObject* UiFactory::Rect(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                    engine::Vec2 size) {
    auto* g = engine::GameObject::CreateUI(name, parent);
    g->rectTransform()->SetAnchoredPosition(pos);
    g->rectTransform()->SetSizeDelta(size);
    return g;
}

engine::GameObject* UiFactory::Stretch(const std::string& name, engine::GameObject* parent) {
    auto* g = engine::GameObject::CreateUI(name, parent);
    auto* rt = g->rectTransform();
    // With the anchors on the parent's corners, the size is counted as a difference from the
    // parent's, so 0 by 0 means exactly as large, also after the parent is resized.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return g;
}

engine::Image* UiFactory::Dim(const std::string& name, engine::GameObject* parent) {
    auto* img = Stretch(name, parent)->AddComponent<engine::Image>();
    img->color = kDimColor;
    return img;
}

engine::Image* UiFactory::Panel(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                engine::Vec2 size, engine::Color color) {
    auto* img = Rect(name, parent, pos, size)->AddComponent<engine::Image>();
    img->color = color;
    // The colour also selects the frame, by exact comparison: kWindowColor and kCounterColor stand
    // for ready-coloured pictures, which are drawn in white so that they are not tinted twice.
    // Another colour, such as kGreenColor, tints the plain panel.
    if (color == kWindowColor) {
        // The pop-up frame carries its own paper and border colours.
        Frame(img, kPopupFrame);
        img->color = engine::Color::white();
    } else if (color == kCounterColor) {
        Frame(img, kCounterBoard);
        img->color = engine::Color::white();
    } else {
        Frame(img, kPlainPanel);
    }
    return img;
}

engine::Image* UiFactory::Icon(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                               engine::Vec2 size, const std::string& sprite) {
    return Icon(name, parent, pos, size, GameResources::Atlas_GameUI, sprite);
}

engine::Image* UiFactory::Icon(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                               engine::Vec2 size, const std::string& atlas, const std::string& sprite) {
    auto* img = Rect(name, parent, pos, size)->AddComponent<engine::Image>();
    img->SetSprite(atlas, sprite);
    img->raycastTarget = false;
    return img;
}

engine::Text* UiFactory::Label(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                               engine::Vec2 size, int fontSize, engine::TextAnchor alignment,
                               engine::Color color) {
    auto* text = Rect(name, parent, pos, size)->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->color = color;
    // Labels let taps through, so one laid over a button does not block it.
    text->raycastTarget = false;
    return text;
}

engine::Button* UiFactory::Button(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                  engine::Vec2 size, engine::Color color) {
    auto* img = Panel(name, parent, pos, size, color);
    // A counter board that takes taps keeps its board; the press shows as its tint.
    if (color == kCounterColor) return Pressable(img, "");
    // Replaces the frame that Panel chose, but keeps the colour it left on the image. This must
    // come before Pressable, which records the current picture as the normal look.
    Frame(img, kButtonFace);
    return Pressable(img, kButtonFacePressed);
}

engine::Button* UiFactory::CloseButton(engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size) {
    auto* img = Rect("Btn_Close", parent, pos, size)->AddComponent<engine::Image>();
    img->SetSprite(GameResources::Atlas_GameUI, kCloseSprite);
    img->preserveAspect = true;
    return Pressable(img, kCloseSpritePressed);
}

engine::Button* UiFactory::InfoButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                      engine::Vec2 size) {
    auto* img = Panel(name, parent, pos, size, engine::Color::white());
    img->SetSprite(GameResources::Atlas_GameUI, "btn_info");
    return img->gameObject()->AddComponent<engine::Button>();
}

engine::Slider* UiFactory::Gauge(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                 engine::Vec2 size, engine::Color fillColor, engine::Color backColor) {
    auto* back = Panel(name, parent, pos, size, backColor);
    back->raycastTarget = false;
    // The slider sizes the fill inside this stretched area, so the gauge's full length is the back
    // panel's. Neither image is a hit target and the slider is not interactable, so the value
    // changes by code only; it starts at 0 without telling listeners.
    auto* area = Stretch("Fill Area", back->gameObject());
    auto* fill = Stretch("Fill", area);
    auto* img = fill->AddComponent<engine::Image>();
    img->color = fillColor;
    Frame(img, kPlainPanel);
    img->raycastTarget = false;
    auto* slider = back->gameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill->rectTransform());
    slider->SetInteractable(false);
    slider->SetValueWithoutNotify(0);
    return slider;
}

engine::Button* UiFactory::TextButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                      engine::Vec2 size, engine::Color color, int fontSize) {
    auto* b = Button(name, parent, pos, size, color);
    // The label is as large as the button and centred on it, so the text is aligned within the
    // whole face.
    Label("Text", b->gameObject(), {0, 0}, size, fontSize);
    return b;
}

engine::SkeletonGraphic* UiFactory::Figure(const std::string& name, engine::GameObject* parent,
                                           engine::Vec2 pos, engine::Vec2 size) {
    // The origin at the feet, where the motions squash and sway about.
    auto* root = Rect(name, parent, {pos.x, pos.y - size.y / 2}, size);
    // The pivot moves to the bottom edge, which is why the rect was placed half its height lower.
    // For pos.y 50 and a height of 120 the foot is at -10 and the top at 110, so the figure is
    // still centred on 50.
    root->rectTransform()->SetPivot({0.5f, 0});
    auto* body = Rect("Body", root, {0, 0}, size)->AddComponent<engine::Image>();
    body->preserveAspect = true;
    body->raycastTarget = false;
    body->SetEnabled(false);  // no picture until a skin is set
    return root->AddComponent<engine::SkeletonGraphic>();
}

// Sets the skin on the skeleton and shows the matching picture in the child that Figure named
// "Body"; without that child only the skeleton changes. The picture copies the figure's colour at
// this moment, so a colour set afterwards shows only after another call. A null figure is ignored.
void UiFactory::SetFigureSkin(engine::SkeletonGraphic* figure, const std::string& skin) {
    if (!figure) return;
    figure->skeleton()->SetSkin(skin);
    if (auto* body = figure->gameObject()->Find("Body"))
        if (auto* img = body->GetComponent<engine::Image>()) {
            img->SetSprite(FieldFactory::SkinAtlas(skin), skin);
            img->color = figure->color;
            img->SetEnabled(true);
        }
}

engine::Canvas* UiFactory::CameraCanvas(engine::GameObject* obj, const std::string& sortingLayer, int order) {
    auto* canvas = obj->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = engine::Camera::main();
    canvas->planeDistance = 10;
    canvas->sortingLayerName = sortingLayer;
    canvas->sortingOrder = order;
    auto* scaler = obj->AddComponent<engine::CanvasScaler>();
    // Sizes given to the builders are in these units. As only the width counts, a screen 1280
    // pixels wide shows them at twice their size, whatever its height.
    scaler->referenceResolution = kDesignSize;
    scaler->matchWidthOrHeight = 0;  // the width decides on a phone held upright
    return canvas;
}

engine::Canvas* UiFactory::LayerCanvas(engine::GameObject* obj, const std::string& sortingLayer, int order) {
    auto* canvas = obj->AddComponent<engine::Canvas>();
    // Set along with the layer and order because this canvas sits inside another one and is to be
    // sorted by its own values.
    canvas->overrideSorting = true;
    canvas->sortingLayerName = sortingLayer;
    canvas->sortingOrder = order;
    return canvas;
}

}  // namespace game
