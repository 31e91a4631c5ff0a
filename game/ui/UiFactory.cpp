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

engine::Image* FigureBody(const engine::SkeletonGraphic* figure) {
    engine::GameObject* body = figure ? figure->gameObject()->Find("Body") : nullptr;
    return body ? body->GetComponent<engine::Image>() : nullptr;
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
    text->raycastTarget = false;
    return text;
}

engine::Button* UiFactory::Button(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                  engine::Vec2 size, engine::Color color) {
    auto* img = Panel(name, parent, pos, size, color);
    return img->gameObject()->AddComponent<engine::Button>();
}

engine::Button* UiFactory::InfoButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                      engine::Vec2 size) {
    auto* img = Panel(name, parent, pos, size, engine::Color::white());
    img->SetSprite(GameResources::Atlas_GameUI, "btn_info");
    return img->gameObject()->AddComponent<engine::Button>();
}

engine::SkeletonGraphic* UiFactory::Figure(const std::string& name, engine::GameObject* parent,
                                           engine::Vec2 pos, engine::Vec2 size) {
    auto* obj = Rect(name, parent, pos, size);
    auto* body = Stretch("Body", obj)->AddComponent<engine::Image>();
    body->preserveAspect = true;
    body->raycastTarget = false;
    return obj->AddComponent<engine::SkeletonGraphic>();
}

void UiFactory::SetFigureSkin(engine::SkeletonGraphic* figure, const std::string& skin) {
    if (!figure) return;
    figure->skeleton()->SetSkin(skin);
    if (auto* image = FigureBody(figure)) image->SetSprite(FieldFactory::SkinAtlas(skin), skin);
}

void UiFactory::SetFigureColor(engine::SkeletonGraphic* figure, engine::Color color) {
    if (!figure) return;
    figure->color = color;
    if (auto* image = FigureBody(figure)) image->color = color;
}

engine::Slider* UiFactory::Gauge(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                 engine::Vec2 size, engine::Color fillColor, engine::Color backColor) {
    auto* back = Panel(name, parent, pos, size, backColor);
    back->raycastTarget = false;
    auto* area = Stretch("Fill Area", back->gameObject());
    auto* fill = Stretch("Fill", area);
    auto* img = fill->AddComponent<engine::Image>();
    img->color = fillColor;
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
    Label("Text", b->gameObject(), {0, 0}, size, fontSize);
    return b;
}

engine::Canvas* UiFactory::CameraCanvas(engine::GameObject* obj, const std::string& sortingLayer, int order) {
    auto* canvas = obj->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = engine::Camera::main();
    canvas->planeDistance = 10;
    canvas->sortingLayerName = sortingLayer;
    canvas->sortingOrder = order;
    auto* scaler = obj->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = kDesignSize;
    scaler->matchWidthOrHeight = 0;  // the width decides on a phone held upright
    return canvas;
}

engine::Canvas* UiFactory::LayerCanvas(engine::GameObject* obj, const std::string& sortingLayer, int order) {
    auto* canvas = obj->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = sortingLayer;
    canvas->sortingOrder = order;
    return canvas;
}

}  // namespace game
