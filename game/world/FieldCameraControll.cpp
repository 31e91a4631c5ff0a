#include "game/world/FieldCameraControll.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/sprites/Camera.h"
#include "engine/sprites/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameUtil.h"
#include "game/ui/EffectManager.h"
#include "game/ui/Effect_Touch.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/InGameUI.h"
#include "game/world/AdManager.h"
#include "game/world/AdPombleCookie.h"
#include "game/world/GameScene.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailLayerStart.h"
#include "game/world/RailObject.h"

namespace game {
namespace {

bool Loaded() {
    GameScene* scene = GameScene::Instance();
    return scene && scene->isLoadComplete;
}

engine::Vec3 Pointer() {
    engine::Vec2 p = engine::Input::mousePosition();
    return {p.x, p.y, 0};
}

// A staff place names its card: the whole name must read as a number, blanks around it aside.
std::optional<int> WholeNumber(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    if (*begin == '+') ++begin;
    int value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

void FieldCameraControll::onTouch_Down(bool isUI) {
    if (!Loaded()) return;
    startPos = Pointer();
    origin_sPos = startPos;
    origin_ePos = {};
    isDrag = true;
    isUITouch = isUI;
    inertiaY = 0;
    if (InGameUI* ui = InGameUI::Instance()) ui->HideSlotOpenPriceInfo();
}

void FieldCameraControll::onTouch_Up() {
    if (!Loaded()) return;
    origin_ePos = Pointer();
    isDrag = false;
    TapPicking();
}

void FieldCameraControll::SetCameraY(float y) {
    if (auto* cam = mainCamera.get()) {
        engine::Vec3 p = cam->transform()->position();
        cam->transform()->SetPosition({p.x, y, p.z});
    }
    if (auto* box = touchBox.get()) {
        box->SetPosition({0, y, 0});
        engine::Vec3 l = box->localPosition();
        box->SetLocalPosition({l.x, l.y, 0});
    }
}

void FieldCameraControll::Update() {
    auto* cam = mainCamera.get();
    if (!cam) return;
    const float dt = engine::Time::unscaledDeltaTime();
    if (std::fabs(inertiaY) <= 0.1f && engine::Input::GetMouseButtonUp(0)) ShowTouchEffect(cam);
    const float oldY = cam->transform()->position().y;
    if (isDrag) {
        engine::Vec3 p = Pointer();
        float y = oldY - (p.y - startPos.y) / 150.f;
        y = std::min(y, maxY);
        y = std::max(y, minY);
        SetCameraY(y);
        startPos = p;
        // The blend share is held to 1 so that a long frame cannot overshoot the speed.
        if (dt > 0) inertiaY = engine::Lerp(inertiaY, (y - oldY) / dt, std::min(dt * 10, 1.f));
        if (GameUI* ui = GameUI::Instance()) ui->CheckArrowFocus();
    } else if (std::fabs(inertiaY) > 0.01f) {
        float v = inertiaY * std::pow(m_DecelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        inertiaY = v;
        float y = oldY + dt * v;
        if (y >= maxY) {
            y = maxY;
            inertiaY = 0;
        } else if (y < minY) {
            y = minY;
            inertiaY = 0;
        }
        SetCameraY(y);
        startPos = Pointer();
        if (GameUI* ui = GameUI::Instance()) ui->CheckArrowFocus();
    }
}

void FieldCameraControll::ShowTouchEffect(engine::Camera* cam) {
    EffectManager* effects = EffectManager::Instance();
    Effect_Touch* effect = effects ? effects->GetTouchEffectObj() : nullptr;
    if (!effect) return;
    engine::Vec3 world = cam->ScreenToWorldPoint(Pointer());
    world.z = 0;
    if (auto* rt = effect->rectTransform())
        rt->SetAnchoredPosition(GameUtil::WorldToCanvasPosition(cam, world, rectCanvas.get()));
    effect->ShowEffect();
}

void FieldCameraControll::TapPicking() {
    const engine::Vec3 d = origin_sPos - origin_ePos;
    if (engine::Vec2{d.x, d.y}.Length() >= 20) return;
    GameScene* scene = GameScene::Instance();
    engine::Camera* cam = scene && scene->mainCamera ? scene->mainCamera.get() : mainCamera.get();
    if (!cam) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay({origin_ePos.x, origin_ePos.y}), hit)) return;
    engine::GameObject* obj = hit.gameObject();
    if (!obj) return;
    const std::string& name = obj->name();
    if (name == "Figure_Layer_Start") {
        if (auto* start = obj->GetComponentInParent<RailLayerStart>()) start->SetRailItem();
    } else if (name == "Figure_Slot_Unit") {
        engine::GameObject* units = obj->parent();
        engine::GameObject* floor = units ? units->parent() : nullptr;
        if (auto* rail = floor ? floor->GetComponent<RailObject>() : nullptr)
            rail->SetCompleteSlot(obj->GetSiblingIndex());
    } else if (name == "Figure_Layer_End") {
        if (auto* end = obj->GetComponentInParent<RailLayerEnd>()) end->SetRewardGold();
    } else if (name == AdManager::kNPCName) {
        if (auto* cookie = obj->GetComponent<AdPombleCookie>()) cookie->OnClick_AdPombleCookie();
    } else if (obj->CompareTag("CARDNONE")) {
        if (isUITouch || std::fabs(inertiaY) > 0.2f) return;
        const std::optional<int> idx = WholeNumber(name);
        if (idx && *idx != 0)
            if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_CardUpGrade(*idx, "");
    } else if (obj->CompareTag("LANDMARK")) {
        if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_Landmark();
    } else if (obj->CompareTag("FORTUNE_COOKIE")) {
        if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_FortuneCookie();
    }
}

void FieldCameraControll::MoveCamera(float targetY, bool ani, std::function<void()> cb) {
    inertiaY = 0;
    auto* cam = mainCamera.get();
    if (auto* box = touchBox.get()) engine::Tweens::Kill(box->gameObject());
    if (cam) engine::Tweens::Kill(cam->gameObject());
    targetY = std::min(targetY, maxY);
    targetY = std::max(targetY, minY);
    if (!cam || cam->transform()->position().y == targetY) {
        if (cb) cb();
        return;
    }
    if (!ani) {
        SetCameraY(targetY);
        if (GameUI* ui = GameUI::Instance()) ui->CheckArrowFocus();
        if (cb) cb();
        return;
    }
    if (auto* box = touchBox.get()) engine::Tweens::MoveY(box, targetY, 0.4f).SetEase(engine::Ease::OutQuad);
    engine::Tweens::MoveY(cam->transform(), targetY, 0.4f).SetEase(engine::Ease::OutQuad).OnComplete([cb] {
        if (GameUI* ui = GameUI::Instance()) ui->CheckArrowFocus();
        if (cb) cb();
    });
}

}  // namespace game
