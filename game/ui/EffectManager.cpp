/*
 * Launches flying icons and hands out tap bursts, reusing inactive objects from two pools. A
 * launch picks a layer, converts the world end point into that layer's local space, takes an idle
 * Effect_Item, sets its picture and then starts its motion. Starting activates the item, which
 * marks it busy; the item deactivates itself when it finishes and so returns to the pool without a
 * call back to the manager. The manager is created on first use and reads its layers from GameUI
 * and InGameUI at that moment.
 */
#include "game/ui/EffectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Templates.h"
#include "game/data/GameManager.h"
#include "game/ui/Effect_Item.h"
#include "game/ui/Effect_Touch.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/InGameUI.h"

namespace game {
namespace {
// Holds the one shared reference. The static flag makes the reset callback register once, on the
// first call, however often Live is used.
engine::Ref<EffectManager>& Live() {
    static engine::Ref<EffectManager> live;
    static const bool registered = [] {
        engine::ProcessState::Register("game.EffectManager", [] { Live().reset(); });
        return true;
    }();
    (void)registered;
    return live;
}
constexpr float kMoveUpIconScale = 0.9f;
}  // namespace

EffectManager* EffectManager::Instance() {
    // A manager already being destroyed counts as absent, so a call during teardown gets a new
    // one.
    if (auto* live = Live().get(); live && !live->IsDestroying()) return live;
    auto* go = engine::GameObject::Create("EffectManager");
    auto* manager = go->AddComponent<EffectManager>();
    // Layers are read only at creation, so the UI that owns them has to exist before the first
    // call to Instance. Layers not found stay empty.
    manager->TakeLayers();
    manager->pfEffectItem = Effect_Item::kTemplate;
    manager->pfTouchEffect = Effect_Touch::kTemplate;
    Live() = manager;
    return manager;
}

void EffectManager::OnDestroy() {
    // Instance may have put a replacement in place while this one was still being destroyed; the
    // comparison keeps the old manager from clearing the new reference.
    if (Live().get() == this) Live().reset();
}

void EffectManager::TakeLayers() {
    if (GameUI* ui = GameUI::Instance()) {
        parent_Middle = ui->parent_Order_Middle;
        parent_Front = ui->parent_Order_Front;
        parent_Effect = ui->parent_Effect;
    }
    if (InGameUI* field = InGameUI::Instance()) parent_Ingame = field->parent_Effect;
}

engine::GameObject* EffectManager::Layer(E_EFFECT_ORDER order, bool scatter) const {
    switch (order) {
        case E_EFFECT_ORDER::MIDDLE:
            return parent_Middle.get();
        case E_EFFECT_ORDER::FRONT:
            return parent_Front.get();
        case E_EFFECT_ORDER::INGAME:
            return parent_Ingame.get();
        case E_EFFECT_ORDER::EFFECT:
            return scatter ? parent_Effect.get() : parent_Front.get();
    }
    // Reached only by a value outside the enum.
    return parent_Front.get();
}

// The target in the layer's own space, where the icon's local position lives.
engine::Vec2 EffectManager::ToLocal(engine::GameObject* layer, engine::Vec2 world) {
    // Without a layer the point stays in world coordinates, and TakeIcon likewise leaves the item
    // under its current parent.
    if (!layer) return world;
    engine::Vec3 local =
        layer->transform()->InverseTransformPoint({world.x, world.y, layer->transform()->position().z});
    return {local.x, local.y};
}

// ---- pools ----

Effect_Item* EffectManager::GetMoveIconObj() {
    // Dead entries go first, because the loop below dereferences each reference without a check.
    std::erase_if(_poolMoveIcon, [](const engine::Ref<Effect_Item>& r) { return !r || r->IsDestroying(); });
    // Being inactive is the only mark of a free item, and taking one does not change it. A second
    // call before the first item is started returns the same item, so each launch must start its
    // icon before taking the next.
    for (auto& ref : _poolMoveIcon)
        if (!ref->gameObject()->activeSelf()) return ref.get();
    engine::GameObject* obj = engine::Templates::Instantiate(pfEffectItem, gameObject());
    auto* item = obj ? obj->GetComponent<Effect_Item>() : nullptr;
    if (!item) {
        engine::Log::Error("EffectManager: no flying-icon template '" + pfEffectItem + "'");
        return nullptr;
    }
    // The pool has no upper limit: it grows to the largest number of icons in flight at once and
    // keeps them for reuse.
    _poolMoveIcon.emplace_back(item);
    return item;
}

Effect_Touch* EffectManager::GetTouchEffectObj() {
    std::erase_if(_poolTouchEff, [](const engine::Ref<Effect_Touch>& r) { return !r || r->IsDestroying(); });
    for (auto& ref : _poolTouchEff)
        if (!ref->gameObject()->activeSelf()) {
            ref->gameObject()->SetActive(false);
            return ref.get();
        }
    engine::GameObject* obj = engine::Templates::Instantiate(pfTouchEffect, parent_Effect.get());
    auto* touch = obj ? obj->GetComponent<Effect_Touch>() : nullptr;
    if (!touch) {
        engine::Log::Error("EffectManager: no touch template '" + pfTouchEffect + "'");
        return nullptr;
    }
    _poolTouchEff.emplace_back(touch);
    // Handed out inactive like a reused one, so the caller activates it; until then it still
    // counts as free.
    obj->SetActive(false);
    return touch;
}

std::vector<Effect_Item*> EffectManager::MoveIconPool() const {
    std::vector<Effect_Item*> out;
    for (auto& ref : _poolMoveIcon)
        if (ref) out.push_back(ref.get());
    return out;
}

std::vector<Effect_Touch*> EffectManager::TouchEffectPool() const {
    std::vector<Effect_Touch*> out;
    for (auto& ref : _poolTouchEff)
        if (ref) out.push_back(ref.get());
    return out;
}

Effect_Item* EffectManager::TakeIcon(engine::GameObject* layer) {
    Effect_Item* item = GetMoveIconObj();
    if (!item) return nullptr;
    // Pooled items may still hang under the layer of their last flight. The move has to come
    // before the launch, since the end point is given in this layer's local space.
    if (layer) item->gameObject()->SetParent(layer, false);
    return item;
}

// ---- launches ----

void EffectManager::ShowBezierMoveIconEffect(E_EFFECT_ORDER order, E_GOODS goodsType,
                                             engine::Vec2 startWorldPos, engine::Vec2 endWorldPos,
                                             int iconCount, float scale) {
    GameUI* ui = GameUI::Instance();
    HUDTopUI* top = ui ? ui->hudTopUI.get() : nullptr;
    // Goods with no counter have nowhere to land; their payout has happened already.
    if (!top || !top->GetGoodsIcon(goodsType)) return;
    engine::GameObject* layer = Layer(order, false);
    // Converted once for the whole batch, so the icons share one target even if the layer moves
    // while they fly.
    const engine::Vec2 end = ToLocal(layer, endWorldPos);
    const std::string iconName = GameManager::GetGoodsIcon(goodsType);
    engine::Ref<HUDTopUI> topRef(top);
    for (int i = 0; i < iconCount; ++i) {
        Effect_Item* item = TakeIcon(layer);
        if (!item) return;
        item->SetIcon(iconName, scale);
        // Runs once per icon, so five icons pulse the counter five times. The reference is tested
        // on arrival because the top bar may be gone by then.
        item->StartBezierMoveAction(startWorldPos, end, [topRef, goodsType] {
            if (topRef) topRef->StartGoodsIconScaleAni(goodsType);
        });
    }
}

void EffectManager::ShowBezierMoveIconEffect(E_EFFECT_ORDER order, const std::string& iconPath,
                                             engine::Vec2 startWorldPos, engine::Vec2 endWorldPos,
                                             int iconCount, float scale) {
    engine::GameObject* layer = Layer(order, false);
    const engine::Vec2 end = ToLocal(layer, endWorldPos);
    for (int i = 0; i < iconCount; ++i) {
        Effect_Item* item = TakeIcon(layer);
        if (!item) return;
        item->SetIcon(iconPath, scale);
        item->StartBezierMoveAction(startWorldPos, end, nullptr);
    }
}

void EffectManager::ShowRangeMoveIconEffect(E_EFFECT_ORDER order, const std::string& iconPath,
                                            engine::Vec2 startWorldPos, engine::Vec2 endWorldPos, float range,
                                            int iconCount, float createSpeed, float rangeSpeed,
                                            float moveSpeed, std::function<void()> endCB) {
    engine::GameObject* layer = Layer(order, true);
    const engine::Vec2 end = ToLocal(layer, endWorldPos);
    for (int i = 0; i < iconCount; ++i) {
        Effect_Item* item = TakeIcon(layer);
        if (!item) return;
        item->SetIcon(iconPath, 1.f);
        // Later icons wait less: with iconCount 3 and createSpeed 0.1 the delays are 0.3, 0.2 and
        // 0.1, so even the last one waits one step.
        const float delay = static_cast<float>(iconCount - i) * createSpeed;
        // Only the last icon gets endCB. In the example above it leaves first, so endCB marks the
        // first arrival, not the end of the burst. With an iconCount of 0 it does not run.
        item->StartRangeMoveAction(startWorldPos, end, range, delay, rangeSpeed, moveSpeed,
                                   i == iconCount - 1 ? endCB : nullptr);
    }
}

void EffectManager::ShowRangeMoveIconEffect(E_EFFECT_ORDER order, const engine::Sprite& icon,
                                            engine::Vec2 startWorldPos, engine::Vec2 endWorldPos, float range,
                                            int iconCount, float createSpeed, float rangeSpeed,
                                            float moveSpeed, float scale, std::function<void()> endCB) {
    engine::GameObject* layer = Layer(order, true);
    const engine::Vec2 end = ToLocal(layer, endWorldPos);
    for (int i = 0; i < iconCount; ++i) {
        Effect_Item* item = TakeIcon(layer);
        if (!item) return;
        item->SetIcon(icon, scale);
        // Same countdown as in the overload above: the icon with index 0 waits iconCount steps,
        // the last one a single step.
        const float delay = static_cast<float>(iconCount - i) * createSpeed;
        item->StartRangeMoveAction(startWorldPos, end, range, delay, rangeSpeed, moveSpeed,
                                   i == iconCount - 1 ? endCB : nullptr);
    }
}

void EffectManager::ShowMoveIconEffect(E_EFFECT_ORDER order, const std::string& iconPath,
                                       engine::Vec2 startWorldPos, engine::Vec2 endWorldPos,
                                       std::function<void()> endCB) {
    engine::GameObject* layer = Layer(order, false);
    Effect_Item* item = TakeIcon(layer);
    // endCB is dropped here without being called, so it runs only for an icon that was really
    // launched.
    if (!item) return;
    item->SetIcon(iconPath, 1.f);
    item->StartMoveAction(startWorldPos, ToLocal(layer, endWorldPos), std::move(endCB));
}

void EffectManager::ShowMoveIconEffect(E_EFFECT_ORDER order, const engine::Sprite& icon,
                                       engine::Vec2 startWorldPos, engine::Vec2 endWorldPos, float scale,
                                       std::function<void()> endCB) {
    engine::GameObject* layer = Layer(order, false);
    Effect_Item* item = TakeIcon(layer);
    if (!item) return;
    item->SetIcon(icon, scale);
    item->StartMoveAction(startWorldPos, ToLocal(layer, endWorldPos), std::move(endCB));
}

void EffectManager::ShowMoveUpIconEffect(E_EFFECT_ORDER order, const std::string& iconPath,
                                         const std::string& value, engine::Vec2 startWorldPos, float scale) {
    Effect_Item* item = TakeIcon(Layer(order, false));
    if (!item) return;
    // The icon gets its own fixed scale and the whole item gets the caller's, and the two
    // multiply: a scale of 1.5 shows the icon at 1.35.
    item->SetIconValue(iconPath, value, kMoveUpIconScale);
    item->StartMoveUpHideAction(startWorldPos, scale);
}

void EffectManager::ShowMoveUpIconEffect(E_EFFECT_ORDER order, E_GOODS goodsType, const std::string& value,
                                         engine::Vec2 startWorldPos, float scale) {
    ShowMoveUpIconEffect(order, GameManager::GetGoodsIcon(goodsType, false), value, startWorldPos, scale);
}

}  // namespace game
