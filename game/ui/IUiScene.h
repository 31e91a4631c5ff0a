#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/BigInteger.h"

namespace engine {
class GameObject;
}

namespace game {

// What the HUD, the pop-ups and the effects ask of the game scene, its production line and the
// widgets other screens put on the HUD. The game scene installs its implementation while it
// lives; until then the default answers as an empty field would (no floor, nothing ready) and
// the requests are no-ops.
class IUiScene {
public:
    virtual ~IUiScene() = default;

    // The stage is built (GameScene.isLoadComplete).
    virtual bool IsLoadComplete();
    // GameField.GetStage: 1 on an event stage, else the main stage being played.
    virtual int GetStage();

    // Field camera.
    virtual void MoveCamera(float posY, bool ani, std::function<void()> cb);
    virtual void FieldTouchDown(bool isUI) {}
    virtual void FieldTouchUp() {}
    // Shows or hides the field itself (the terrace view hides it).
    virtual void SetActiveField(bool show) {}

    // World y of what waits for the player, for the off-screen arrows. Empty when there is none.
    virtual std::optional<float> StartFloorReadyY() { return std::nullopt; }       // item ready
    virtual std::vector<float> ReadySlotFloorYs() { return {}; }                   // line order
    virtual std::optional<float> EndFloorAlarmY() { return std::nullopt; }         // bubble shown
    virtual std::optional<float> SpecialGuestCompleteY() { return std::nullopt; }  // first ready
    virtual std::optional<float> LandmarkY() { return std::nullopt; }              // on the field
    virtual std::optional<float> FortuneCookieAlarmY() { return std::nullopt; }    // alarm shown

    // Whether a floor could be automated now (IsCanAuto(false) gives DEACTIVATE).
    virtual bool StartFloorCanAutomate() { return false; }
    virtual bool EndFloorCanAutomate() { return false; }
    virtual int MiddleFloorCount() { return 0; }
    virtual bool IsMiddleFloorOpen(int order) { return false; }
    virtual bool MiddleFloorCanAutomate(int order) { return false; }

    // In-field widgets of the line.
    virtual void RedrawRailOpenGoldIcon() {}
    virtual void ShowSlotPrice(const engine::BigInteger& price, engine::Vec3 worldPos,
                               std::function<void()> cb) {}
    virtual void HideSlotPrice() {}

    // HUD widgets of the meta screens and the terrace view.
    virtual void InitEventButton() {}
    virtual void RedrawPiggyBank() {}
    virtual void SetDailyPackIcon(int stage, bool isEvent) {}
    virtual void InitTerrace(engine::GameObject* terraceView) {}

    // The installed implementation, or the default one. Back to the default on reset.
    static IUiScene& Get();
    static void Set(std::shared_ptr<IUiScene> scene);
};

}  // namespace game
