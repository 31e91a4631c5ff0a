#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sprites/Camera.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace engine {

class Graphic;

enum class RenderItemKind {
    Sprite,  // a picture (file set), else a box tinted with color, labelled with the sprite name
    Text,
    Box,  // a MeshRenderer or another kind of Graphic: a box tinted with color, labelled with label
};

struct RenderTextRun {
    std::string text;
    Color color;  // canvas-group alpha applied
    bool bold = false;
    bool italic = false;
    float size = 0;  // pixels
};

struct RenderEffect {
    bool enabled = false;
    Color color;
    Vec2 distance;  // pixels, screen axes (y up)
};

// One thing to draw. Everything is in screen pixels with the origin at the lower left.
struct RenderItem {
    RenderItemKind kind = RenderItemKind::Sprite;
    // Corners of the drawn rect after rotation and scale: lower-left, upper-left, upper-right,
    // lower-right of the local rect (texture corners (0,0), (0,1), (1,1), (1,0)); a mirrored
    // object gives mirrored corners.
    std::array<Vec2, 4> corners;
    Color color;                      // the graphic's colour, its tint and the canvas-group alpha
    std::string atlas, sprite, file;  // file empty: no picture
    Vec2 nativeSize;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool flipX = false, flipY = false;  // sprite renderers: swap the texture corners
    // Sliced: the sprite's borders in design pixels (left, bottom, right, top; all zero draws the
    // picture stretched whole) and the screen pixels a design pixel takes.
    std::array<float, 4> border{0, 0, 0, 0};
    float borderScale = 1;
    // Text.
    std::string text;  // the runs' text without tags
    std::vector<RenderTextRun> runs;
    float fontSize = 0;  // pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;
    RenderEffect outline, shadow;
    std::string label;  // Box: the mesh renderer's label, or the graphic's object name
    // Draw only inside this rect.
    bool clipped = false;
    Rect clip;
    std::string path;  // source object
    int camera = -1;   // index in RenderList::cameras; -1: an overlay canvas
    std::string sortingLayer;
    int sortingOrder = 0;
};

struct RenderCamera {
    std::string path;
    Rect pixelRect;
    Color backgroundColor;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0;
};

// Cameras in draw order (clear each with its flags first), then the items in draw order.
struct RenderList {
    std::vector<RenderCamera> cameras;
    std::vector<RenderItem> items;
};

// Lays out the canvases, then lists what to draw: for each live camera by depth, its world
// renderers and the canvases it shows (camera canvases and world-space canvases), sorted by
// sorting layer index, sortingOrder, renderers before canvases, farther first, tree order;
// then the overlay canvases by sorting layer, sortingOrder and tree order. Inside a canvas,
// tree order (later siblings on top).
RenderList BuildRenderList();

// What the EventSystem hit-tests, in the same order (bottom first): raycast targets not under
// a canvas group that stops raycasts, with the screen quads of the masks above them.
// Valid until the tree changes.
struct HitEntry {
    Graphic* graphic = nullptr;
    Ref<Camera> camera;  // the canvas's event camera; null for overlays
    std::array<Vec2, 4> corners;
    std::vector<std::array<Vec2, 4>> clips;
    int sortingLayer = 0;
    int sortingOrder = 0;
};
using HitList = std::vector<HitEntry>;
HitList BuildHitList();
bool HitEntryContains(const HitEntry& entry, Vec2 screen);

}  // namespace engine
