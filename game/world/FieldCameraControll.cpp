/*
 * Scrolls the field's camera up and down, keeps it within the building, and turns short touches
 * into taps on field objects. FitToBuilding measures what is drawn and sets minY and maxY, the
 * limits that dragging, coasting and MoveCamera respect. onTouch_Down and onTouch_Up record the
 * press and switch isDrag; Update moves the camera during a drag and lets inertiaY carry it on
 * after release. Direct moves go through SetCameraY, which takes touchBox along, while
 * MoveCamera's animated path tweens both.
 */
#include "game/world/FieldCameraControll.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/sprites/Camera.h"
#include "engine/sprites/Physics.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/widgets/Graphic.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameUtil.h"
#include "game/ui/EffectManager.h"
#include "game/ui/Effect_Touch.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/InGameUI.h"
#include "game/world/AdManager.h"
#include "game/world/AdPombleCookie.h"
#include "game/world/CameraAspectComponents.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/QuestManager.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailLayerStart.h"
#include "game/world/RailManager.h"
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
    // " 12 " and "+12" give 12, while "12a", a blank name or a number too large for int gives no
    // value. The plus is skipped by hand because std::from_chars does not accept one.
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

// The design screen is 640 pixels across at 100 pixels a world unit: the building's width.
constexpr float kBuildingHalfWidth = 3.2f;
constexpr float kDesignHeight = 1136, kDesignWidth = 640;

// The world y span of what is drawn under g: sprites on the field, pictures and labels of the
// in-field widgets.
void AddDrawnSpan(const engine::GameObject* g, float& lo, float& hi) {
    // An inactive object ends the walk for its whole branch. lo and hi are only ever widened, so
    // one pair can be passed through several roots, as FitToBuilding does.
    if (!g->activeSelf() || g->IsDestroying()) return;
    const engine::Transform* t = g->transform();
    for (auto* r : g->GetComponents<engine::SpriteRenderer>())
        if (r->enabled() && r->sprite.valid()) {
            const float h = std::fabs(r->DrawSize().y * t->lossyScale().y) / 2;
            lo = std::min(lo, t->position().y - h);
            hi = std::max(hi, t->position().y + h);
        }
    if (g->GetComponent<engine::Graphic>())
        if (auto* rt = g->rectTransform()) {
            engine::Vec3 w[4];
            rt->GetWorldCorners(w);
            for (const auto& c : w) {
                lo = std::min(lo, c.y);
                hi = std::max(hi, c.y);
            }
        }
    for (auto* c : g->Children()) AddDrawnSpan(c, lo, hi);
}

}  // namespace

void FieldCameraControll::Start() { FitToBuilding(); }

FieldCameraControll::FitKey FieldCameraControll::CurrentFitKey() const {
    FitKey k{engine::Screen::width(), engine::Screen::height()};
    if (GameUI* ui = GameUI::Instance()) ui->CoveredEdges(k.top, k.bottom);
    return k;
}

void FieldCameraControll::FitCamera() {
    auto* cam = mainCamera.get();
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (!cam || w <= 0 || h <= 0) return;
    // A window of another shape keeps the game upright between black bars.
    cam->rect = CameraAspectComponents::FitRect(kDesignHeight / kDesignWidth, static_cast<float>(w),
                                                static_cast<float>(h));
    // orthographicSize is half the view's height, so dividing half the width by the aspect keeps
    // 6.4 units in view across: at 640 / 1136 the size is 3.2 / 0.5634 = 5.68.
    if (cam->aspect() > 0) cam->orthographicSize = kBuildingHalfWidth / cam->aspect();
}

// The part of the view that the HUD leaves free, in world y. With a size of 5.68, 1 unit covered
// above and 1.5 below, a camera at 0 gives the band -4.18 to 4.68.
void FieldCameraControll::ClearBand(float camY, float& bottom, float& top) const {
    const engine::Camera* cam = mainCamera.get();
    const float half = cam ? cam->orthographicSize : 0;
    float covTop = 0, covBottom = 0;
    if (GameUI* ui = GameUI::Instance()) ui->CoveredEdges(covTop, covBottom);
    top = camY + half - covTop;
    bottom = camY - half + covBottom;
}

bool FieldCameraControll::ShowsSpan(float lo, float hi) const {
    const engine::Camera* cam = mainCamera.get();
    if (!cam) return false;
    float bottom = 0, top = 0;
    ClearBand(cam->transform()->position().y, bottom, top);
    return lo >= bottom - 1e-3f && hi <= top + 1e-3f;
}

// Puts the middle of the span in the middle of the clear band. With a band of -4.18 to 4.68 around
// a camera at 0, whose middle is 0.25, a span from 2 to 4 needs the camera at 2.75. The result is
// not held to minY and maxY here; MoveCamera does that.
float FieldCameraControll::CameraYFor(float lo, float hi) const {
    float bottom = 0, top = 0;
    ClearBand(0, bottom, top);
    return (lo + hi) / 2 - (bottom + top) / 2;
}

void FieldCameraControll::FitToBuilding() {
    FitCamera();
    fitted_ = CurrentFitKey();
    float lo = 1e9f, hi = -1e9f;
    if (RailManager* rails = RailManager::Current()) AddDrawnSpan(rails->gameObject(), lo, hi);
    if (QuestManager* quests = QuestManager::Current()) AddDrawnSpan(quests->gameObject(), lo, hi);
    if (InGameUI* ui = InGameUI::Instance()) AddDrawnSpan(ui->gameObject(), lo, hi);
    // With nothing drawn lo is still above hi, and the old limits stay. hasBuilding_ is set past
    // this point, and Update refits after a change of screen or HUD only when it is set.
    if (lo >= hi) return;
    hasBuilding_ = true;
    buildingBottom_ = lo;
    buildingTop_ = hi;
    float bandBottom = 0, bandTop = 0;
    ClearBand(0, bandBottom, bandTop);
    // The top of the building under the top bar, its foot above the bottom bar; a building
    // lower than the band stays hung from the top.
    maxY = hi - bandTop;
    // With a band of -4.18 to 4.68, a building from -2 to 20 gives maxY 15.32 and minY 2.18. One
    // from -2 to 3 gives maxY -1.68, below 2.18, so minY is lowered to maxY and the camera has no
    // room to scroll.
    minY = std::min(maxY, lo - bandBottom);
    if (auto* cam = mainCamera.get()) {
        const float y = cam->transform()->position().y;
        if (y > maxY || y < minY) SetCameraY(std::clamp(y, minY, maxY));
    }
}

void FieldCameraControll::onTouch_Down(bool isUI) {
    if (!Loaded()) return;
    startPos = Pointer();
    // startPos follows the finger during the drag, while origin_sPos keeps the point of the press
    // for TapPicking to measure against.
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
    if (hasBuilding_ && !(CurrentFitKey() == fitted_)) FitToBuilding();
    const float dt = engine::Time::unscaledDeltaTime();
    if (std::fabs(inertiaY) <= 0.1f && engine::Input::GetMouseButtonUp(0)) ShowTouchEffect(cam);
    const float oldY = cam->transform()->position().y;
    if (isDrag) {
        engine::Vec3 p = Pointer();
        // 150 pixels of finger travel move the camera one unit the opposite way, so the field
        // follows the finger: 75 pixels up lower the camera by 0.5.
        float y = oldY - (p.y - startPos.y) / 150.f;
        y = std::min(y, maxY);
        y = std::max(y, minY);
        SetCameraY(y);
        startPos = p;
        // The blend share is held to 1 so that a long frame cannot overshoot the speed.
        if (dt > 0) inertiaY = engine::Lerp(inertiaY, (y - oldY) / dt, std::min(dt * 10, 1.f));
        if (GameUI* ui = GameUI::Instance()) ui->CheckArrowFocus();
    } else if (std::fabs(inertiaY) > 0.01f) {
        // Raising the rate to dt makes the slowdown independent of the frame rate: two frames of
        // 0.01 slow it as much as one of 0.02. Below 1 unit a second the coast stops at once.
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
    // Less than 20 pixels between press and release counts as a tap; 12 across and 16 up is
    // exactly 20 and is no longer one.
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
        // The unit's place among its siblings is passed on as its slot number, so the order of the
        // children must match the slots.
        engine::GameObject* units = obj->parent();
        engine::GameObject* floor = units ? units->parent() : nullptr;
        if (auto* rail = floor ? floor->GetComponent<RailObject>() : nullptr)
            rail->SetCompleteSlot(obj->GetSiblingIndex());
    } else if (name == "Figure_Layer_End") {
        if (auto* end = obj->GetComponentInParent<RailLayerEnd>()) end->SetRewardGold();
    } else if (name == AdManager::kNPCName) {
        if (auto* cookie = obj->GetComponent<AdPombleCookie>()) cookie->OnClick_AdPombleCookie();
    } else if (obj->CompareTag("CARDNONE")) {
        // onTouch_Down cleared inertiaY, so any speed here comes from this very press. A card
        // opens for a press that began off the UI and left the field nearly still.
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
    // Camera and touchBox are tweened side by side, so both old moves are stopped, or one would go
    // on pulling against the new target.
    if (auto* box = touchBox.get()) engine::Tweens::Kill(box->gameObject());
    if (cam) engine::Tweens::Kill(cam->gameObject());
    // Runs once this move is set up (a callback that moves the camera again wins over it), and
    // before this move's own callback.
    struct Cut {
        std::function<void()> fn;
        void Run() {
            if (auto f = std::exchange(fn, nullptr)) f();
        }
        // On the animated path the interrupted move's callback runs here, on return, when the new
        // tween and pendingArrive_ are in place. A MoveCamera call inside it therefore cuts this
        // move in turn and runs its callback.
        ~Cut() { Run(); }
    } cut{std::exchange(pendingArrive_, nullptr)};
    targetY = std::min(targetY, maxY);
    targetY = std::max(targetY, minY);
    // A camera already in place, or one that moves without animation, calls cb before this method
    // returns, so callers must be ready for that.
    if (!cam || cam->transform()->position().y == targetY) {
        cut.Run();
        if (cb) cb();
        return;
    }
    if (!ani) {
        SetCameraY(targetY);
        if (GameUI* ui = GameUI::Instance()) ui->CheckArrowFocus();
        cut.Run();
        if (cb) cb();
        return;
    }
    if (auto* box = touchBox.get()) engine::Tweens::MoveY(box, targetY, 0.4f).SetEase(engine::Ease::OutQuad);
    pendingArrive_ = std::move(cb);
    engine::Ref<FieldCameraControll> self(this);
    engine::Tweens::MoveY(cam->transform(), targetY, 0.4f).SetEase(engine::Ease::OutQuad).OnComplete([self] {
        if (GameUI* ui = GameUI::Instance()) ui->CheckArrowFocus();
        if (!self) return;
        // The member is emptied before the call, so a callback that starts another move does not
        // find itself still pending.
        if (auto arrive = std::exchange(self->pendingArrive_, nullptr)) arrive();
    });
}

}  // namespace game
