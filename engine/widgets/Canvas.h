#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sprites/Camera.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/LayoutRebuilder.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// Root of a UI tree (on a RectTransform). The root rect of a screen canvas takes the screen
// (or camera viewport) size divided by the scale factor, in canvas units:
// - ScreenSpaceOverlay: canvas units map straight to screen pixels (world = screen pixels);
// - ScreenSpaceCamera: laid planeDistance in front of worldCamera, scaled to world units, so
//   HUD controls and field figures share one world; without a camera it acts as an overlay;
// - WorldSpace: placed by the game; hit-tested through worldCamera, else Camera::main().
// Canvases draw by sorting layer, then sortingOrder. A nested canvas draws inline with its
// parent unless overrideSorting gives it its own layer and order.
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The mode in effect (a camera canvas without a camera is an overlay).
    RenderMode effectiveRenderMode() const;
    // The camera mapping this canvas to the screen; null for overlays.
    Camera* eventCamera() const;
    // Pixels per canvas unit, as of the last layout update.
    float scaleFactor() const;
    int sortingLayerIndex() const;
    // The sorting in effect: its own with overrideSorting or as a root, else the root's.
    int effectiveSortingLayerIndex() const;
    int effectiveSortingOrder() const;
    bool IsLive() const;

    // Places the root rect and rebuilds the layouts of this canvas's tree.
    void UpdateLayout();
    // The same for every root canvas, then refreshes the selectables' visuals. Runs before hit tests
    // and the render list, and in each root canvas's LateUpdate.
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void LateUpdate() override;

private:
    void PlaceRoot();
    void RunLayouts();
    float scaleFactor_ = 1;
    LayoutPlan layoutPlan_;
    // The root canvas and the scaler, looked up again only when the tree changed.
    mutable uint64_t rootVersion_ = 0;
    mutable Canvas* root_ = nullptr;
    uint64_t scalerVersion_ = 0;
    Ref<CanvasScaler> scaler_;
};

// Nearest enabled canvas on obj or its parents.
Canvas* FindCanvas(const GameObject* obj);

}  // namespace engine
