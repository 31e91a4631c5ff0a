#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/Landmark_FortuneInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class TweenScale;

// The landmark's fortune-ticket timer: fills over the medal tier's cool time, then pulses until
// a tap pays the tier's tickets and starts it again.
class Landmark_Progress : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "LayerObj/UI/Landmark_Progress";

    engine::Ref<engine::Image> spProgress;
    engine::Ref<engine::GameObject> objProgress_Full;
    engine::Ref<TweenScale> twScale;
    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Text> lbValue;
    engine::Ref<engine::GameObject> objTimer;
    engine::Ref<engine::Text> lbTime;
    std::optional<Landmark_FortuneInfo> landmark_FortuneInfo;
    float timer = 0;

    void SetLandmark();
    void RedrawTimer();
    void OnClick_Info();
    void ShowTimer();

    void Awake() override;
    void Update() override;
    std::string TypeName() const override { return "Landmark_Progress"; }
    static void RegisterTemplate();

private:
    // Hidden on the first two main stages.
    static bool IsHiddenStage();
};

}  // namespace game
