/*
 * Declares the press-scaling behaviour, which removes itself from objects without an
 * engine::Button and carries its press state and current tween from one pointer callback to the
 * next.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/EventHandlers.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// Press feedback of a button: the target shrinks while the pointer holds it.
class ButtonScale : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
public:
    engine::Ref<engine::GameObject> tweenTarget;  // own object when empty
    // Factors on the resting scale, not absolute sizes.
    engine::Vec3 pressed{0.9f, 0.9f, 1.f};
    float duration = 0.1f;

    void InitScale();
    void StartAni(bool down);
    engine::Vec3 restScale() const { return mScale; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    std::string TypeName() const override { return "ButtonScale"; }

private:
    void ScaleTo(engine::Vec3 scale);
    // Placeholder until InitScale reads the target once; later outside changes to the target's
    // scale are not picked up.
    engine::Vec3 mScale{1, 1, 1};
    bool isInit = false;
    // Stays true when the pointer slides off, so that coming back shrinks the target again.
    bool isPress = false;
    engine::Ref<engine::Button> button;
    engine::TweenPtr tween_;
};

}  // namespace game
