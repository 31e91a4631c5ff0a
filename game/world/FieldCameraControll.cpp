#include "game/world/FieldCameraControll.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/sprites/Camera.h"
#include "engine/sprites/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/ui/GameUI.h"
#include "game/ui/InGameUI.h"
#include "game/world/GameScene.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailLayerStart.h"
#include "game/world/RailObject.h"
#include "game/world/StandInLog.h"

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
    if (std::fabs(inertiaY) <= 0.1f && engine::Input::GetMouseButtonUp(0))
        StandInLog::Call("FieldCameraControll touch effect");
    const float oldY = cam->transform()->position().y;
    if (isDrag) {
        engine::Vec3 p = Pointer();
        float y = oldY - (p.y - startPos.y) / 150.f;
        y = std::min(y, maxY);
        y = std::max(y, minY);
        SetCameraY(y);
        startPos = p;
        if (dt > 0) inertiaY = engine::Lerp(inertiaY, (y - oldY) / dt, dt * 10);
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
    } else if (name == "AdPombleCookieNPC(Clone)") {
        StandInLog::Call("AdPombleCookie.OnClick_AdPombleCookie");
    } else if (obj->CompareTag("CARDNONE")) {
        if (isUITouch || std::fabs(inertiaY) > 0.2f) return;
        const int idx = std::atoi(name.c_str());
        if (idx != 0) StandInLog::Call("GamePopup.ShowPopup_CardUpGrade (field)");
    } else if (obj->CompareTag("LANDMARK")) {
        StandInLog::Call("GamePopup.ShowPopup_Landmark (field)");
    } else if (obj->CompareTag("FORTUNE_COOKIE")) {
        StandInLog::Call("GamePopup.ShowPopup_FortuneCookie (field)");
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
