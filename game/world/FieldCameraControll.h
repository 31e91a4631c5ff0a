#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

// Scrolls the field camera up and down the line (drags with a glide, code moves) and turns a
// short press on the field into a tap on the floor object under it.
class FieldCameraControll : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Transform> touchBox;
    engine::Ref<engine::RectTransform> rectCanvas;
    engine::Vec3 startPos;
    engine::Vec3 origin_sPos;
    engine::Vec3 origin_ePos;
    float inertiaY = 0;
    float m_DecelerationRate = 0.125f;
    float minY = -8;
    float maxY = 1;
    bool isDrag = false;
    bool isUITouch = false;

    void onTouch_Down(bool isUI);
    void onTouch_Up();
    void MoveCamera(float targetY, bool ani, std::function<void()> cb);
    void SetCameraMinY(float y) { minY = y; }
    float MinY() const { return minY; }
    float MaxY() const { return maxY; }

    // Fits the camera to the screen (portrait letterbox, the building's width across) and its
    // bounds to the building as it stands, so every floor can be scrolled between the HUD's bars
    // and no further. Runs again by itself when the screen or the HUD's bars change.
    void FitToBuilding();
    // The field's world y span seen between the HUD's bars with the camera at camY.
    void ClearBand(float camY, float& bottom, float& top) const;
    // Whether a world y span lies inside that band now.
    bool ShowsSpan(float lo, float hi) const;
    // The camera y that centres a world y span in the band (not yet clamped to the bounds).
    float CameraYFor(float lo, float hi) const;

    void Start() override;
    void Update() override;
    std::string TypeName() const override { return "FieldCameraControll"; }

private:
    struct FitKey {
        int w = 0, h = 0;
        float top = 0, bottom = 0;
        bool operator==(const FitKey&) const = default;
    };
    FitKey CurrentFitKey() const;
    void FitCamera();
    void SetCameraY(float y);
    void TapPicking();
    void ShowTouchEffect(engine::Camera* cam);
    FitKey fitted_;
    // The callback of the animated move in flight: a move that cuts it short still runs it, so a
    // show waiting for its camera to arrive goes on.
    std::function<void()> pendingArrive_;
    bool hasBuilding_ = false;
    float buildingBottom_ = 0, buildingTop_ = 0;
};

}  // namespace game
