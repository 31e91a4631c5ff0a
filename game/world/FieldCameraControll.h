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

    void Update() override;
    std::string TypeName() const override { return "FieldCameraControll"; }

private:
    void SetCameraY(float y);
    void TapPicking();
    void ShowTouchEffect(engine::Camera* cam);
};

}  // namespace game
