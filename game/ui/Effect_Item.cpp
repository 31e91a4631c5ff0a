/*
 * Animates one pooled icon, with an optional text value, along a curve, through a scatter,
 * straight to a target or upwards while fading. Callers first set the picture, which resets and
 * hides the item, and then call one Start method, which places it in world space, activates it and
 * builds the tween. Start points are world positions, but end points must already be in the
 * parent's local space. Each motion ends by deactivating the item, and that is how EffectManager
 * knows it can be reused.
 */
#include "game/ui/Effect_Item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameResources.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {
constexpr const char* kMoveId = "Effect_Move";
constexpr const char* kMoveUpId = "Effect_MoveUp";

// The getter and setter hold a reference, not the raw pointer, so a fade that outlives its graphic
// reads a clear colour and writes nothing.
engine::TweenPtr FadeGraphic(engine::Graphic* graphic, float end, float seconds) {
    engine::Ref<engine::Graphic> ref(graphic);
    return engine::Tweens::Fade(
        graphic->gameObject(), [ref] { return ref ? ref->color : engine::Color::clear(); },
        [ref](engine::Color c) {
            if (ref) ref->color = c;
        },
        end, seconds);
}
}  // namespace

void Effect_Item::Awake() {
    auto* g = gameObject();
    // Fills only empty fields, so assigned references win. The lookup depends on the child names
    // used in RegisterTemplate.
    if (!icon)
        if (auto* o = g->Find("Icon")) icon = o->GetComponent<engine::Image>();
    if (!lbValue)
        if (auto* o = g->Find("Value")) lbValue = o->GetComponent<engine::Text>();
}

void Effect_Item::InitEffect() {
    if (auto* img = icon.get()) {
        // Fades are bound to the child objects, so they are killed there. Killing comes before the
        // alpha reset, or a running fade would overwrite it.
        engine::Tweens::Kill(img->gameObject());
        img->color.a = 1;
        img->gameObject()->SetActive(false);
    }
    if (auto* label = lbValue.get()) {
        engine::Tweens::Kill(label->gameObject());
        label->color.a = 1;
        label->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(false);
}

void Effect_Item::SetIcon(const std::string& iconName, float scale) {
    SetIcon(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, iconName), scale);
}

void Effect_Item::SetIcon(const engine::Sprite& sprite, float scale) {
    // Resets first, which also hides the value label left from an earlier use.
    InitEffect();
    auto* img = icon.get();
    if (!img) return;
    img->SetSprite(sprite);
    img->SetNativeSize();
    img->transform()->SetLocalScale({scale, scale, 1});
    img->gameObject()->SetActive(true);
}

void Effect_Item::SetIconValue(const std::string& iconName, const std::string& value, float iconScale) {
    // Has to come before the label is shown, because SetIcon hides it through InitEffect.
    SetIcon(iconName, iconScale);
    if (auto* label = lbValue.get()) {
        label->text = value;
        label->gameObject()->SetActive(true);
    }
}

void Effect_Item::PlaceAt(engine::Vec2 startWorldPos) {
    auto* t = transform();
    // Keeps the item's own depth; only x and y come from the caller.
    float z = t->position().z;
    t->SetPosition({startWorldPos.x, startWorldPos.y, z});
}

void Effect_Item::Finish(const std::function<void()>& endCB) {
    engine::Ref<Effect_Item> self(this);
    // The callback runs while the item is still active. If it launches another effect, the pool
    // skips this item; deactivated first, it could be picked again and then hidden by the line
    // below. The callback may also destroy the item, hence the check on self.
    if (endCB) endCB();
    if (self) gameObject()->SetActive(false);
}

void Effect_Item::StartBezierMoveAction(engine::Vec2 startWorldPos, engine::Vec2 endLocalPos,
                                        std::function<void()> endCB) {
    auto* t = transform();
    engine::Tweens::Kill(gameObject());
    PlaceAt(startWorldPos);
    // Read after PlaceAt, because the jitter of up to 50 units per axis is applied in local space.
    // It keeps icons of one batch from lying on top of each other.
    engine::Vec3 lp = t->localPosition();
    t->SetLocalPosition(
        {lp.x + engine::Random::Range(-50.f, 50.f), lp.y + engine::Random::Range(-50.f, 50.f), lp.z});
    t->SetLocalScale({1, 1, 1});
    gameObject()->SetActive(true);

    engine::Vec3 p3 = t->localPosition();
    engine::Vec2 p{p3.x, p3.y};
    engine::Vec2 e = endLocalPos;
    const double d = engine::Vec2::Distance(p, e);
    // Distance in thousands drives both time and bend. At 1500 units b is 1.5, giving a duration
    // of 1.4 to 1.6 and a bend of 20 to 225. At 200 units b is 0.2, so the duration is held at 0.4
    // and the bend ends at 30.
    const float b = static_cast<float>(std::floor(d) / 1000.0);
    // Start and end may coincide; a zero direction avoids dividing by zero and puts the control
    // point on the start.
    engine::Vec2 dir = d > 0 ? (e - p) / static_cast<float>(d) : engine::Vec2{0, 0};
    const bool left = engine::Random::Range(0, 2) == 1;
    // A perpendicular to the flight direction, on a randomly chosen side, so the icons fan out
    // both ways.
    engine::Vec2 side = left ? engine::Vec2{-dir.y, dir.x} : engine::Vec2{dir.y, -dir.x};
    const float bend = engine::Random::Range(20.f, std::max(25.f, b * 150.f));
    engine::Vec2 control = (p + e) / 2.f + side * bend;
    const float duration = std::max(0.4f, engine::Random::Range(b - 0.1f, b + 0.1f));
    engine::Ref<Effect_Item> self(this);
    engine::Tweens::PathLocal(t, {engine::Vec3{control.x, control.y, p3.z}, engine::Vec3{e.x, e.y, p3.z}},
                              duration)
        .SetEase(engine::Ease::InSine)
        .SetId(kMoveId)
        .OnComplete([self, endCB] {
            if (self) self->Finish(endCB);
        });
}

void Effect_Item::StartRangeMoveAction(engine::Vec2 startWorldPos, engine::Vec2 endLocalPos, float range,
                                       float delay, float rangeSpeed, float moveSpeed,
                                       std::function<void()> endCB) {
    auto* t = transform();
    PlaceAt(startWorldPos);
    t->SetLocalScale({1, 1, 1});
    engine::Tweens::Kill(gameObject());
    gameObject()->SetActive(true);
    engine::Vec3 p = t->localPosition();
    engine::Vec3 scatter{p.x + engine::Random::Range(-range, range),
                         p.y + engine::Random::Range(-range, range), p.z};
    engine::Ref<Effect_Item> self(this);
    auto seq = engine::Sequence::Create();
    // rangeSpeed and moveSpeed are used as tween lengths, so larger values are slower. The item is
    // already active and waits visibly at the start during the delay.
    seq.AppendInterval(delay)
        .Append(engine::Tweens::MoveLocal(t, scatter, rangeSpeed).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::MoveLocal(t, {endLocalPos.x, endLocalPos.y, p.z}, moveSpeed)
                    .SetEase(engine::Ease::InQuart))
        .SetId(kMoveId)
        .SetTarget(gameObject())
        .OnComplete([self, endCB] {
            if (self) self->Finish(endCB);
        });
}

void Effect_Item::StartMoveAction(engine::Vec2 startWorldPos, engine::Vec2 endLocalPos,
                                  std::function<void()> endCB) {
    auto* t = transform();
    PlaceAt(startWorldPos);
    t->SetLocalScale({1, 1, 1});
    engine::Tweens::Kill(gameObject());
    gameObject()->SetActive(true);
    engine::Vec3 p = t->localPosition();
    // Starts from nothing so the first step can pop it up in 0.3; the flight then takes 0.7, so
    // endCB runs after 1.0 in total.
    t->SetLocalScale({0, 0, 1});
    engine::Ref<Effect_Item> self(this);
    engine::Sequence::Create()
        .Append(engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.3f).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::MoveLocal(t, {endLocalPos.x, endLocalPos.y, p.z}, 0.7f)
                    .SetEase(engine::Ease::InQuart))
        .SetId(kMoveId)
        .SetTarget(gameObject())
        .OnComplete([self, endCB] {
            if (self) self->Finish(endCB);
        });
}

void Effect_Item::StartMoveUpHideAction(engine::Vec2 startWorldPos, float scale) {
    auto* t = transform();
    PlaceAt(startWorldPos);
    t->SetLocalScale({scale, scale, scale});
    engine::Tweens::Kill(gameObject());
    gameObject()->SetActive(true);
    engine::Ref<Effect_Item> self(this);
    // The rise lasts 1.5, and the fades start at 0.5 and last 1.0, so all of them end together.
    auto seq = engine::Sequence::Create().Append(
        engine::Tweens::MoveLocalY(t, t->localPosition().y + 150, 1.5f).SetEase(engine::Ease::OutQuad));
    if (auto* label = lbValue.get())
        seq.Insert(0.5f, FadeGraphic(label, 0, 1.f).SetEase(engine::Ease::OutCubic));
    if (auto* img = icon.get()) seq.Insert(0.5f, FadeGraphic(img, 0, 1.f).SetEase(engine::Ease::OutCubic));
    seq.SetId(kMoveUpId).SetTarget(gameObject()).OnComplete([self] {
        // Ends through InitEffect instead of Finish: the fades leave alpha at 0, and the next use
        // needs it back at 1.
        if (self) self->InitEffect();
    });
}

void Effect_Item::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("Effect_Item", parent, {0, 0}, {60, 60});
        auto* image = UiFactory::Icon("Icon", root, {0, 0}, {60, 60}, "");
        auto* value = UiFactory::Label("Value", root, {0, 50}, {200, 40}, 26);
        auto* item = root->AddComponent<Effect_Item>();
        item->icon = image;
        item->lbValue = value;
        // Instances start inactive, so a new one counts as free until a Start method activates it.
        root->SetActive(false);
        return root;
    });
}

}  // namespace game
